// The frame figure: the busiest level screen of the real game (the room with the largest
// picture, zoomed in, a hint marker playing, two found objects fading out) drawn at
// 1920 x 1080 under the offscreen driver, against a frame that only copies one
// full-screen picture, in the same run. Game time stands still while frames are timed,
// so the marker and the fades stay where they are. Prints "figure: frame_ratio = ...".
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bench/playing.h"
#include "bridge/game_calls.h"
#include "minigame/spot_the_difference.h"
#include "platform/app.h"
#include "runtime/fakes.h"
#include "runtime/layout.h"
#include "scenes/scenes.h"
#include "shell/main.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920, kHeight = 1080;
const fs::path kAssets = BRAMBLE_ASSETS_DIR;

// The room whose picture file is the largest.
int busiest_level() {
  int best = 1;
  std::uintmax_t most = 0;
  for (int n = 1; n <= shell::kLevels; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.svg", n);
    std::error_code ec;
    const auto size = fs::file_size(kAssets / "art/rooms" / name, ec);
    if (!ec && size > most) most = size, best = n;
  }
  return best;
}

// Milliseconds per frame over one batch of frames.
double batch_ms(platform::App& app) {
  constexpr int kFrames = 20;
  const auto start = Clock::now();
  for (int i = 0; i < kFrames; ++i) app.draw();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

using bench::find;
using bench::tap;

struct Drawing {
  rt::fakes::FakeLog log;
  art::Artist artist{{kAssets / "art", BRAMBLE_EMOJI_DIR}, {.log = &log}};
  rt::Stage stage;
  platform::Window window{{.width = kWidth, .height = kHeight, .vsync = false}};
  platform::App app{window, stage, artist, log};
  // Lets art drawn on other threads land, so that the timed frames show the crisp room.
  void settle() {
    for (int i = 0; i < 20; ++i) {
      app.draw();
      if (!app.wait_for_art()) break;
    }
  }
};

// The baseline: one full-screen picture (the same room) and nothing else.
struct PictureOnly : Drawing {
  explicit PictureOnly(int level) {
    auto picture = rt::Element::make("picture");
    picture->box = {0, 0, double(rt::kGameWidth), double(rt::kGameHeight)};
    char look[40];
    std::snprintf(look, sizeof look, "rooms/level_%02d.svg", level);
    picture->set_frames({rt::FrameLook{rt::Look::parse(look), {}, {}}});
    stage.root()->add_child(picture);
    settle();
  }
};

// The real game on the level's screen, zoomed, the hint marker and two fades under way.
struct BusiestLevel : Drawing {
  rt::Layouts layouts = rt::Layouts::load_dirs({kAssets / "screens", kAssets / "levels"});
  rt::fakes::FakePlatform platform;
  shell::Main main{stage, layouts, platform.services()};
  std::shared_ptr<scenes::Scenes> scenes;
  std::shared_ptr<minigame::SpotTheDifference> mini;

  explicit BusiestLevel(int level) {
    scenes = scenes::install(main, scenes::LevelCatalogue::from_layouts(layouts));
    bridge::install(main);
    mini = minigame::install(main);
    main.boot();
    main.ROOT.game_mode = "images";
    main.start_game(level);
    tap(stage, main.el("tap" + std::to_string(level)), "the intro panel");
    stage.advance(17000);  // the hint button charges
    tap(stage, main.el("zoom_btn"), "the zoom button");
    tap(stage, main.el("hint_btn"), "the hint button");
    stage.advance(260);  // the marker under way
    for (int k = 1; k <= 2; ++k) find(stage, *scenes->current(), scenes->current()->slot_name(k));
    // The finds' elastic fades dip below nothing within a tenth of their time: 40 ms in,
    // both objects still show at about four fifths.
    stage.advance(40);
    settle();
  }
};

}  // namespace

// With a file name, the timed frame of the level is also written there as a PNG, drawn
// after the timed batches, as they drew it.
int main(int argc, char** argv) {
  try {
    const int level = busiest_level();
    PictureOnly picture_only(level);
    BusiestLevel busiest_level(level);
    // Batches of the two in turns, so that a busy moment of the machine weighs on both.
    std::vector<double> picture_runs, busiest_runs;
    for (int i = 0; i < 3; ++i) batch_ms(picture_only.app), batch_ms(busiest_level.app);
    for (int round = 0; round < 15; ++round) {
      picture_runs.push_back(batch_ms(picture_only.app));
      busiest_runs.push_back(batch_ms(busiest_level.app));
    }
    if (argc > 1) busiest_level.app.screenshot(argv[1]);
    const double picture = median(picture_runs), busiest = median(busiest_runs);
    std::printf("picture-only frame %.2f ms, level %d zoomed with a hint and two fades %.2f ms\n",
                picture, level, busiest);
    const auto& drawn = busiest_level.app.compositor().last_frame();
    std::printf("level frame: %zu items copied with the still frame, %zu drawn over it\n",
                drawn.from_still_frame, drawn.drawn);
    std::printf("figure: frame_ratio = %.2f x (goal <= 2.0)\n", busiest / picture);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game_frame_bench: %s\n", e.what());
    return 1;
  }
}
