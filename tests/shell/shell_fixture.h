#pragma once
// The shell on the game's real screen layouts, with a small stand-in for each level's
// room and intro panel (the rooms are the scenes' own), driven through taps and game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "runtime/fakes.h"
#include "shell/main.h"

namespace shell::testing {

using nlohmann::json;

// A room: the picture `game` with one object, the inventory strip; and the intro panel.
inline void add_stand_in_level(rt::Layouts& layouts, int n) {
  const std::string num = std::to_string(n);
  json room = {{"part", "level_" + num + "_room"},
               {"elements",
                {{{"name", "game"},
                  {"x", 512},
                  {"y", 308.6},
                  {"w", 1024},
                  {"h", 617.2},
                  {"anchor", "center"},
                  {"look", "rooms/test.svg"},
                  {"children",
                   {{{"name", "lamp"},
                     {"x", 100},
                     {"y", 100},
                     {"w", 40},
                     {"h", 40},
                     {"look", "emoji:lamp"}}}}},
                 {{"name", "inv"},
                  {"children",
                   {{{"name", "i1"}, {"look", "emoji:lamp"}, {"w", 40}, {"h", 40}},
                    {{"name", "i2"}},
                    {{"name", "i3"}},
                    {{"name", "i4"}}}}}}}};
  json panel = {{"part", "level_" + num + "_panel"},
                {"elements",
                 {{{"name", "tap" + num},
                   {"x", 512},
                   {"y", 300},
                   {"w", 560},
                   {"h", 260},
                   {"anchor", "center"},
                   {"look", "panels/intro_up.svg"},
                   {"button", true}}}}};
  layouts.load(room, "stand-in room " + num);
  layouts.load(panel, "stand-in panel " + num);
}

inline rt::Layouts game_layouts() {
  rt::Layouts layouts;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(BRAMBLE_SCREENS_DIR))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) layouts.load(json::parse(std::ifstream(f)), f.string());
  for (int n = 1; n <= kLevels; ++n) add_stand_in_level(layouts, n);
  return layouts;
}

inline const rt::Layouts& shared_layouts() {
  static const rt::Layouts layouts = game_layouts();
  return layouts;
}

// One run of the game on a fresh platform.
struct Game {
  rt::fakes::FakePlatform platform;
  rt::Stage stage;
  const rt::Layouts& layouts = shared_layouts();
  std::unique_ptr<Main> main;

  rt::fakes::FakeRecord& record() {
    return static_cast<rt::fakes::FakeRecord&>(*platform.records.open("Bramble_v4"));
  }
  // A save record as a previous run left it: the first-start values, then `changes`.
  void saved(const json& changes) {
    for (int n = 1; n <= kLevels; ++n) record().values["score" + std::to_string(n)] = 0;
    record().values["lvl_num"] = 1;
    for (const auto& [k, v] : changes.items()) record().values[k] = v;
  }
  void start() {
    main = std::make_unique<Main>(stage, layouts, platform.services());
    main->boot();
  }

  rt::ElementPtr find(const std::string& name) const { return stage.find(name); }
  std::string text(const std::string& name) const {
    const auto e = find(name);
    return e ? e->text : "<no " + name + ">";
  }
  bool shown(const std::string& name) const {
    const auto e = find(name);
    return e && e->shown();
  }
  // Taps where a player's tap reaches the element; false when nothing of it can be tapped.
  bool tap(const std::string& name) {
    const auto e = find(name);
    if (!e) return false;
    const auto at = stage.tap_point(e);
    if (!at) return false;
    stage.pointer_down(*at);
    stage.pointer_up(*at);
    return true;
  }
  void tap_at(rt::Point p) {
    stage.pointer_down(p);
    stage.pointer_up(p);
  }

  // The road a player takes: menu, a mode, the map.
  void to_map(const char* mode_button = "play_btn2", bool relaxed = false) {
    ASSERT_TRUE(tap("play_btn"));
    if (relaxed) {
      ASSERT_TRUE(tap("mode_btn"));
    }
    ASSERT_TRUE(tap(mode_button));
    ASSERT_EQ(stage.current_screen(), 4);
  }
  // Opens level n from the map and taps its intro panel away.
  void play_level(int n, bool dismiss = true) {
    ASSERT_TRUE(tap("lvl" + std::to_string(n))) << "level " << n << " cannot be tapped";
    ASSERT_EQ(stage.current_screen(), n + 4);
    if (dismiss) {
      ASSERT_TRUE(tap("tap" + std::to_string(n)));
    }
  }
  int music_playing() const { return platform.audio.playing("song1"); }
};

struct ShellTest : ::testing::Test, Game {};

}  // namespace shell::testing
