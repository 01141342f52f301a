// Hints: the recharge of the button, what a hint marks, the glow and the marker.
#include <gtest/gtest.h>

#include <set>

#include "art/artist.h"
#include "game_fixture.h"

namespace scenes {
namespace {

using testing::GameTest;

// Drives the hint button through its cycle: the recharge after a level starts, the tap that draws
// one listed name, and the glow and marker put on that name's object. The glow is read from the
// object's effects and the marker from its children called hint_mc, so the two can be counted
// apart. A tap during the recharge does nothing, so tests charge the button or set hint_available
// by hand before they tap it. Derived fixtures add a number of earlier finds, or hit masks taken
// from the pictures.
class Hints : public GameTest {
 protected:
  int hint_sounds() { return platform.audio.count(main.ROOT.hint_sound.asset); }
  rt::ElementPtr hint_btn() { return main.el("hint_btn"); }
  // The listed objects that glow, by name.
  std::vector<std::string> glowing() {
    std::vector<std::string> out;
    for (const auto& el : scene().object_elements)
      if (!el->effects.empty()) out.push_back(el->name());
    return out;
  }
  int markers(const rt::ElementPtr& el) { return int(el->find_all("hint_mc").size()); }
};

TEST_F(Hints, OfferedOnlyAfterTheRecharge) {
  main.ROOT.hint_available = true;  // left over from an earlier level
  start(1);
  EXPECT_FALSE(main.ROOT.hint_available) << "a level starts recharging";
  // Frame 498 is 497 steps after frame 1, about 16,567 ms at 30 frames a second. The integer sum
  // gives 16,566, less 40 is 16,526, so the button must still be recharging here; the 100 ms added
  // below lead to 16,626, just past the step.
  stage.advance(497 * 1000 / 30 - 40);
  EXPECT_FALSE(main.ROOT.hint_available);
  tap(hint_btn());
  EXPECT_EQ(hint_sounds(), 0);
  EXPECT_TRUE(glowing().empty());
  EXPECT_TRUE(hint_btn()->playing()) << "the recharge goes on undisturbed";
  stage.advance(100);
  EXPECT_TRUE(main.ROOT.hint_available);
  EXPECT_EQ(hint_btn()->current_frame(), 498);
  EXPECT_FALSE(hint_btn()->playing());
}

TEST_F(Hints, APauseDoesNotHoldTheRecharge) {
  start(1);
  tap(main.el("pause_btn"));
  ASSERT_TRUE(main.ROOT.Pause);
  charge_hint();
  EXPECT_TRUE(main.ROOT.hint_available);
  EXPECT_EQ(hint_btn()->current_frame(), 498);
}

TEST_F(Hints, AHintMarksOneListedObjectAndRecharges) {
  start(1);
  charge_hint();
  tap(hint_btn());
  EXPECT_EQ(hint_sounds(), 1);
  EXPECT_FALSE(main.ROOT.hint_available);
  EXPECT_TRUE(scene().number_picked);
  const auto lit = glowing();
  ASSERT_EQ(lit.size(), 1u);
  bool listed = false;
  for (int k = 1; k <= 4; ++k) listed = listed || scene().slot_name(k) == lit[0];
  EXPECT_TRUE(listed) << lit[0] << " is not listed";
  const auto el = object(lit[0]);
  ASSERT_EQ(el->effects.size(), 1u);
  const rt::Glow& g = el->effects[0];
  EXPECT_EQ(g.color, 0x00CC99u);
  EXPECT_EQ(g.blur_x, 15);
  EXPECT_EQ(g.blur_y, 15);
  EXPECT_EQ(g.strength, 2);
  EXPECT_FALSE(g.knockout);
  EXPECT_FALSE(g.inner);
  EXPECT_TRUE(el->shadow && el->grade) << "the glow keeps the object set into its room";
  EXPECT_EQ(markers(el), 1);
  // The recharge starts again: offered anew 498 frames after the hint was taken.
  stage.advance(497 * 1000 / 30);
  EXPECT_FALSE(main.ROOT.hint_available);
  stage.advance(100);
  EXPECT_TRUE(main.ROOT.hint_available);
}

// Over many draws every filled slot is hinted, and never an empty one.
class HintDraw : public Hints, public ::testing::WithParamInterface<int> {};

TEST_P(HintDraw, ReachesEveryListedSlot) {
  const int finds = GetParam();
  // Both sets gather over all seeds, since one draw can reach just one slot. A slot enters
  // listed_slots only in a round where it holds a name, so with six finds, which leave two names,
  // a slot that is empty in every round is not expected to be hinted.
  std::set<int> hinted, listed_slots;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    stage.random().seed(seed);
    start(1);
    for (int i = 0; i < finds; ++i) find_any();
    charge_hint();
    tap(hint_btn());
    const auto lit = glowing();
    ASSERT_EQ(lit.size(), 1u) << "seed " << seed;
    for (int k = 1; k <= 4; ++k) {
      if (scene().slot_name(k).empty()) continue;
      listed_slots.insert(k);
      if (scene().slot_name(k) == lit[0]) hinted.insert(k);
    }
    tap(main.el("home_btn"));
  }
  EXPECT_EQ(hinted, listed_slots) << "some listed slot is never hinted";
}

INSTANTIATE_TEST_SUITE_P(Finds, HintDraw, ::testing::Values(0, 6));

TEST_F(Hints, MutedHintsAreSilent) {
  main.ROOT.mute = true;
  start(1);
  charge_hint();
  tap(hint_btn());
  EXPECT_EQ(hint_sounds(), 0);
  EXPECT_EQ(glowing().size(), 1u);
}

TEST_F(Hints, TheMarkerPlaysItsFramesAndRemovesItself) {
  start(1);
  charge_hint();
  tap(hint_btn());
  const auto el = object(glowing().at(0));
  const auto marker = el->find("hint_mc");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->frame_count(), 35);
  EXPECT_EQ(marker->current_frame(), 1);
  EXPECT_EQ(marker->x, 0);
  EXPECT_EQ(marker->y, 0);
  // From frame 1 it takes 34 steps, about 1,133 ms, to reach frame 35. The marker must still be
  // there at 1,113 ms and be gone at 1,173 ms.
  stage.advance(34 * 1000 / 30 - 20);
  EXPECT_EQ(markers(el), 1);
  stage.advance(60);
  EXPECT_EQ(markers(el), 0);
  EXPECT_EQ(el->effects.size(), 1u) << "the glow stays";
}

TEST_F(Hints, WithOneNameListedTheHintMarksIt) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    stage.random().seed(seed);
    start(3);
    // Seven finds leave one of the eight names a level lists, so the draw has a single candidate
    // whatever the seed.
    for (int i = 0; i < 7; ++i) find_any();
    ASSERT_EQ(listed(), 1);
    std::string last;
    for (int k = 1; k <= 4; ++k)
      if (!scene().slot_name(k).empty()) last = scene().slot_name(k);
    charge_hint();
    tap(hint_btn());
    EXPECT_EQ(glowing(), std::vector<std::string>{last});
    tap(main.el("home_btn"));
  }
}

TEST_F(Hints, ASecondHintOnAGlowingObjectKeepsOneGlowAndAddsAMarker) {
  start(1);
  for (int i = 0; i < 7; ++i) find_any();  // one name left: both hints mark it
  charge_hint();
  tap(hint_btn());
  const auto el = object(glowing().at(0));
  stage.advance(100);
  ASSERT_EQ(markers(el), 1);
  // Offer the next hint while the first marker still plays.
  main.ROOT.hint_available = true;
  tap(hint_btn());
  EXPECT_EQ(el->effects.size(), 1u);
  EXPECT_EQ(markers(el), 2);
}

TEST_F(Hints, ATapOnTheMarkerIsNoFind) {
  start(1);
  charge_hint();
  tap(hint_btn());
  const auto el = object(glowing().at(0));
  const auto marker = el->find("hint_mc");
  const auto p = stage.tap_point(marker);
  ASSERT_TRUE(p);
  // The marker is a child of the object, so this makes sure the tap lands on the marker itself: a
  // find must not be counted through its parent.
  ASSERT_EQ(stage.hit_test(*p), marker);
  tap_at(*p);
  EXPECT_EQ(scene().objects_found, 0);
  stage.advance(2000);  // the marker has gone
  tap(el);
  EXPECT_EQ(scene().objects_found, 1);
}

// With the pictures' own pixels deciding taps: the marker's rings stay outside the object
// from its first frame to its last, so a quick tap on the hinted object still finds it.
class DrawnHints : public Hints {
 protected:
  void SetUp() override { stage.set_hit_masks(&artist.hit_masks()); }
  // The artist is a member of this fixture and is destroyed before the stage in the base class, so
  // the stage has to drop its pointer to the masks first.
  void TearDown() override { stage.set_hit_masks(nullptr); }
  art::Artist artist{{testing::kAssets + "/art", BRAMBLE_EMOJI_DIR}};
};

TEST_F(DrawnHints, TheMarkerNeverCoversItsObject) {
  for (int level : {1, 6, 17}) {
    start(level);
    charge_hint();
    tap(hint_btn());
    const auto el = object(glowing().at(0));
    ASSERT_TRUE(el->find("hint_mc"));
    for (int frame = 1; frame <= HiddenObjectScene::kMarkerFrames; ++frame) {
      const auto p = stage.tap_point(el);
      ASSERT_TRUE(p) << "level " << level << ": " << el->name() << " covered at frame " << frame;
      EXPECT_EQ(stage.hit_test(*p), el);
      stage.advance(1000 / 30);
    }
    tap(main.el("home_btn"));
  }
}

TEST_F(Hints, NoHintWithoutAListedName) {
  start(1);
  // The slots are cleared through replace_txt, without finds, so the level is not won and the lack
  // of a name is what has to stop the hint.
  for (int k = 1; k <= 4; ++k) {
    scene().replace_txt(scene().slot_name(k));
  }
  main.ROOT.hint_available = true;
  tap(hint_btn());
  EXPECT_EQ(hint_sounds(), 0);
  EXPECT_TRUE(main.ROOT.hint_available) << "the hint is not spent";
  EXPECT_FALSE(scene().number_picked);
}

}  // namespace
}  // namespace scenes
