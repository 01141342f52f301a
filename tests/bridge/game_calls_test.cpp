// The game's own calls through the bridge: a timed win's score and scoreboard, the more
// button of the "well done" screen, and what the player keeps when the bridge fails.
#include "bridge/game_calls.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace bridge::testing {
namespace {

using Strings = std::vector<std::string>;
using Api = PZGameAPI;
using nlohmann::json;

// The game on its real screens, with the bridge's calls hooked in as the app does.
struct GameCalls : HostRecorder, shell::testing::Game {
  // The record is put in place before start() so that the game begins with it, and install() comes
  // last because it is handed *main.
  void start_game(const json& saved_record = json::object()) {
    saved(saved_record);
    start();
    install(*main);
  }
  // Level 1 won in the chosen mode with the level score `s`.
  void win_level_1(double s, bool relaxed = false) {
    to_map("play_btn2", relaxed);
    play_level(1);
    // Overwrites whatever playing the level produced, so the score that save_score() handles is
    // exactly the one the test chose.
    main->score = s;
    main->save_score(1);
  }
  void host_with_scoreboard() {
    Api::wrapperAPI = wrapper_with({"submitScore", "displayScoreboard"});
  }
};

// GameCalls is kept apart from the gtest base so that table tests can build a separate game for
// each row.
struct GameCallsTest : ::testing::Test, GameCalls {};

TEST_F(GameCallsTest, ATimedWinSubmitsWhenAtLeastTheBestThenAsksForTheBoard) {
  // The score is sent when it is not below the stored best: 15000 on 15000 goes out, 9000 on 15000
  // does not, and 0 on 0 does. The board is asked for in every row, after any submission.
  const struct {
    const char* what;
    int stored_best;
    double s;
    Strings heard;
  } cases[] = {
      {"first win above a best of 0",
       0,
       19940,
       {"call submitScore [text:level, number:19940, text:]",
        "call displayScoreboard [text:level]"}},
      {"equal to the best",
       15000,
       15000,
       {"call submitScore [text:level, number:15000, text:]",
        "call displayScoreboard [text:level]"}},
      {"below the best", 15000, 9000, {"call displayScoreboard [text:level]"}},
      {"run down to 0 on a best of 0",
       0,
       0,
       {"call submitScore [text:level, number:0, text:]", "call displayScoreboard [text:level]"}},
  };
  for (const auto& c : cases) {
    // Each row has its own game, record and heard list, so a best saved by one row cannot decide
    // the next.
    GameCalls g;
    g.ready();
    g.host_with_scoreboard();
    g.start_game({{"score1", c.stored_best}});
    g.win_level_1(c.s);
    EXPECT_EQ(g.heard, c.heard) << c.what;
    EXPECT_EQ(g.stage.current_screen(), 4) << c.what;
  }
}

TEST_F(GameCallsTest, ARelaxedWinReachesNothingOfTheHost) {
  ready();
  host_with_scoreboard();
  start_game();
  // 20000 on a new record would be submitted in a timed game, so the mode is what keeps the host
  // out of it.
  win_level_1(20000, /*relaxed=*/true);
  EXPECT_TRUE(heard.empty());
}

TEST_F(GameCallsTest, WithoutABridgeATimedWinIsKeptAndNoBoardIsAskedFor) {
  // The functions are there but no bridge object is, so the calls fail before they reach the
  // wrapper. The win must still be saved and the next level opened.
  Api::wrapperAPI = wrapper_with({"submitScore", "displayScoreboard"});
  start_game();
  win_level_1(18000);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(record().values.at("score1"), 18000);
  EXPECT_EQ(record().values.at("lvl_num"), 2);
  EXPECT_EQ(stage.current_screen(), 4);
  EXPECT_EQ(text("hi1"), "18000");
  EXPECT_TRUE(find("lvl15")->tappable);
  EXPECT_FALSE(main->ROOT.Pause);
  const auto& lines = platform.log.lines;
  EXPECT_TRUE(std::find(lines.begin(), lines.end(),
                        "debug: score not sent to the host: PZGameAPI Not initialized; call "
                        "create(Stage,gameId).") != lines.end());
}

TEST_F(GameCallsTest, AHostNotReadyOrWithoutAWrapperLetsTheWinEndNormally) {
  create();  // no host yet
  start_game();
  win_level_1(18000);
  EXPECT_EQ(stage.current_screen(), 4);
  EXPECT_EQ(record().values.at("score1"), 18000);
  // The score 19000 beats the 18000 just saved, so a submission is due. The missing function is
  // passed over quietly and the board is still asked for, although the host has not reported
  // ready.
  Api::wrapperAPI = wrapper_with({"displayScoreboard"});  // no "submitScore"
  play_level(1);
  main->score = 19000;
  main->save_score(1);
  EXPECT_EQ(heard, (Strings{"call displayScoreboard [text:level]"}));
}

TEST_F(GameCallsTest, AFailingScoreboardIsReportedToTheHostAndTheMapStays) {
  ready();
  Api::wrapperAPI = std::make_shared<Wrapper>();
  Api::wrapperAPI->members["displayScoreboard"] =
      Value::callable([](const Args&) -> Value { throw BridgeError("no panel", 9); });
  start_game();
  win_level_1(18000);
  // The wrapper has no "submitScore" either, but a missing function is not reported, so the one
  // line comes from the board that raised.
  EXPECT_EQ(heard, (Strings{"host: pzLog failed [text:failed api call of:displayScoreboard "
                            "message:no panel error id:9]"}));
  EXPECT_EQ(stage.current_screen(), 4);
}

TEST_F(GameCallsTest, TheMoreButtonStopsTheMusicThenAsksTheHost) {
  const struct {
    const char* what;
    int host;  // 0: no bridge, 1: bridge but host not ready, 2: ready
    Strings heard;
  } cases[] = {
      {"no bridge", 0, {}},
      {"host not ready", 1, {}},
      {"host ready", 2, {"host: pzRequestShowMoreGames bramble-manor []"}},
  };
  for (const auto& c : cases) {
    GameCalls g;
    if (c.host == 1) g.create();
    if (c.host == 2) g.ready();
    g.start_game();
    g.to_map();
    g.play_level(1);
    g.stage.go_to("miniT");
    ASSERT_TRUE(g.tap("more_btn")) << c.what;
    // The music has to stop in every row, also without a bridge, so stopping it must not depend on
    // the host request succeeding.
    EXPECT_EQ(g.music_playing(), 0) << c.what;
    EXPECT_EQ(g.stage.current_screen(), 25) << c.what;
    EXPECT_EQ(g.heard, c.heard) << c.what;
  }
}

}  // namespace
}  // namespace bridge::testing
