/*
 * Lets a script play the hunt through its clue slots instead of through element names. Both
 * commands ask Scenes for the current picture each time they run, so they follow level changes and
 * fail off the level screens. A tapped clue goes from slot name to element inside "game", then to
 * a reachable point, and ends as ordinary pointer input.
 */
#include "scenes/script_commands.h"

namespace scenes {

namespace {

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
  const auto at = script::landing_point(c, el, /*itself_only=*/true);
  if (!at) return script::fail("'" + name + "' is not in view where a tap reaches it");
  // Success means that the tap was sent; whether it counted as a find is not checked here.
  script::tap_at(c, *at);
  return script::ok(name);
}

script::Result clues(const Scenes& scenes) {
  const auto& scene = scenes.current();
  if (!scene) return script::fail("no level picture is shown");
  std::string out;
  for (int k = 1; k <= HiddenObjectScene::kSlots; ++k) {
    const std::string& name = scene->slot_name(k);
    // Slots holding "key", nothing, "cup" and "hat" print as "key - cup hat", one word per slot.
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
