// The compositor's still frame: what stands still is composed once and copied, what moves
// is drawn over it. Two compositors draw the same stage on one offscreen window, one with
// the still frame and one drawing every item every frame: whatever happens on the stage,
// the player must see the very same pixels from both, never a stale picture.
#include "platform/compositor.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "runtime/fakes.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

rt::ElementPtr sprite(const std::string& name, const char* look, rt::Rect r) {
  auto e = rt::Element::make(name);
  e->box = {0, 0, r.w, r.h};
  e->x = r.x, e->y = r.y;
  e->set_frames({rt::FrameLook{rt::Look::parse(look), {}, {}}});
  return e;
}

// A room of a few objects, one of them with a marker playing its two frames and a fern in
// front of that; a bar over the room, as the level's HUD lies over its picture.
struct StillFrameTest : ::testing::Test {
  rt::fakes::FakeLog log;
  art::Artist artist{{fs::path(TEST_DATA) / "art", {}}, {.log = &log}};
  rt::Stage stage;
  Window window{{.vsync = false}};
  Compositor kept{window.renderer(), artist}, plain{window.renderer(), artist};
  rt::ElementPtr room = rt::Element::make("game");
  rt::ElementPtr lamp = sprite("lamp", "button.svg", {100, 100, 120, 80});
  rt::ElementPtr vase = sprite("vase", "button.svg", {300, 200, 150, 90});
  rt::ElementPtr key = sprite("key", "button.svg", {620, 330, 100, 60});
  rt::ElementPtr marker = sprite("marker", "button.svg", {-20, -20, 190, 130});
  rt::ElementPtr fern = sprite("fern", "button.svg", {380, 250, 160, 70});
  rt::ElementPtr bar = sprite("bar", "button.svg", {0, 520, 1024, 80});

  void SetUp() override {
    plain.keep_still_frame(false);
    room->add_child(sprite("wall", "hall.svg", {0, 0, 1024, 600}));
    key->shadow = rt::ContactShadow{};
    for (const auto& e : {lamp, vase, key, fern}) room->add_child(e);
    marker->set_frames({rt::FrameLook{rt::Look::parse("button.svg"), {}, {}},
                        rt::FrameLook{rt::Look::parse("study.svg"), {}, {}}});
    vase->add_child(marker);
    marker->goto_and_play(1);
    stage.root()->add_child(room);
    stage.root()->add_child(bar);
  }

  std::vector<uint32_t> picture(Compositor& compositor) {
    compositor.draw(stage, window.game_to_pixels());
    const SDL_Point size = window.pixel_size();
    std::vector<uint32_t> pixels(size_t(size.x) * size.y);
    EXPECT_EQ(SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), size.x * 4),
              0)
        << SDL_GetError();
    return pixels;
  }
  // Lets art drawn on other threads land (a room at a new zoom), so that both draw it alike.
  void let_art_land() {
    for (int i = 0; i < 20; ++i) {
      kept.draw(stage, window.game_to_pixels());
      if (!artist.wait_for_background()) break;
    }
  }
  // The still frame's picture against the one drawn item by item.
  void expect_same_picture(const std::string& when) {
    let_art_land();
    const auto from_still = picture(kept), drawn = picture(plain);
    size_t differ = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differ += from_still[i] != drawn[i];
    EXPECT_EQ(differ, 0u) << when << ": pixels that differ from the picture drawn item by item";
  }
  // Frames enough for what stopped changing to count as still again.
  void settle() {
    for (uint64_t i = 0; i <= Compositor::kSettleFrames; ++i)
      kept.draw(stage, window.game_to_pixels());
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(window.sdl(), w, h);
    SDL_PumpEvents();
  }
};

TEST_F(StillFrameTest, WhatStandsStillIsCopiedAndOnlyWhatMovesIsDrawn) {
  settle();
  const uint64_t builds = kept.last_frame().still_builds;
  for (int i = 0; i < 4; ++i) {
    stage.advance(40);  // the marker shows its other frame
    expect_same_picture("the marker at frame " + std::to_string(marker->current_frame()));
  }
  EXPECT_EQ(kept.last_frame().still_builds, builds) << "the still frame was composed again";
  // Drawn on their own: the marker and the fern in front of it.
  EXPECT_EQ(kept.last_frame().drawn, 2u);
  EXPECT_EQ(kept.last_frame().from_still_frame, 6u);
}

// Each change must show at once, while what changed is drawn on its own, and still after
// it has settled back into the still frame.
TEST_F(StillFrameTest, EveryChangeShowsAtOnceAndAfterItSettles) {
  const struct {
    const char* what;
    std::function<void(StillFrameTest&)> change;
  } changes[] = {
      {"an object moved", [](StillFrameTest& t) { t.lamp->x += 37; }},
      {"an object hidden", [](StillFrameTest& t) { t.key->visible = false; }},
      {"an object tinted", [](StillFrameTest& t) { t.lamp->tint = rt::ColorTransform::solid(0); }},
      {"an object found, fading out",
       [](StillFrameTest& t) {
         t.stage.clock().tween(t.lamp, rt::TweenProperty::Alpha, 1, 0, 2000, rt::Ease::Linear);
         t.stage.advance(500);
       }},
      {"an object raised over the one in front of it",
       [](StillFrameTest& t) { t.room->raise(t.vase); }},
      {"an element added",
       [](StillFrameTest& t) {
         t.room->add_child(sprite("cup", "button.svg", {150, 420, 90, 40}));
       }},
      {"an element removed", [](StillFrameTest& t) { t.room->remove_child(t.lamp); }},
      {"zoomed in",
       [](StillFrameTest& t) {
         t.room->scale_x = t.room->scale_y = 2;
         t.room->x = -300, t.room->y = -200;
       }},
      {"panned", [](StillFrameTest& t) { t.room->x -= 120; }},
      {"the window resized", [](StillFrameTest& t) { t.resize(1280, 720); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    settle();
    ASSERT_GT(kept.last_frame().from_still_frame, 0u) << "no still frame to go stale";
    const auto before = picture(plain);
    c.change(*this);
    EXPECT_NE(picture(plain), before) << "the change shows nothing";
    expect_same_picture("at once");
    settle();
    EXPECT_GT(kept.last_frame().from_still_frame, 0u);
    expect_same_picture("settled");
  }
}

// What the game changes frame after frame without a tween (an object dragged, the score) is
// drawn on its own after its first change, not composed into the still frame each time.
TEST_F(StillFrameTest, WhatChangesEveryFrameLeavesTheStillFrameAlone) {
  settle();
  const uint64_t builds = kept.last_frame().still_builds;
  for (int i = 0; i < 10; ++i) {
    lamp->x += 3;
    expect_same_picture("the lamp dragged " + std::to_string(i + 1) + " steps");
  }
  EXPECT_LE(kept.last_frame().still_builds, builds + 1);
}

// The marker stops: it joins the still frame, and everything in it still shows as before.
TEST_F(StillFrameTest, AnAnimationThatStopsJoinsTheStillFrame) {
  settle();
  marker->stop();
  settle();
  EXPECT_EQ(kept.last_frame().drawn, 0u);
  expect_same_picture("the marker stopped");
}

TEST_F(StillFrameTest, TooLittleStandingStillDrawsEveryItem) {
  stage.root()->remove_child(room);
  settle();
  EXPECT_EQ(kept.last_frame().from_still_frame, 0u) << "a single picture copied twice";
  expect_same_picture("the bar alone");
  EXPECT_EQ(kept.textures(), plain.textures()) << "a still frame kept for nothing";
}

}  // namespace
}  // namespace platform
