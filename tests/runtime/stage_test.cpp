/*
 * Drives a stage the way a player and a clock would, then checks which handlers ran, where
 * elements moved, which screen is current and what would be drawn. Pointer tests call down, move
 * and up in that order; handlers run inside those calls, so the log can be read straight
 * afterwards. Screen tests define screens first and then enter them with go_to or run_on, and each
 * set-up notes its number. gtest builds a new fixture for every test, so stage, log and screens
 * start fresh.
 */
#include "runtime/stage.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Places an element so that, unscaled and unrotated, it covers exactly r in its container: r's
// corner becomes the position and the box itself starts at 0, 0. The look must not be empty, since
// an element with an empty look takes no taps.
ElementPtr box(const std::string& name, Rect r, bool tappable = true) {
  auto e = Element::make(name);
  e->box = {0, 0, r.w, r.h};
  e->x = r.x;
  e->y = r.y;
  e->tappable = tappable;
  e->set_frames({FrameLook{Look::parse("x.svg"), {}, {}}});
  return e;
}

// A mask that covers only the left half of every look: stands in for drawn pixels.
struct LeftHalf : HitMasks {
  bool covers(const Look& l, const Rect& b, Point p, double slop) const override {
    // The right and bottom edges are exclusive: in a box from 0 to 100 without slop, x = 49 is
    // covered and x = 50 is not. Slop moves every edge outwards, so a slop of 5 shifts that cut to
    // 55.
    return !l.empty() && p.x >= b.x - slop && p.x < b.x + b.w / 2 + slop && p.y >= b.y - slop &&
           p.y < b.y + b.h + slop;
  }
};

struct StageFixture : ::testing::Test {
  Stage stage;
  std::vector<std::string> log;
  void tap(Point p) {
    stage.pointer_down(p);
    stage.pointer_up(p);
  }
  // A note reads as the element hearing the event, then the one it happened on: "game<lamp" is an
  // event that landed on lamp and has bubbled up to game.
  void record(const ElementPtr& e, EventType t = EventType::Tap) {
    e->connect(t, "rec",
               [this](Event& ev) { log.push_back(ev.current->name() + "<" + ev.target->name()); });
  }
};

TEST_F(StageFixture, TapGoesToTheInnermostAndBubblesUp) {
  auto game = box("game", {100, 100, 400, 300});
  auto lamp = box("lamp", {50, 50, 40, 40});
  game->add_child(lamp);
  stage.root()->add_child(game);
  record(lamp);
  record(game);
  record(stage.root());
  // In lamp's own space this is 160 - 100 - 50 = 10, inside its 40 by 40 box. The later tap at 120
  // is 20 inside game, short of lamp's start at 50, so game itself is the target.
  tap({160, 160});
  EXPECT_EQ(log, (std::vector<std::string>{"lamp<lamp", "game<lamp", "main<lamp"}));
  log.clear();
  tap({120, 120});
  EXPECT_EQ(log, (std::vector<std::string>{"game<game", "main<game"}));
}

TEST_F(StageFixture, HitTestCases) {
  stage.set_hit_masks(nullptr);
  // The change is applied to top once both elements are in the tree. Top spans 20 to 60 on both
  // axes, so {50, 50} lies on both elements. For slop, x = 63 is 3 past the edge and within the 5
  // allowed. Turning top by 90 degrees about its corner at 20, 20 makes it span x from -20 to 20,
  // which is why {10, 50} hits it and would miss it unrotated.
  struct Case {
    const char* what;
    std::function<void(Element& top)> change;
    Point at;
    const char* expect;  // "" for nothing
  } cases[] = {
      {"top element wins", [](Element&) {}, {50, 50}, "top"},
      {"untappable lets the tap through",
       [](Element& t) { t.tappable = false; },
       {50, 50},
       "bottom"},
      {"invisible lets the tap through", [](Element& t) { t.visible = false; }, {50, 50}, "bottom"},
      {"opacity 0 still takes taps", [](Element& t) { t.alpha = 0; }, {50, 50}, "top"},
      {"outside everything", [](Element&) {}, {900, 500}, ""},
      {"an empty look takes no taps",
       [](Element& t) { t.set_frames({FrameLook{}}); },
       {50, 50},
       "bottom"},
      {"slop widens the area", [](Element& t) { t.hit_slop = 5; }, {63, 50}, "top"},
      {"rotated element", [](Element& t) { t.rotation = 90; }, {10, 50}, "top"},
  };
  for (const auto& c : cases) {
    // A stage for each case, so no change to top leaks into the next one.
    Stage s;
    auto bottom = box("bottom", {0, 0, 200, 200});
    auto top = box("top", {20, 20, 40, 40});
    s.root()->add_child(bottom);
    s.root()->add_child(top);
    c.change(*top);
    auto hit = s.hit_test(c.at);
    EXPECT_EQ(hit ? hit->name() : "", c.expect) << c.what;
  }
}

TEST_F(StageFixture, HitsFollowDrawnPixelsNotTheBox) {
  LeftHalf masks;
  stage.set_hit_masks(&masks);
  auto bottom = box("bottom", {0, 0, 200, 200});
  auto top = box("top", {0, 0, 100, 100});
  stage.root()->add_child(bottom);
  stage.root()->add_child(top);
  EXPECT_EQ(stage.hit_test({25, 50})->name(), "top");
  // Here x = 75 is in top's box but past the covered half, which ends at 50. Bottom is 200 wide,
  // so its covered half reaches 100 and takes the hit.
  EXPECT_EQ(stage.hit_test({75, 50})->name(), "bottom");
  // The centre of top's box, x = 50, is not covered by the mask, so a suitable point has to lie
  // further left.
  EXPECT_EQ(stage.tap_point(top).value().x < 50, true);
}

TEST_F(StageFixture, TapNeedsPressAndReleaseOnTheSameElement) {
  auto a = box("a", {0, 0, 50, 50}), b = box("b", {100, 0, 50, 50});
  stage.root()->add_child(a);
  stage.root()->add_child(b);
  record(a);
  record(b);
  record(a, EventType::Press);
  record(b, EventType::Release);
  stage.pointer_down({10, 10});
  stage.pointer_move({110, 10});
  stage.pointer_up({110, 10});
  // The entries are the press on a and the release on b. Both elements record taps too, so a tap
  // on either would show up as a third entry.
  EXPECT_EQ(log, (std::vector<std::string>{"a<a", "b<b"}));
}

TEST_F(StageFixture, LeaveFiresWhenThePointerLeavesTheElementAndItsChildren) {
  auto game = box("game", {0, 0, 300, 300});
  auto obj = box("obj", {10, 10, 50, 50});
  game->add_child(obj);
  stage.root()->add_child(game);
  record(game, EventType::Leave);
  record(obj, EventType::Leave);
  stage.pointer_move({100, 100});
  stage.pointer_move({20, 20});  // onto a child: still inside the picture
  EXPECT_EQ(log, std::vector<std::string>{});
  stage.pointer_move({500, 500});
  // Moving to empty space leaves both at once, the inner element first. Leave does not bubble, or
  // game would also have logged "game<obj".
  EXPECT_EQ(log, (std::vector<std::string>{"obj<obj", "game<game"}));
}

TEST_F(StageFixture, HandCursorOverButtons) {
  auto btn = box("play_btn", {0, 0, 50, 50});
  btn->button_mode = true;
  stage.root()->add_child(btn);
  stage.pointer_move({10, 10});
  EXPECT_TRUE(stage.hand_cursor());
  stage.pointer_move({300, 300});
  EXPECT_FALSE(stage.hand_cursor());
}

TEST_F(StageFixture, HandlersMayRebuildTheTreeWhileTheTapBubbles) {
  auto panel = box("panel", {0, 0, 100, 100});
  auto btn = box("btn", {0, 0, 50, 50});
  panel->add_child(btn);
  stage.root()->add_child(panel);
  btn->connect(EventType::Tap, "kill", [&](Event&) {
    // With panel out of the tree, walking up the parents from btn would no longer reach the root.
    // The tap still arrives there, so its route must not depend on the tree as handlers leave it.
    stage.root()->remove_child(panel);
    panel.reset();
  });
  record(stage.root());
  tap({10, 10});
  EXPECT_EQ(log, std::vector<std::string>{"main<btn"});
}

TEST_F(StageFixture, DragKeepsTheGrabOffsetAndTheBounds) {
  auto game = box("game", {512, 300, 100, 100});
  game->box = {-50, -50, 100, 100};
  stage.root()->add_child(game);
  game->connect(EventType::Press, "drag_fun", [&](Event&) {
    stage.start_drag(game, {0, 0, 1024, 600});
  });
  // The grab is 10 right of and 10 below game's reference point, and the drag keeps that offset:
  // the move to 622, 330 puts game at 612, 320.
  stage.pointer_down({522, 310});
  stage.pointer_move({622, 330});
  EXPECT_DOUBLE_EQ(game->x, 612);
  EXPECT_DOUBLE_EQ(game->y, 320);
  stage.pointer_move({2000, -500});
  // Without bounds this would be 1990, -510. The limits apply to the reference point and not to
  // the box, half of which hangs over the edge at x = 1024.
  EXPECT_DOUBLE_EQ(game->x, 1024);
  EXPECT_DOUBLE_EQ(game->y, 0);
  stage.stop_drag();
  stage.pointer_move({100, 100});
  EXPECT_DOUBLE_EQ(game->x, 1024);
}

struct ScreenFixture : StageFixture {
  std::vector<std::string> setups;
  // Defines screen n with one placed element, "s" plus the number. The set-up logs the number on
  // entry; with stops false it does not call stop_here, so run_on passes through to the next
  // screen. The lambdas take n and stops by value because they run after this function has
  // returned.
  void screen(int n, std::vector<std::string> labels, bool stops) {
    stage.define_screen(
        n, {labels,
            [n] {
              return std::vector<ElementPtr>{box("s" + std::to_string(n), {0, 0, 10, 10})};
            },
            [this, n, stops] {
              setups.push_back(std::to_string(n));
              if (stops) stage.stop_here();
            }});
  }
};

TEST_F(ScreenFixture, RunOnContinuesUntilASetUpStops) {
  screen(1, {}, false);
  screen(2, {}, true);
  screen(3, {}, true);
  stage.run_on();
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(setups, (std::vector<std::string>{"1", "2"}));
}

TEST_F(ScreenFixture, LeavingRemovesPlacedElementsButKeepsCodeAddedOnes) {
  screen(1, {}, true);
  screen(2, {"minig"}, true);
  stage.go_to(1);
  auto overlay = box("pause_screen", {0, 0, 1024, 600});
  stage.root()->add_child(overlay);
  auto placed = stage.find("s1");
  // Changes the element of this visit, to be compared after the screen has been left and entered
  // again.
  placed->visible = false;
  stage.go_to("minig");
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(stage.find("s1"), nullptr);
  EXPECT_NE(stage.find("s2"), nullptr);
  EXPECT_EQ(stage.find("pause_screen"), overlay);
  // The overlay was in the tree before s2 was placed, so s2 has to be inserted beneath it instead
  // of being appended.
  EXPECT_EQ(stage.root()->children().back(), overlay) << "placed elements go below code's";
  stage.go_to(1);
  EXPECT_TRUE(stage.find("s1")->visible) << "a new entry shows the placed state again";
  EXPECT_EQ(setups, (std::vector<std::string>{"1", "2", "1"}));
}

TEST_F(ScreenFixture, ElementsThatLeaveWithTheirScreenAreFreedEvenIfTheirHandlersHoldThem) {
  stage.define_screen(1, {{},
                          [] {
                            auto btn = box("btn", {0, 0, 10, 10});
                            // The handler holds the element that owns it, a cycle that reference
                            // counting alone never frees. Leaving the screen has to break it.
                            btn->connect(EventType::Tap, "self",
                                         [btn](Event&) { btn->alpha = 0.5; });
                            return std::vector<ElementPtr>{btn};
                          },
                          [this] { stage.stop_here(); }});
  screen(2, {}, true);
  stage.go_to(1);
  // A weak pointer watches the element without keeping it alive; a shared one here would make the
  // check below fail.
  std::weak_ptr<Element> btn = stage.find("btn");
  stage.go_to(2);
  EXPECT_TRUE(btn.expired());
}

TEST_F(ScreenFixture, AGoToInsideASetUpEndsTheRunOn) {
  screen(2, {}, true);
  // This set-up never calls stop_here, so run_on could go on after it returns. Screen 3 is defined
  // to catch that: the stage must remain on screen 2, chosen by the inner go_to.
  stage.define_screen(1, {{}, {}, [this] { stage.go_to(2); }});
  screen(3, {}, true);
  stage.run_on();
  EXPECT_EQ(stage.current_screen(), 2);
}

TEST_F(StageFixture, APressThatDragsIsNoTap) {
  auto game = box("game", {0, 0, 400, 400});
  auto obj = box("obj", {100, 100, 100, 100});
  game->add_child(obj);
  stage.root()->add_child(game);
  game->connect(EventType::Press, "drag_fun", [&](Event&) {
    stage.start_drag(game, {0, 0, 1024, 600});
  });
  game->connect(EventType::Release, "drag_fun_stop", [&](Event&) { stage.stop_drag(); });
  record(obj);
  struct Case {
    double move;
    // A shift of 3 still counts as a tap and one of 40 does not. Even without the drag, 150 + 40 =
    // 190 would lie on obj, which ends at 200, so it is not a change of element that rules the tap
    // out.
    bool tap;
  } cases[] = {{0, true}, {3, true}, {40, false}};
  for (const auto& c : cases) {
    log.clear();
    // Taken from game's present position because an earlier case may have dragged it. The point
    // 150 is the middle of obj, which spans 100 to 200 inside game.
    const Point at{game->x + 150, game->y + 150};
    stage.pointer_down(at);
    stage.pointer_move({at.x + c.move, at.y});
    stage.pointer_up({at.x + c.move, at.y});
    EXPECT_EQ(log.size(), c.tap ? 1u : 0u) << "moved " << c.move;
  }
}

// Keys and gestures tap a control as the pointer would: where a tap reaches it in the
// game area, through whatever is on top, bubbling up; never through a cover.
TEST_F(StageFixture, TapElementTapsWhereATapReachesItInView) {
  auto panel = box("panel", {100, 100, 200, 100});
  auto button = box("button", {10, 10, 40, 40});
  panel->add_child(button);
  auto off_screen = box("off_screen", {1100, 100, 50, 50});
  stage.root()->add_child(panel);
  stage.root()->add_child(off_screen);
  record(button);
  record(panel);
  record(off_screen);
  EXPECT_TRUE(stage.tap_element(button));
  EXPECT_EQ(log, (std::vector<std::string>{"button<button", "panel<button"}));
  EXPECT_FALSE(stage.dragging());
  EXPECT_FALSE(stage.tap_element(off_screen)) << "outside the game area";
  EXPECT_TRUE(stage.tap_point(off_screen)) << "though a tap there would reach it";

  log.clear();
  // The cover has no handlers, yet it is tappable and lies on top, so it takes the tap and leaves
  // button no reachable point.
  stage.root()->add_child(box("cover", {0, 0, 1024, 600}));
  EXPECT_FALSE(stage.tap_element(button));
  EXPECT_TRUE(log.empty());
}

TEST_F(StageFixture, ACancelledPressNeitherTapsNorDrags) {
  auto e = box("e", {100, 100, 200, 200});
  stage.root()->add_child(e);
  record(e);
  stage.pointer_down({150, 150});
  stage.start_drag(e, {0, 0, 1024, 600});
  stage.cancel_press();
  EXPECT_FALSE(stage.dragging());
  EXPECT_FALSE(e->pressed);
  // Moving by 2 is little enough for a tap, so the empty log is due to the cancel and not to the
  // distance. A drag still running would have left x at 102.
  stage.pointer_move({152, 150});
  stage.pointer_up({152, 150});
  EXPECT_TRUE(log.empty()) << "the release after a cancel is no tap";
  EXPECT_EQ(e->x, 100);
}

TEST_F(StageFixture, PlayingElementsStepAtThirtyFramesASecond) {
  auto hint = box("hint_btn", {0, 0, 10, 10});
  hint->set_frames(std::vector<FrameLook>(498));
  stage.root()->add_child(hint);
  hint->goto_and_play(1);
  stage.advance(1000);
  // At 30 frames a second, 1000 ms is 30 steps: 1 + 30 = 31, then 61 after the next second. With
  // 498 frames nothing wraps.
  EXPECT_EQ(hint->current_frame(), 31);
  hint->visible = false;
  stage.advance(1000);
  EXPECT_EQ(hint->current_frame(), 61) << "hidden elements play on";
}

TEST_F(StageFixture, DrawListSkipsHiddenAndAccumulatesOpacityAndTint) {
  auto inv = box("inv", {0, 0, 100, 20});
  inv->alpha = 0.5;
  auto i1 = box("i1", {0, 0, 20, 20});
  i1->tint = ColorTransform::solid(0);
  i1->alpha = 0.5;
  auto hidden = box("hidden", {0, 0, 20, 20});
  hidden->visible = false;
  inv->add_child(i1);
  inv->add_child(hidden);
  stage.root()->add_child(inv);
  std::vector<DrawItem> items;
  stage.collect_draw_list(items);
  // The items are inv and then i1, container before child; the hidden element adds none. Opacity
  // multiplies down the tree, 0.5 * 0.5 = 0.25, while a child's tint does not reach up to its
  // container.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].element, i1.get());
  EXPECT_DOUBLE_EQ(items[1].alpha, 0.25);
  EXPECT_TRUE(items[1].tint.has_value());
  EXPECT_FALSE(items[0].tint.has_value());
}

// A contact shadow is drawn just before its element, under its transform, and fades
// with it; it never takes a tap.
TEST_F(StageFixture, AShadowIsDrawnJustBeforeItsElementAndTakesNoTaps) {
  auto under = box("under", {0, 0, 200, 200});
  auto obj = box("obj", {50, 40, 40, 40});
  obj->alpha = 0.5;
  obj->shadow = ContactShadow{};
  stage.root()->add_child(under);
  stage.root()->add_child(obj);
  std::vector<DrawItem> items;
  stage.collect_draw_list(items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0].shadow);
  EXPECT_TRUE(items[1].shadow);
  EXPECT_EQ(items[1].element, obj.get());
  EXPECT_EQ(items[2].element, obj.get());
  EXPECT_FALSE(items[2].shadow);
  EXPECT_DOUBLE_EQ(items[1].alpha, 0.5);
  // The point {0, 40} is the lower left corner of obj's own box; with obj at 50, 40 it lands on
  // 50, 80, so the shadow shares its element's transform.
  EXPECT_EQ(items[1].transform.apply({0, 40}), (Point{50, 80}));
  EXPECT_EQ(stage.hit_test({70, 82}), under);  // where the shadow falls, past the object

  obj->alpha = 0;
  // The vector still holds three items from before, so a size of 1 also shows that each call
  // starts the list anew.
  stage.collect_draw_list(items);
  EXPECT_EQ(items.size(), 1u);  // a faded object leaves no shadow behind
}

// The platform keeps still pictures composed: what plays its frames or is tweened, and
// everything inside it, is marked as moving; the rest, and a one-frame "animation", is not.
TEST_F(StageFixture, WhatPlaysOrIsTweenedIsMarkedMovingWithEverythingInsideIt) {
  auto room = box("room", {0, 0, 400, 300});
  auto marker = box("marker", {10, 10, 20, 20});
  marker->set_frames(std::vector<FrameLook>(3, FrameLook{Look::parse("x.svg"), {}, {}}));
  auto ring = box("ring", {0, 0, 5, 5});
  marker->add_child(ring);
  auto fading = box("fading", {50, 50, 20, 20});
  auto still = box("still", {90, 90, 20, 20});
  auto one_frame = box("one_frame", {120, 90, 20, 20});
  for (const auto& e : {marker, fading, still, one_frame}) room->add_child(e);
  stage.root()->add_child(room);
  marker->goto_and_play(1);
  one_frame->play();
  stage.clock().tween(fading, TweenProperty::Alpha, 1, 0.5, 2000, Ease::Linear);

  auto moving = [&] {
    std::map<std::string, bool> out;
    std::vector<DrawItem> items;
    stage.collect_draw_list(items);
    for (const auto& item : items) out[item.element->name()] = item.moving;
    return out;
  };
  const std::map<std::string, bool> playing{{"room", false},  {"marker", true},
                                            {"ring", true},   {"fading", true},
                                            {"still", false}, {"one_frame", false}};
  EXPECT_EQ(moving(), playing);
  marker->stop();
  // The tween lasts 2000 ms, so 2500 is past its end.
  stage.advance(2500);  // the fade is over
  for (const auto& [name, is_moving] : moving()) EXPECT_FALSE(is_moving) << name;
  // Guards the loop above, which would pass without checking anything if the draw list were empty.
  EXPECT_EQ(moving().size(), playing.size());
}

}  // namespace
}  // namespace rt
