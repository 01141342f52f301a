/*
 * Checks rotate() on a two-pixel row, where each output pixel can be named, and on a white square
 * turned by 45 degrees, where size, centre, a corner and the summed alpha are checked.
 */
#include "platform/rotate.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr uint32_t A = 0xFF112233, B = 0xFF445566;

TEST(Rotate, TurnsClockwiseAndMirrorsOnACanvasThatJustHoldsIt) {
  // Two different colours show the order of work: 90 with mirror gives {B, A}, so the row is
  // mirrored first and its new left end B goes to the top.
  const Pixels row{2, 1, {A, B}};
  const struct {
    double degrees;
    bool mirror;
    int w, h;
    std::vector<uint32_t> argb;
  } cases[] = {
      {0, false, 2, 1, {A, B}},   {0, true, 2, 1, {B, A}},
      {90, false, 1, 2, {A, B}},  // the left end goes to the top
      {-90, false, 1, 2, {B, A}}, {180, false, 2, 1, {B, A}},
      {90, true, 1, 2, {B, A}},
  };
  for (const auto& c : cases) {
    const Pixels out = rotate(row, c.degrees, c.mirror);
    EXPECT_EQ(out.width, c.w) << c.degrees << (c.mirror ? " mirrored" : "");
    EXPECT_EQ(out.height, c.h);
    EXPECT_EQ(out.argb, c.argb) << c.degrees << (c.mirror ? " mirrored" : "");
  }
}

TEST(Rotate, ATurnedSquareKeepsItsCoverAndClearCorners) {
  Pixels square{20, 20, std::vector<uint32_t>(400, 0xFFFFFFFF)};
  const Pixels out = rotate(square, 45, false);
  // The diagonal is 20 * 1.414 = 28.3, rounded up to 29.
  EXPECT_EQ(out.width, 29);
  EXPECT_EQ(out.height, 29);
  EXPECT_EQ(out.argb[0], 0u) << "a corner of the canvas is outside the diamond";
  EXPECT_EQ(out.argb[14 * 29 + 14], 0xFFFFFFFFu) << "its centre is covered";
  double cover = 0;
  for (uint32_t p : out.argb) cover += (p >> 24) / 255.0;
  EXPECT_NEAR(cover, 400, 8) << "bilinear sampling keeps the area";
}

}  // namespace
}  // namespace platform
