// The rooms grow harder along the order of play: each room keeps to the band of its place
// (the table in docs/rooms.md): how large its objects are, how many decoys stand among
// them, how many objects are partly covered, how much of any one is hidden and how many
// are hidden by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "room_reports.h"
#include "shell/main.h"

namespace scenes {
namespace {

struct Band {
  const char* name;
  int first_place, last_place;  // 1-based places in the order of play
  double min_size, max_size;    // units across: the middle object lies within, none above
  int min_decoys, max_decoys;
  int min_covered, max_covered;
  double least_shown;  // no object shows less of itself than this
  int min_by_colour, max_by_colour;
};

constexpr Band kBands[] = {
    {"gentle", 1, 4, 40, 64, 6, 8, 4, 5, 0.75, 0, 1},
    {"steady", 5, 10, 36, 58, 9, 12, 4, 6, 2.0 / 3, 1, 2},
    {"busy", 11, 15, 34, 52, 12, 14, 5, 7, 0.60, 2, 2},
    {"hard", 16, 20, 32, 50, 14, 18, 6, 8, 0.50, 2, 3},
};

// No object is drawn smaller, however small it is in life (a ring, a coin): below this it
// no longer shows the area a player needs to spot it.
constexpr double kSmallestObject = 32;

// A long, thin thing (a spear, a broom, a guitar) shows far less of itself than its box:
// one whose own pixels fill at most this share of its box may be drawn this much larger
// than the band's largest, so that it keeps its length beside the furniture.
constexpr double kThinFill = 0.25;
constexpr double kThinAllowance = 1.4;

// A tenth or more of it hidden by what is drawn in front.
constexpr double kCoveredAtMost = 0.90;

// Hidden by colour: its mean colour this close to its ground's (CIE deltaE76), yet still
// above the fair limit every object keeps.
constexpr double kByColourBelow = 20;

const Band& band_of(int level) {
  const auto& order = shell::kOrderOfPlay;
  const int place = int(std::find(order.begin(), order.end(), level) - order.begin()) + 1;
  for (const auto& band : kBands)
    if (place >= band.first_place && place <= band.last_place) return band;
  throw std::runtime_error("level " + std::to_string(level) + " is not in the order of play");
}

struct Box {
  double w, h;
  double size() const { return std::max(w, h); }  // units across: its larger side
};

// Each object's box in room units, by element name.
std::map<std::string, Box> object_boxes(int level) {
  char file[64];
  std::snprintf(file, sizeof file, "/levels/level_%02d.json", level);
  const auto doc = nlohmann::json::parse(std::ifstream(testing::kAssets + file));
  std::map<std::string, Box> boxes;
  for (const auto& el : doc["elements"][0]["children"])
    boxes[el["name"]] = {el["w"].get<double>(), el["h"].get<double>()};
  return boxes;
}

class Difficulty : public ::testing::TestWithParam<int> {};

TEST_P(Difficulty, RoomKeepsToTheBandOfItsPlaceInPlay) {
  const int level = GetParam();
  const Band& band = band_of(level);
  const auto& report = report_of(level);
  const auto boxes = object_boxes(level);
  SCOPED_TRACE(std::string("a ") + band.name + " room");

  int decoys = 0, covered = 0;
  std::vector<std::string> by_colour;
  std::vector<double> sizes_here;
  for (const auto& it : report.items) {
    if (it.decoy) {
      ++decoys;
      continue;
    }
    if (it.shown_fraction <= kCoveredAtMost) ++covered;
    if (it.delta_e < kByColourBelow) by_colour.push_back(it.name);
    EXPECT_GE(it.shown_fraction, band.least_shown)
        << it.name << " is hidden too much: only " << it.shown_fraction << " of it shows";
    const Box box = boxes.at(it.name);
    const double size = box.size();
    const bool thin = it.own_units <= kThinFill * box.w * box.h;
    const double largest = band.max_size * (thin ? kThinAllowance : 1.0);
    EXPECT_GE(size, kSmallestObject) << it.name << " is too small: " << size << " units";
    EXPECT_LE(size, largest) << it.name << " is too large: " << size << " units";
    sizes_here.push_back(size);
  }
  std::sort(sizes_here.begin(), sizes_here.end());
  const double middle = sizes_here[sizes_here.size() / 2];
  EXPECT_GE(middle, band.min_size) << "the objects are too small for the band";
  EXPECT_LE(middle, band.max_size) << "the objects are too large for the band";
  EXPECT_GE(decoys, band.min_decoys);
  EXPECT_LE(decoys, band.max_decoys);
  EXPECT_GE(covered, band.min_covered) << "objects partly covered";
  EXPECT_LE(covered, band.max_covered) << "objects partly covered";
  std::string names;
  for (const auto& n : by_colour) names += " " + n;
  EXPECT_GE(int(by_colour.size()), band.min_by_colour) << "hidden by colour:" << names;
  EXPECT_LE(int(by_colour.size()), band.max_by_colour) << "hidden by colour:" << names;
}

INSTANTIATE_TEST_SUITE_P(Levels, Difficulty, ::testing::Range(1, 21));

// The objects shrink from band to band, so that the curve rises even where bands overlap.
TEST(DifficultyCurve, ObjectsAreSmallerOnAverageInEachLaterBand) {
  double previous_mean = 1e9;
  for (const auto& band : kBands) {
    double total = 0;
    int count = 0;
    for (int place = band.first_place; place <= band.last_place; ++place) {
      const int level = shell::kOrderOfPlay[place - 1];
      const auto boxes = object_boxes(level);
      for (const auto& it : objects_of(report_of(level))) total += boxes.at(it.name).size(), ++count;
    }
    const double mean = total / count;
    EXPECT_LT(mean, previous_mean) << "the " << band.name << " rooms' objects";
    previous_mean = mean;
  }
}

}  // namespace
}  // namespace scenes
