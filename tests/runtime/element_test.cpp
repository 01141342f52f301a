/*
 * Exercises named signal handlers and the elements of a scene tree without a stage: resizing,
 * frame playback, removal, lookup and visibility. Frames are driven by hand here, with one
 * next_frame_tick call for each frame to advance. Elements are held by shared pointers and a
 * parent keeps its children alive, which the removal test relies on.
 */
#include "runtime/element.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Signal, ConnectingTheSameHandlerTwiceRunsItOnce) {
  Signal<int> s;
  int runs = 0;
  EXPECT_TRUE(s.connect("play_fun", [&](int) { ++runs; }));
  // The total tells the outcomes apart: 1 means the second handler was refused, 100 that it
  // replaced the first, 101 that both ran.
  EXPECT_FALSE(s.connect("play_fun", [&](int) { runs += 100; }));
  s.emit(1);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(s.disconnect("play_fun"));
  s.emit(1);
  EXPECT_EQ(runs, 1);
}

TEST(Signal, AHandlerDisconnectedDuringEmitDoesNotRun) {
  Signal<> s;
  std::vector<std::string> order;
  s.connect("a", [&] {
    order.push_back("a");
    // During the first emit "b" is still waiting its turn when it is removed, and "c" joins too
    // late to run. On the second emit the connect of "c" is a repeat, so it is logged once.
    s.disconnect("b");
    s.connect("c", [&] { order.push_back("c"); });
  });
  s.connect("b", [&] { order.push_back("b"); });
  s.emit();
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  s.emit();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "c"}));
}

TEST(Element, WidthScalesAboutTheReferencePoint) {
  auto e = Element::make("game");
  e->box = {-512, -308.6, 1024, 617.2};
  e->x = 512;
  e->y = 308.6;
  e->set_width(e->width() * 2);
  e->set_height(e->height() * 2);
  EXPECT_DOUBLE_EQ(e->scale_x, 2);
  EXPECT_DOUBLE_EQ(e->width(), 2048);
  // The reference point stays put; the box's corner moves out.
  const Point corner = e->global_transform().apply({-512, -308.6});
  EXPECT_DOUBLE_EQ(corner.x, 512 - 1024);
  EXPECT_NEAR(corner.y, 308.6 - 617.2, 1e-9);
}

TEST(Element, FramesCountFromOneAndRunTheirSteps) {
  auto e = Element::make("hint_btn");
  e->set_frames(std::vector<FrameLook>(3));
  std::vector<int> entered;
  e->set_frame_step(1, [&] { entered.push_back(1); });
  e->set_frame_step(3, [&] {
    entered.push_back(3);
    e->stop();
  });
  e->goto_and_play(1);
  e->next_frame_tick();
  e->next_frame_tick();
  e->next_frame_tick();  // stopped at 3
  EXPECT_EQ(e->current_frame(), 3);
  EXPECT_FALSE(e->playing());
  e->play();
  e->next_frame_tick();  // wraps
  EXPECT_EQ(e->current_frame(), 1);
  EXPECT_EQ(entered, (std::vector<int>{1, 3, 1}));
}

TEST(Element, AFrameStepMayRemoveItsElement) {
  auto parent = Element::make("obj");
  auto marker = Element::make("hint_mc");
  marker->set_frames(std::vector<FrameLook>(2));
  // Captures a raw pointer because an element that owns a step holding a shared pointer to it
  // would never be freed. After marker.reset() the parent has the last reference, so this step
  // drops it while next_frame_tick is still running; raw must not be used afterwards.
  marker->set_frame_step(2, [m = marker.get()] {
    m->stop();
    m->remove_from_parent();
  });
  parent->add_child(marker);
  Element* raw = marker.get();
  marker.reset();
  raw->goto_and_play(1);
  raw->next_frame_tick();
  EXPECT_TRUE(parent->children().empty());
}

TEST(Element, LookUpByNameAndPath) {
  auto root = Element::make("main");
  auto panel = Element::make("screen4");
  auto next = Element::make("next_btn");
  panel->add_child(next);
  root->add_child(panel);
  auto other = Element::make("next_btn");
  root->add_child(other);
  EXPECT_EQ(root->find_path("screen4.next_btn"), next);
  EXPECT_EQ(root->find("next_btn"), other) << "topmost first";
  EXPECT_EQ(root->find_all("next_btn").size(), 2u);
  EXPECT_EQ(root->find_path("screen4.nope"), nullptr);
  root->raise(panel);
  EXPECT_EQ(root->children().back(), panel);
}

TEST(Element, ShownOnlyWhenEveryContainerIsVisible) {
  auto root = Element::make("main");
  auto inv = Element::make("inv");
  auto i1 = Element::make("i1");
  inv->add_child(i1);
  root->add_child(inv);
  EXPECT_TRUE(i1->shown());
  // The flag of i1 itself stays true; shown() has to look at its containers as well.
  inv->visible = false;
  EXPECT_FALSE(i1->shown());
}

}  // namespace
}  // namespace rt
