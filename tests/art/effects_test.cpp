#include <gtest/gtest.h>

#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

class Effects : public ArtFixture {
 protected:
  Effects() {
    write("square.svg", svg("<rect width='10' height='10' fill='#ff0000'/>"));
    write("ghost.svg", svg("<rect width='10' height='10' fill='#3366ff' fill-opacity='0.5'/>"));
  }
  BitmapPtr draw(const std::string& look, std::vector<rt::Glow> glows,
                 std::optional<rt::ColorTransform> tint = {}) {
    auto el = sprite(look, {-20, -20, 40, 40});
    el->effects = std::move(glows);
    return artist_.render(*el, {1, 1}, tint);
  }
  Artist artist_{paths()};
};

TEST_F(Effects, OuterGlowGrowsTheBitmapAndColoursTheOutside) {
  const auto bm =
      draw("square.svg", {{.color = 0xFFFF00, .blur_x = 8, .blur_y = 8, .strength = 2}});
  ASSERT_TRUE(bm);
  ASSERT_EQ(bm->width, 50);  // 5 pixels of reach on each side
  ASSERT_EQ(bm->height, 50);
  EXPECT_EQ(bm->units, (rt::Rect{-25, -25, 50, 50}));
  // Just outside the element: yellow glow; the element itself unchanged.
  EXPECT_GT(alpha(*bm, 3, 25), 100);
  const uint32_t glow = pixel(*bm, 3, 25);
  EXPECT_EQ(glow >> 16 & 0xFF, glow >> 8 & 0xFF);  // red = green: yellow
  EXPECT_EQ(glow & 0xFF, 0u);
  EXPECT_EQ(pixel(*bm, 25, 25), 0xFFFF0000u);
  EXPECT_EQ(alpha(*bm, 0, 0), 0);  // the corner stays clear
}

TEST_F(Effects, StrengthAndAlphaScaleTheGlow) {
  auto at_edge = [&](double strength, double a) {
    return alpha(
        *draw("square.svg", {{.alpha = a, .blur_x = 8, .blur_y = 8, .strength = strength}}), 2, 25);
  };
  EXPECT_LT(at_edge(1, 1), at_edge(3, 1));
  EXPECT_NEAR(at_edge(3, 0.5), at_edge(3, 1) / 2.0, 2);
}

TEST_F(Effects, KnockoutKeepsOnlyTheGlow) {
  const auto bm = draw("square.svg", {{.blur_x = 8, .blur_y = 8, .knockout = true}});
  EXPECT_EQ(alpha(*bm, 25, 25), 0);
  EXPECT_GT(alpha(*bm, 3, 25), 100);
}

TEST_F(Effects, InnerGlowStaysInsideTheDrawnPixels) {
  const auto bm =
      draw("square.svg", {{.color = 0x00FF00, .blur_x = 8, .blur_y = 8, .inner = true}});
  ASSERT_EQ(bm->width, 40);
  EXPECT_EQ(pixel(*bm, 20, 20), 0xFFFF0000u);  // the middle is untouched
  const uint32_t edge = pixel(*bm, 0, 20);
  EXPECT_EQ(edge >> 24, 255u);
  EXPECT_GT(edge >> 8 & 0xFF, 100u);  // green creeps in at the edge
}

TEST_F(Effects, TintTransformsColourAndKeepsOpacity) {
  struct Case {
    const char* what;
    rt::ColorTransform t;
    uint32_t expected_opaque_red;  // the square's pixel
  };
  const Case cases[] = {
      {"identity", {}, 0xFFFF0000},
      {"solid black", rt::ColorTransform::solid(0x000000), 0xFF000000},
      {"solid white", rt::ColorTransform::solid(0xFFFFFF), 0xFFFFFFFF},
      {"half red, blue offset", {0.5, 1, 1, 1, 0, 0, 255, 0}, 0xFF8000FF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pixel(*draw("square.svg", {}, c.t), 20, 20), c.expected_opaque_red) << c.what;
}

TEST_F(Effects, BlackTintOnHalfTransparentArtKeepsItsAlpha) {
  const auto plain = draw("ghost.svg", {});
  const auto black = draw("ghost.svg", {}, rt::ColorTransform::solid(0));
  EXPECT_NEAR(alpha(*black, 20, 20), 128, 1);
  EXPECT_EQ(alpha(*black, 20, 20), alpha(*plain, 20, 20));
  EXPECT_EQ(rgb(*black, 20, 20), 0u);
  EXPECT_NE(rgb(*plain, 20, 20), 0u);
}

}  // namespace
}  // namespace art::testing
