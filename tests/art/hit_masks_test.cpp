#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

// A ring: a thick circle with a hole in the middle, in a 100 x 100 picture.
const std::string kRing =
    svg("<circle cx='50' cy='50' r='40' fill='none' stroke='#000' stroke-width='20'/>", 100);

class HitMasks : public ArtFixture {
 protected:
  HitMasks() {
    write("ring.svg", kRing);
    write("faint.svg", svg("<rect width='10' height='10' fill='#000' fill-opacity='0.05'/>"));
  }
  Artist artist_{paths()};
  const rt::Rect box_{-50, -50, 100, 100};
  const rt::Look ring_ = rt::Look::parse("ring.svg");
};

TEST_F(HitMasks, FollowTheDrawnPixels) {
  const auto& masks = artist_.hit_masks();
  struct Case {
    rt::Point local;
    bool hit;
  };
  const Case cases[] = {
      {{0, 0}, false},      // the hole
      {{0, -40}, true},     // on the ring, top
      {{-40, 0}, true},     // left
      {{-48, -48}, false},  // the box's corner, outside the ring
      {{0, -49}, true},     // the ring's outer edge
      {{0, -60}, false},    // outside the box
  };
  for (const auto& c : cases)
    EXPECT_EQ(masks.covers(ring_, box_, c.local, 0), c.hit) << c.local.x << "," << c.local.y;
  EXPECT_FALSE(masks.covers(rt::Look::parse("faint.svg"), {0, 0, 10, 10}, {5, 5}, 0));
  EXPECT_FALSE(masks.covers(rt::Look::parse("missing.svg"), {0, 0, 10, 10}, {5, 5}, 0));
}

TEST_F(HitMasks, FollowTheBoxTheLookIsStretchedTo) {
  const rt::Rect wide{0, 0, 200, 50};
  const auto& masks = artist_.hit_masks();
  EXPECT_FALSE(masks.covers(ring_, wide, {100, 25}, 0));
  EXPECT_TRUE(masks.covers(ring_, wide, {20, 25}, 0));
  EXPECT_TRUE(masks.covers(ring_, wide, {100, 4}, 0));
}

TEST_F(HitMasks, SlopWidensTheCoveredAreaByAboutThatMuch) {
  const auto& masks = artist_.hit_masks();
  // The hole's edge is at radius 30; the ring's outer edge at 50 (the box's edge).
  EXPECT_FALSE(masks.covers(ring_, box_, {0, -27}, 0));
  EXPECT_TRUE(masks.covers(ring_, box_, {0, -27}, 4));
  EXPECT_FALSE(masks.covers(ring_, box_, {0, -24}, 2));
  EXPECT_TRUE(masks.covers(ring_, box_, {0, -51.5}, 2));
  EXPECT_FALSE(masks.covers(ring_, box_, {0, -53}, 2));
  EXPECT_FALSE(masks.covers(ring_, box_, {0, 0}, 2));
}

TEST_F(HitMasks, TheStageTapsThroughTheRingsHole) {
  rt::Stage stage;
  stage.set_hit_masks(&artist_.hit_masks());
  write("square.svg", svg("<rect width='10' height='10'/>"));
  auto below = sprite("square.svg", {-50, -50, 100, 100});
  below->set_name("below");
  auto ring = sprite("ring.svg", {-50, -50, 100, 100});
  ring->set_name("ring");
  for (auto& el : {below, ring}) {
    el->x = 200, el->y = 200;
    stage.root()->add_child(el);
  }
  EXPECT_EQ(stage.hit_test({200, 200}), below);
  EXPECT_EQ(stage.hit_test({200, 160}), ring);
  ring->hit_slop = 5;
  EXPECT_EQ(stage.hit_test({200, 225}), ring);
}

}  // namespace
}  // namespace art::testing
