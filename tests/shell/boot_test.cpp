// Start-up, the save record and when it reaches storage.
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using Boot = ShellTest;

TEST_F(Boot, FirstStartFillsTheRecordWritesItAndShowsTheMenu) {
  start();
  json expected = json::object();
  for (int n = 1; n <= kLevels; ++n) expected["score" + std::to_string(n)] = 0;
  expected["lvl_num"] = 1;
  EXPECT_EQ(json(record().stored), expected);
  EXPECT_EQ(record().flushes, 1);
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(platform.adverts.calls,
            (std::vector<std::string>{"interstitial", "screen main_menu overlays"}));
}

TEST_F(Boot, LaterStartLeavesTheRecordAsItIs) {
  const std::vector<json> records = {
      json{{"score1", 120}, {"lvl_num", 7}, {"mib", true}},
      json{{"score3", "broken"}},  // nothing is repaired or added
      json{{"something", "else"}},
  };
  for (const auto& values : records) {
    Game g;
    g.record().values = values.get<std::map<std::string, json>>();
    g.start();
    EXPECT_EQ(json(g.record().values), values);
    EXPECT_EQ(g.record().flushes, 0) << values;
    EXPECT_EQ(g.stage.current_screen(), 2);
  }
}

TEST_F(Boot, RootStartsAfreshWhateverTheRecordHolds) {
  saved({{"score1", 15000}, {"score20", 9000}, {"lvl_num", 40}});
  start();
  const RootState& r = main->ROOT;
  EXPECT_EQ(r.GameMode, "HI");
  EXPECT_EQ(r.game_mode, "text");
  EXPECT_FALSE(r.game_mode2);
  EXPECT_EQ(r.level_num, 20);
  EXPECT_FALSE(r.Pause || r.mute || r.game_play || r.zoom_switch || r.hint_available);
  EXPECT_EQ(r.music_piece.asset, "song1");
  EXPECT_EQ(r.click_sound.asset, "CS");
  EXPECT_EQ(r.paper_sound.asset, "FS");
  EXPECT_EQ(r.hint_sound.asset, "HS");
  EXPECT_EQ(main->score, 20000);
  EXPECT_EQ(main->playerscore1, 0u);
  EXPECT_FALSE(main->timerr->running());
  EXPECT_EQ(main->timerr->period_ms(), 50);
  EXPECT_EQ(main->timerr->repeat_limit(), 0);
  EXPECT_FALSE(main->livesCounter.has_value());
}

// Every change the game makes reaches storage at once, and the record is written again
// when the app leaves the foreground or ends, on any screen.
TEST_F(Boot, TheRecordIsWrittenAfterEachChangeAndAtDeactivateAndExit) {
  start();
  to_map();
  play_level(1);
  stage.advance(1000);
  const int before = record().flushes;
  main->save_score(1);
  EXPECT_EQ(record().flushes, before + 1);
  EXPECT_EQ(record().stored.at("score1"), 19980);
  EXPECT_EQ(record().stored.at("lvl_num"), 2);

  main->store("mib", true);
  EXPECT_EQ(record().stored.at("mib"), true);

  const struct {
    const char* what;
    std::function<void()> event;
  } events[] = {{"deactivate", [&] { stage.deactivate(); }}, {"exit", [&] { stage.exit(); }}};
  for (const auto& e : events) {
    record().values["score2"] = 5;  // changed in memory only
    e.event();
    EXPECT_EQ(record().stored.at("score2"), 5) << e.what;
    record().stored.erase("score2");
  }
}

TEST_F(Boot, AFailedWriteKeepsTheBestAndPlayGoesOn) {
  start();
  record().fail_flush = true;
  to_map();
  play_level(1);
  main->save_score(1);
  EXPECT_EQ(stage.current_screen(), 4);
  EXPECT_EQ(record().values.at("score1"), 20000) << "the best is kept in memory";
  // The record reports its own failure to the debug log; the player is told nothing.
  for (const auto& line : platform.log.lines) EXPECT_FALSE(line.starts_with("warn: ")) << line;
}

TEST_F(Boot, ExitButtonReportsTheGameScreenAndEndsTheApp) {
  // The app's end notes which advert calls had been made by then.
  struct ExitWatch : rt::AppControl {
    const std::vector<std::string>& calls;
    std::optional<std::string> last_call;
    explicit ExitWatch(const std::vector<std::string>& c) : calls(c) {}
    void exit() override { last_call = calls.back(); }
  } app(platform.adverts.calls);
  rt::Services services = platform.services();
  main = std::make_unique<Main>(
      stage, layouts,
      rt::Services{services.audio, services.records, services.adverts, app, services.log});
  main->boot();
  ASSERT_TRUE(tap("exit_btn"));
  EXPECT_EQ(app.last_call, "screen game no-overlays") << "reported before the app ends";
  main.reset();  // it holds the watch
}

}  // namespace
}  // namespace shell::testing
