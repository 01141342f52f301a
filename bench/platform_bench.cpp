// The cost of a drawn frame in the real window (offscreen driver, 1920 x 1080): a
// level-like screen (a full-screen room picture rasterized at 2048 x 1234, 60 object
// sprites, 20 text fields) against a frame that copies only the picture, in one run. Nothing
// on that screen moves, so it is copied whole from the compositor's still frame; the same
// screen drawn item by item, as while every item changes (the zoomed room dragged), is
// measured beside it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/app.h"
#include "runtime/fakes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1920, kHeight = 1080;

std::vector<std::string> object_looks() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fs::path(BRAMBLE_ASSETS_DIR) / "art/objects"))
    if (e.path().extension() == ".svg") out.push_back("objects/" + e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

rt::ElementPtr sprite(const std::string& name, const std::string& look, rt::Rect box) {
  auto e = rt::Element::make(name);
  e->box = box;
  e->set_frames({rt::FrameLook{rt::Look::parse(look), {}, {}}});
  return e;
}

// The room picture, scaled so that it is drawn 2048 x 1234 pixels at 1920 x 1080.
rt::ElementPtr room() {
  auto game = sprite("game", "rooms/level_01.svg", {-512, -308.6, 1024, 617.2});
  game->x = 512, game->y = 300;
  game->scale_x = 2048.0 / (1024 * kWidth / rt::kGameWidth);
  game->scale_y = 1234.0 / (617.2 * kHeight / rt::kGameHeight);
  return game;
}

void add_level_furniture(const rt::ElementPtr& game, rt::Element& root) {
  const auto looks = object_looks();
  for (int i = 0; i < 60; ++i) {
    const double size = 24 + (i * 7) % 40;
    auto o = sprite("object" + std::to_string(i), looks[size_t(i) % looks.size()],
                    {-size / 2, -size / 2, size, size});
    o->x = -460 + (i % 10) * 92;
    o->y = -260 + (i / 10) * 90;
    o->rotation = (i % 5) * 9.0 - 18;
    game->add_child(o);
  }
  for (int i = 0; i < 20; ++i) {
    auto t = rt::Element::make("text" + std::to_string(i), rt::Element::Kind::Text);
    t->box = {0, 0, 180, 24};
    t->x = 20 + (i % 5) * 200;
    t->y = 520 + (i / 5) * 18;
    t->text = i < 4 ? "Brass key" : std::to_string(20000 - i * 37);
    t->style.font = "Libertine";
    t->style.size = 16;
    t->style.color = 0xF3E2B3;
    root.add_child(t);
  }
}

struct Bench {
  rt::fakes::FakeLog log;
  art::Artist artist{{fs::path(BRAMBLE_ASSETS_DIR) / "art", BRAMBLE_EMOJI_DIR}, {.log = &log}};
  rt::Stage stage;
  platform::Window window{{.width = kWidth, .height = kHeight, .vsync = false}};
  platform::App app{window, stage, artist, log};
  Bench(bool full, bool keep_still) {
    auto game = room();
    stage.root()->add_child(game);
    if (full) add_level_furniture(game, *stage.root());
    app.compositor().keep_still_frame(keep_still);
    app.draw();  // the first frame rasterizes and uploads everything
  }
};

enum class Screen { PictureOnly, Level, LevelItemByItem };

// One window for the whole run; each screen is set up once, outside the timing.
void frame(benchmark::State& state, Screen screen) {
  static Bench* current = nullptr;
  static Screen current_screen{};
  if (!current || current_screen != screen) {
    delete current;
    current = new Bench(screen != Screen::PictureOnly, screen != Screen::LevelItemByItem);
    current_screen = screen;
  }
  for (auto _ : state) current->app.draw();
  state.counters["items"] = double(screen != Screen::PictureOnly ? 81 : 1);
}

void BM_LevelFrame(benchmark::State& state) {
  frame(state, Screen::Level);
}
void BM_LevelFrameItemByItem(benchmark::State& state) {
  frame(state, Screen::LevelItemByItem);
}
void BM_PictureOnlyFrame(benchmark::State& state) {
  frame(state, Screen::PictureOnly);
}
BENCHMARK(BM_PictureOnlyFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LevelFrameItemByItem)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
