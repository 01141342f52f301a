#pragma once
// Connects the level pictures to the root: each level screen's set-up makes a fresh
// hunt for its level, and leaving the screen ends it (a running completion countdown
// included, so a level left during it is not counted).
#include <memory>

#include "scenes/hidden_object_scene.h"
#include "scenes/level_catalogue.h"
#include "shell/main.h"

namespace scenes {

class Scenes {
 public:
  Scenes(shell::Main& main, LevelCatalogue catalogue)
      : main_(main), catalogue_(std::move(catalogue)) {}

  // The picture now shown, or null off the level screens.
  const std::shared_ptr<HiddenObjectScene>& current() const { return current_; }
  const LevelCatalogue& catalogue() const { return catalogue_; }

  void show(int level);
  void leave() { current_.reset(); }

 private:
  shell::Main& main_;
  LevelCatalogue catalogue_;
  std::shared_ptr<HiddenObjectScene> current_;
};

// Hooks the hunt into `main` (its level_picture_setup and the stage's screen changes).
// The returned object lives as long as `main` keeps its hook.
std::shared_ptr<Scenes> install(shell::Main& main, LevelCatalogue catalogue);

}  // namespace scenes
