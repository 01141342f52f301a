// A won level: its best, the counters, the pause cleared and the way back to the map.
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// Wins level 1 from a chosen stored best and records what is submitted. The record is put in place
// before start(), and the submit hook before the win, so the calls in win_level_1() have to stay
// in this order. The score is set by hand just before save_score(), which avoids running the
// countdown down to it.
struct LevelWin : Game {
  std::vector<std::pair<int, double>> submitted;
  // Plays level 1 from a record whose best is `stored`, ending with the level score `s`.
  void win_level_1(bool relaxed, const json& stored, double s) {
    saved({{"score1", stored}});
    start();
    main->submit_score = [this](int level, double score) { submitted.push_back({level, score}); };
    to_map("play_btn2", relaxed);
    play_level(1);
    main->score = s;
    main->save_score(1);
  }
};

using Completion = ShellTest;

// A timed win stores the higher of the old best and the new score, with an unreadable best giving
// way to the new score. A relaxed win changes no best and submits nothing, but still counts as a
// completion and returns to the map.
TEST(CompletionBest, InBothModes) {
  struct Case {
    const char* what;
    bool relaxed;
    json stored;
    double s;
    json best_after;
    bool submits;
  } cases[] = {
      {"timed, higher", false, 0, 15000, 15000, true},
      {"timed, equal", false, 15000, 15000, 15000, true},
      {"timed, lower", false, 15000, 9000, 15000, true},
      {"timed, run down to 0", false, 0, 0, 0, true},
      {"timed, unreadable best", false, "x", 8000, 8000, true},
      {"relaxed, higher", true, 0, 20000, 0, false},
      {"relaxed, lower", true, 15000, 20000, 15000, false},
  };
  for (const auto& c : cases) {
    // A fresh game for each case, so neither the record nor the list of submissions carries over.
    LevelWin g;
    g.win_level_1(c.relaxed, c.stored, c.s);
    const auto& record = g.record();
    EXPECT_EQ(record.values.at("score1"), c.best_after) << c.what;
    EXPECT_EQ(record.stored.at("score1"), c.best_after) << c.what << ": written out at once";
    EXPECT_TRUE(record.values.at("score1").is_number()) << c.what;
    // A record without a count goes from 1 to 2 on its first win.
    EXPECT_EQ(record.values.at("lvl_num"), 2) << c.what;
    EXPECT_EQ(g.stage.current_screen(), 4) << c.what;
    EXPECT_EQ(g.text("hi1"), c.best_after.dump()) << c.what;
    // A best of at least 1 on level 1 opens level 15, so a timed win at 0 leaves it shut.
    EXPECT_EQ(g.find("lvl15")->tappable, c.best_after.get<int>() >= 1) << c.what;
    ASSERT_EQ(g.submitted.size(), c.submits ? 1u : 0u) << c.what;
    if (c.submits) {
      // The score of this run is submitted, not the best: in the lower case 9000 goes out while
      // 15000 stays stored.
      EXPECT_EQ(g.submitted[0], std::make_pair(1, c.s)) << c.what;
    }
  }
}

TEST_F(Completion, TheScoreStoredIsTheOneShownWhenTheStepRuns) {
  saved({});
  start();
  to_map();
  play_level(1);
  // One point goes every 50 ms, so 12345 ticks leave 7655.
  stage.advance(12345 * 50);
  main->save_score(1);
  EXPECT_EQ(record().values.at("score1"), 20000 - 12345);
}

TEST_F(Completion, LevelCounterRisesOnlyWithTheLevelEqualToIt) {
  // A best on level 19 puts the counter at 20. Winning level 1 leaves it there, the first win of
  // level 20 lifts it to 21, and winning 20 again no longer matches it.
  saved({{"score19", 5}});
  start();
  to_map();
  const struct {
    int level;
    int counter_after;
  } wins[] = {{1, 20}, {20, 21}, {20, 21}, {1, 21}};
  for (const auto& w : wins) {
    stage.go_to(4);
    play_level(w.level);
    main->save_score(w.level);
    EXPECT_EQ(main->ROOT.level_num, w.counter_after) << "level " << w.level;
  }
  EXPECT_EQ(record().values.at("lvl_num"), 5) << "every completion counts";
}

TEST_F(Completion, UnreadableCompletionCountStartsAgainFromZero) {
  saved({{"lvl_num", "many"}});
  start();
  to_map();
  play_level(1);
  main->save_score(1);
  // Unreadable text counts as 0, so the first win gives 1, whereas a record with no count at all
  // gives 2.
  EXPECT_EQ(record().values.at("lvl_num"), 1);
}

TEST(CompletionUnderPause, ReturnsToAnUnpausedMap) {
  for (const bool relaxed : {false, true}) {
    Game g;
    g.start();
    g.to_map("play_btn2", relaxed);
    g.play_level(1);
    ASSERT_TRUE(g.tap("pause_btn"));
    g.main->save_score(1);
    EXPECT_EQ(g.stage.current_screen(), 4);
    EXPECT_FALSE(g.main->ROOT.Pause);
    EXPECT_EQ(g.main->pa_s->parent(), nullptr) << "no overlay over the map";
    EXPECT_FALSE(g.shown("pause_btn"));
    EXPECT_TRUE(g.tap("lvl1")) << "the map takes taps";
    EXPECT_EQ(g.stage.current_screen(), 5);
    ASSERT_TRUE(g.tap("tap1"));
    // Holds in relaxed mode too, where the timer runs without taking points.
    EXPECT_TRUE(g.main->timerr->running()) << "the next level is not paused";
  }
}

}  // namespace
}  // namespace shell::testing
