// The level map: best-score texts, the total, locks and the chain that opens the rooms.
#include <set>

#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// The names follow no single rule, so the lock can't be worked out from the number: level 14 has
// lock13, 15 has lock14a and 16 has lock16a. Level 1 has no entry, and `at(1)` would throw.
const std::map<int, std::string> kLockOf = {
    {2, "lock1"},    {3, "lock2"},    {4, "lock3"},    {5, "lock4"},    {6, "lock5"},
    {7, "lock6"},    {8, "lock7"},    {9, "lock8"},    {10, "lock9"},   {11, "lock10"},
    {12, "lock11"},  {13, "lock12"},  {14, "lock13"},  {15, "lock14a"}, {16, "lock16a"},
    {17, "lock17a"}, {18, "lock18a"}, {19, "lock19a"}, {20, "lock20a"}};

struct LevelMap : ShellTest {
  // The levels a player can open now, as the map shows them.
  std::set<int> open_levels() const {
    // Collected from the buttons, with the lock pictures as a cross-check. The check is an EXPECT
    // because gtest's ASSERT macros need a void function, so a mismatch is reported and the set is
    // still returned.
    std::set<int> open;
    for (int n = 1; n <= kLevels; ++n) {
      const auto button = find("lvl" + std::to_string(n));
      const bool tappable = button->tappable;
      // The test `n > 1` must come first, as it keeps level 1 away from the lock table.
      const bool locked = n > 1 && shown(kLockOf.at(n));
      EXPECT_EQ(tappable, !locked) << "level " << n << ": its lock and its button disagree";
      if (tappable) open.insert(n);
    }
    return open;
  }
};

TEST_F(LevelMap, FreshRecordOpensOnlyTheFirstRoom) {
  start();
  to_map();
  EXPECT_EQ(open_levels(), std::set<int>{1});
  for (int n = 1; n <= kLevels; ++n) {
    EXPECT_EQ(text("hi" + std::to_string(n)), "0");
    EXPECT_TRUE(find("lvl" + std::to_string(n))->button_mode);
    // The frame is separate from being open: here levels 1 to 15 stand on frame 2 although level 1
    // alone can be tapped. It goes by the level counter, as LevelButtonsFollowTheLevelCounter
    // shows.
    EXPECT_EQ(find("lvl" + std::to_string(n))->current_frame(), n <= 15 ? 2 : 1) << n;
  }
  EXPECT_EQ(main->playerscore1, 0u);
  EXPECT_TRUE(shown("minibX"));
  EXPECT_FALSE(shown("minib"));
  EXPECT_FALSE(tap("lvl2"));
  EXPECT_EQ(stage.current_screen(), 4);
}

// One row of the chain at a time: a best of 1 opens the successor, a best of 0 nothing.
TEST_F(LevelMap, EachRowOfTheChainOpensItsSuccessor) {
  // Key is the level won, value the level it opens; 0 marks the end of the chain. The map iterates
  // by level number, not in the order of play, which is fine because the rows don't depend on one
  // another.
  const std::map<int, int> chain = {{1, 15},  {15, 16}, {16, 17}, {17, 4},  {4, 5},
                                    {5, 6},   {6, 7},   {7, 8},   {8, 9},   {9, 3},
                                    {3, 2},   {2, 13},  {13, 14}, {14, 11}, {11, 12},
                                    {12, 10}, {10, 18}, {18, 19}, {19, 20}, {20, 0}};
  start();
  for (const auto& [best_of, opens] : chain) {
    for (const int best : {0, 1}) {
      // saved() first sets every score back to 0, so no best from the previous row is left to open
      // a second level. Re-entering screen 4 then makes the map read the changed record.
      saved({{"score" + std::to_string(best_of), best}});
      stage.go_to(4);
      std::set<int> expected{1};
      // For the row {15, 16} a best of 1 gives {1, 16}: level 16 opens although level 1 has no
      // best, so a link looks at its direct predecessor alone.
      if (best == 1 && opens) expected.insert(opens);
      EXPECT_EQ(open_levels(), expected) << "a best of " << best << " in level " << best_of;
    }
  }
}

TEST_F(LevelMap, WinningInTheOrderOfPlayOpensTheRoomsOneByOne) {
  // This is the chain of the test above, followed from level 1.
  const int order[] = {1, 15, 16, 17, 4, 5, 6, 7, 8, 9, 3, 2, 13, 14, 11, 12, 10, 18, 19, 20};
  start();
  to_map();
  std::set<int> expected{1};
  for (int i = 0; i < kLevels; ++i) {
    // Checked before the level is played, since play_level can tap open levels only. ASSERT stops
    // the run here instead of letting one broken link fail all later rounds.
    ASSERT_EQ(open_levels(), expected) << "after " << i << " wins";
    play_level(order[i]);
    // The same 5000 ms in every level gives the same best of 19900, so the total at the end is 20
    // * 19900 = 398000.
    stage.advance(50 * 100);
    main->save_score(order[i]);
    ASSERT_EQ(stage.current_screen(), 4);
    EXPECT_EQ(text("hi" + std::to_string(order[i])), "19900");
    // The last level has no successor, and reading `order[20]` would run past the array.
    if (i + 1 < kLevels) expected.insert(order[i + 1]);
    EXPECT_EQ(shown("minib"), i >= 5) << "the mini game opens with level 5, the sixth";
    EXPECT_EQ(shown("minibX"), i < 5);
  }
  EXPECT_EQ(open_levels().size(), 20u);
  EXPECT_EQ(main->playerscore1, 20u * 19900);
}

// The halo marks the first room in the order of play that is open and has no best yet.
TEST_F(LevelMap, TheNextRoomToPlayIsMarked) {
  // Starts as a null value, which the first `[]` with a key turns into an object.
  json all_won;
  for (int n = 1; n <= kLevels; ++n) all_won["score" + std::to_string(n)] = 5;
  const struct {
    const char* what;
    json bests;
    int next;  // 0: no halo
  } cases[] = {
      {"a fresh record", json::object(), 1},
      {"the first room won", {{"score1", 700}}, 15},
      {"three rooms won", {{"score1", 1}, {"score15", 1}, {"score16", 1}}, 17},
      {"a timed win that ran down to 0", {{"score1", 0}}, 1},
      {"a later room won before the first", {{"score15", 9}}, 1},
      {"every room won", all_won, 0},
  };
  start();
  for (const auto& c : cases) {
    // The game keeps running between the cases; the record is replaced and the map entered again,
    // so the halo also has to move or vanish correctly from where the last case left it.
    saved(c.bests);
    stage.go_to(4);
    const auto halo = find("next_room");
    ASSERT_TRUE(halo);
    EXPECT_EQ(shown("next_room"), c.next != 0) << c.what;
    // Without a halo there is no position to compare, and no button "lvl0" to look up.
    if (c.next == 0) continue;
    const auto button = find("lvl" + std::to_string(c.next));
    EXPECT_EQ(halo->x, button->x) << c.what;
    EXPECT_EQ(halo->y, button->y) << c.what;
  }
}

TEST_F(LevelMap, BestsAreShownAndTotalledAndBadFieldsReadAsZero) {
  // Three of these aren't usable bests: a number held as text, a null and a negative. The total is
  // therefore 19000 + 250 = 19250.
  saved({{"score1", 19000},
         {"score2", 250},
         {"score15", "19000"},
         {"score4", nullptr},
         {"score9", -30}});
  // A missing key is the fourth bad case. It has to be erased after saved(), which writes all
  // twenty scores.
  record().values.erase("score20");
  start();
  to_map();
  EXPECT_EQ(text("hi1"), "19000");
  EXPECT_EQ(text("hi2"), "250");
  EXPECT_EQ(text("hi15"), "0") << "text is not a number";
  EXPECT_EQ(text("hi4"), "0");
  EXPECT_EQ(text("hi20"), "0");
  EXPECT_EQ(main->playerscore1, 19250u) << "a best below 0 does not lower the total";
  // Level 1 opens 15 and level 2 opens 13. The bad fields in 15, 4 and 9 open nothing, so 16, 5
  // and 3 stay locked.
  EXPECT_EQ(open_levels(), (std::set<int>{1, 13, 15}));
}

TEST_F(LevelMap, EveryEntryAsksForAnInterstitialAndStopsMusicAndTimer) {
  start();
  to_map();
  play_level(1);
  stage.advance(500);
  ASSERT_EQ(music_playing(), 1);
  ASSERT_TRUE(main->timerr->running());
  // Counted just before the level ends, because the first visit to the map has already made its
  // own request.
  const auto ads = platform.adverts.calls.size();
  main->save_score(1);
  EXPECT_EQ(platform.adverts.calls.size(), ads + 1);
  EXPECT_EQ(platform.adverts.calls.back(), "interstitial");
  EXPECT_EQ(music_playing(), 0);
  EXPECT_FALSE(main->timerr->running());
  EXPECT_FALSE(main->ROOT.game_play);
}

TEST_F(LevelMap, ControlsOfTheMap) {
  // A best in level 5 is what makes `minib` tappable; on a fresh record `minibX` is shown in its
  // place.
  saved({{"score5", 3}});
  start();
  to_map();
  ASSERT_TRUE(tap("lvl1"));
  EXPECT_EQ(stage.current_screen(), 5);
  stage.go_to(4);
  ASSERT_TRUE(tap("minib"));
  EXPECT_EQ(stage.current_screen(), 27);
  stage.go_to(4);
  ASSERT_TRUE(tap("home_btn3"));
  EXPECT_EQ(stage.current_screen(), 2);
}

TEST_F(LevelMap, LevelButtonsFollowTheLevelCounter) {
  start();
  to_map();
  // Set by hand and followed by a new entry to the map, which is when the buttons take their
  // frames from the counter.
  main->ROOT.level_num = 3;
  stage.go_to(4);
  EXPECT_EQ(find("lvl3")->current_frame(), 2);
  EXPECT_EQ(find("lvl4")->current_frame(), 1);
  // Called directly because the button of level 4 is locked here and would not take a tap; this
  // way the counter check itself is reached.
  main->lvl_fun(4);
  EXPECT_EQ(stage.current_screen(), 4) << "a level above the counter does not start";
  main->lvl_fun(1);
  EXPECT_EQ(stage.current_screen(), 5);
}

}  // namespace
}  // namespace shell::testing
