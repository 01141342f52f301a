// A soak run: the real game (shipped layouts, shell, hunt, mini game, host calls) fed a
// long run of random events on every screen, with the game's invariants checked after
// each event. A failure names the event number and the last events, so it can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "bridge/game_calls.h"
#include "minigame/spot_the_difference.h"
#include "runtime/fakes.h"
#include "runtime/layout.h"
#include "runtime/stage.h"
#include "scenes/scenes.h"
#include "shell/main.h"

namespace {

const std::string kAssets = BRAMBLE_ASSETS_DIR;

const rt::Layouts& shipped_layouts() {
  static const rt::Layouts layouts =
      rt::Layouts::load_dirs({kAssets + "/screens", kAssets + "/levels"});
  return layouts;
}

bool on_level_screen(int screen) {
  return screen >= shell::level_screen(1) && screen <= shell::level_screen(shell::kLevels);
}

// What is shown and takes taps (a search for the point that reaches an element is costly,
// and a hidden one has none).
void collect(const rt::ElementPtr& el, std::vector<rt::ElementPtr>& out) {
  if (!el->visible || !el->tappable) return;
  out.push_back(el);
  for (const auto& child : el->children()) collect(child, out);
}

class Soak {
 public:
  explicit Soak(uint32_t seed) : random_(seed) {
    stage_.random().seed(seed);
    scenes_ = scenes::install(main_, scenes::LevelCatalogue::from_layouts(shipped_layouts()));
    bridge::install(main_);
    minigame_ = minigame::install(main_);
    main_.boot();
  }

  // One random event; what it was, for the report of a broken invariant.
  std::string step() {
    const int kind = pick(0, 99);
    // Random taps on the mini game are misses; enough aimed ones let it be won too.
    if (kind < 55 && stage_.current_screen() == minigame::kPlayScreen && pick(0, 3) > 0)
      return tap_difference();
    if (kind < 30) return tap_anywhere();
    if (kind < 55) return tap_element();
    if (kind < 70) return tap_listed_object();
    if (kind < 76) return drag();
    if (kind < 79) {
      stage_.deactivate();
      return "focus lost";
    }
    if (kind < 82) {
      stage_.activate();
      return "focus regained";
    }
    return wait();
  }

  // "" when every invariant holds, else which one broke.
  std::string broken() {
    std::ostringstream why;
    if (main_.score < 0 || main_.score > shell::kStartScore) why << "score " << main_.score << "; ";
    if (main_.livesCounter && (*main_.livesCounter < 0 || *main_.livesCounter > 5))
      why << "livesCounter " << *main_.livesCounter << "; ";
    for (int level = 1; level <= shell::kLevels; ++level) {
      const int64_t best = main_.best(level);
      if (best < bests_[level]) why << "best of level " << level << " lowered to " << best << "; ";
      if (best > bests_[level]) ++bests_raised;
      bests_[level] = std::max(bests_[level], best);
    }
    if (pause_overlays() > 1) why << pause_overlays() << " pause overlays; ";
    if (on_level_screen(stage_.current_screen()) && scenes_->current())
      hunt(*scenes_->current(), why);
    return why.str();
  }

  std::set<int> screens_seen;
  int bests_raised = 0;

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  std::string tap_anywhere() {
    const rt::Point p{double(pick(0, 1023)), double(pick(0, 599))};
    stage_.pointer_down(p);
    stage_.pointer_up(p);
    return "tap at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
  }

  std::string tap_element() {
    std::vector<rt::ElementPtr> all;
    collect(stage_.root(), all);
    const auto& el = all[size_t(pick(0, int(all.size()) - 1))];
    const auto p = stage_.tap_point(el);
    if (!p) return "tap on " + el->name() + " (out of reach)";
    stage_.pointer_down(*p);
    stage_.pointer_up(*p);
    return "tap on " + el->name();
  }

  // Taps the object of a clue slot, so that levels are won and every screen is reached.
  std::string tap_listed_object() {
    if (stage_.current_screen() == minigame::kPlayScreen) return tap_difference();
    if (!on_level_screen(stage_.current_screen()) || !scenes_->current()) return tap_anywhere();
    const std::string name = scenes_->current()->slot_name(pick(1, 4));
    const auto picture = main_.el("game");
    const auto object = picture && !name.empty() ? picture->find(name) : nullptr;
    const auto p = object ? stage_.tap_point(object) : std::nullopt;
    if (!p) return "tap on listed " + name + " (out of reach)";
    stage_.pointer_down(*p);
    stage_.pointer_up(*p);
    return "tap on listed " + name;
  }

  // The mini game's counterpart: one half of a difference, found or not.
  std::string tap_difference() {
    const auto& pair = minigame::kPairs[size_t(pick(0, int(minigame::kPairs.size()) - 1))];
    const auto el = main_.el(pick(0, 1) ? pair.first : pair.second);
    const auto p = el ? stage_.tap_point(el) : std::nullopt;
    if (!p) return std::string("tap on difference ") + pair.first + " (out of reach)";
    stage_.pointer_down(*p);
    stage_.pointer_up(*p);
    return std::string("tap on difference ") + pair.first;
  }

  std::string drag() {
    const rt::Point from{double(pick(0, 1023)), double(pick(0, 599))};
    const rt::Point by{double(pick(-300, 300)), double(pick(-200, 200))};
    stage_.pointer_down(from);
    for (int i = 1; i <= 4; ++i)
      stage_.pointer_move({from.x + by.x * i / 4, from.y + by.y * i / 4});
    if (pick(0, 9) == 0)
      stage_.pointer_left_window();
    else
      stage_.pointer_up({from.x + by.x, from.y + by.y});
    return "drag from " + std::to_string(int(from.x)) + "," + std::to_string(int(from.y));
  }

  // From 1 ms to 30 s, most of them short, as a player's pauses are.
  std::string wait() {
    const int ms =
        int(std::exp(std::uniform_real_distribution<double>(0, std::log(30000.0))(random_)));
    stage_.advance(ms);
    screens_seen.insert(stage_.current_screen());
    return "wait " + std::to_string(ms) + " ms";
  }

  int pause_overlays() const {
    int n = 0;
    for (const auto& child : stage_.root()->children())
      n += child == main_.pa_s || child->name() == main_.pa_s->name();
    return n;
  }

  static void hunt(const scenes::HiddenObjectScene& scene, std::ostringstream& why) {
    if (scene.objects_found < 0 || scene.objects_found > 8)
      why << "objects_found " << scene.objects_found << "; ";
    std::set<std::string> listed;
    for (int k = 1; k <= scenes::HiddenObjectScene::kSlots; ++k) {
      const std::string& name = scene.slot_name(k);
      if (name.empty()) continue;
      if (!listed.insert(name).second) why << name << " in two slots; ";
      const bool found = std::find(scene.shuffled_objects.begin(), scene.shuffled_objects.end(),
                                   name) == scene.shuffled_objects.end();
      if (found) why << "found " << name << " still in slot " << k << "; ";
    }
  }

  std::mt19937 random_;
  rt::fakes::FakePlatform platform_;
  rt::Stage stage_;
  shell::Main main_{stage_, shipped_layouts(), platform_.services()};
  std::shared_ptr<scenes::Scenes> scenes_;
  std::shared_ptr<minigame::SpotTheDifference> minigame_;
  std::map<int, int64_t> bests_;
};

TEST(Soak, TwoHundredThousandRandomEventsKeepEveryInvariant) {
  constexpr int kEvents = 200000;
  Soak soak(20261223);
  std::deque<std::string> last;
  for (int i = 1; i <= kEvents; ++i) {
    last.push_back(soak.step());
    if (last.size() > 12) last.pop_front();
    const std::string why = soak.broken();
    if (!why.empty()) {
      std::string events;
      for (const auto& e : last) events += "\n  " + e;
      FAIL() << "after event " << i << ": " << why << "\nthe last events:" << events;
    }
  }
  for (int s = 1; s <= shell::kScreens; ++s)
    if (!soak.screens_seen.count(s)) std::cout << "not seen: screen " << s << "\n";
  std::cout << "screens seen: " << soak.screens_seen.size()
            << ", bests raised: " << soak.bests_raised << "\n";
  // The run must have gone everywhere, or it proves little.
  EXPECT_GE(soak.screens_seen.size(), size_t(shell::kScreens - 1));  // all but the boot screen
  EXPECT_GE(soak.bests_raised, 3);
}

}  // namespace
