// The screens carry every element the shell addresses by name, once, where it looks.
#include <algorithm>

#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// Compares the names the shell looks up with the names placed on each screen.
// names_the_shell_addresses() holds the expected list for a screen, with runs such as lock1 to
// lock13 built here, both ends included. The layout tests check that list against the shared
// layouts and then against the real level files. A name used by the shell has to be added to the
// list by hand, or its absence from a screen will go unnoticed.
std::vector<std::string> numbered(const std::string& prefix, int from, int to,
                                  const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
  return out;
}

// Expected on screens 25 to 29 and on every level screen, but not on screens 1 to 4.
const std::vector<std::string> kMedals = {
    "fived",     "fivend", "minid",  "minind",  "tend",    "tennd",    "fifteend",
    "fifteennd", "alld",   "allnd",  "fiftyd",  "fiftynd", "hundredd", "hundrednd",
    "twod",      "twond",  "threed", "threend", "minid1",  "minind1"};

std::vector<std::string> names_the_shell_addresses(int screen) {
  std::vector<std::string> names;
  auto add = [&](const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
  };
  switch (screen) {
    case 1:
      // Nothing on screen 1 is addressed by name, yet the tests still require the screen to exist.
      break;
    case 2:
      add({"play_btn", "more_btn", "high_btn", "exit_btn"});
      break;
    case 3:
      add({"ModeSelectPanel", "play_btn", "play_btn2", "play_btn3", "mode_btn", "mode_txt"});
      break;
    case 4:
      add(numbered("lvl", 1, kLevels));
      add(numbered("hi", 1, kLevels));
      add(numbered("lock", 1, 13));
      // From level 14 on the names end in a, and there is no entry for level 15.
      add({"lock14a", "lock16a", "lock17a", "lock18a", "lock19a", "lock20a"});
      add({"minib", "minibX", "home_btn3"});
      break;
    case 25:
      add({"screen4", "next_btn", "more_btn"});
      add(kMedals);
      break;
    case 26:
      add({"back_btn", "score2_txt", "total_txt"});
      // Starts at 2 because level 1's best goes in score2_txt.
      add(numbered("rec", 2, kLevels, "_txt"));
      add(kMedals);
      break;
    case 27:
      add({"home_btnM"});
      add(kMedals);
      break;
    case 28:
      add({"resume1", "try1"});
      add(kMedals);
      break;
    case 29:
      add({"resume2", "try2"});
      add(kMedals);
      break;
    default:
      // Every remaining screen is a level, four above its number, so screen 5 expects tap1 and
      // screen 24 expects tap20.
      add({"home_btn", "pause_btn", "mute_btn", "zoom_btn", "score_txt", "hint_btn", "spot1_txt",
           "spot2_txt", "spot3_txt", "spot4_txt", "game", "inv",
           "tap" + std::to_string(screen - 4)});
      add(kMedals);
  }
  return names;
}

TEST(LayoutContract, EveryScreenCarriesWhatTheShellAddresses) {
  const auto& layouts = shared_layouts();
  for (int screen = 1; screen <= kScreens; ++screen) {
    // Asserted, so the names are not asked of a screen that is missing. Each name must then be
    // found exactly once: 0 means it is missing and 2 means a lookup by name would be ambiguous.
    ASSERT_TRUE(layouts.has_screen(screen)) << screen;
    const auto placed = layouts.names_on_screen(screen);
    for (const auto& name : names_the_shell_addresses(screen))
      EXPECT_EQ(std::count(placed.begin(), placed.end(), name), 1)
          << "screen " << screen << " should carry '" << name << "' once";
  }
  // The overlay belongs to no screen; it is made from this symbol at each pause.
  EXPECT_TRUE(layouts.has_symbol("pause_screen"));
}

// The same on the real rooms and intro panels of the levels, read as the game reads them.
TEST(LayoutContract, RealLevelScreensCarryWhatTheShellAddresses) {
  // Loaded from both directories because the level screens include rooms and panels kept apart
  // from the shared pieces.
  const auto layouts = rt::Layouts::load_dirs({BRAMBLE_SCREENS_DIR, BRAMBLE_LEVELS_DIR});
  for (int screen = 5; screen <= 24; ++screen) {
    const auto placed = layouts.names_on_screen(screen);
    for (const auto& name : names_the_shell_addresses(screen))
      EXPECT_EQ(std::count(placed.begin(), placed.end(), name), 1)
          << "screen " << screen << " should carry '" << name << "' once";
  }
}

TEST(LayoutContract, Labels) {
  const std::pair<int, const char*> labels[] = {
      {4, "playmini1"}, {25, "miniT"}, {27, "minig"}, {28, "success"}, {29, "failure"}};
  Game g;
  g.start();
  for (const auto& [screen, label] : labels)
    EXPECT_EQ(g.stage.screen_of_label(label), screen) << label;
}

TEST(LayoutContract, LevelScreensAreTheRoomTheHudTheMedalsAndThePanel) {
  for (int n = 1; n <= kLevels; ++n) {
    char file[64];
    // The file name pads its numbers and the includes do not: level 3 is 07_level03.json and
    // includes level_3_room.
    std::snprintf(file, sizeof file, "%s/%02d_level%02d.json", BRAMBLE_SCREENS_DIR, n + 4, n);
    const json doc = json::parse(std::ifstream(file));
    const std::string num = std::to_string(n);
    // The whole document is compared, so an extra key or a different order of the includes fails
    // as well. Anything particular to a level belongs in its room or panel.
    EXPECT_EQ(
        doc,
        (json{{"screen", n + 4},
              {"include", {"level_" + num + "_room", "hud", "medals", "level_" + num + "_panel"}}}))
        << file;
  }
}

TEST(LayoutContract, AMissingScreenStopsTheStart) {
  rt::fakes::FakePlatform platform;
  rt::Stage stage;
  rt::Layouts partial;
  // The overlay symbol and screen 1 are supplied so that screen 2 is the first thing found
  // missing.
  partial.load(json::parse(R"({"symbols": {"pause_screen": {"name": "pause_screen"}}})"), "s.json");
  partial.load(json::parse(R"({"screen": 1})"), "1.json");
  try {
    // The constructor itself has to throw, before any screen is shown; FAIL() is reached only if
    // it returns.
    Main m(stage, partial, platform.services());
    FAIL() << "started without screen 2";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the layouts have no screen 2");
  }
}

}  // namespace
}  // namespace shell::testing
