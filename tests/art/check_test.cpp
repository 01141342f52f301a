/*
 * Runs Artist::check over small layouts and the art they name, and reads the lines it returns: one
 * for each problem, none when all is well. A line starts with the name given to Layouts::load and
 * the element's name, then tells the fault. The JSON is parsed in memory, so that layout name is
 * only a label, while the SVG files are really written.
 */
#include <gtest/gtest.h>

#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

using nlohmann::json;
using Check = ArtFixture;

// True if one line both begins with `start` and contains `part`. rfind from position 0 can match
// only at the very beginning, which makes it a prefix test.
bool has_line(const std::vector<std::string>& lines, const std::string& start,
              const std::string& part) {
  for (const auto& l : lines)
    if (l.rfind(start, 0) == 0 && l.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(Check, AllIsWellWithGoodArtAndFonts) {
  write("ui/ok.svg", svg("<rect width='10' height='10'/>"));
  // Uses both kinds of placeholder, a range and a choice of two colours; neither may be reported
  // as bad markup.
  write("hud/dial.svg", svg("<rect width='{{p:1:10}}' height='10' fill='{{ready:#111:#fff}}'/>"));
  write("modern/key.svg", svg("<rect width='10' height='10'/>"), "emoji");
  rt::Layouts layouts;
  layouts.load(json::parse(R"({"screen": 1, "elements": [
      {"name": "ok", "w": 10, "h": 10, "look": "ui/ok.svg"},
      {"name": "hint_btn", "w": 10, "h": 10, "frames": {"count": 498, "look": "hud/dial.svg"}},
      {"name": "key", "w": 10, "h": 10, "look": "emoji:key"},
      {"name": "title_txt", "kind": "text", "w": 100, "h": 30, "style": {"font": "Libertine Display"}}]})"),
               "screens/01.json");
  // Comparing with an empty list makes a failure print the unwanted lines.
  EXPECT_EQ(Artist(paths()).check(layouts), std::vector<std::string>{});
}

TEST_F(Check, ReportsEachProblemWithLayoutFileAndElement) {
  write("ui/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g>");
  // A range needs two ends, as in {{p:1:10}}; this one has a single number.
  write("ui/bad_param.svg", svg("<rect width='{{p:1}}' height='10'/>"));
  write("ui/up.svg", svg("<rect width='10' height='10'/>"));
  rt::Layouts layouts;
  layouts.load(json::parse(R"({"screen": 4, "elements": [
      {"name": "lvl3", "w": 10, "h": 10, "look": "ui/up.svg", "over": "ui/gone.svg"},
      {"name": "lamp", "w": 10, "h": 10, "look": "emoji:no-such-lamp"},
      {"name": "panel", "w": 10, "h": 10, "look": "ui/broken.svg"},
      {"name": "dial", "w": 10, "h": 10, "look": "ui/bad_param.svg"},
      {"name": "score_txt", "kind": "text", "w": 100, "h": 30, "style": {"font": "Wingdings"}}]})"),
               "screens/04_map.json");
  const auto lines = Artist(paths()).check(layouts);
  // Five elements with one fault each: for lvl3 the plain look exists and only the over look is
  // missing. The exact count also catches a fault reported twice.
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_TRUE(has_line(lines, "screens/04_map.json: lvl3: ", "ui/gone.svg"))
      << ::testing::PrintToString(lines);
  EXPECT_TRUE(has_line(lines, "screens/04_map.json: lvl3: ", "not found"));
  EXPECT_TRUE(has_line(lines, "screens/04_map.json: lamp: ", "no-such-lamp"));
  EXPECT_TRUE(has_line(lines, "screens/04_map.json: panel: ", "ui/broken.svg"));
  EXPECT_TRUE(has_line(lines, "screens/04_map.json: dial: ", "{{p:1}}"));
  EXPECT_TRUE(has_line(lines, "screens/04_map.json: score_txt: ", "Wingdings"));
}

}  // namespace
}  // namespace art::testing
