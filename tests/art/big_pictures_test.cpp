// Big pictures (a room at zoom 2): drawn in bands to keep the SVG renderer's layers small,
// and, at a new size, on another thread while the old bitmap stands in.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include "art/svg_library.h"
#include "runtime/fakes.h"
#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

using BigPictures = ArtFixture;

// A room's worth of units with layers of opacity, a soft shadow's blur and a percentage
// length, all crossing the bands' edges.
const std::string kBody =
    "<defs><filter id='soft' x='-20%' y='-20%' width='140%' height='140%'>"
    "<feGaussianBlur stdDeviation='0.4'/></filter></defs>"
    "<rect width='50%' height='100%' fill='#204060'/>"
    "<g transform='scale(10)'>"
    "<g opacity='0.6'><circle cx='50' cy='50' r='40' fill='#e0a030'/></g>"
    "<ellipse cx='60' cy='40' rx='30' ry='25' fill='#ffffff' filter='url(#soft)'/>"
    "<path d='M0 0 L100 100' stroke='#800000' stroke-width='3'/></g>";
constexpr int kUnits = 1000;

// Largest difference of any channel between two equally sized pixel arrays.
int largest_difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16, 24})
      most = std::max(most, std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)));
  return most;
}

// The look drawn in one piece, as small pictures are.
std::vector<uint32_t> whole(SvgLibrary& svgs, const rt::Look& look, int w, int h) {
  std::vector<uint32_t> px(size_t(w) * h, 0);
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(px.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(s);
  EXPECT_EQ(svgs.draw(cr, look, w, h), "");
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return px;
}

TEST_F(BigPictures, InBandsTheyLookAsDrawnInOnePiece) {
  struct Case {
    const char* name;
    std::string root_extra;
    rt::Rect box;
  };
  const Case cases[] = {
      {"stretched", "width='1000' height='1000'", {0, 0, 1000, 800}},
      {"keeping its aspect", "preserveAspectRatio='xMidYMid meet'", {0, 0, 1200, 900}},
      {"stretched by its own word", "preserveAspectRatio='none'", {0, 0, 900, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write("room.svg", svg(kBody, kUnits, c.root_extra));
    Artist artist(paths());
    const auto bm = artist.render(*sprite("room.svg", c.box), {1.25, 1.25});
    ASSERT_TRUE(bm);
    ASSERT_GE(size_t(bm->width) * bm->height, size_t(1) << 20);
    SvgLibrary svgs(paths());
    EXPECT_LE(largest_difference(bm->pixels,
                                 whole(svgs, rt::Look::parse("room.svg"), bm->width, bm->height)),
              3);
  }
}

TEST_F(BigPictures, ANewSizeShowsTheOldBitmapUntilItsOwnLands) {
  write("room.svg", svg(kBody, kUnits));
  Artist artist(paths());
  const auto el = sprite("room.svg", {0, 0, 100, 100});
  // Never shown before: drawn at once, whatever its size.
  EXPECT_EQ(artist.render(*el, {11, 11})->width, 1100);
  const auto small = artist.render(*el, {6, 6});
  ASSERT_TRUE(small);
  const auto stand_in = artist.render(*el, {12, 12});
  EXPECT_EQ(stand_in, small) << "a zoom must not wait for the big picture";
  EXPECT_EQ(stand_in->units, (rt::Rect{0, 0, 100, 100}));  // stretched over the same place
  EXPECT_TRUE(artist.wait_for_background());
  const auto crisp = artist.render(*el, {12, 12});
  EXPECT_EQ(crisp->width, 1200);
  EXPECT_EQ(crisp->height, 1200);
  EXPECT_FALSE(artist.wait_for_background());
}

TEST_F(BigPictures, ABackgroundDrawOutlivesTheScreenItWasFor) {
  write("room.svg", svg(kBody, kUnits));
  write("map.svg", svg(kBody, kUnits));
  Artist artist(paths());
  const auto room = sprite("room.svg", {0, 0, 100, 100});
  ASSERT_TRUE(artist.render(*room, {6, 6}));
  artist.render(*room, {12, 12});  // drawn on another thread from the parsed picture
  // The next screen lets go of the room's parsed picture while the draw goes on.
  artist.prepare(*sprite("map.svg", {0, 0, 100, 100}), rt::Affine::scale(1, 1));
  EXPECT_EQ(artist.holdings().pictures, 1u);
  EXPECT_TRUE(artist.wait_for_background());
  EXPECT_EQ(artist.render(*room, {12, 12})->width, 1200);
}

TEST_F(BigPictures, BrokenOnesAreReportedWhenDrawnInTheBackground) {
  write("room.svg", svg(kBody, kUnits));
  rt::fakes::FakeLog log;
  Artist artist(paths(), {.log = &log});
  const auto el = sprite("room.svg", {0, 0, 100, 100});
  ASSERT_TRUE(artist.render(*el, {6, 6}));
  std::filesystem::remove(root_ / "art" / "room.svg");  // gone between the two sizes
  artist.render(*el, {12, 12});
  artist.wait_for_background();
  // The old bitmap stays, and the picture is not tried again on every frame.
  EXPECT_EQ(artist.render(*el, {12, 12})->width, 600);
  EXPECT_FALSE(artist.wait_for_background());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("room.svg"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace art::testing
