/*
 * Draws text elements through an Artist and judges them by where their ink falls, not against
 * stored pictures. Each drawing is built by field, rendered by draw and usually reduced by ink_of
 * to an extent and a pixel count. Those are then held against the box, or against a second drawing
 * of the same text with one thing changed. Limits are loose by a few pixels because glyph shapes
 * leave small margins of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/fakes.h"
#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

// The extents start inverted so that the first inked pixel replaces all four. Both ends are
// inclusive pixel indices, so right - left is one less than the width in pixels. With a count of 0
// the extents and centres mean nothing.
struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  long count = 0;
  double centre_x() const { return (left + right) / 2.0; }
  double centre_y() const { return (top + bottom) / 2.0; }
};

// Where the clearly drawn pixels of a bitmap lie.
Ink ink_of(const Bitmap& b) {
  Ink ink;
  // Pixels at half opacity or less are skipped, so soft glyph edges do not widen the extent.
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (alpha(b, x, y) > 128) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
  return ink;
}

class Text : public ArtFixture {
 protected:
  static rt::ElementPtr field(const std::string& text, rt::TextStyle style, rt::Rect box) {
    auto el = rt::Element::make("txt", rt::Element::Kind::Text);
    el->text = text;
    el->style = style;
    el->box = box;
    return el;
  }
  // At the default scale one pixel is one box unit, so limits in the tests can be read straight
  // against the box. The result is null when nothing is drawn, so a test that dereferences it at
  // once relies on the text being drawable.
  BitmapPtr draw(const std::string& text, rt::TextStyle style, rt::Rect box = {0, 0, 300, 100},
                 PixelScale scale = {1, 1}) {
    return artist_.render(*field(text, style, box), scale);
  }
  Artist artist_{paths()};
};

TEST_F(Text, DrawsInTheBoxInTheStylesColour) {
  rt::TextStyle style{.font = "PT Sans", .size = 30, .color = 0x00AA44};
  const auto bm = draw("Bramble Manor", style, {-150, -50, 300, 100});
  ASSERT_TRUE(bm);
  EXPECT_EQ(bm->width, 300);
  EXPECT_EQ(bm->height, 100);
  // The box starts at -150,-50 while the bitmap's pixels count from 0,0; units carries that
  // offset.
  EXPECT_EQ(bm->units, (rt::Rect{-150, -50, 300, 100}));
  const Ink ink = ink_of(*bm);
  ASSERT_GT(ink.count, 200);
  EXPECT_LT(ink.bottom, 40);  // top-aligned, one line of about 30 units
  // Only fully opaque pixels must match the colour exactly, since antialiased edges are blended.
  for (int y = 0; y < bm->height; ++y)
    for (int x = 0; x < bm->width; ++x)
      if (alpha(*bm, x, y) == 255) {
        ASSERT_EQ(rgb(*bm, x, y), 0x00AA44u);
      }
}

TEST_F(Text, EveryFamilyOfTheGameDrawsUtf8) {
  for (const char* family : {"Arial Narrow", "PT Sans", "Libertine", "Libertine Display"}) {
    const auto bm = draw("Ça coûte 5 €", {.font = family, .size = 24});
    ASSERT_TRUE(bm) << family;
    EXPECT_GT(ink_of(*bm).count, 100) << family;
  }
}

TEST_F(Text, AlignsLeftCentreAndRight) {
  auto ink = [&](rt::Align align) { return ink_of(*draw("Clues", {.size = 30, .align = align})); };
  EXPECT_LT(ink(rt::Align::Left).left, 5);
  EXPECT_NEAR(ink(rt::Align::Center).centre_x(), 150, 3);
  EXPECT_GT(ink(rt::Align::Right).right, 294);
}

TEST_F(Text, WrapsInTheBoxWidthOnlyWhenTheStyleSaysSo) {
  const std::string text = "The butler kept the key to the west wing in his waistcoat";
  const auto one_line = ink_of(*draw(text, {.size = 20}, {0, 0, 200, 150}));
  const auto wrapped = ink_of(*draw(text, {.size = 20, .wrap = true}, {0, 0, 200, 150}));
  EXPECT_LT(one_line.bottom, 28);
  // At size 20 a single line ends above 28, so ink below 60 can only come from further lines.
  EXPECT_GT(wrapped.bottom, 60);  // three lines or more
  EXPECT_LT(wrapped.right, 200);
  // Wrapped lines are aligned too.
  const auto centred =
      ink_of(*draw(text, {.size = 20, .align = rt::Align::Center, .wrap = true}, {0, 0, 200, 150}));
  EXPECT_NEAR(centred.centre_x(), 100, 6);
  // Newlines break lines even without wrapping.
  EXPECT_GT(ink_of(*draw("one\ntwo", {.size = 20})).bottom, 30);
}

// A slot's name shrinks to fit on one line, never below its floor, and a short one keeps its
// size; a wrapping text shrinks until its longest word fits, so no word is broken.
TEST_F(Text, ShrinksToFitDownToItsFloor) {
  // The text may shrink from 20 down to 13 to fit the 110 unit width.
  const rt::TextStyle slot{
      .font = "Libertine", .size = 20, .align = rt::Align::Center, .vcenter = true, .min_size = 13};
  const rt::Rect box{0, 0, 110, 46};
  const auto longest = ink_of(*draw("perfumebottle", slot, box));
  EXPECT_GT(longest.left, 0) << "fits inside the box";
  EXPECT_LT(longest.right, 109);
  EXPECT_LT(longest.bottom - longest.top, 20) << "one line";
  const auto plain = ink_of(*draw("ring", {.font = "Libertine", .size = 20}, box));
  const auto short_name = ink_of(*draw("ring", slot, box));
  // Heights are compared rather than positions, because the slot style centres vertically and the
  // plain one does not.
  EXPECT_EQ(short_name.bottom - short_name.top, plain.bottom - plain.top) << "keeps its size";
  // Past the floor the text stays at the floor and is cut at the box, as any text is.
  const auto floor = ink_of(*draw("m", {.font = "Libertine", .size = 13}, box));
  // These 24 letters are too wide even at size 13, so their height must equal that of a single m
  // drawn at 13.
  const auto clipped = ink_of(*draw("mmmmmmmmmmmmmmmmmmmmmmmm", slot, box));
  EXPECT_EQ(clipped.bottom - clipped.top, floor.bottom - floor.top);
  // Wrapping: the long word fits the width whole instead of being split over two lines.
  rt::TextStyle wrapping = slot;
  wrapping.wrap = true;
  // With centring off, the ink's bottom edge tells how many lines there are.
  wrapping.vcenter = false;
  const auto two_words = ink_of(*draw("a perfumebottle", wrapping, {0, 0, 110, 80}));
  EXPECT_LT(two_words.right, 110);
  EXPECT_LT(two_words.bottom, 52) << "two lines, not three";
}

TEST_F(Text, CentresVerticallyWithVcenter) {
  const auto ink = ink_of(*draw("Mm", {.size = 20, .vcenter = true}, {0, 0, 100, 100}));
  EXPECT_NEAR(ink.centre_y(), 50, 6);
}

TEST_F(Text, SizeFollowsThePixelScaleOnEachAxis) {
  const auto at1 = ink_of(*draw("Hunt", {.size = 20}, {0, 0, 100, 40}));
  // Only x is doubled here, so the width should double while the height stays; the next drawing
  // doubles both.
  const auto wide = ink_of(*draw("Hunt", {.size = 20}, {0, 0, 100, 40}, {2, 1}));
  const auto big = ink_of(*draw("Hunt", {.size = 20}, {0, 0, 100, 40}, {2, 2}));
  const double w1 = at1.right - at1.left, h1 = at1.bottom - at1.top;
  EXPECT_NEAR((wide.right - wide.left) / w1, 2, 0.2);
  EXPECT_NEAR((wide.bottom - wide.top) / h1, 1, 0.15);
  EXPECT_NEAR((big.bottom - big.top) / h1, 2, 0.2);
}

TEST_F(Text, BoldInksMore) {
  EXPECT_GT(ink_of(*draw("Medal", {.size = 30, .bold = true})).count,
            ink_of(*draw("Medal", {.size = 30})).count * 1.2);
}

TEST_F(Text, UnknownFamilyDrawsNothingAndIsReported) {
  // The log is declared before the artist that holds a pointer to it, so it is destroyed after it.
  rt::fakes::FakeLog log;
  Artist artist(paths(), {.log = &log});
  auto el = field("x", {.font = "Comic Serif"}, {0, 0, 50, 20});
  EXPECT_FALSE(artist.render(*el, {1, 1}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("Comic Serif"), std::string::npos);
  el->text = "";
  EXPECT_FALSE(artist_.render(*el, {1, 1}));
}

}  // namespace
}  // namespace art::testing
