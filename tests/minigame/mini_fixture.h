#pragma once
// The mini game on the game's real screen layouts, hooked into the shell as the app hooks
// it, played through taps.
#include <map>
#include <string>

#include "minigame/spot_the_difference.h"
#include "tests/shell/shell_fixture.h"

namespace minigame::testing {

using nlohmann::json;

// One run of the game with the mini game hooked in.
struct MiniGame : shell::testing::Game {
  std::shared_ptr<SpotTheDifference> mini;

  // A save in which level 5 has a best, so the map's garden door is open.
  void start_with(const json& changes = json::object()) {
    json save = {{"score5", 100}};
    save.update(changes);
    saved(save);
    main = std::make_unique<shell::Main>(stage, layouts, platform.services());
    mini = install(*main);
    main->boot();
  }
  // A later run of the app on what this run left in storage.
  void start_on(const std::map<std::string, json>& stored) {
    record().values = stored;
    main = std::make_unique<shell::Main>(stage, layouts, platform.services());
    mini = install(*main);
    main->boot();
  }
  // From the main menu through the map's door to the play screen.
  void open() {
    to_map();
    ASSERT_TRUE(tap("minib"));
    ASSERT_EQ(stage.current_screen(), kPlayScreen);
  }
  void dismiss_rules() { ASSERT_TRUE(tap("tap21")); }

  static const Pair& pair(int k) { return kPairs[size_t(k)]; }
  // Taps pair k (0 to 9) by its first or its second element.
  bool find_pair(int k, bool by_second = false) {
    return tap(by_second ? pair(k).second : pair(k).first);
  }
  void miss() { ASSERT_TRUE(tap("wholePicture")); }

  // The marks on the root, wherever they are.
  size_t marks_on_root() const { return stage.root()->find_all("crush").size(); }
  // The record's `mib` as stored, "absent" when missing.
  std::string mib() {
    const auto v = record().get("mib");
    return v ? v->dump() : "absent";
  }
};

struct MiniGameTest : ::testing::Test, MiniGame {};

}  // namespace minigame::testing
