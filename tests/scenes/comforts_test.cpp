// The hint key and the arrow toward a hinted object out of the zoomed view.
#include <cmath>
#include <numbers>

#include "game_fixture.h"

namespace scenes {
namespace {

using testing::GameTest;

class HintComforts : public GameTest {
 protected:
  int hint_sounds() { return platform.audio.count(main.ROOT.hint_sound.asset); }
  rt::ElementPtr glowing() {
    for (const auto& el : scene().object_elements)
      if (!el->effects.empty()) return el;
    return nullptr;
  }
  rt::Point centre_of(const rt::ElementPtr& el) {
    return el->global_transform().apply({el->box.x + el->box.w / 2, el->box.y + el->box.h / 2});
  }
  // Moves the zoomed picture so that `el`'s middle lands at `at` (beyond the drag bounds,
  // if need be, to put it out of view).
  void bring(const rt::ElementPtr& el, rt::Point at) {
    const rt::Point now = centre_of(el);
    const auto game = main.el("game");
    game->x += at.x - now.x;
    game->y += at.y - now.y;
    stage.advance(40);
  }
};

TEST_F(HintComforts, TheHintKeyDoesWhatTheButtonDoes) {
  start(1);
  stage.key("H");
  EXPECT_EQ(hint_sounds(), 0) << "not charged yet";
  EXPECT_FALSE(glowing());
  charge_hint();
  stage.key("P");
  stage.key("H");
  EXPECT_EQ(hint_sounds(), 0) << "the pause overlay covers the hint button";
  EXPECT_TRUE(main.ROOT.hint_available);
  stage.key("P");
  stage.key("H");
  EXPECT_EQ(hint_sounds(), 1);
  EXPECT_TRUE(glowing());
  EXPECT_FALSE(main.ROOT.hint_available);

  stage.advance(1500);  // the marker has gone: taps reach the objects themselves
  for (int i = 0; i < HiddenObjectScene::kFindsToWin; ++i) find_any();
  ASSERT_EQ(scene().objects_found, HiddenObjectScene::kFindsToWin);
  stage.key("H");
  EXPECT_EQ(hint_sounds(), 1) << "after the eighth find the hint button does nothing";
  EXPECT_EQ(main.el("hint_btn")->current_frame(), 1);
  EXPECT_EQ(stage.current_screen(), 5);
}

TEST_F(HintComforts, TheArrowPointsToTheHintedObjectWhileItIsOutOfTheZoomedView) {
  start(1);
  charge_hint();
  stage.key("Z");
  stage.key("H");
  const auto hinted = glowing();
  ASSERT_TRUE(hinted);
  const auto arrow = scene().hint_arrow();
  ASSERT_TRUE(arrow);

  struct Case {
    rt::Point object;
    bool shown;
  } cases[] = {
      {{512, 250}, false},   // in view
      {{-300, 250}, true},   // off to the left
      {{1500, 100}, true},   // off to the right
      {{400, 560}, true},    // under the HUD's bar
      {{400, -200}, true},   // above
      {{1000, 500}, false},  // in view, near the corner
  };
  for (const auto& c : cases) {
    bring(hinted, c.object);
    EXPECT_EQ(arrow->shown(), c.shown) << c.object.x << "," << c.object.y;
    if (!c.shown) continue;
    EXPECT_TRUE(rt::Rect({0, 0, 1024, 516}).contains({arrow->x, arrow->y})) << "inside the view";
    const double toward = std::atan2(c.object.y - arrow->y, c.object.x - arrow->x);
    EXPECT_NEAR(arrow->rotation, toward * 180 / std::numbers::pi, 1e-6);
    EXPECT_NE(stage.hit_test({arrow->x, arrow->y}), arrow) << "the arrow takes no taps";
  }

  bring(hinted, {-300, 250});
  ASSERT_TRUE(arrow->shown());
  stage.key("Z");
  stage.advance(40);
  EXPECT_FALSE(arrow->shown()) << "zoomed out, the whole room is in view";
  stage.key("Z");
  bring(hinted, {-300, 250});
  EXPECT_TRUE(arrow->shown());

  // Found (as a tap on it would): the glow fades with it, and the arrow goes.
  scene().find_by_name(rt::Event{rt::EventType::Tap, hinted, hinted, {}});
  stage.advance(40);
  EXPECT_FALSE(arrow->shown());

  stage.key("P");
  main.home_fun();
  EXPECT_EQ(arrow->parent(), nullptr) << "the arrow leaves with its picture";
}

}  // namespace
}  // namespace scenes
