#pragma once
// The real game headless: the shipped layouts, the shell's root and the hunt, driven by
// taps at the points where elements are drawn and by game time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/fakes.h"
#include "runtime/layout.h"
#include "runtime/stage.h"
#include "scenes/scenes.h"
#include "shell/main.h"

namespace scenes::testing {

inline const std::string kAssets = BRAMBLE_ASSETS_DIR;

inline const rt::Layouts& shipped_layouts() {
  static const rt::Layouts layouts =
      rt::Layouts::load_dirs({kAssets + "/screens", kAssets + "/levels"});
  return layouts;
}

inline const LevelCatalogue& shipped_catalogue() {
  static const LevelCatalogue catalogue = LevelCatalogue::load(kAssets + "/levels/catalogue.json");
  return catalogue;
}

class GameTest : public ::testing::Test {
 protected:
  rt::fakes::FakePlatform platform;
  rt::Stage stage;
  shell::Main main{stage, shipped_layouts(), platform.services()};
  std::shared_ptr<Scenes> scenes = install(main, shipped_catalogue());

  // Starts a level as the map does and taps its intro panel away.
  void start(int level, const std::string& mode = "images", bool silhouettes = false) {
    main.ROOT.game_mode = mode;
    main.ROOT.game_mode2 = silhouettes;
    main.start_game(level);
    tap(main.el("tap" + std::to_string(level)));
  }
  HiddenObjectScene& scene() { return *scenes->current(); }
  rt::ElementPtr object(const std::string& name) { return main.el("game")->find(name); }

  void tap_at(rt::Point p) {
    stage.pointer_down(p);
    stage.pointer_up(p);
  }
  void tap(const rt::ElementPtr& el) {
    ASSERT_TRUE(el);
    const auto p = stage.tap_point(el);
    ASSERT_TRUE(p) << el->name() << " cannot be reached by a tap";
    tap_at(*p);
  }
  // Finds the object listed in clue slot k.
  void find_slot(int k) {
    const std::string name = scene().slot_name(k);
    ASSERT_FALSE(name.empty()) << "slot " << k << " is empty";
    tap(object(name));
  }
  void find_any() {
    for (int k = 1; k <= 4; ++k)
      if (!scene().slot_name(k).empty()) return find_slot(k);
    FAIL() << "no name listed";
  }
  int listed() {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += !main.el("spot" + std::to_string(k) + "_txt")->text.empty();
    return n;
  }
  int icon_frame(int k) { return main.el("i" + std::to_string(k))->current_frame(); }
  int clicks() { return platform.audio.count(main.ROOT.click_sound.asset); }
  // Charges the hint button: it reaches its last frame 497 display frames after entry.
  void charge_hint() { stage.advance(17000); }
};

}  // namespace scenes::testing
