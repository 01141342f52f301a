#include "scenes/scenes.h"

namespace scenes {

void Scenes::show(int level) {
  if (level < 1 || level > LevelCatalogue::kLevels) return;
  current_ = HiddenObjectScene::make(main_, catalogue_.level(level));
  current_->setup();
}

std::shared_ptr<Scenes> install(shell::Main& main, LevelCatalogue catalogue) {
  auto scenes = std::make_shared<Scenes>(main, std::move(catalogue));
  main.level_picture_setup = [scenes](int level) { scenes->show(level); };
  std::weak_ptr<Scenes> weak = scenes;
  // Entering any screen (before its set-up) ends the picture of the screen left.
  main.stage.on_screen_entered().connect("scenes_leave", [weak](int) {
    if (auto s = weak.lock()) s->leave();
  });
  return scenes;
}

}  // namespace scenes
