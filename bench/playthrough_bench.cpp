// A headless play-through: the game's runtime without SDL (shipped layouts, shell, hunt,
// mini game), all twenty rooms played from the map to their timed win in the order the
// map opens them, then the mini game's ten differences, game time advanced as fast as
// the machine goes. Prints "figure: playthrough_s = ...", the median of five.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/playing.h"
#include "bridge/game_calls.h"
#include "minigame/spot_the_difference.h"
#include "runtime/fakes.h"
#include "runtime/layout.h"
#include "runtime/stage.h"
#include "scenes/scenes.h"
#include "shell/main.h"

namespace {

const std::string kAssets = BRAMBLE_ASSETS_DIR;

using bench::find;
using bench::tap;

void play_level(shell::Main& main, scenes::Scenes& scenes, int level) {
  main.start_game(level);
  tap(main.stage, main.el("tap" + std::to_string(level)), "the intro panel");
  main.stage.advance(1000);
  for (int found = 0; found < scenes::HiddenObjectScene::kFindsToWin; ++found) {
    auto& scene = *scenes.current();
    int k = 1;
    while (k <= scenes::HiddenObjectScene::kSlots && scene.slot_name(k).empty()) ++k;
    find(main.stage, scene, scene.slot_name(k));
    main.stage.advance(300);
  }
  main.stage.advance(2500);
  if (main.stage.current_screen() != 4)
    throw std::runtime_error("level " + std::to_string(level) + " not won");
}

void play_mini(shell::Main& main) {
  main.play_mini();
  tap(main.stage, main.el("tap21"), "the rules panel");
  for (const auto& pair : minigame::kPairs) {
    tap(main.stage, main.el(pair.first), pair.first);
    main.stage.advance(200);
  }
  main.stage.advance(3000);
  if (main.stage.current_screen() != minigame::kSuccessScreen)
    throw std::runtime_error("the mini game not won");
}

double one_playthrough(const rt::Layouts& layouts, const scenes::LevelCatalogue& catalogue) {
  const auto start = std::chrono::steady_clock::now();
  rt::fakes::FakePlatform platform;
  rt::Stage stage;
  stage.random().seed(1);
  shell::Main main(stage, layouts, platform.services());
  auto scenes = scenes::install(main, catalogue);
  bridge::install(main);
  auto mini = minigame::install(main);
  main.boot();
  main.ROOT.GameMode = "HI";
  for (int level : {1, 15, 16, 17, 4, 5, 6, 7, 8, 9, 3, 2, 13, 14, 11, 12, 10, 18, 19, 20})
    play_level(main, *scenes, level);
  play_mini(main);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  try {
    const auto layouts = rt::Layouts::load_dirs({kAssets + "/screens", kAssets + "/levels"});
    const auto catalogue = scenes::LevelCatalogue::from_layouts(layouts);
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) runs.push_back(one_playthrough(layouts, catalogue));
    std::sort(runs.begin(), runs.end());
    std::printf("figure: playthrough_s = %.3f s (goal < 1)\n", runs[2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playthrough_bench: %s\n", e.what());
    return 1;
  }
}
