// Every room can be played through: each of its twelve objects can be tapped somewhere
// in view, on the object itself, with the HUD and the medals in place, by the drawn pixels
// of every look as the game tests taps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "art/artist.h"
#include "game_fixture.h"
#include "scenes/utility.h"

namespace scenes {
namespace {

using testing::GameTest;

constexpr double kBarTop = 516;  // the HUD bar covers the picture below this

class Rooms : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { stage.set_hit_masks(&artist.hit_masks()); }
  void TearDown() override { stage.set_hit_masks(nullptr); }

  art::Artist artist{{testing::kAssets + "/art", BRAMBLE_EMOJI_DIR}};

  // A point in view where a tap lands on `el` itself.
  bool reachable(const rt::ElementPtr& el) {
    const rt::Affine m = el->global_transform();
    const rt::Rect b = el->box;
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 16; ++i) {
        const rt::Point p = m.apply({b.x + b.w * (i + 0.5) / 16, b.y + b.h * (j + 0.5) / 16});
        if (p.x >= 0 && p.x < rt::kGameWidth && p.y >= 0 && p.y < kBarTop &&
            stage.hit_test(p) == el)
          return true;
      }
    return false;
  }
};

TEST_P(Rooms, EveryObjectCanBeTapped) {
  const int level = GetParam();
  main.ROOT.level_num = 20;
  start(level);
  for (const auto& name : testing::shipped_catalogue().level(level).objects) {
    const auto el = object(Utility::removeSpaces(name));
    ASSERT_TRUE(el) << name;
    EXPECT_TRUE(reachable(el)) << "level " << level << ": " << name << " cannot be tapped";
    EXPECT_GE(el->alpha, 1) << name;
    EXPECT_GE(std::min(el->width(), el->height()), 20) << name << " is too small to find";
  }
}

// Each icon of the strip shows, at frame n, the picture of the level's n-th object in
// stored order; frame 26 is the empty icon.
TEST_P(Rooms, TheStripsIconsShowTheObjectsInStoredOrder) {
  const int level = GetParam();
  main.ROOT.level_num = 20;
  start(level);
  const auto& objects = testing::shipped_catalogue().level(level).objects;
  for (int k = 1; k <= 4; ++k) {
    const auto icon = main.el("i" + std::to_string(k));
    ASSERT_TRUE(icon) << "level " << level << ": i" << k;
    ASSERT_EQ(icon->frame_count(), 26) << "level " << level << ": i" << k;
    for (int n = 1; n <= 12; ++n) {
      const auto el = object(Utility::removeSpaces(objects[size_t(n - 1)]));
      ASSERT_TRUE(el);
      EXPECT_EQ(icon->frame_look(n).up, el->frame_look().up)
          << "level " << level << ": i" << k << " frame " << n << " is not "
          << objects[size_t(n - 1)];
    }
    EXPECT_TRUE(icon->frame_look(26).up.empty()) << "level " << level << ": i" << k;
  }
}

// The room's light as a level's plan gives it: the grade of its objects, and where the
// light stands in room units, if the plan has one.
struct PlannedLight {
  rt::Grade grade;
  std::optional<std::pair<double, double>> place;
};

std::optional<PlannedLight> planned_light(int level) {
  char file[32];
  std::snprintf(file, sizeof file, "level_%02d.json", level);
  std::ifstream in(testing::kAssets + "/../tools/levels/rooms/" + file);
  if (!in) return std::nullopt;
  const auto plan = nlohmann::json::parse(in);
  if (!plan.contains("grade")) return std::nullopt;
  const auto& g = plan["grade"];
  PlannedLight out{{uint32_t(std::stoul(g["color"].get<std::string>().substr(1), nullptr, 16)),
                    g.value("strength", 0.0), g.value("saturation", 1.0)},
                   std::nullopt};
  if (g.contains("light") && g.value("shade", 0.0) > 0) {
    out.grade.shade = g["shade"];
    out.place = {g["light"][0].get<double>(), g["light"][1].get<double>()};
  }
  return out;
}

// An element's grade is the room's, shaded from where the room's light stands, and its
// shadow falls away from that light.
void expect_lit_from_the_room_light(const rt::Element& el, const std::optional<PlannedLight>& light,
                                    const std::string& where) {
  ASSERT_EQ(bool(el.grade), bool(light)) << where;
  if (!light) return;
  rt::Grade base = *el.grade;
  base.light_x = base.light_y = 0;
  EXPECT_EQ(base, light->grade) << where;
  if (!light->place) return;
  const double dx = light->place->first - (el.x + 512), dy = light->place->second - (el.y + 308.6);
  const double toward = (el.grade->light_x * dx + el.grade->light_y * dy) / std::hypot(dx, dy);
  EXPECT_GT(toward, 0.99) << where << ": not shaded from the room's light";
  if (el.shadow && std::abs(el.grade->light_x) > 0.2) {
    EXPECT_LT(el.shadow->dx * el.grade->light_x, 0)
        << where << ": its shadow falls toward the light";
  }
}

// The elements a level's plan hangs on a nail or a peg: they cast no shadow on a floor.
std::set<std::string> planned_hanging(int level) {
  char file[32];
  std::snprintf(file, sizeof file, "level_%02d.json", level);
  std::ifstream in(testing::kAssets + "/../tools/levels/rooms/" + file);
  std::set<std::string> names;
  if (!in) return names;
  const auto plan = nlohmann::json::parse(in);
  for (const auto& item : plan["items"]) {
    if (item.value("shadow", true)) continue;
    const std::string kind = item["kind"];
    names.insert(item.value("find", true) ? Utility::removeSpaces(kind)
                                          : "decoy_" + item.value("name", kind));
  }
  return names;
}

// Every object and decoy casts its shadow where it rests, unless it hangs, and takes the
// room's light from where it stands; the strip's icons show the same pictures ungraded, so they
// stay clear.
TEST_P(Rooms, ObjectsAndDecoysAreSetIntoTheRoomAndTheIconsStayClear) {
  const int level = GetParam();
  main.ROOT.level_num = 20;
  start(level);
  const auto light = planned_light(level);
  const auto hanging = planned_hanging(level);
  std::set<std::string> names;
  for (const auto& name : testing::shipped_catalogue().level(level).objects)
    names.insert(Utility::removeSpaces(name));
  int placed = 0;
  for (const auto& el : main.el("game")->children()) {
    if (!names.count(el->name()) && el->name().rfind("decoy_", 0) != 0) continue;
    ++placed;
    EXPECT_EQ(bool(el->shadow), !hanging.count(el->name()))
        << "level " << level << ": " << el->name()
        << (el->shadow ? " hangs, yet casts a shadow" : " casts no shadow");
    expect_lit_from_the_room_light(*el, light,
                                   "level " + std::to_string(level) + ": " + el->name());
  }
  EXPECT_GE(placed, 12);
  for (int k = 1; k <= 4; ++k) {
    const auto icon = main.el("i" + std::to_string(k));
    EXPECT_FALSE(icon->grade || icon->shadow) << "level " << level << ": i" << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Rooms, ::testing::Range(1, 21));

}  // namespace
}  // namespace scenes
