#include "scenes/script_commands.h"

#include <optional>
#include <vector>

namespace scenes {

namespace {

constexpr int kGrid = 24;

bool in_game_area(rt::Point p) {
  return p.x >= 0 && p.x < rt::kGameWidth && p.y >= 0 && p.y < rt::kGameHeight;
}

// A point in the game area where a tap lands on `el` itself (not on a marker over it),
// preferring one with a margin all round: the window's whole pixels may move a tap a
// fraction of a unit.
std::optional<rt::Point> visible_point(const rt::Stage& stage, const rt::ElementPtr& el) {
  constexpr double kMargin = 1.5;
  auto lands = [&](rt::Point p) { return in_game_area(p) && stage.hit_test(p) == el; };
  auto inside = [&](rt::Point p) {
    return lands(p) && lands({p.x - kMargin, p.y}) && lands({p.x + kMargin, p.y}) &&
           lands({p.x, p.y - kMargin}) && lands({p.x, p.y + kMargin});
  };
  const rt::Affine m = el->global_transform();
  const rt::Rect b = el->box;
  std::vector<rt::Point> points{m.apply({b.x + b.w / 2, b.y + b.h / 2})};
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i)
      points.push_back(m.apply({b.x + b.w * (i + 0.5) / kGrid, b.y + b.h * (j + 0.5) / kGrid}));
  for (const auto& p : points)
    if (inside(p)) return p;
  for (const auto& p : points)
    if (lands(p)) return p;
  return std::nullopt;
}

script::Result tap_clue(script::Context& c, const Scenes& scenes, const script::Args& a) {
  const auto k = script::parse_int(a[0]);
  if (!k || *k < 1 || *k > HiddenObjectScene::kSlots)
    return script::fail("K is a clue slot, 1 to 4");
  const auto& scene = scenes.current();
  if (!scene) return script::fail("no level picture is shown");
  const std::string name = scene->slot_name(int(*k));  // a copy: the find refills the slot
  if (name.empty()) return script::fail("clue slot " + a[0] + " is empty");
  const auto game = c.stage.find("game");
  const auto el = game ? game->find(name) : nullptr;
  if (!el) return script::fail("the picture has no element '" + name + "'");
  const auto at = visible_point(c.stage, el);
  if (!at) return script::fail("'" + name + "' is not in view where a tap reaches it");
  script::tap_at(c, *at);
  return script::ok(name);
}

script::Result clues(const Scenes& scenes) {
  const auto& scene = scenes.current();
  if (!scene) return script::fail("no level picture is shown");
  std::string out;
  for (int k = 1; k <= HiddenObjectScene::kSlots; ++k) {
    const std::string& name = scene->slot_name(k);
    out += (k > 1 ? " " : "") + (name.empty() ? std::string("-") : name);
  }
  return script::ok(out);
}

}  // namespace

void add_script_commands(script::Commands& commands, std::shared_ptr<Scenes> scenes) {
  commands.add("tap-clue", "K", [scenes](script::Context& c, const script::Args& a) {
    return tap_clue(c, *scenes, a);
  });
  commands.add("clues", "",
               [scenes](script::Context&, const script::Args&) { return clues(*scenes); });
}

}  // namespace scenes
