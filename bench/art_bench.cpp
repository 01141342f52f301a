// The art layer's costs: a tap's hit test on a level-like screen, the look-up of cached
// bitmaps in a steady frame, and the first rasterization of a full-screen room picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "art/artist.h"
#include "runtime/stage.h"

namespace {

// Serves both as emoji names and as the words of the text fields. Users index it with i % 12, so
// it must keep at least twelve entries.
const char* const kObjects[] = {"old-key",        "magnifying-glass-tilted-left",
                                "candle",         "teapot",
                                "stopwatch",      "scroll",
                                "feather",        "crown",
                                "spider",         "ring",
                                "hourglass-done", "locked"};

// A room picture like ours: gradients, a few hundred shapes, some curves.
std::string room_svg() {
  // A fixed seed gives the same picture on every run, so that timings can be compared.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1024 617'><defs>"
       "<linearGradient id='wall' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
       "stop-color='#4a3424'/>"
       "<stop offset='1' stop-color='#1d140d'/></linearGradient>"
       "<radialGradient id='lamp'><stop offset='0' stop-color='#ffe9a8' stop-opacity='0.8'/>"
       "<stop offset='1' stop-color='#ffe9a8' stop-opacity='0'/></radialGradient></defs>"
       "<rect width='1024' height='617' fill='url(#wall)'/>";
  for (int i = 0; i < 300; ++i) {
    const double x = u(rng) * 1024, y = u(rng) * 617, w = 10 + u(rng) * 120, h = 10 + u(rng) * 80;
    // The fill lies between 0x202020 and 0x7f7f7e, so it always prints as the six hex digits a
    // colour needs without padding.
    s << "<path d='M" << x << "," << y << " q" << w / 2 << "," << -h << " " << w << ",0 l0," << h
      << " q" << -w / 2 << "," << h / 3 << " " << -w << ",0z' fill='#" << std::hex
      << (0x202020 + int(u(rng) * 0x5f5f5f)) << std::dec
      << "' stroke='#000' stroke-opacity='0.4'/>";
  }
  // Painted last, so that its translucent gradient has to be blended over the shapes beneath it.
  s << "<circle cx='300' cy='150' r='220' fill='url(#lamp)'/></svg>";
  return s.str();
}

// The room, twelve objects and 48 decoys, 20 text fields: a level's play screen.
struct LevelScreen {
  LevelScreen() {
    dir = std::filesystem::temp_directory_path() / "art_bench";
    std::filesystem::create_directories(dir / "rooms");
    // The temporary stream is closed at the end of this statement, so the picture is complete on
    // disk before the artist reads it.
    std::ofstream(dir / "rooms" / "library.svg") << room_svg();
    artist = std::make_unique<art::Artist>(art::Paths{dir, BRAMBLE_EMOJI_DIR});
    // The stage is given the address of masks that belong to the artist, so hit tests need this
    // artist alive.
    stage.set_hit_masks(&artist->hit_masks());

    auto game = rt::Element::make("game");
    // Centred on the element's origin. Placed at y = 300, the room spans -8.5 to 608.5 and so
    // covers the 600 units of the screen's height with a little to spare.
    game->box = {-512, -308.5, 1024, 617};
    game->x = 512, game->y = 300;
    game->set_frames({{rt::Look::parse("rooms/library.svg"), {}, {}}});
    stage.root()->add_child(game);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 60; ++i) {
      auto obj = rt::Element::make("obj" + std::to_string(i));
      obj->box = {-24, -24, 48, 48};
      // Relative to the room's centre: up to 450 across and 250 down, so that the centres stay
      // well inside its half size of 512 by 308.5.
      obj->x = u(rng) * 900 - 450, obj->y = u(rng) * 500 - 250;
      obj->rotation = u(rng) * 60 - 30;
      // Scales run from 0.7 to 1.5, so the five elements that share one emoji picture differ in
      // size.
      obj->scale_x = obj->scale_y = 0.7 + u(rng) * 0.8;
      obj->set_frames({{rt::Look::parse(std::string("emoji:") + kObjects[i % 12]), {}, {}}});
      obj->grade = rt::Grade{0xffc98a, 0.12, 0.85};  // set into the room as a level's are
      obj->shadow = rt::ContactShadow{};
      game->add_child(obj);
    }
    for (int i = 0; i < 20; ++i) {
      auto txt = rt::Element::make("spot" + std::to_string(i) + "_txt", rt::Element::Kind::Text);
      txt->box = {0, 0, 160, 24};
      // Four columns and five rows. The rows are 8 units apart but the boxes 24 high, so
      // neighbouring rows overlap.
      txt->x = 10 + (i % 4) * 250, txt->y = 560 + (i / 4) * 8;
      txt->text = kObjects[i % 12];
      txt->style = {.font = "Arial Narrow", .size = 18, .color = 0xFFFFFF};
      // Added to the root and not to the room, so the fields sit in screen units and come after
      // the room and its objects.
      stage.root()->add_child(txt);
    }
    // Does the rendering up front, so that benchmarks using this artist time only what follows.
    // The scale must match the one they render with.
    artist->prepare(*stage.root(), to_pixels);
  }
  ~LevelScreen() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  rt::Stage stage;
  std::unique_ptr<art::Artist> artist;
  // Initialized before the constructor's body runs, although declared last, so prepare() can
  // already use it. The factors differ, 1.875 across and 1.8 down, which makes the stretch uneven.
  const rt::Affine to_pixels = rt::Affine::scale(1920 / 1024.0, 1080 / 600.0);
};

void BM_HitTest(benchmark::State& state) {
  LevelScreen screen;
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> x(0, 1024), y(0, 600);
  // The points are drawn before the loop to keep the random generator out of the timing. They
  // cover the whole screen, so the taps fall on different elements.
  std::vector<rt::Point> taps(1024);
  for (auto& p : taps) p = {x(rng), y(rng)};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(screen.stage.hit_test(taps[i++ % taps.size()]));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// Every bitmap of a steady frame of the level screen at 1920 x 1080: look-ups only.
void BM_SteadyFrameBitmaps(benchmark::State& state) {
  LevelScreen screen;
  std::vector<rt::DrawItem> items;
  screen.stage.collect_draw_list(items);
  // The cache size is the check on this benchmark: if it changed during the loop, bitmaps were
  // made and the time is not one of look-ups alone, so the run is reported as an error.
  const size_t before = screen.artist->cached_bytes();
  for (auto _ : state)
    for (const auto& item : items)
      benchmark::DoNotOptimize(screen.artist->render(
          *item.element, art::PixelScale::of(screen.to_pixels * item.transform), item.tint));
  if (screen.artist->cached_bytes() != before) state.SkipWithError("a steady frame rendered");
  // One iteration covers the whole draw list; this counter lets the time be divided per item.
  state.counters["items"] = double(items.size());
}
BENCHMARK(BM_SteadyFrameBitmaps)->Unit(benchmark::kMicrosecond);

// The look-up for a single element, object 5 with the scroll picture, at the scale the screen was
// prepared for. Finding it and working out its scale stay outside the timing.
void BM_RenderCachedElement(benchmark::State& state) {
  LevelScreen screen;
  const auto obj = screen.stage.find("obj5");
  const auto scale = art::PixelScale::of(screen.to_pixels * obj->global_transform());
  for (auto _ : state) benchmark::DoNotOptimize(screen.artist->render(*obj, scale));
}
BENCHMARK(BM_RenderCachedElement)->Unit(benchmark::kMicrosecond);

// The room picture at 2x (2048 x 1234 pixels), parsed and drawn by a new artist.
void BM_FirstRenderRoomAt2x(benchmark::State& state) {
  // Only the files on disk and the element tree are used from this screen; its own artist already
  // holds rendered bitmaps and would hide the cost.
  LevelScreen screen;
  const auto game = screen.stage.find("game");
  for (auto _ : state) {
    // Made anew in each iteration so that nothing is cached. Its construction and destruction
    // therefore count in the time.
    art::Artist fresh({screen.dir, BRAMBLE_EMOJI_DIR});
    benchmark::DoNotOptimize(fresh.render(*game, {2, 2}));
  }
}
BENCHMARK(BM_FirstRenderRoomAt2x)->Unit(benchmark::kMillisecond);

// Entering the level screen: every bitmap and hit mask it needs.
void BM_PrepareLevelScreen(benchmark::State& state) {
  LevelScreen screen;
  for (auto _ : state) {
    // As above, a new artist per iteration makes prepare() start from nothing, while building the
    // screen itself is not timed.
    art::Artist fresh({screen.dir, BRAMBLE_EMOJI_DIR});
    fresh.prepare(*screen.stage.root(), screen.to_pixels);
  }
}
BENCHMARK(BM_PrepareLevelScreen)->Unit(benchmark::kMillisecond);

// A recharging dial like the hint button's: soft glow filters, a sweep that follows p.
const char* const kDial =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 72 72'><defs>"
    "<filter id='soft'><feGaussianBlur stdDeviation='1.5'/></filter></defs>"
    "<circle cx='36' cy='36' r='34' fill='#3d2a0c'/>"
    "<circle cx='36' cy='36' r='27' stroke='#00cc99' stroke-width='7' filter='url(#soft)' "
    "stroke-dasharray='169.65 169.65' stroke-dashoffset='{{p:169.65:0}}' fill='none'/>"
    "<circle cx='36' cy='36' r='27' stroke='#8affdf' stroke-width='2' fill='none' "
    "stroke-dasharray='169.65 169.65' stroke-dashoffset='{{p:169.65:0}}'/>"
    "<circle cx='36' cy='36' r='20' fill='{{ready:#12302b:#2fe0b0}}'/></svg>";

// The main thread's cost of showing the next frame of a playing 498-frame dial at
// 1920 x 1080, when frames come at the timeline's 30 per second.
void BM_PlayingDialFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "art_bench_dial";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "dial.svg") << kDial;
  art::Artist artist({dir, BRAMBLE_EMOJI_DIR});
  auto dial = rt::Element::make("hint_btn");
  dial->box = {-36, -36, 72, 72};
  std::vector<rt::FrameLook> frames;
  // The parameter runs from 0 at frame 0 to exactly 1 at frame 497, and no two frames share a
  // value, so each one is a different picture.
  for (int i = 0; i < 498; ++i)
    frames.push_back({{rt::Look::Kind::Svg, "dial.svg", i / 497.0}, {}, {}});
  dial->set_frames(frames);
  dial->play();
  const art::PixelScale scale{1920 / 1024.0, 1080 / 600.0};
  // Takes the first read and render of the dial out of the timed loop.
  artist.render(*dial, scale);
  for (auto _ : state) {
    // The wait and the step to the next frame are not timed; only the render call below is. The 33
    // ms match a frame at 30 per second and leave other threads time to work between frames.
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(33));
    dial->next_frame_tick();
    state.ResumeTiming();
    benchmark::DoNotOptimize(artist.render(*dial, scale));
  }
  // Only after the loop, since the artist may still read the dial's file while it runs.
  std::filesystem::remove_all(dir);
}
// The count is fixed because the library otherwise picks it from the timed part, which leaves out
// the sleep. 90 rounds sleep about 3 seconds in all, and 90 steps stay within the 498 frames.
BENCHMARK(BM_PlayingDialFrame)->Unit(benchmark::kMicrosecond)->Iterations(90);

}  // namespace

BENCHMARK_MAIN();
