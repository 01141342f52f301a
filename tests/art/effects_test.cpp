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

// The room's light: saturation scaled about the luma, the colour drawn toward the light's,
// opacity untouched; the inventory's ungraded picture is a different bitmap.
TEST_F(Effects, GradeDrawsTowardTheLightAndKeepsOpacity) {
  auto graded = [&](const char* look, std::optional<rt::Grade> g) {
    auto el = sprite(look, {-20, -20, 40, 40});
    el->grade = g;
    return artist_.render(*el, {1, 1});
  };
  struct Case {
    const char* what;
    rt::Grade grade;
    uint32_t expected;  // the red square's pixel
  };
  const Case cases[] = {
      {"no change", {0x336699, 0, 1}, 0xFFFF0000},
      {"grey: the luma of red", {0xFFFFFF, 0, 0}, 0xFF363636},
      {"all light", {0x336699, 1, 1}, 0xFF336699},
      {"a quarter toward white, half the colour",
       {0xFFFFFF, 0.25, 0.5},
       0xFFB45454},  // red: (54 + (255 - 54) / 2) * .75 + 64; green, blue: 54 / 2 * .75 + 64
  };
  for (const auto& c : cases) {
    const uint32_t px = pixel(*graded("square.svg", c.grade), 20, 20);
    EXPECT_EQ(px >> 24, 0xFFu) << c.what;
    EXPECT_NEAR(int(px >> 16 & 0xFF), int(c.expected >> 16 & 0xFF), 2) << c.what;
    EXPECT_NEAR(int(px >> 8 & 0xFF), int(c.expected >> 8 & 0xFF), 2) << c.what;
    EXPECT_NEAR(int(px & 0xFF), int(c.expected & 0xFF), 2) << c.what;
  }
  const auto ghost = graded("ghost.svg", rt::Grade{0xFFFFFF, 0.3, 0.2});
  EXPECT_EQ(alpha(*ghost, 20, 20), alpha(*graded("ghost.svg", std::nullopt), 20, 20));
  EXPECT_NE(graded("square.svg", rt::Grade{0xFFFFFF, 0.3, 0.2}),
            graded("square.svg", std::nullopt));
}

// Form shading: the side toward the light keeps its colour drawn toward the light's, the
// far side is darkened by up to `shade`, the middle is as the grade alone leaves it.
TEST_F(Effects, GradeShadesThePictureAwayFromItsLight) {
  auto red_at = [&](double lx, double ly, int x, int y) {
    auto el = sprite("square.svg", {-20, -20, 40, 40});
    rt::Grade g{0xFFFFFF, 0, 1};
    g.light_x = lx, g.light_y = ly, g.shade = 0.4;
    el->grade = g;
    const uint32_t px = pixel(*artist_.render(*el, {1, 1}), x, y);
    return int(px >> 16 & 0xFF) + int(px >> 8 & 0xFF);  // red + green: toward white shows
  };
  auto el = sprite("square.svg", {-20, -20, 40, 40});
  const uint32_t plain = pixel(*artist_.render(*el, {1, 1}), 20, 20);
  const int middle = int(plain >> 16 & 0xFF) + int(plain >> 8 & 0xFF);
  struct Case {
    const char* what;
    double lx, ly;
    int bright_x, bright_y, dim_x, dim_y;
  };
  const Case cases[] = {
      {"a window on the left", -1, 0, 2, 20, 37, 20},
      {"a lamp overhead", 0, -1, 20, 2, 20, 37},
      {"a fire low on the right", M_SQRT1_2, M_SQRT1_2, 37, 37, 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_GT(red_at(c.lx, c.ly, c.bright_x, c.bright_y), middle + 30) << c.what;
    EXPECT_LT(red_at(c.lx, c.ly, c.dim_x, c.dim_y), middle - 30) << c.what;
    EXPECT_NEAR(red_at(c.lx, c.ly, 20, 20), middle, 12) << c.what;
  }
}

// The shadow is the look's own shape, blurred, in the shadow's colour at its opacity,
// grown by the blur's reach and drawn ready for its place; the picture it belongs to is
// drawn without it.
TEST_F(Effects, ShadowIsTheShapeBlurredAndTheElementStaysWithoutIt) {
  auto el = sprite("square.svg", {-20, -20, 40, 40});
  // Deep enough to stand as it is, and straight below it.
  el->shadow = rt::ContactShadow{
      .color = 0x102030, .alpha = 0.5, .blur = 4, .depth = 100, .spread = 1, .dx = 0, .dy = 0};
  // Two device pixels a unit; soft all over, a shadow is drawn at half of them.
  const auto shadow = artist_.render_shadow(*el, rt::Affine::scale(2, 2), {2, 2});
  ASSERT_TRUE(shadow);
  ASSERT_EQ(shadow->width, 40 + 2 * 5);  // two passes of radius 2, and one pixel
  EXPECT_EQ(shadow->units, (rt::Rect{-50, -50, 100, 100}));  // in device pixels
  EXPECT_NEAR(alpha(*shadow, 25, 25), 128, 2);  // inside the shape: the shadow's opacity
  EXPECT_GT(alpha(*shadow, 3, 25), 0);          // softly beyond its edge
  EXPECT_LT(alpha(*shadow, 3, 25), alpha(*shadow, 25, 25) / 2);
  EXPECT_EQ(alpha(*shadow, 0, 0), 0);
  const uint32_t c = pixel(*shadow, 25, 25);  // premultiplied 0x102030 at half
  EXPECT_NEAR(int(c >> 16 & 0xFF), 8, 1);
  EXPECT_NEAR(int(c & 0xFF), 24, 1);
  EXPECT_EQ(pixel(*artist_.render(*el, {1, 1}), 20, 20), 0xFFFF0000u);
  el->shadow.reset();
  EXPECT_FALSE(artist_.render_shadow(*el, rt::Affine::scale(2, 2), {2, 2}));
}

// Laid flat: the shape squashed to the shadow's depth at its foot, widened, moved down by
// the offset; a turned element's shadow takes the turned shape's width.
TEST_F(Effects, AShadowLiesFlatAtTheFootOfTheTurnedShape) {
  auto bar = sprite("square.svg", {-20, -5, 40, 10});
  bar->shadow = rt::ContactShadow{.blur = 2, .depth = 6, .spread = 1.5, .dx = 0, .dy = 3};
  const auto across = artist_.render_shadow(*bar, rt::Affine::scale(2, 2), {2, 2});
  const auto upright =
      artist_.render_shadow(*bar, rt::Affine::scale(2, 2) * rt::Affine::rotate_degrees(90), {2, 2});
  ASSERT_TRUE(across && upright);
  const int reach = 3;  // radius 1, two passes, one pixel: in the half-size bitmap
  EXPECT_EQ(across->height, 6 + 2 * reach);
  EXPECT_EQ(across->width, 60 + 2 * reach);  // 40 wide, half as wide again
  EXPECT_EQ(upright->height, 6 + 2 * reach);
  EXPECT_EQ(upright->width, 15 + 2 * reach);
  // Its foot lies at the shape's foot (5 units below the origin), moved down by 3.
  EXPECT_NEAR(across->units.y + across->units.h - 2 * reach, 2 * (5 + 3), 1);
  EXPECT_NEAR(upright->units.y + upright->units.h - 2 * reach, 2 * (20 + 3), 1);
  EXPECT_NEAR(across->units.x + across->units.w / 2, 0, 1);  // centred under it
}

}  // namespace
}  // namespace art::testing
