// A running level: start, intro panel, countdown, pause, mute, zoom and drag, home, and
// the app leaving and regaining the foreground.
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// Drives a level's controls and the app's foreground changes, and reads the results from the score
// text, the timer and the fake audio's list of plays. SetUp() only starts the shell; each test
// then chooses its mode with to_map() and opens a level with play_level(), which also taps the
// intro panel away unless told not to. Timings rest on one point lost for every 50 ms, from 20000.
// last_music() gives the newest play of the level's piece and throws if there is none, so a test
// cannot read a play that did not happen.
struct Hud : ShellTest {
  void SetUp() override { start(); }
  const rt::fakes::FakeAudio::Play& last_music() const {
    // Searched from the newest play back, so other sounds played after the music are passed over.
    for (auto it = platform.audio.plays.rbegin(); it != platform.audio.plays.rend(); ++it)
      if (it->sound == "song1") return *it;
    throw std::logic_error("no music was played");
  }
};

TEST_F(Hud, LevelStartSetsUpTheScreen) {
  int picture_level = 0;
  // Hooked before the level opens, because the picture is set up as part of the start.
  main->level_picture_setup = [&](int level) { picture_level = level; };
  to_map("play_btn");  // pictures
  // The panel is left up, so the state checked is the one before the first tap, with the music on
  // and the clock stopped.
  play_level(1, /*dismiss=*/false);
  EXPECT_EQ(picture_level, 1);
  EXPECT_TRUE(main->ROOT.game_play);
  EXPECT_TRUE(shown("inv"));
  EXPECT_TRUE(find("hint_btn")->playing());
  EXPECT_TRUE(shown("tap1"));
  EXPECT_EQ(main->score, 20000);
  EXPECT_EQ(music_playing(), 1);
  EXPECT_EQ(last_music().start_ms, 0);
  EXPECT_EQ(last_music().repeats, 9999);
  EXPECT_FALSE(main->timerr->running()) << "the clock waits for the intro panel";
}

TEST_F(Hud, NamesModeHidesTheInventoryStrip) {
  to_map("play_btn2");
  play_level(1);
  EXPECT_FALSE(shown("inv"));
}

// Each mode's slots: pictures in a dark well, silhouettes in a pale one, names alone with
// the whole slot and no empty well.
TEST_F(Hud, ClueSlotsFollowTheMode) {
  // The well's look is compared only in the modes that show wells; the 1 given for names is not
  // used.
  const struct {
    const char* button;
    bool wells;
    int well_look;
    double name_width;
  } modes[] = {
      {"play_btn", true, 1, 110}, {"play_btn3", true, 2, 110}, {"play_btn2", false, 1, 164}};
  for (const auto& m : modes) {
    // to_map() starts from the menu, so each mode goes back there first.
    stage.go_to(2);
    to_map(m.button);
    play_level(1);
    for (int k = 1; k <= 4; ++k) {
      const std::string well = "well" + std::to_string(k);
      EXPECT_EQ(shown(well), m.wells) << m.button << " " << well;
      if (m.wells) {
        EXPECT_EQ(find(well)->current_frame(), m.well_look) << m.button;
      }
      const auto name = find("spot" + std::to_string(k) + "_txt");
      EXPECT_EQ(name->box.w, m.name_width) << m.button;
      if (!m.wells) {
        // The name is wider here, 164 instead of 110, and is placed 60 to the right of the hidden
        // well's position.
        EXPECT_EQ(name->x, find(well)->x + 60) << "centred in the slot";
      }
    }
  }
}

TEST_F(Hud, CountdownTimed) {
  to_map();
  play_level(1, /*dismiss=*/false);
  const std::string before = text("score_txt");
  stage.advance(5000);
  EXPECT_EQ(text("score_txt"), before) << "no change while the intro panel is up";
  ASSERT_TRUE(tap("tap1"));
  EXPECT_FALSE(shown("tap1"));
  stage.advance(50);
  EXPECT_EQ(text("score_txt"), "19999");
  // Together with the 50 ms above this makes 1,000,000 ms, which is 20000 ticks and just enough to
  // reach 0.
  stage.advance(1000 * 1000 - 50);
  EXPECT_EQ(text("score_txt"), "0");
  EXPECT_FALSE(main->timerr->running());
  // Neither a resume nor the app's activate brings the score back below or above 0.
  ASSERT_TRUE(tap("pause_btn"));
  // A resume and an activate would each normally set the countdown going again; at 0 the 3000 ms
  // after each, worth 60 points, must change nothing.
  ASSERT_TRUE(tap("pause_btn"));
  stage.advance(3000);
  stage.deactivate();
  stage.activate();
  stage.advance(3000);
  EXPECT_EQ(text("score_txt"), "0");
  EXPECT_EQ(main->score, 0);
}

TEST_F(Hud, CountdownRelaxed) {
  to_map("play_btn2", /*relaxed=*/true);
  play_level(1);
  stage.advance(50);
  EXPECT_EQ(text("score_txt"), "RELAXED");
  stage.advance(60000);
  // The 60050 ms played would cost 1201 points in a timed level.
  EXPECT_EQ(main->score, 20000);
}

TEST_F(Hud, PauseCoversTheLevelAndResumeRestartsTheMusic) {
  to_map();
  play_level(1);
  stage.advance(1000);
  ASSERT_TRUE(tap("pause_btn"));
  EXPECT_TRUE(main->ROOT.Pause);
  // The last child lies on top, so the pause button stays in reach while the overlay directly
  // beneath it covers the rest.
  EXPECT_EQ(stage.root()->children().back()->name(), "pause_btn") << "raised above the overlay";
  EXPECT_EQ(stage.root()->children().end()[-2], main->pa_s);
  EXPECT_EQ(find("pause_btn")->current_frame(), 2);
  EXPECT_EQ(music_playing(), 0);
  stage.advance(5000);
  // 1000 ms before the pause took 20 points; the 5000 ms during it take none.
  EXPECT_EQ(text("score_txt"), "19980") << "the score is frozen";
  const rt::Point home{find("home_btn")->x, find("home_btn")->y};
  // Tapped by position, so the tap goes to whatever lies on top there, which is the overlay and
  // not the home button.
  tap_at(home);
  EXPECT_EQ(stage.current_screen(), 5) << "the overlay catches every other tap";

  const size_t plays = platform.audio.plays.size();
  ASSERT_TRUE(tap("pause_btn"));
  EXPECT_FALSE(main->ROOT.Pause);
  EXPECT_EQ(main->pa_s->parent(), nullptr);
  EXPECT_EQ(find("pause_btn")->current_frame(), 1);
  // Exactly one more play: the resume starts the piece again once.
  EXPECT_EQ(platform.audio.plays.size(), plays + 1);
  EXPECT_EQ(last_music().start_ms, 0) << "from the start of the piece";
  EXPECT_EQ(music_playing(), 1);
  stage.advance(50);
  // One tick on from the frozen 19980, so the time spent paused is not made up.
  EXPECT_EQ(text("score_txt"), "19979");
}

TEST_F(Hud, EachPauseMakesAFreshOverlay) {
  to_map();
  play_level(1);
  ASSERT_TRUE(tap("pause_btn"));
  const auto first = main->pa_s;
  ASSERT_TRUE(tap("pause_btn"));
  ASSERT_TRUE(tap("pause_btn"));
  EXPECT_NE(main->pa_s, first);
  int overlays = 0;
  for (const auto& c : stage.root()->children()) overlays += c->name() == "pause_screen";
  // The overlay of the first pause must be gone from the root by now, or the count would be 2.
  EXPECT_EQ(overlays, 1);
}

// The mute outlives a pause, the way home and the start of another level, whose button has to come
// up already showing frame 2. Only a second tap on it brings the music back, in the middle of the
// level.
TEST_F(Hud, MuteHoldsAcrossLevelsAndPauses) {
  to_map();
  play_level(1);
  ASSERT_TRUE(tap("mute_btn"));
  EXPECT_TRUE(main->ROOT.mute);
  EXPECT_EQ(music_playing(), 0);
  EXPECT_EQ(find("mute_btn")->current_frame(), 2);
  ASSERT_TRUE(tap("pause_btn"));
  ASSERT_TRUE(tap("pause_btn"));
  EXPECT_EQ(music_playing(), 0) << "a resume while muted plays nothing";
  ASSERT_TRUE(tap("home_btn"));
  to_map();
  play_level(1);
  EXPECT_EQ(music_playing(), 0);
  EXPECT_EQ(find("mute_btn")->current_frame(), 2);
  ASSERT_TRUE(tap("mute_btn"));
  EXPECT_FALSE(main->ROOT.mute);
  EXPECT_EQ(music_playing(), 1);
  EXPECT_EQ(find("mute_btn")->current_frame(), 1);
}

TEST_F(Hud, ZoomDoublesThePictureInPlaceAndDragsItInsideTheGameArea) {
  to_map();
  play_level(1);
  const auto game = find("game");
  // Moved off its resting place first, so a zoom that re-centred the picture would be noticed.
  game->x = 500;
  game->y = 300;
  ASSERT_TRUE(tap("zoom_btn"));
  EXPECT_TRUE(main->ROOT.zoom_switch);
  EXPECT_EQ(game->scale_x, 2);
  EXPECT_EQ(game->scale_y, 2);
  EXPECT_EQ(game->x, 500);
  EXPECT_EQ(game->y, 300);
  EXPECT_EQ(find("zoom_btn")->current_frame(), 2);

  // Each drag starts where the last one ended. The first grabs 100 left of the picture's x of 500,
  // so a pointer at 450 puts it at 550. The second grabs 150 left of it, would take x to -750 and
  // stops at 0.
  struct Drag {
    rt::Point grab, to, expect;
  } drags[] = {
      {{400, 300}, {450, 320}, {550, 320}},     // follows the pointer, keeping the grab offset
      {{400, 300}, {-900, 300}, {0, 320}},      // stops at the left edge
      {{300, 300}, {2000, 2000}, {1024, 600}},  // and at the right and bottom edges
  };
  for (const auto& d : drags) {
    stage.pointer_down(d.grab);
    stage.pointer_move(d.to);
    stage.pointer_up(d.to);
    EXPECT_EQ((rt::Point{game->x, game->y}), d.expect) << d.to.x << "," << d.to.y;
  }
  // The pointer leaves without being released, and the move that follows must not pick the drag up
  // again.
  stage.pointer_down({500, 200});
  stage.pointer_left_window();
  stage.pointer_move({100, 100});
  EXPECT_FALSE(stage.dragging()) << "leaving the picture ends the drag";

  ASSERT_TRUE(tap("zoom_btn"));
  EXPECT_FALSE(main->ROOT.zoom_switch);
  EXPECT_EQ(game->scale_x, 1);
  EXPECT_EQ(game->scale_y, 1);
  // Zooming out goes to the resting place, not to where the drags or the earlier move left the
  // picture.
  EXPECT_EQ(game->x, 512);
  EXPECT_EQ(game->y, 308.6);
  EXPECT_EQ(find("zoom_btn")->current_frame(), 1);
  stage.pointer_down({500, 300});
  stage.pointer_move({100, 100});
  stage.pointer_up({100, 100});
  EXPECT_EQ(game->x, 512) << "no dragging at normal size";
}

TEST_F(Hud, ZoomIsResetByTheNextLevel) {
  to_map();
  play_level(1);
  ASSERT_TRUE(tap("zoom_btn"));
  // The level is left while still zoomed, so the reset has to come from the start of the next
  // level.
  ASSERT_TRUE(tap("home_btn"));
  to_map();
  play_level(1);
  EXPECT_FALSE(main->ROOT.zoom_switch);
  EXPECT_EQ(find("zoom_btn")->current_frame(), 1);
  EXPECT_EQ(find("game")->scale_x, 1);
  // If the old zoom were still remembered, this first tap would zoom out instead of in.
  ASSERT_TRUE(tap("zoom_btn"));
  EXPECT_EQ(find("game")->scale_x, 2);
}

TEST_F(Hud, HomeLeavesTheMusicAndResetsTheScore) {
  to_map();
  play_level(1);
  stage.advance(2000);
  ASSERT_TRUE(tap("home_btn"));
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(main->score, 20000);
  EXPECT_EQ(music_playing(), 1);
  stage.advance(2000);
  EXPECT_EQ(main->score, 20000) << "the timer's ticks do nothing once home";
  to_map();
  play_level(1);
  stage.advance(50);
  // Exactly one point in 50 ms: a tick from the first level's timer on top of the new one would
  // give 19998.
  EXPECT_EQ(text("score_txt"), "19999");
}

// The app loses and regains the foreground in each state of a level and elsewhere.
TEST_F(Hud, DeactivateAndActivateInEachState) {
  // music_after and countdown_after give what activate() must bring back. A level in its intro
  // gets its countdown even though the panel is still up, a muted one gets the countdown alone,
  // and the menu stays silent although music was playing there before.
  struct Case {
    const char* state;
    std::function<void(Hud&)> enter;
    bool music_after, countdown_after;
  } cases[] = {
      {"intro",
       [](Hud& t) {
         t.to_map();
         t.play_level(1, false);
       },
       true, true},
      {"running",
       [](Hud& t) {
         t.to_map();
         t.play_level(1);
       },
       true, true},
      {"muted",
       [](Hud& t) {
         t.to_map();
         t.play_level(1);
         t.tap("mute_btn");
       },
       false, true},
      {"menu after a level",
       [](Hud& t) {
         t.to_map();
         t.play_level(1);
         t.tap("home_btn");
       },
       false, false},
      {"map",
       [](Hud& t) {
         t.to_map();
         t.play_level(1);
         t.main->save_score(1);
       },
       false, false},
      // Last: nothing but a resume or a win takes a level out of the pause.
      {"paused",
       [](Hud& t) {
         t.to_map();
         t.play_level(1);
         t.tap("pause_btn");
       },
       false, false},
  };
  for (const auto& c : cases) {
    stage.go_to(2);
    // The mute holds across levels, so without this the cases after the muted one would start
    // silent.
    main->ROOT.mute = false;
    c.enter(*this);
    stage.advance(1000);
    // Taken after a second in the state, so a running level has already lost points and the check
    // covers a score in mid-countdown.
    const double score = main->score;
    stage.deactivate();
    // deactivate() has to stop both the music and the timer in every state, including those where
    // they were already still.
    EXPECT_EQ(music_playing(), 0) << c.state;
    EXPECT_FALSE(main->timerr->running()) << c.state;
    stage.advance(5000);
    EXPECT_EQ(main->score, score) << c.state;
    stage.activate();
    EXPECT_EQ(music_playing(), c.music_after ? 1 : 0) << c.state;
    if (c.music_after) {
      EXPECT_EQ(last_music().start_ms, 0) << c.state;
    }
    EXPECT_EQ(main->timerr->running(), c.countdown_after) << c.state;
  }
}

// Back in the foreground while paused, the level waits for the pause button; its tap
// then brings back the music from the start and the countdown.
TEST_F(Hud, ActivatedWhilePausedWaitsForThePauseButton) {
  to_map();
  play_level(1);
  stage.advance(1000);
  ASSERT_TRUE(tap("pause_btn"));
  stage.deactivate();
  stage.activate();
  stage.advance(3000);
  EXPECT_EQ(music_playing(), 0);
  // The 3000 ms after the activate would have cost 60 points had the countdown started again.
  EXPECT_EQ(text("score_txt"), "19980");
  EXPECT_NE(main->pa_s->parent(), nullptr) << "still under the overlay";
  ASSERT_TRUE(tap("pause_btn"));
  EXPECT_EQ(music_playing(), 1);
  EXPECT_EQ(last_music().start_ms, 0);
  EXPECT_EQ(main->pa_s->parent(), nullptr);
  stage.advance(50);
  EXPECT_EQ(text("score_txt"), "19979");
}

// A resume sets the clock going without asking whether the panel has been tapped, and it leaves
// the panel on screen.
TEST_F(Hud, ResumeDuringTheIntroStartsTheCountdown) {
  to_map();
  play_level(1, /*dismiss=*/false);
  ASSERT_TRUE(tap("pause_btn"));
  ASSERT_TRUE(tap("pause_btn"));
  stage.advance(50);
  EXPECT_EQ(text("score_txt"), "19999");
  EXPECT_TRUE(shown("tap1"));
}

TEST_F(Hud, TheIntroPanelTakesOneTap) {
  to_map();
  play_level(1, /*dismiss=*/false);
  const auto panel = find("tap1");
  ASSERT_TRUE(tap("tap1"));
  // The panel's handler is taken off by its own tap, so the countdown cannot be started from it a
  // second time.
  EXPECT_FALSE(panel->on(rt::EventType::Tap).connected("tap1a"));
}

TEST(HandlerNames, IntroPanelsAndLevelButtons) {
  // Levels 1 to 17 take the letters a to q in order; 18, 19 and 20 jump to x, y and z. The stem is
  // tap1 for all of those listed, whatever the level.
  const std::pair<int, const char*> taps[] = {{1, "tap1a"},  {10, "tap1j"}, {17, "tap1q"},
                                              {18, "tap1x"}, {19, "tap1y"}, {20, "tap1z"}};
  for (const auto& [level, name] : taps) EXPECT_EQ(Main::tap_handler(level), name);
  EXPECT_EQ(Main::lvl_handler(20), "lvl20_fun");
}

}  // namespace
}  // namespace shell::testing
