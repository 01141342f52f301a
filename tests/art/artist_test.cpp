/*
 * Draws small SVG files from a temporary folder through Artist and checks the bitmaps by size, by
 * single pixels and by identity. Tests write their files first, then build an Artist on the
 * fixture's paths and render elements at a PixelScale, the device pixels per unit on each axis.
 * The cache tests compare returned pointers and cached_bytes(): the same pointer, or an unchanged
 * byte count, means that nothing was drawn again. Tests of prepare() hand it a whole element tree
 * first and then ask for the same bitmaps one by one, which must add no bytes.
 */
#include "art/artist.h"

#include <gtest/gtest.h>

#include "runtime/fakes.h"
#include "runtime/stage.h"
#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

// Covers the whole 10-unit viewBox, so a clear pixel anywhere in the box means that the picture
// was misplaced or cut short.
const std::string kRed = svg("<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>");
// Only the left half is filled.
const std::string kLeftHalf = svg("<rect x='0' y='0' width='5' height='10' fill='#0000ff'/>");

using ArtistSvg = ArtFixture;

TEST_F(ArtistSvg, FillsTheElementsBoxAtTheDevicePixelSize) {
  write("red.svg", kRed);
  Artist artist(paths());
  const auto el = sprite("red.svg", {-20, -10, 40, 20});
  // 40 x 20 units at 2 and 2.5 pixels a unit make 80 x 50 pixels. The bitmap's units keep the box
  // with its negative origin, while pixel coordinates start at 0, 0.
  const auto bm = artist.render(*el, {2, 2.5});
  ASSERT_TRUE(bm);
  EXPECT_EQ(bm->width, 80);
  EXPECT_EQ(bm->height, 50);
  EXPECT_EQ(bm->pixels.size(), 80u * 50);
  EXPECT_EQ(bm->units, (rt::Rect{-20, -10, 40, 20}));
  for (auto [x, y] : {std::pair{0, 0}, {79, 49}, {40, 25}}) {
    EXPECT_EQ(alpha(*bm, x, y), 255);
    EXPECT_EQ(rgb(*bm, x, y), 0xFF0000u);
  }
}

TEST_F(ArtistSvg, StretchesTheViewBoxUnlessTheSvgKeepsItsAspect) {
  write("half.svg", kLeftHalf);
  write("kept.svg", svg("<rect width='10' height='10' fill='#0000ff'/>", 10,
                        "preserveAspectRatio='xMidYMid meet'"));
  Artist artist(paths());
  // A wide box: stretched, the left half of the picture covers the left half of the box.
  const auto half = artist.render(*sprite("half.svg", {0, 0, 100, 20}), {1, 1});
  ASSERT_TRUE(half);
  EXPECT_EQ(alpha(*half, 10, 10), 255);
  // The edge falls at x = 50; 48 and 52 lie on either side, far enough away that its smoothing
  // does not reach them.
  EXPECT_EQ(alpha(*half, 48, 10), 255);
  EXPECT_EQ(alpha(*half, 52, 10), 0);
  // Kept aspect: a 20 x 20 square in the middle of the 100 x 20 box.
  const auto kept = artist.render(*sprite("kept.svg", {0, 0, 100, 20}), {1, 1});
  ASSERT_TRUE(kept);
  // The square spans x from 40 to 60, so 5 and 95 fall in the clear margins.
  EXPECT_EQ(alpha(*kept, 5, 10), 0);
  EXPECT_EQ(alpha(*kept, 50, 10), 255);
  EXPECT_EQ(alpha(*kept, 95, 10), 0);
}

TEST_F(ArtistSvg, DrawsTheLookOfTheFrameAndPointerState) {
  write("up.svg", kRed);
  write("over.svg", kLeftHalf);
  Artist artist(paths());
  auto el = rt::Element::make("btn");
  el->box = {0, 0, 20, 20};
  el->set_frames({{rt::Look::parse("up.svg"), rt::Look::parse("over.svg"), {}}});
  // At x = 2 both pictures are filled, so the colour alone tells which look was drawn.
  EXPECT_EQ(rgb(*artist.render(*el, {1, 1}), 2, 10), 0xFF0000u);
  // Nothing tells the artist of this change: the pointer state has to be read from the element at
  // each render.
  el->hovered = true;
  EXPECT_EQ(rgb(*artist.render(*el, {1, 1}), 2, 10), 0x0000FFu);
}

TEST_F(ArtistSvg, ParametricFramesFollowTheirParameter) {
  // A bar growing with p, green only once full.
  write("dial.svg", svg("<rect width='{{p:1:10}}' height='10' fill='{{ready:#ff0000:#00ff00}}'/>"));
  Artist artist(paths());
  auto el = rt::Element::make("hint");
  el->box = {0, 0, 100, 10};
  std::vector<rt::FrameLook> frames;
  for (int i = 0; i < 498; ++i)
    frames.push_back({{rt::Look::Kind::Svg, "dial.svg", i / 497.0}, {}, {}});
  el->set_frames(frames);

  // Frames count from 1, so frame n shows p = (n - 1) / 497.
  auto at = [&](int frame) {
    el->goto_and_stop(frame);
    return artist.render(*el, {1, 1});
  };
  // The bar is 1 + 9p units of 10 wide, in a box 100 pixels wide. Frame 1 gives 10 pixels; frame
  // 249 has p = 248 / 497, about 0.499, and gives about 55, between the two columns tested; frame
  // 498 fills the box.
  const auto first = at(1), middle = at(249), almost = at(497), last = at(498);
  ASSERT_TRUE(first && middle && almost && last);
  EXPECT_EQ(alpha(*first, 5, 5), 255);
  EXPECT_EQ(alpha(*first, 15, 5), 0);
  EXPECT_EQ(alpha(*middle, 50, 5), 255);
  EXPECT_EQ(alpha(*middle, 60, 5), 0);
  EXPECT_EQ(alpha(*last, 99, 5), 255);
  // `ready` flips on the last frame only.
  EXPECT_EQ(rgb(*first, 5, 5), 0xFF0000u);
  // Frame 497 has p = 496 / 497, about 0.998: nearly full does not count as ready.
  EXPECT_EQ(rgb(*almost, 5, 5), 0xFF0000u);
  EXPECT_EQ(rgb(*last, 5, 5), 0x00FF00u);
}

TEST_F(ArtistSvg, APlayingParametricLookShowsEachFrameAsDrawn) {
  // The next frame is drawn ahead on another thread; what shows must be the same.
  write("dial.svg", svg("<rect width='{{p:1:10}}' height='10' fill='{{ready:#ff0000:#00ff00}}'/>"));
  // Two artists, so that a bitmap cached by the one cannot answer for the other.
  Artist playing(paths()), still(paths());
  auto el = rt::Element::make("hint");
  el->box = {0, 0, 60, 10};
  std::vector<rt::FrameLook> frames;
  for (int i = 0; i < 60; ++i)
    frames.push_back({{rt::Look::Kind::Svg, "dial.svg", i / 59.0}, {}, {}});
  el->set_frames(frames);
  el->play();
  for (int frame = 1; frame <= 60; ++frame) {
    el->goto_and_play(frame);
    const auto shown = playing.render(*el, {1, 1});
    // The comparison picture is drawn with the element standing still; playing resumes before the
    // next round.
    el->stop();
    const auto expected = still.render(*el, {1, 1});
    el->play();
    ASSERT_TRUE(shown && expected);
    ASSERT_EQ(shown->pixels, expected->pixels) << "frame " << frame;
  }
}

TEST_F(ArtistSvg, EmojiByNameFromModernElseFlat) {
  write("modern/key.svg", kRed, "emoji");
  write("flat/key.svg", kLeftHalf, "emoji");
  write("flat/lamp.svg", kLeftHalf, "emoji");
  Artist artist(paths());
  const auto key = artist.render(*sprite("emoji:key", {0, 0, 20, 20}), {1, 1});
  const auto lamp = artist.render(*sprite("emoji:lamp", {0, 0, 20, 20}), {1, 1});
  ASSERT_TRUE(key && lamp);
  // At x = 15 the flat key would be clear, so red here shows that the modern file won. The lamp
  // exists only under flat.
  EXPECT_EQ(rgb(*key, 15, 10), 0xFF0000u);
  EXPECT_EQ(rgb(*lamp, 5, 10), 0x0000FFu);
  EXPECT_EQ(alpha(*lamp, 15, 10), 0);
}

TEST_F(ArtistSvg, BrokenArtDrawsNothingAndIsReportedOnce) {
  write("bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  // Declared before the artist, which is given a pointer to it, so that the log is destroyed last.
  rt::fakes::FakeLog log;
  Artist artist(paths(), {.log = &log});
  auto screen = rt::Element::make("screen");
  for (const char* look : {"bad.svg", "missing.svg", "emoji:no-such-thing"})
    screen->add_child(sprite(look, {0, 0, 10, 10}));
  artist.prepare(*screen, {});
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(artist.render(*sprite("bad.svg", {0, 0, 10, 10}), {1, 1}));
    EXPECT_FALSE(artist.render(*sprite("missing.svg", {0, 0, 10, 10}), {1, 1}));
    EXPECT_FALSE(artist.render(*sprite("emoji:no-such-thing", {0, 0, 10, 10}), {1, 1}));
  }
  // Each look goes through prepare() once and render() three times but may log only one line. The
  // elements are made afresh each time, so a failure has to be remembered by look, not by element.
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(ArtistSvg, NothingToDrawGivesNoBitmap) {
  write("red.svg", kRed);
  Artist artist(paths());
  EXPECT_FALSE(artist.render(*sprite("", {0, 0, 10, 10}), {1, 1}));
  // A box without width, or a scale of 0 on one axis, leaves no pixels to fill. Callers must be
  // ready for a null bitmap.
  EXPECT_FALSE(artist.render(*sprite("red.svg", {0, 0, 0, 10}), {1, 1}));
  EXPECT_FALSE(artist.render(*sprite("red.svg", {0, 0, 10, 10}), {0, 1}));
}

using ArtistCache = ArtFixture;

TEST_F(ArtistCache, AnUnchangedElementIsACacheHitAndANewScaleRerenders) {
  write("red.svg", kRed);
  Artist artist(paths());
  const auto el = sprite("red.svg", {0, 0, 10, 10});
  const auto a = artist.render(*el, {1.875, 1.8});
  // 18.75 x 18 pixels here, 18.76 x 18.01 in the next call: both come to the same whole size, so
  // the cache has to go by pixel size and not by the scale itself.
  EXPECT_EQ(artist.render(*el, {1.875, 1.8}), a);
  // A scale that changes no pixel size is still the same bitmap.
  EXPECT_EQ(artist.render(*el, {1.876, 1.801}), a);
  const auto b = artist.render(*el, {3, 3});
  EXPECT_NE(b, a);
  EXPECT_NE(b->id, a->id);
  EXPECT_EQ(b->width, 30);
  artist.clear();
  EXPECT_EQ(artist.cached_bytes(), 0u);
  // The same picture at the same size gets a new id when drawn again, so an id stands for one
  // drawing and not for its content. The older bitmap is still held here and outlives clear().
  EXPECT_NE(artist.render(*el, {3, 3})->id, b->id);
}

TEST_F(ArtistCache, FramesOfAPictureWithoutPlaceholdersShareOneBitmap) {
  write("red.svg", kRed);
  Artist artist(paths());
  auto el = rt::Element::make("anim");
  el->box = {0, 0, 10, 10};
  std::vector<rt::FrameLook> frames;
  for (int i = 0; i < 26; ++i)
    frames.push_back({{rt::Look::Kind::Svg, "red.svg", i / 25.0}, {}, {}});
  el->set_frames(frames);
  const auto first = artist.render(*el, {1, 1});
  el->goto_and_stop(26);
  // p goes from 0 to 1 between these two frames, but the file has no place to use it. A cache that
  // told frames apart by p would hold 26 copies of one picture.
  EXPECT_EQ(artist.render(*el, {1, 1}), first);
}

TEST_F(ArtistCache, ARunawayScaleStaysWithinATexturesSize) {
  write("red.svg", kRed);
  Artist artist(paths());
  const auto bm = artist.render(*sprite("red.svg", {0, 0, 100, 10}), {1e6, 2});
  ASSERT_TRUE(bm);
  // 100 units at 1e6 would be 100 million pixels. Only the width is cut to the limit; the height
  // stays 10 x 2, and the units stay the full box, so the bitmap still covers the right place.
  EXPECT_EQ(bm->width, 8192);
  EXPECT_EQ(bm->height, 20);
  EXPECT_EQ(bm->units, (rt::Rect{0, 0, 100, 10}));
}

TEST_F(ArtistCache, KeepsToItsMemoryBudget) {
  write("red.svg", kRed);
  Artist artist(paths(), {.memory_budget = 100 * 100 * 4 * 3});
  const auto el = sprite("red.svg", {0, 0, 100, 100});
  // Widths run from 110 to 200 pixels, 620,000 bytes in all against a budget of 120,000. The
  // results are dropped at once, so no caller keeps a bitmap alive.
  for (int i = 1; i <= 10; ++i) artist.render(*el, {1 + i * 0.1, 1});
  EXPECT_LE(artist.cached_bytes(), 100u * 100 * 4 * 3);
  // A cache that met the budget by keeping nothing would pass the check above.
  EXPECT_GT(artist.cached_bytes(), 0u);
}

TEST_F(ArtistCache, PrepareRasterizesEveryLookASubtreeMayShow) {
  write("up.svg", kRed);
  write("over.svg", kLeftHalf);
  write("two.svg", kRed);
  Artist artist(paths());
  auto root = rt::Element::make("screen");
  root->box = {0, 0, 1024, 600};
  auto btn = rt::Element::make("btn");
  btn->box = {0, 0, 50, 20};
  btn->x = 100;
  btn->scale_x = 2;
  btn->set_frames({{rt::Look::parse("up.svg"), rt::Look::parse("over.svg"), {}},
                   {rt::Look::parse("two.svg"), {}, {}}});
  root->add_child(btn);
  // prepare() has to carry this tint down to the button: the renders below ask for it, and a
  // bitmap made without it would not match.
  root->tint = rt::ColorTransform::solid(0);

  artist.prepare(*root, rt::Affine::scale(1.5, 1.5));
  const size_t prepared = artist.cached_bytes();
  // The button's scale_x of 2 times 1.5 gives 3 pixels a unit across and 1.5 down, so 150 x 30
  // pixels of 4 bytes for each of its three looks. The root has a box but no look and adds
  // nothing.
  EXPECT_EQ(prepared, 3u * 150 * 30 * 4);
  // The frames a player sees next are all ready: no rendering, no new bytes.
  const PixelScale scale{3, 1.5};
  for (int frame : {1, 2}) {
    btn->goto_and_stop(frame);
    EXPECT_TRUE(artist.render(*btn, scale, root->tint));
    // Frame 2 has no look for this state, so there the plain one must serve, without a new bitmap.
    btn->hovered = true;
    EXPECT_TRUE(artist.render(*btn, scale, root->tint));
    btn->hovered = false;
  }
  EXPECT_EQ(artist.cached_bytes(), prepared);
}

// The shadows of a room's turned objects are drawn on entry: the first frame finds each
// one ready, as the compositor asks for it.
TEST_F(ArtistCache, PrepareDrawsTheShadowsTheFirstFrameShows) {
  write("up.svg", kRed);
  Artist artist(paths());
  rt::Stage stage;
  auto room = rt::Element::make("game");
  room->box = {-512, -300, 1024, 600};
  // Fractional offsets and, below, a turn and an uneven stretch make the match strict: prepare()
  // must arrive at the same placement as the draw list.
  room->x = 512.3, room->y = 300.7, room->scale_x = room->scale_y = 2;
  auto obj = rt::Element::make("obj");
  obj->box = {-20, -20, 40, 40};
  obj->x = 33.1, obj->y = -17.9, obj->rotation = 37, obj->scale_x = 1.3;
  obj->set_frames({{rt::Look::parse("up.svg"), {}, {}}});
  obj->shadow = rt::ContactShadow{};
  room->add_child(obj);
  stage.root()->add_child(room);
  const rt::Affine to_pixels = rt::Affine::scale(1.875, 1.8);

  artist.prepare(*stage.root(), to_pixels);
  const size_t prepared = artist.cached_bytes();
  std::vector<rt::DrawItem> items;
  stage.collect_draw_list(items);
  ASSERT_EQ(items.size(), 2u);  // the shadow, then the object (the room draws nothing)
  ASSERT_TRUE(items[0].shadow);
  // The transform is the shadow's own, taken on to device pixels, while the scale is that of the
  // object's parent, without the object's turn and stretch.
  EXPECT_TRUE(artist.render_shadow(*obj, to_pixels * items[0].transform,
                                   PixelScale::of(to_pixels * room->global_transform())));
  // This is the real test of readiness: a shadow that was not prepared would be drawn by the call
  // above and add its bytes.
  EXPECT_EQ(artist.cached_bytes(), prepared);
}

// A screen of tappable sprites, one per look, side by side.
rt::ElementPtr screen_of(const std::vector<std::string>& looks) {
  auto root = rt::Element::make("screen");
  root->box = {0, 0, 1024, 600};
  double x = 0;
  for (const auto& look : looks) {
    auto el = rt::Element::make(look);
    // The offset is in the box, not in the element's x, so the second sprite's box starts at 50.
    // The hit test on b.svg below repeats that box.
    el->box = {x, 0, 40, 40};
    el->set_frames({{rt::Look::parse(look), {}, {}}});
    el->tappable = true;
    root->add_child(el);
    x += 50;
  }
  return root;
}

using ArtistMemory = ArtFixture;

TEST_F(ArtistMemory, AScreenLeftBehindLetsGoOfItsParsedPicturesAndHitMasks) {
  for (const char* name : {"a.svg", "b.svg", "c.svg"}) write(name, kRed);
  Artist artist(paths());
  const auto first = screen_of({"a.svg", "b.svg"}), second = screen_of({"c.svg"});
  artist.prepare(*first, rt::Affine::scale(1, 1));
  EXPECT_EQ(artist.holdings().pictures, 2u);
  EXPECT_EQ(artist.holdings().masks, 2u);
  artist.prepare(*second, rt::Affine::scale(1, 1));
  // prepare() replaces what is held instead of adding to it: one picture now, not three.
  EXPECT_EQ(artist.holdings().pictures, 1u);
  EXPECT_EQ(artist.holdings().masks, 1u);
  // Back on the first screen, a tap finds its picture again.
  EXPECT_TRUE(artist.hit_masks().covers(rt::Look::parse("b.svg"), {50, 0, 40, 40}, {70, 20}, 0));
}

TEST_F(ArtistMemory, ABitmapInUseOutlivesTheBudget) {
  write("red.svg", kRed);
  Artist artist(paths(), {.memory_budget = 100 * 100 * 4});
  const auto el = sprite("red.svg", {0, 0, 100, 100});
  const auto shown = artist.render(*el, {1, 1});  // held, as the compositor holds a frame's
  // Even the narrowest of these, 110 x 100 x 4 = 44,000 bytes, exceeds the 40,000-byte budget
  // alone, so only the pointer held above keeps the first bitmap in the cache.
  for (int i = 1; i <= 10; ++i) artist.render(*el, {1 + i * 0.1, 1});
  EXPECT_EQ(artist.render(*el, {1, 1}), shown) << "drawn again while on screen";
  // Room for the held bitmap and one more: the widest drawn is 200 pixels, and 210 leaves a little
  // slack.
  EXPECT_LE(artist.cached_bytes(), shown->pixels.size() * 4 + 210u * 100 * 4);
}

TEST_F(ArtistMemory, WhatPrepareMadeStaysUntilTheNextScreen) {
  for (const char* name : {"a.svg", "b.svg", "c.svg"}) write(name, kRed);
  // A budget smaller than one screen: what the screen shows stays all the same.
  Artist artist(paths(), {.memory_budget = 40 * 40 * 4});
  const auto screen = screen_of({"a.svg", "b.svg", "c.svg"});
  artist.prepare(*screen, rt::Affine::scale(1, 1));
  const size_t prepared = artist.cached_bytes();
  // 19,200 bytes, three times the budget. The renders below use prepare()'s scale of 1, as another
  // size would be a new bitmap.
  EXPECT_EQ(prepared, 3u * 40 * 40 * 4);
  for (const auto& child : screen->children()) EXPECT_TRUE(artist.render(*child, {1, 1}));
  EXPECT_EQ(artist.cached_bytes(), prepared) << "a prepared bitmap was drawn again";
}

TEST(PixelScale, IsTheLengthOfEachTransformedAxis) {
  // The scale applies first and the turn after it, which leaves the lengths alone. Reading only
  // the matrix diagonal would give about 1.73 and 2.6 instead of 2 and 3.
  const auto s = PixelScale::of(rt::Affine::rotate_degrees(30) * rt::Affine::scale(2, 3));
  EXPECT_NEAR(s.x, 2, 1e-9);
  EXPECT_NEAR(s.y, 3, 1e-9);
}

}  // namespace
}  // namespace art::testing

namespace art::testing {
namespace {

// Lettering centred in a picture stays centred when the window stretches one axis more
// than the other (the main menu's title at 1024 x 768).
TEST_F(ArtFixture, CentredLetteringStaysCentredUnderAnUnevenStretch) {
  write("title.svg", svg("<text x='50' y='60' font-family='serif' font-size='30' "
                         "text-anchor='middle' fill='#000'>Manor</text>",
                         100, "preserveAspectRatio='none'"));
  Artist artist(paths());
  // An even scale first, then one stretched downward and one stretched across.
  for (const PixelScale scale : {PixelScale{2, 2}, PixelScale{2, 3.2}, PixelScale{3, 2}}) {
    const auto bm = artist.render(*sprite("title.svg", {0, 0, 100, 100}), scale);
    ASSERT_TRUE(bm);
    // Starts as an empty span, so a picture without ink leaves right below left and fails the
    // check after the loops. Only pixels more than half opaque count, which keeps faint edges out
    // of the span.
    int left = bm->width, right = -1;
    for (int y = 0; y < bm->height; ++y)
      for (int x = 0; x < bm->width; ++x)
        if (alpha(*bm, x, y) > 128) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, left) << "the text is drawn";
    // The ink of the letters need not be symmetrical about the anchor, so 2% of the width is
    // allowed: 4 pixels of 200, or 6 of 300.
    EXPECT_NEAR((left + right) / 2.0, bm->width / 2.0, bm->width * 0.02)
        << "at " << scale.x << " x " << scale.y;
  }
}

}  // namespace
}  // namespace art::testing
