// Screen 4, the level map: best scores, the total, and the chain that opens the rooms.
#include <array>

#include "shell/elements.h"
#include "shell/main.h"

namespace shell {

namespace {

// Each row opens a level once the stored best of another is at least 1.
struct ChainLink {
  int best_of;
  int opens;
  const char* lock;
};

// In the order of the level whose best is read, 1 to 19.
constexpr std::array<ChainLink, 19> kChain = {{
    {1, 15, "lock14a"}, {2, 13, "lock12"},   {3, 2, "lock1"},     {4, 5, "lock4"},
    {5, 6, "lock5"},    {6, 7, "lock6"},     {7, 8, "lock7"},     {8, 9, "lock8"},
    {9, 3, "lock2"},    {10, 18, "lock18a"}, {11, 12, "lock11"},  {12, 10, "lock9"},
    {13, 14, "lock13"}, {14, 11, "lock10"},  {15, 16, "lock16a"}, {16, 17, "lock17a"},
    {17, 4, "lock3"},   {18, 19, "lock19a"}, {19, 20, "lock20a"},
}};

// Buttons 1 to 15 carry the level counter's thresholds 1 to 15; the others none.
constexpr int kButtonsWithThreshold = 15;

std::string lvl_name(int n) {
  return "lvl" + std::to_string(n);
}

}  // namespace

void Main::map_setup() {
  services.adverts.show_interstitial();
  stage.stop_here();
  stop_music();
  timerr->stop();
  ROOT.game_play = false;
  on_tap(el("home_btn3"), "home_fun", [this] { home_fun(); });
  for (int n = 1; n <= kLevels; ++n)
    on_tap(el(lvl_name(n)), lvl_handler(n), [this, n] { lvl_fun(n); });
  start_highscore();
  playerscore1 = total_of_bests();
  open_levels();
  mark_next_room();
  set_shown(el("minib"), false);
  if (best(5) >= 1) {
    set_shown(el("minibX"), false);
    set_shown(el("minib"), true);
  }
  on_tap(el("minib"), "play_mini", [this] { play_mini(); });
}

void Main::open_levels() {
  for (int n = 1; n <= kLevels; ++n) {
    const auto button = el(lvl_name(n));
    if (!button) continue;
    if (n <= kButtonsWithThreshold) show_look(button, ROOT.level_num >= n ? 2 : 1);
    if (n > 1) button->tappable = false;
    button->button_mode = true;
  }
  for (const auto& link : kChain) {
    if (best(link.best_of) < 1) continue;
    if (const auto button = el(lvl_name(link.opens))) button->tappable = true;
    set_shown(el(link.lock), false);
  }
}

// The halo sits on the first room in the order of play that is open and has no best yet;
// once every room has one there is none.
void Main::mark_next_room() {
  const auto halo = el("next_room");
  if (!halo) return;
  set_shown(halo, false);
  for (int n : kOrderOfPlay) {
    const auto button = el(lvl_name(n));
    if (!button || !button->tappable || best(n) >= 1) continue;
    halo->x = button->x;
    halo->y = button->y;
    set_shown(halo, true);
    return;
  }
}

void Main::start_highscore() {
  for (int n = 1; n <= kLevels; ++n)
    if (const auto t = el("hi" + std::to_string(n))) t->text = std::to_string(best(n));
}

void Main::lvl_fun(int level) {
  if (ROOT.level_num >= level) start_game(level);
}

void Main::play_mini() {
  stage.go_to("minig");
}

}  // namespace shell
