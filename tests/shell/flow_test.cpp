// The main menu, the mode select, and screens 25 to 29.
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using Flow = ShellTest;

// Opening the mode select does not yet start a game, but the advert service is already told of the
// game screen, as the last call it receives.
TEST_F(Flow, MenuPlayReportsTheGameAndOpensTheModeSelect) {
  start();
  EXPECT_FALSE(main->ROOT.game_play);
  ASSERT_TRUE(tap("play_btn"));
  EXPECT_EQ(stage.current_screen(), 3);
  EXPECT_EQ(platform.adverts.calls.back(), "screen game no-overlays");
}

TEST_F(Flow, MenuMoreButtonDoesNothing) {
  start();
  // A copy, so that a call made by the tap would show up as a difference.
  const auto calls = platform.adverts.calls;
  ASSERT_TRUE(tap("more_btn"));
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(platform.adverts.calls, calls);
}

// The play button picks what the clues show, and the mode button flips between HI and RE. Each
// visit starts at HI, so an odd number of mode taps ends at RE and an even number at HI.
TEST_F(Flow, ModeSelectChoices) {
  struct Case {
    const char* play;
    int mode_taps;
    const char* game_mode;
    bool silhouettes;
    const char* timing;
  } cases[] = {
      {"play_btn", 0, "images", false, "HI"}, {"play_btn2", 0, "text", false, "HI"},
      {"play_btn3", 0, "images", true, "HI"}, {"play_btn2", 1, "text", false, "RE"},
      {"play_btn3", 2, "images", true, "HI"}, {"play_btn", 3, "images", false, "RE"},
  };
  start();
  for (const auto& c : cases) {
    // Back to the menu so that the mode select is entered anew and its timing starts at HI again.
    stage.go_to(2);
    main->ROOT.game_mode2 = !c.silhouettes;  // a choice from before is overwritten
    ASSERT_TRUE(tap("play_btn"));
    for (int i = 0; i < c.mode_taps; ++i) ASSERT_TRUE(tap("mode_btn"));
    ASSERT_TRUE(tap(c.play));
    const std::string what =
        std::string(c.play) + " after " + std::to_string(c.mode_taps) + " mode taps";
    EXPECT_EQ(stage.current_screen(), 4) << what;
    EXPECT_EQ(main->ROOT.game_mode, c.game_mode) << what;
    EXPECT_EQ(main->ROOT.game_mode2, c.silhouettes) << what;
    EXPECT_EQ(main->ROOT.GameMode, c.timing) << what;
  }
}

// Leaving a relaxed level by the home button keeps its music playing; it is entering the mode
// select that stops the music, clears game_play and puts the timing back to HI.
TEST_F(Flow, EveryVisitToTheModeSelectStartsTimedAndStopsTheMusic) {
  start();
  to_map("play_btn2", /*relaxed=*/true);
  EXPECT_EQ(main->ROOT.GameMode, "RE");
  play_level(1);
  ASSERT_TRUE(tap("home_btn"));
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(music_playing(), 1) << "the level's music plays on over the menu";
  ASSERT_TRUE(tap("play_btn"));
  EXPECT_EQ(main->ROOT.GameMode, "HI");
  EXPECT_FALSE(main->ROOT.game_play);
  EXPECT_EQ(music_playing(), 0);
}

TEST_F(Flow, ModeSwitchSlidesToTheChosenModeAndSaysWhatItMeans) {
  start();
  ASSERT_TRUE(tap("play_btn"));
  const auto sw = find("mode_btn");
  EXPECT_NE(text("mode_txt").find("Timed"), std::string::npos);
  ASSERT_TRUE(tap("mode_btn"));
  stage.advance(2000);
  // The first half of the switch's frames slides from timed to relaxed, so the middle frame is
  // where relaxed comes to rest.
  EXPECT_EQ(sw->current_frame(), sw->frame_count() / 2) << "at rest on relaxed";
  EXPECT_FALSE(sw->playing());
  EXPECT_NE(text("mode_txt").find("Relaxed"), std::string::npos);
  ASSERT_TRUE(tap("mode_btn"));
  // No time passes between these two taps, so the slide back to timed is cut short and still has
  // to end on the middle frame.
  ASSERT_TRUE(tap("mode_btn"));  // back to relaxed before the slide is over
  stage.advance(2000);
  EXPECT_EQ(main->ROOT.GameMode, "RE");
  EXPECT_EQ(sw->current_frame(), sw->frame_count() / 2);
}

TEST_F(Flow, RecordsScreenShowsTheBestsAndTheirTotal) {
  // The unreadable best of level 20 is shown as 0 and adds nothing, so the total is 18000 + 12000
  // = 30000.
  saved({{"score1", 18000}, {"score7", 12000}, {"score20", "junk"}});
  start();
  ASSERT_TRUE(tap("high_btn"));
  EXPECT_EQ(stage.current_screen(), 26);
  // Level 1's best appears in score2_txt; the levels from 2 on use their own number, as in
  // rec7_txt.
  EXPECT_EQ(text("score2_txt"), "18000");
  EXPECT_EQ(text("rec7_txt"), "12000");
  EXPECT_EQ(text("rec20_txt"), "0");
  EXPECT_EQ(text("total_txt"), "30000");
  ASSERT_TRUE(tap("back_btn"));
  EXPECT_EQ(stage.current_screen(), 2);
}

TEST_F(Flow, RecordsScreenOnAFreshRecordShowsZero) {
  start();
  ASSERT_TRUE(tap("high_btn"));
  EXPECT_EQ(text("score2_txt"), "0");
  EXPECT_EQ(text("total_txt"), "0");
}

TEST_F(Flow, WellDoneScreenIsReachedByItsLabelAndLeadsToTheMenu) {
  start();
  int more_games = 0;
  // Replaced by a counter, so the tap can be seen to ask for more games exactly once and to stay
  // on this screen.
  main->show_more_games = [&] { ++more_games; };
  to_map();
  play_level(1);
  // Entered straight from a running level, so the arrival itself has to end the game and stop the
  // countdown.
  stage.go_to("miniT");
  EXPECT_EQ(stage.current_screen(), 25);
  EXPECT_FALSE(main->ROOT.game_play);
  EXPECT_FALSE(main->timerr->running());
  ASSERT_TRUE(tap("more_btn"));
  EXPECT_EQ(music_playing(), 0);
  EXPECT_EQ(more_games, 1);
  EXPECT_EQ(stage.current_screen(), 25);
  ASSERT_TRUE(tap("next_btn"));
  EXPECT_EQ(stage.current_screen(), 2);
}

TEST_F(Flow, MiniGameScreensLeadBackOut) {
  saved({{"score5", 100}});
  start();
  to_map();
  ASSERT_TRUE(tap("minib"));
  EXPECT_EQ(stage.current_screen(), 27);
  ASSERT_TRUE(tap("home_btnM"));
  EXPECT_EQ(stage.current_screen(), 4) << "playmini1 is the level map";
  // Both outcomes offer the same two ways out: the resume buttons lead to screen 25 and the try
  // buttons back to screen 27.
  const struct {
    const char* label;
    const char* button;
    int lands;
  } exits[] = {{"success", "resume1", 25},
               {"success", "try1", 27},
               {"failure", "resume2", 25},
               {"failure", "try2", 27}};
  for (const auto& e : exits) {
    // Each button leaves its screen, so the label is visited again for every row.
    stage.go_to(e.label);
    ASSERT_TRUE(tap(e.button)) << e.button;
    EXPECT_EQ(stage.current_screen(), e.lands) << e.button;
  }
}

}  // namespace
}  // namespace shell::testing
