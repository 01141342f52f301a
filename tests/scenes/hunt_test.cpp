// The hunt: finds, the refill of the clue slots, the completion and what is no find.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "game_fixture.h"
#include "scenes/utility.h"

namespace scenes {
namespace {

using testing::GameTest;

// Plays levels by taps and checks what a find changes: the clue slots with their texts and icons,
// the shuffled list, the count of finds and the click sound. A find takes its name out of the
// shuffled list and refills the slot while unlisted names remain for it; the eighth find starts a
// two-second countdown that ends with the score saved and the map shown. The parameterised
// fixtures run one scenario over several kinds of tap, slots or sound settings. Game time moves
// only when a test advances the stage, so moments can be checked to the millisecond.
class Hunt : public GameTest {};

TEST_F(Hunt, StartListsTheFirstFourOfTheRandomOrder) {
  start(1);
  auto& s = scene();
  ASSERT_EQ(s.shuffled_objects.size(), 12u);
  EXPECT_EQ(std::set<std::string>(s.shuffled_objects.begin(), s.shuffled_objects.end()),
            std::set<std::string>(s.objects.begin(), s.objects.end()));
  for (int k = 1; k <= 4; ++k) {
    const std::string& name = s.shuffled_objects[size_t(k - 1)];
    EXPECT_EQ(s.slot_name(k), name);
    EXPECT_EQ(main.el("spot" + std::to_string(k) + "_txt")->text, name);
    // Icon frames count from 1 and follow the stored order, not the shuffled one: a name at
    // objects[2] shows frame 3 in whichever slot it stands.
    const auto stored = std::find(s.objects.begin(), s.objects.end(), name) - s.objects.begin() + 1;
    EXPECT_EQ(icon_frame(k), stored) << "icon frame is the stored position";
  }
  EXPECT_EQ(s.current_lvl, 1);
  EXPECT_EQ(s.object_count, 25);
}

// A tap on anything but a listed, unfound object: no sound, no fade, no count.
enum class Miss { Unlisted, Background, Decoy, Found };

class NoFind : public GameTest, public ::testing::WithParamInterface<Miss> {};

TEST_P(NoFind, ChangesNothing) {
  start(1);
  auto& s = scene();
  if (GetParam() == Miss::Found) {
    find_slot(1);
    // The fade lasts two seconds; after 2.5 the object is fully transparent and no tween is left
    // that the check below could mistake for a new one.
    stage.advance(2500);
  }
  const auto listed_before =
      std::vector<std::string>{s.slot_name(1), s.slot_name(2), s.slot_name(3), s.slot_name(4)};
  const double found_before = s.objects_found;
  const int clicks_before = clicks();
  rt::ElementPtr target;
  switch (GetParam()) {
    case Miss::Unlisted:
      // The last of the twelve shuffled names is never listed, since a level lists eight.
      target = object(s.shuffled_objects.back());
      break;
    case Miss::Background:
      target = nullptr;
      break;
    case Miss::Decoy:
      for (const auto& c : main.el("game")->children())
        if (c->name().rfind("decoy_", 0) == 0) target = c;
      break;
    case Miss::Found:
      // A found name is erased from shuffled_objects but stays in objects, so the one name missing
      // from the shuffled list is the object found above.
      for (const auto& name : s.objects)
        if (std::find(s.shuffled_objects.begin(), s.shuffled_objects.end(), name) ==
            s.shuffled_objects.end())
          target = object(name);
      break;
  }
  if (GetParam() == Miss::Background) {
    // A point of the picture that no object covers.
    rt::Point p{5, 300};
    ASSERT_EQ(stage.hit_test(p), main.el("game"));
    tap_at(p);
  } else {
    tap(target);
    EXPECT_FALSE(stage.clock().tweening(target.get()));
  }
  EXPECT_EQ(s.objects_found, found_before);
  EXPECT_EQ(clicks(), clicks_before);
  EXPECT_EQ(
      (std::vector<std::string>{s.slot_name(1), s.slot_name(2), s.slot_name(3), s.slot_name(4)}),
      listed_before);
  if (GetParam() == Miss::Unlisted) {
    EXPECT_EQ(target->alpha, 1);
  }
}

std::string miss_name(const ::testing::TestParamInfo<Miss>& info) {
  // Indexed by the value of Miss, so the names must stay in the order of the enumerators.
  static const char* const names[] = {"UnlistedObject", "Background", "Decoy", "FoundObject"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Taps, NoFind,
                         ::testing::Values(Miss::Unlisted, Miss::Background, Miss::Decoy,
                                           Miss::Found),
                         miss_name);

TEST_F(Hunt, AFoundObjectStillCoversWhatLiesUnderIt) {
  start(1);
  auto& s = scene();
  const auto found = object(s.slot_name(1));
  find_slot(1);
  stage.advance(2500);
  ASSERT_EQ(found->alpha, 0);
  // A listed object slid under the found one, where the found one now covers it.
  const std::string under_name = s.slot_name(2);
  const auto under = object(under_name);
  const auto game = main.el("game");
  // The child is removed before the index is looked up, because its removal may shift the found
  // object's place. Inserting at that index then pushes the found object one place up, so it is
  // drawn over the other and is hit first.
  game->remove_child(under);
  const auto& kids = game->children();
  game->add_child_at(under, size_t(std::find(kids.begin(), kids.end(), found) - kids.begin()));
  under->x = found->x;
  under->y = found->y;
  const rt::Point p = found->global_transform().apply({0, 0});
  ASSERT_EQ(stage.hit_test(p), found);
  tap_at(p);
  EXPECT_EQ(s.objects_found, 1);
  EXPECT_EQ(s.slot_name(2), under_name);
  // The one click is from the first find; the tap on the covered spot adds none.
  EXPECT_EQ(clicks(), 1);
}

// A find sparkles where the object fades and lights its slot for a moment; the slot is
// emptied and refilled at once all the same, and neither effect takes a tap.
TEST_F(Hunt, AFindSparklesAndFlashesItsSlot) {
  start(1);
  const std::string name = scene().slot_name(2);
  const auto el = object(name);
  find_slot(2);
  EXPECT_NE(scene().slot_name(2), name) << "refilled at once";
  EXPECT_EQ(main.el("flash2")->alpha, 1);
  const auto sparkles = main.el("game")->find_all("sparkle");
  ASSERT_EQ(sparkles.size(), 1u);
  EXPECT_EQ(sparkles[0]->x, el->x);
  EXPECT_EQ(sparkles[0]->y, el->y);
  EXPECT_FALSE(sparkles[0]->tappable);
  EXPECT_FALSE(main.el("flash2")->tappable);
  stage.advance(600);
  EXPECT_EQ(main.el("flash2")->alpha, 0);
  EXPECT_TRUE(main.el("game")->find_all("sparkle").empty()) << "the sparkle is gone";
  EXPECT_EQ(main.el("flash1")->alpha, 0) << "only the found object's slot flashes";
}

// The medals are buttons with no handler: a tap on one ends there, even over a listed
// object of the zoomed picture.
TEST_F(Hunt, ATapOnAMedalFindsNothingBeneathIt) {
  start(1);
  const auto medal = main.el("fivend");
  ASSERT_TRUE(medal && medal->shown());
  const rt::Point at = medal->global_transform().apply({0, 0});
  const auto el = object(scene().slot_name(1));
  // The medal's point is in stage coordinates while x and y are in those of the object's parent,
  // so the point goes through the inverse of the parent's transform.
  el->x = el->parent()->global_transform().inverse().apply(at).x;  // slide it under the medal
  el->y = el->parent()->global_transform().inverse().apply(at).y;
  ASSERT_EQ(stage.hit_test(at), medal);
  tap_at(at);
  EXPECT_EQ(scene().objects_found, 0);
}

TEST_F(Hunt, FindsNeedNotWaitForTheIntroPanel) {
  // The level is started by hand because start() would tap the panel away.
  main.ROOT.game_mode = "images";
  main.start_game(1);
  const auto panel = main.el("tap1");
  ASSERT_TRUE(panel->visible);
  // A listed object beside the panel, where a tap reaches it.
  int k = 1;
  while (k <= 4 && !stage.tap_point(object(scene().slot_name(k)))) ++k;
  ASSERT_LE(k, 4) << "every listed object lies under the panel";
  find_slot(k);
  EXPECT_EQ(scene().objects_found, 1);
  EXPECT_TRUE(panel->visible);
  EXPECT_FALSE(main.timerr->running()) << "the score starts only with the panel's dismissal";
  tap(panel);
  EXPECT_FALSE(panel->visible);
  EXPECT_EQ(scene().objects_found, 1) << "a tap on the panel is no find";
}

TEST_F(Hunt, AnUnlistedObjectIsFoundOnceListed) {
  start(1);
  auto& s = scene();
  // Kept as a copy, since the find below erases a name from the list and shifts those behind it.
  const std::string fifth = s.shuffled_objects[4];
  tap(object(fifth));
  EXPECT_EQ(s.objects_found, 0);
  // The find in slot 2 brings the fifth name in, so the same tap that did nothing before now
  // counts as the second find.
  find_slot(2);
  tap(object(fifth));
  EXPECT_EQ(s.objects_found, 2);
}

// Whichever slot the first find empties, the fifth name comes into that same slot.
class FirstFind : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstFind, BringsTheFifthNameIntoTheSameSlot) {
  start(1);
  auto& s = scene();
  const int k = GetParam();
  const std::string fifth = s.shuffled_objects[4];
  // Both names are copied before the tap, which rewrites the slot and shortens the list.
  const std::string found = s.slot_name(k);
  find_slot(k);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(s.slot_name(k), fifth);
  EXPECT_EQ(main.el("spot" + std::to_string(k) + "_txt")->text, fifth);
  const auto stored = std::find(s.objects.begin(), s.objects.end(), fifth) - s.objects.begin() + 1;
  EXPECT_EQ(icon_frame(k), stored);
  EXPECT_TRUE(stage.clock().tweening(object(found).get())) << "the found object fades";
  EXPECT_EQ(std::count(s.shuffled_objects.begin(), s.shuffled_objects.end(), found), 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, FirstFind, ::testing::Values(1, 2, 3, 4));

TEST_F(Hunt, NamesListedAfterEachFind) {
  start(1);
  // Four names are listed at the start and finds 1 to 4 bring in the fifth to the eighth. From the
  // fifth find on nothing refills the slot, so the count falls by one each time and reaches 0 at
  // the eighth.
  const int expected[] = {4, 4, 4, 4, 4, 3, 2, 1, 0};  // after 0 … 8 finds
  EXPECT_EQ(listed(), expected[0]);
  for (int finds = 1; finds <= 8; ++finds) {
    find_any();
    EXPECT_EQ(listed(), expected[finds]) << "after find " << finds;
    EXPECT_EQ(scene().objects_found, finds);
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(icon_frame(k), 26) << "icon " << k;
    EXPECT_EQ(scene().slot_name(k), "");
  }
  EXPECT_EQ(scene().shuffled_objects.size(), 4u) << "the last four are never listed";
}

TEST_F(Hunt, NoSlotEverShowsAFoundNameOrANameTwice) {
  start(2);
  std::set<std::string> found;
  for (int finds = 1; finds <= 8; ++finds) {
    std::set<std::string> shown;
    for (int k = 1; k <= 4; ++k) {
      const std::string& name = scene().slot_name(k);
      if (name.empty()) continue;
      EXPECT_TRUE(shown.insert(name).second) << name << " shown twice";
      EXPECT_FALSE(found.count(name)) << name << " was found";
    }
    // Slot 1 is emptied first. While it is being refilled, the second to fourth names stay in
    // slots 2 to 4 and move to the head of the shuffled list, so once slot 1 is empty,
    // shuffled_objects[0] is a name still listed. The copy is needed because the tap changes both
    // sources.
    const std::string next =
        scene().slot_name(1).empty() ? scene().shuffled_objects[0] : scene().slot_name(1);
    found.insert(next);
    tap(object(next));
  }
}

struct Completion {
  bool mute;
  int paper_sounds;
};

class Win : public GameTest, public ::testing::WithParamInterface<Completion> {};

TEST_P(Win, PaperAfterOneSecondSaveAfterTwo) {
  main.ROOT.mute = GetParam().mute;
  start(1);
  // The hint is charged before the finds, so that its withdrawal at the eighth can be seen.
  charge_hint();
  ASSERT_TRUE(main.ROOT.hint_available);
  for (int i = 0; i < 8; ++i) find_any();
  EXPECT_FALSE(main.ROOT.hint_available) << "withdrawn at once";
  EXPECT_EQ(main.el("hint_btn")->current_frame(), 1);
  EXPECT_FALSE(main.el("hint_btn")->playing());
  EXPECT_EQ(clicks(), GetParam().mute ? 0 : 8);
  const auto paper = [&] { return platform.audio.count(main.ROOT.paper_sound.asset); };
  // Stopping at 999 ms and then adding 1 pins the sound to the full second; the same pair of steps
  // below pins the save to the second one.
  stage.advance(999);
  EXPECT_EQ(paper(), 0);
  stage.advance(1);
  EXPECT_EQ(paper(), GetParam().paper_sounds);
  EXPECT_EQ(stage.current_screen(), 5);
  stage.advance(999);
  EXPECT_EQ(stage.current_screen(), 5);
  // The score runs on through the countdown; its tick at the same instant comes first.
  const double score_at_save = main.score - 1;
  stage.advance(1);
  EXPECT_EQ(stage.current_screen(), 4) << "save_score went to the map";
  EXPECT_EQ(main.savedscore->get("score1"), nlohmann::json(int64_t(score_at_save)));
  EXPECT_EQ(paper(), GetParam().paper_sounds);
  EXPECT_EQ(scenes->current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sound, Win, ::testing::Values(Completion{false, 1}, Completion{true, 0}),
                         [](const auto& info) {
                           return std::string(info.param.mute ? "Muted" : "Sound");
                         });

TEST_F(Hunt, TapsOnTheButtonAfterTheWinDoNothing) {
  start(1);
  for (int i = 0; i < 8; ++i) find_any();
  stage.advance(600);
  tap(main.el("hint_btn"));
  EXPECT_FALSE(main.ROOT.hint_available);
  EXPECT_EQ(platform.audio.count(main.ROOT.hint_sound.asset), 0);
  EXPECT_EQ(main.el("hint_btn")->current_frame(), 1);
}

TEST_F(Hunt, HomeDuringTheCountdownCancelsTheLevel) {
  start(1);
  for (int i = 0; i < 8; ++i) find_any();
  stage.advance(500);
  tap(main.el("home_btn"));
  EXPECT_EQ(stage.current_screen(), 2);
  // Well past the two seconds after which the save would have run, so a countdown left alive would
  // show as a change of screen, a stored score or a sound.
  stage.advance(5000);
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_FALSE(main.savedscore->get("score1").has_value());
  EXPECT_EQ(platform.audio.count(main.ROOT.paper_sound.asset), 0);
}

TEST_F(Hunt, APauseDoesNotHoldTheCountdown) {
  start(1);
  for (int i = 0; i < 8; ++i) find_any();
  tap(main.el("pause_btn"));
  ASSERT_TRUE(main.ROOT.Pause);
  stage.advance(1000);
  EXPECT_EQ(platform.audio.count(main.ROOT.paper_sound.asset), 1);
  stage.advance(1000);
  EXPECT_EQ(stage.current_screen(), 4) << "save_score ran while paused";
  EXPECT_TRUE(main.savedscore->get("score1").has_value());
  EXPECT_FALSE(main.ROOT.Pause);
}

TEST_F(Hunt, FindsWorkInTheZoomedPicture) {
  start(1);
  tap(main.el("zoom_btn"));
  ASSERT_TRUE(main.ROOT.zoom_switch);
  ASSERT_EQ(main.el("game")->width(), 2048);
  for (int i = 0; i < 3; ++i) {
    // Drag the doubled picture by its background until the first listed object is in view.
    const auto el =
        object(scene().slot_name(1).empty() ? scene().slot_name(2) : scene().slot_name(1));
    const auto p = stage.tap_point(el);
    ASSERT_TRUE(p);
    std::optional<rt::Point> grab;
    // Searches a grid of 7 units for a point where the picture itself is hit, so that the press
    // starts on the background and not on an object.
    for (double y = 100; y < 500 && !grab; y += 7)
      for (double x = 20; x < 1000 && !grab; x += 7)
        if (stage.hit_test({x, y}) == main.el("game")) grab = rt::Point{x, y};
    ASSERT_TRUE(grab);
    stage.pointer_down(*grab);
    // The drag moves the object's tap point toward (512, 300): from (1400, 300) the pointer goes
    // 888 to the left. The point is then read again, since the picture may not have followed the
    // whole way.
    stage.pointer_move({grab->x + (512 - p->x), grab->y + (300 - p->y)});
    stage.pointer_up({grab->x + (512 - p->x), grab->y + (300 - p->y)});
    const auto q = stage.tap_point(el);
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->x >= 0 && q->x < 1024 && q->y >= 0 && q->y < 516)
        << "in view: " << q->x << ", " << q->y;
    tap_at(*q);
    EXPECT_EQ(scene().objects_found, i + 1);
  }
}

TEST_F(Hunt, EveryShowingHasANewOrder) {
  // Seeded once only: the second start goes on with the same generator, so it draws another order,
  // and the comparison gives the same result in each run.
  stage.random().seed(42);
  start(1);
  const auto first = scene().shuffled_objects;
  tap(main.el("home_btn"));
  start(1);
  EXPECT_NE(scene().shuffled_objects, first);
  EXPECT_EQ(scene().objects_found, 0);
}

TEST_F(Hunt, TheFadeFollowsTheElasticCurve) {
  start(1);
  const auto el = object(scene().slot_name(1));
  const double o = 0.8;
  el->alpha = o;
  find_slot(1);
  int64_t t_ms = 0;
  for (int64_t at : {50, 100, 250, 400, 700, 1000, 1500, 1990}) {
    stage.advance(at - t_ms);
    t_ms = at;
    const double tau = at / 1000.0;
    // With a start of 0.8 the alpha at 100 ms is 0.8 × 0.707 × 0.5, about 0.283. At 250 ms the
    // cosine is negative and the expected alpha is about -0.291, so the value must not be clamped
    // at 0 during the fade.
    EXPECT_NEAR(el->alpha, o * std::pow(2, -5 * tau) * std::cos(2 * M_PI * tau / 0.6), 1e-9)
        << at << " ms";
  }
  stage.advance(10);
  // The curve itself would still give about -0.0004 at 2,000 ms, so the end of the fade has to set
  // exactly 0.
  EXPECT_EQ(el->alpha, 0);
  stage.advance(3000);
  EXPECT_EQ(el->alpha, 0) << "found objects stay transparent";
  EXPECT_TRUE(el->visible);
  EXPECT_TRUE(el->parent()) << "and stay in the picture";
}

// Starts the level again under new seeds until `name` is listed at the start (its slot).
class Listing : public GameTest {
 protected:
  // Returns with the level running and its intro panel gone, so the caller can tap at once. Each
  // seed lists four of the names; a seed that misses goes home before the next try. If none lists
  // the name, the failure is recorded and 1 is returned, which is still a valid slot number.
  int start_listing(int level, const std::string& name) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
      stage.random().seed(seed);
      start(level);
      for (int k = 1; k <= 4; ++k)
        if (scene().slot_name(k) == name) return k;
      tap(main.el("home_btn"));
    }
    ADD_FAILURE() << name << " never listed";
    return 1;
  }
};

TEST_F(Listing, NamesAreMatchedCaseForCase) {
  for (auto [level, name] :
       {std::pair{7, std::string("Mask")}, std::pair{8, std::string("Statue")}}) {
    const int k = start_listing(level, name);
    EXPECT_EQ(main.el("spot" + std::to_string(k) + "_txt")->text, name);
    std::string lower = name;
    lower[0] = char(std::tolower(lower[0]));
    // The lookup of "mask" or "statue" must find no element, so a find can come only from an exact
    // match of the capital.
    EXPECT_FALSE(object(lower)) << "only the element with the capital is its find";
    tap(object(name));
    EXPECT_EQ(scene().objects_found, 1);
    tap(main.el("home_btn"));
  }
}

TEST_F(Listing, ARingFoundInOneLevelIsUnfoundInAnother) {
  const int k = start_listing(13, "ring");
  find_slot(k);
  ASSERT_EQ(scene().objects_found, 1);
  tap(main.el("home_btn"));
  // Both levels have an object named ring, so a find remembered by name alone would show here as a
  // faded object or a missing name.
  start(16);
  EXPECT_EQ(object("ring")->alpha, 1);
  EXPECT_EQ(std::count(scene().shuffled_objects.begin(), scene().shuffled_objects.end(), "ring"),
            1);
  EXPECT_EQ(scene().objects_found, 0);
}

TEST_F(Hunt, SilhouettesTintTheIconsBlack) {
  start(1, "images", true);
  const rt::ColorTransform black{0, 0, 0, 1, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(main.el("i" + std::to_string(k))->tint, black);
  find_slot(1);
  EXPECT_EQ(main.el("i1")->tint, black) << "kept while the frames change";
  tap(main.el("home_btn"));
  start(1, "images", false);
  // The icons must lose the tint when a level starts without silhouettes, not merely go without a
  // new one.
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(main.el("i" + std::to_string(k))->tint.has_value());
}

TEST_F(Hunt, NamesModeHidesTheStripYetFillsIt) {
  start(1, "text");
  EXPECT_FALSE(main.el("inv")->visible);
  EXPECT_EQ(listed(), 4);
  // Positions run from 1 to 12 and an emptied slot shows frame 26, so a frame below 13 means the
  // hidden icon was set to an object.
  EXPECT_LT(icon_frame(1), 13);
}

}  // namespace
}  // namespace scenes
