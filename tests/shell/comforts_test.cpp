// Keys, the mouse wheel and two-finger gestures: each does what a tap on its on-screen
// control does, and nothing where that tap would do nothing.
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// Runs the shortcuts against a running level 1: SetUp() starts the shell, goes through the map and
// plays the level, so each test begins unpaused, unmuted and at normal size. The tests send input
// through the stage, then read the flags in main->ROOT, the buttons' frames and the picture's
// position. These must agree, since a shortcut has to leave the same state and the same button
// look as the tap. The picture rests at (512, 308.6) at scale 1 and is held to x 0 to 1024 and y 0
// to 600 when zoomed.
struct Comforts : ShellTest {
  void SetUp() override {
    start();
    to_map();
    play_level(1);
    picture = find("game");
  }
  rt::Point at() const { return {picture->x, picture->y}; }
  // Frame 1 is the button's look at normal size, frame 2 its look while zoomed.
  int zoom_look() const { return find("zoom_btn")->current_frame(); }
  rt::ElementPtr picture;
};

TEST_F(Comforts, PauseKeysPauseAndResumeLikeTheButton) {
  // Each key is pressed twice, so every round ends unpaused and the next key starts from the same
  // state.
  for (const char* key : {"P", "Space", "Escape"}) {
    stage.key(key);
    EXPECT_TRUE(main->ROOT.Pause) << key;
    EXPECT_EQ(find("pause_btn")->current_frame(), 2) << key;
    EXPECT_EQ(main->pa_s->parent(), stage.root().get()) << key << ": the overlay is up";
    stage.key(key);
    EXPECT_FALSE(main->ROOT.Pause) << key;
    EXPECT_EQ(main->pa_s->parent(), nullptr) << key;
  }
  // The level is running here, so a repeat that was treated as a fresh press would pause it.
  stage.key("P", /*repeat=*/true);
  EXPECT_FALSE(main->ROOT.Pause) << "a held key does not toggle again";
}

TEST_F(Comforts, ZoomAndMuteKeysMatchTheirButtons) {
  stage.key("Z");
  EXPECT_TRUE(main->ROOT.zoom_switch);
  EXPECT_EQ(picture->scale_x, 2);
  EXPECT_EQ(zoom_look(), 2);
  stage.key("Z");
  EXPECT_FALSE(main->ROOT.zoom_switch);
  // Compared exactly, so zooming out has to put the resting position itself back. The extra
  // parentheses keep the macro from splitting the braces at the comma.
  EXPECT_EQ(at(), (rt::Point{512, 308.6}));
  EXPECT_EQ(zoom_look(), 1);

  stage.key("M");
  EXPECT_TRUE(main->ROOT.mute);
  EXPECT_EQ(music_playing(), 0);
  EXPECT_EQ(find("mute_btn")->current_frame(), 2);
  stage.key("M");
  EXPECT_FALSE(main->ROOT.mute);
  EXPECT_EQ(music_playing(), 1);
}

TEST_F(Comforts, WhilePausedOnlyThePauseKeyWorks) {
  int hint_taps = 0;
  // Counted by a second handler on the button itself, so the key has to go through a real tap
  // event to be seen.
  find("hint_btn")->connect(rt::EventType::Tap, "count", [&](rt::Event&) { ++hint_taps; });
  stage.key("H");
  EXPECT_EQ(hint_taps, 1) << "H taps the hint button";

  stage.key("P");
  const rt::Point before = at();
  // At normal size the arrows would not move the picture in any case; the zoomed half further down
  // is what shows that panning is blocked.
  for (const char* key : {"H", "Z", "M", "Left", "Down"}) stage.key(key);
  stage.wheel({300, 200}, 1);
  stage.pinch({300, 200}, 2);
  EXPECT_EQ(hint_taps, 1);
  EXPECT_FALSE(main->ROOT.zoom_switch);
  EXPECT_EQ(zoom_look(), 1);
  EXPECT_FALSE(main->ROOT.mute);
  EXPECT_EQ(at(), before);
  // Paused with P and resumed with Escape: the pause keys are interchangeable.
  stage.key("Escape");
  EXPECT_FALSE(main->ROOT.Pause);

  // Zoomed, then paused: the picture cannot be moved under the overlay.
  stage.key("Z");
  stage.key("P");
  const rt::Point zoomed = at();
  stage.pan({-100, -50});
  stage.key("Right");
  // A wheel-out would normally end the zoom, so both the position and zoom_switch have to survive
  // it.
  stage.wheel({300, 200}, -1);
  EXPECT_EQ(at(), zoomed);
  EXPECT_TRUE(main->ROOT.zoom_switch);
}

TEST_F(Comforts, KeysOnTheMenuAndTheMap) {
  ASSERT_TRUE(tap("home_btn"));
  ASSERT_EQ(stage.current_screen(), 2);
  // A level has just been left, so this also shows that its pause and zoom keys no longer act once
  // the menu is up.
  for (const char* key : {"Escape", "P", "Z", "Space"}) stage.key(key);
  EXPECT_EQ(stage.current_screen(), 2) << "nothing else moves";
  stage.key("Return");
  EXPECT_EQ(stage.current_screen(), 3) << "Enter plays";
  ASSERT_TRUE(tap("play_btn2"));
  ASSERT_EQ(stage.current_screen(), 4);
  stage.key("Return");
  stage.key("P");
  EXPECT_EQ(stage.current_screen(), 4);
  // The same key that pauses inside a level leaves the map, and on the menu it does nothing.
  stage.key("Escape");
  EXPECT_EQ(stage.current_screen(), 2) << "Escape on the map goes home";
}

// The wheel zooms as the button does, then keeps the point under the pointer where it
// was, as far as the drag bounds let the picture go.
TEST_F(Comforts, WheelZoomsInAtThePointerWithinTheDragBounds) {
  // Doubling the size around the pointer puts the picture at twice its resting place minus the
  // pointer. For (100, 100) that is 1024 - 100 = 924 and 617.2 - 100 = 517.2. For (0, 0) it is
  // (1024, 617.2), and y is then cut to 600.
  struct Case {
    rt::Point pointer, expect;
    bool kept;  // the point under the pointer stays under it
  } cases[] = {
      {{512, 308.6}, {512, 308.6}, true},
      {{100, 100}, {924, 517.2}, true},
      {{700, 450}, {324, 167.2}, true},
      {{0, 0}, {1024, 600}, false},    // top-left corner: the bottom edge clamps
      {{1023, 599}, {1, 18.2}, true},  // bottom-right corner
      {{1023, 0}, {1, 600}, false},    // top-right corner
      {{0, 599}, {1024, 18.2}, true},  // bottom-left corner
  };
  for (const auto& c : cases) {
    // Taken before the zoom, in the picture's own coordinates, so that the same spot can be found
    // on screen afterwards.
    const rt::Point under = picture->global_transform().inverse().apply(c.pointer);
    stage.wheel(c.pointer, 1);
    EXPECT_TRUE(main->ROOT.zoom_switch);
    EXPECT_EQ(zoom_look(), 2);
    EXPECT_EQ(picture->scale_x, 2);
    EXPECT_NEAR(picture->x, c.expect.x, 1e-9) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(picture->y, c.expect.y, 1e-9) << c.pointer.x << "," << c.pointer.y;
    const rt::Point now = picture->global_transform().apply(under);
    // Compared with kept in both directions: a clamped case has to miss the pointer, as (0, 0)
    // does by 17.2.
    EXPECT_EQ(std::hypot(now.x - c.pointer.x, now.y - c.pointer.y) < 1e-9, c.kept);

    stage.wheel({50, 50}, 3);
    EXPECT_NEAR(picture->x, c.expect.x, 1e-9) << "a wheel-in while zoomed does nothing";
    EXPECT_EQ(picture->scale_x, 2);
    // Zooming out at (50, 50) ignores the pointer and returns to rest, which also gives the next
    // case its starting state.
    stage.wheel({50, 50}, -1);
    EXPECT_FALSE(main->ROOT.zoom_switch);
    EXPECT_EQ(at(), (rt::Point{512, 308.6})) << "out as the button does";
    EXPECT_EQ(zoom_look(), 1);
    stage.wheel({50, 50}, -1);
    EXPECT_EQ(picture->scale_x, 1) << "a wheel-out while not zoomed does nothing";
    EXPECT_EQ(zoom_look(), 1);
  }
}

TEST_F(Comforts, PinchZoomsAtItsCentreAndTwoFingersPan) {
  stage.pan({40, 40});
  EXPECT_EQ(at(), (rt::Point{512, 308.6})) << "no panning at normal size";
  stage.pinch({100, 100}, 0.7);
  EXPECT_FALSE(main->ROOT.zoom_switch) << "pinching in at normal size does nothing";
  // The zoom has only two sizes, so a spread of 1.4 goes straight to scale 2, with the same
  // position as the wheel gives at (100, 100).
  stage.pinch({100, 100}, 1.4);
  EXPECT_TRUE(main->ROOT.zoom_switch);
  EXPECT_EQ(zoom_look(), 2);
  EXPECT_NEAR(picture->x, 924, 1e-9);
  EXPECT_NEAR(picture->y, 517.2, 1e-9);

  struct Pan {
    rt::Point by, expect;
  } pans[] = {
      {{-24, -17.2}, {900, 500}},
      {{500, 500}, {1024, 600}},  // clamped like a drag
      {{-2000, -900}, {0, 0}},
  };
  // The pans add up from (924, 517.2): the first gives (900, 500), the second would give (1400,
  // 1000) and stops at (1024, 600), and the third starts from that corner.
  for (const auto& p : pans) {
    stage.pan(p.by);
    EXPECT_NEAR(picture->x, p.expect.x, 1e-9);
    EXPECT_NEAR(picture->y, p.expect.y, 1e-9);
  }
  stage.pinch({600, 300}, 0.6);
  EXPECT_FALSE(main->ROOT.zoom_switch);
  EXPECT_EQ(at(), (rt::Point{512, 308.6}));
  EXPECT_EQ(zoom_look(), 1);
}

TEST_F(Comforts, ArrowKeysLookAroundTheZoomedPictureInSteps) {
  stage.key("Right");
  EXPECT_EQ(at(), (rt::Point{512, 308.6})) << "no panning at normal size";
  stage.key("Z");
  struct Step {
    const char* key;
    rt::Point expect;
  } steps[] = {
      {"Right", {448, 308.6}},  // more of the right side comes into view
      {"Down", {448, 244.6}},
      {"Left", {512, 244.6}},
      {"Up", {512, 308.6}},
  };
  for (const auto& s : steps) {
    // Sent as repeats, because a held arrow keeps moving the picture, unlike a held pause key.
    // Each press is worth 64: 512 - 64 = 448 and 308.6 - 64 = 244.6.
    stage.key(s.key, /*repeat=*/true);
    EXPECT_NEAR(picture->x, s.expect.x, 1e-9) << s.key;
    EXPECT_NEAR(picture->y, s.expect.y, 1e-9) << s.key;
  }
  // Five steps would already reach 628.6, past the bound; the other presses must leave y at 600.
  for (int i = 0; i < 20; ++i) stage.key("Up", true);
  EXPECT_EQ(picture->y, 600) << "within the drag bounds";
}

}  // namespace
}  // namespace shell::testing
