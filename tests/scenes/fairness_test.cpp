// Every room is fair to the player, measured on the room as drawn at 1x with the HUD in
// place: each object is there under its own name, shows enough of itself to be seen and
// tapped, lies in view and clear of the HUD, and stands out from its ground; no decoy
// wears an object's picture. Each rule runs over all twenty levels.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "room_reports.h"
#include "tests/scratch_dir.h"
#include "tools/room_check/room_measure.h"

namespace scenes {
namespace {

using room_check::Item;
using room_check::LevelReport;

const room_check::Rules kRules;

class Fairness : public ::testing::TestWithParam<int> {
 protected:
  const LevelReport& report() { return report_of(GetParam()); }
};

TEST_P(Fairness, EveryObjectIsAnElementOfItsRoomUnderItsOwnName) {
  for (const auto& problem : report().name_problems) ADD_FAILURE() << problem;
  EXPECT_EQ(objects_of(report()).size(), 12u);
}

TEST_P(Fairness, NoDecoyShowsTheSamePictureAsAnObject) {
  for (const auto& c : report().clashes)
    ADD_FAILURE() << c.first << " shows the picture of " << c.second << " (" << c.look << ")";
}

TEST_P(Fairness, EveryObjectLiesInViewAndClearOfTheHud) {
  for (const auto& it : objects_of(report())) {
    EXPECT_TRUE(it.in_view) << it.name << " reaches out of the unzoomed view";
    EXPECT_TRUE(it.clear_of_hud) << it.name << " lies partly under the HUD";
  }
}

TEST_P(Fairness, EveryObjectShowsEnoughOfItselfAndTakesATap) {
  for (const auto& it : objects_of(report())) {
    EXPECT_GE(it.shown_fraction, kRules.min_shown_fraction)
        << it.name << ": only " << it.visible_units << " of its " << it.own_units
        << " opaque pixels show";
    EXPECT_GE(it.visible_units, kRules.min_visible_units)
        << it.name << ": too small to find (square units showing)";
    EXPECT_TRUE(it.tappable) << it.name << ": no tap on it reaches it";
  }
}

TEST_P(Fairness, EveryObjectStandsOutFromItsGround) {
  for (const auto& it : objects_of(report()))
    EXPECT_GE(it.delta_e, kRules.min_delta_e)
        << it.name << " is the colour of what lies around it (deltaE76)";
}

INSTANTIATE_TEST_SUITE_P(Levels, Fairness, ::testing::Range(1, 21));

// The measuring itself, on level 1 changed in a copy of the assets: each change must be
// seen by the rule it breaks, so a room that breaks a rule cannot pass unseen.
struct Change {
  const char* what;
  std::vector<std::pair<std::string, nlohmann::json>> patches;  // level 1 element, merged
  const char* name;  // the measured element, or "" when only the level's report matters
  std::function<bool(const LevelReport&, const Item&)> seen;
};

class MeasuringLevel1 : public ::testing::TestWithParam<Change> {};

const Item* item_named(const LevelReport& r, const std::string& name) {
  for (const auto& it : r.items)
    if (it.name == name) return &it;
  return nullptr;
}

// A flat square of one colour, for a cover and for an object the colour of its ground.
constexpr const char* kFlatSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
    R"(<rect width="32" height="32" fill="#6b4a2f"/></svg>)";

TEST_P(MeasuringLevel1, SeesTheBrokenRule) {
  const Change& change = GetParam();
  testing_support::ScratchDir dir("fairness");
  const auto assets = dir.path() / "assets";
  std::filesystem::copy(testing::kAssets, assets, std::filesystem::copy_options::recursive);
  std::ofstream(assets / "art" / "flat.svg") << kFlatSvg;
  const auto part = assets / "levels" / "level_01.json";
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(part));
  for (const auto& [name, patch] : change.patches) {
    bool patched = false;
    for (auto& el : doc["elements"][0]["children"])
      if (el["name"] == name) el.merge_patch(patch), patched = true;
    ASSERT_TRUE(patched) << name;
  }
  std::ofstream(part) << doc.dump();

  room_check::RoomMeasure measure(assets, BRAMBLE_EMOJI_DIR);
  const LevelReport r = measure.measure(1);
  const Item* it = item_named(r, change.name);
  ASSERT_TRUE(it || !*change.name) << change.name;
  EXPECT_TRUE(change.seen(r, it ? *it : Item{})) << change.what;
  EXPECT_FALSE(room_check::passes(r)) << change.what;
}

nlohmann::json at(double x, double y) {
  return {{"x", x}, {"y", y}};
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MeasuringLevel1,
    ::testing::Values(
        Change{"a foreground piece covers the lamp",
               {{"fg_fern", {{"look", "flat.svg"}, {"x", 128}, {"y", -18}, {"w", 72}, {"h", 50}}}},
               "lamp",
               [](const LevelReport&, const Item& it) { return it.shown_fraction < 0.5; }},
        Change{"the star half off the left edge",
               {{"star", at(-512, -19.6)}},
               "star",
               [](const LevelReport&, const Item& it) { return !it.in_view; }},
        Change{"the horseshoe under the buttons",
               {{"horseshoe", at(330, -270)}},
               "horseshoe",
               [](const LevelReport&, const Item& it) { return !it.clear_of_hud; }},
        Change{"the star shrunk to a speck",
               {{"star", {{"w", 12}, {"h", 12}}}},
               "star",
               [](const LevelReport&, const Item& it) { return it.visible_units < 300; }},
        Change{"the mouse taking no taps",
               {{"mouse", {{"tappable", false}}}},
               "mouse",
               [](const LevelReport&, const Item& it) { return !it.tappable; }},
        Change{"the goldbar the colour of what it lies on",
               {{"decoy_clock", {{"look", "flat.svg"}, {"x", 0}, {"y", 0}, {"w", 90}, {"h", 90}}},
                {"goldbar", {{"look", "flat.svg"}, {"x", 0}, {"y", 0}}}},
               "goldbar",
               [](const LevelReport&, const Item& it) { return it.delta_e < 10; }},
        Change{"a decoy in the goldbar's picture",
               {{"decoy_clock", {{"look", "objects/goldbar.svg"}}}},
               "",
               [](const LevelReport& r, const Item&) { return r.clashes.size() == 1; }},
        Change{"the lamp under another name",
               {{"lamp", {{"name", "lamp2"}}}},
               "",
               [](const LevelReport& r, const Item&) { return r.name_problems.size() == 1; }}),
    [](const auto& info) {
      std::string n;
      for (const char* c = info.param.what; *c; ++c) n += std::isalnum(*c) ? *c : '_';
      return n;
    });

}  // namespace
}  // namespace scenes
