// The level catalogue: the shipped data, the checks that stop a broken start, and the
// rooms matched against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "scenes/level_catalogue.h"
#include "scenes/utility.h"

namespace scenes {
namespace {

using nlohmann::json;
using testing::kAssets;
using testing::shipped_catalogue;
using testing::shipped_layouts;

TEST(Utility, RemoveSpacesDropsOnlyBlanks) {
  EXPECT_EQ(Utility::removeSpaces(" gold bar "), "goldbar");
  // Tabs and line breaks stay; just the space character is dropped.
  EXPECT_EQ(Utility::removeSpaces("a\tb\nc"), "a\tb\nc");
  EXPECT_EQ(Utility::removeSpaces("   "), "");
}

TEST(ShippedCatalogue, LevelsScreensAndPanels) {
  const auto& cat = shipped_catalogue();
  ASSERT_EQ(cat.levels().size(), 20u);
  for (const auto& level : cat.levels()) {
    // Level 1 is on screen 5 and level 20 on screen 24, so the lookups below try 4 and 25, one
    // step outside either end, and expect null.
    EXPECT_EQ(level.screen, level.current_lvl + 4);
    EXPECT_EQ(level.panel, "tap" + std::to_string(level.current_lvl));
  }
  EXPECT_EQ(cat.by_screen(20)->current_lvl, 16);
  EXPECT_EQ(cat.by_screen(24)->current_lvl, 20);
  EXPECT_EQ(cat.by_screen(4), nullptr);
  EXPECT_EQ(cat.by_screen(25), nullptr);
}

TEST(ShippedCatalogue, StoredOrderAsTheGameDefinesIt) {
  const auto& cat = shipped_catalogue();
  // Comparing vectors checks the order as well as the names. Spelling counts too: the lines below
  // pin a capital letter and a plural.
  EXPECT_EQ(cat.level(1).objects,
            (std::vector<std::string>{"goldbar", "lamp", "hanger", "pillow", "telephone", "mailbox",
                                      "envelope", "toyship", "star", "gramophone", "horseshoe",
                                      "mouse"}));
  EXPECT_EQ(cat.level(7).objects.back(), "Mask");
  EXPECT_EQ(cat.level(8).objects[9], "Statue");
  EXPECT_EQ(cat.level(20).objects[1], "horseshoes");
  int rings = 0;
  for (const auto& level : cat.levels())
    rings += std::count(level.objects.begin(), level.objects.end(), "ring");
  EXPECT_EQ(rings, 7);
}

// Counts runs of characters between white space, so double blanks add nothing and an empty text
// gives 0.
int words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

TEST(ShippedCatalogue, IntroPanels) {
  for (const auto& level : shipped_catalogue().levels()) {
    const int n = level.current_lvl;
    // Levels 3 to 5 need a picture and a caption; the others need a story text of 10 to 37 words
    // in one paragraph.
    if (n >= 3 && n <= 5) {
      EXPECT_FALSE(level.picture.empty()) << n;
      EXPECT_FALSE(level.caption.empty()) << n;
      continue;
    }
    EXPECT_GE(words(level.text), 10) << n;
    EXPECT_LE(words(level.text), 37) << n;
    EXPECT_EQ(level.text.find('\n'), std::string::npos) << n << ": one paragraph";
  }
}

// The panel the player reads on level n's screen is the button tapN with the catalogue's
// text, centred in "Arial Narrow" 26 regular, the same in all three of its looks.
TEST(ShippedCatalogue, EachLevelScreenShowsItsOwnIntroPanel) {
  for (const auto& level : shipped_catalogue().levels()) {
    const std::string panel_name = "tap" + std::to_string(level.current_lvl);
    // Declared outside the loop because the list from build_screen is gone when the loop ends; the
    // shared pointer keeps the panel alive for the checks below.
    rt::ElementPtr panel;
    for (const auto& el : shipped_layouts().build_screen(level.screen))
      if (!panel) panel = el->find(panel_name);
    // ASSERT ends the test here, as the lines below dereference the panel.
    ASSERT_TRUE(panel) << "screen " << level.screen << " has no " << panel_name;
    EXPECT_TRUE(panel->button_mode && panel->tappable) << panel_name;
    EXPECT_TRUE(panel->frame_look().over && panel->frame_look().down) << panel_name;
    const auto text = panel->find(panel_name + "_txt");
    ASSERT_TRUE(text) << panel_name;
    EXPECT_FALSE(text->tappable) << panel_name << ": taps reach the panel itself";
    // Levels without a story text show their caption instead, and the style checks further down
    // are skipped for them.
    if (level.text.empty()) {
      EXPECT_EQ(text->text, level.caption) << panel_name;
      continue;
    }
    EXPECT_EQ(text->text, level.text) << panel_name;
    EXPECT_EQ(text->style.font, "Arial Narrow") << panel_name;
    EXPECT_EQ(text->style.size, 26) << panel_name;
    EXPECT_FALSE(text->style.bold) << panel_name;
    EXPECT_EQ(text->style.align, rt::Align::Center) << panel_name;
  }
}

TEST(ShippedCatalogue, EveryRoomHoldsItsObjectsOnce) {
  EXPECT_NO_THROW(shipped_catalogue().check_rooms(shipped_layouts()));
}

// --- a broken catalogue stops the start, naming the file and the reason ---

json good_catalogue() {
  json levels = json::array();
  for (int n = 1; n <= 20; ++n) {
    json names = json::array();
    for (int i = 1; i <= 12; ++i) names.push_back("obj" + std::to_string(i));
    levels.push_back({{"number", n},
                      {"screen", n + 4},
                      {"panel", "tap" + std::to_string(n)},
                      {"objects", names},
                      {"text", "a story text"}});
  }
  return {{"catalogue", levels}};
}

// One way to spoil the document, with a fragment of the message it must cause. The edit is a plain
// function pointer, so its lambda cannot capture anything. Indexes in the edits count from 0:
// entry 3 is level 4, entry 19 is level 20.
struct Breakage {
  const char* what;
  void (*edit)(json&);
  const char* reason;
};

class BrokenCatalogue : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenCatalogue, IsRefusedWithTheReason) {
  json doc = good_catalogue();
  GetParam().edit(doc);
  try {
    LevelCatalogue::parse(doc, "levels/catalogue.json");
    FAIL() << "accepted";
  } catch (const CatalogueError& e) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // requires the message to begin with the file's name.
    EXPECT_EQ(std::string(e.what()).rfind("levels/catalogue.json: ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogue,
    ::testing::Values(
        Breakage{"eleven names", [](json& d) { d["catalogue"][3]["objects"].erase(0); },
                 "level 4: it must list 12 objects, not 11"},
        Breakage{"a name twice", [](json& d) { d["catalogue"][0]["objects"][5] = "obj1"; },
                 "level 1: the object \"obj1\" is listed twice"},
        Breakage{"an empty name", [](json& d) { d["catalogue"][2]["objects"][0] = ""; },
                 "level 3: an object name is empty"},
        Breakage{"names equal without blanks",
                 [](json& d) { d["catalogue"][1]["objects"][0] = "obj 2"; },
                 "level 2: two objects share the name \"obj2\""},
        Breakage{"a number twice",
                 [](json& d) {
                   // Number, screen and panel change together to give a consistent second level 1.
                   // With the number alone changed, the entry would keep screen 6 and break the
                   // screen rule as well, blurring which check is being tested.
                   d["catalogue"][1]["number"] = 1;
                   d["catalogue"][1]["screen"] = 5;
                   d["catalogue"][1]["panel"] = "tap1";
                 },
                 "level 1 is listed twice"},
        Breakage{"a level missing", [](json& d) { d["catalogue"].erase(19); },
                 "level 20 is missing"},
        Breakage{"a number out of range", [](json& d) { d["catalogue"][19]["number"] = 21; },
                 "the number must be 1 to 20"},
        Breakage{"a wrong screen", [](json& d) { d["catalogue"][9]["screen"] = 13; },
                 "level 10: its screen must be 14"},
        Breakage{"no list", [](json& d) { d.erase("catalogue"); }, "a list 'catalogue'"},
        Breakage{"a name that is no text", [](json& d) { d["catalogue"][0]["objects"][0] = 7; },
                 "not a text"}),
    [](const auto& info) {
      // gtest allows letters, digits and underscores in a parameter's name, so "eleven names"
      // becomes "eleven_names". A new case therefore needs a description that is unique and free
      // of other punctuation.
      std::string s = info.param.what;
      std::replace(s.begin(), s.end(), ' ', '_');
      return s;
    });

TEST(CatalogueFile, UnreadableOrMalformedFilesAreRefused) {
  EXPECT_THROW(LevelCatalogue::load("/no/such/catalogue.json"), CatalogueError);
  const std::string bad = ::testing::TempDir() + "/bad_catalogue.json";
  // The list is cut off in the middle, and the temporary stream closes the file before load opens
  // it.
  std::ofstream(bad) << "{ \"catalogue\": [";
  try {
    LevelCatalogue::load(bad);
    FAIL();
  } catch (const CatalogueError& e) {
    EXPECT_NE(std::string(e.what()).find(bad + ": not valid JSON"), std::string::npos) << e.what();
  }
}

// --- rooms matched against the catalogue ---

// The shipped catalogue against small rooms: level 1's screen holds the picture given,
// every other level's screen the shipped one.
std::string room_check_error(const json& game_children, const json& extra = json::array()) {
  // Returns the message of the refusal, or an empty string when the rooms are accepted. The extra
  // elements are placed beside "game" at the top level of screen 5, not inside the picture.
  rt::Layouts layouts;
  layouts.load({{"symbols", {{"hint_mc", {{"name", "hint_mc"}}}}}}, "symbols.json");
  json elements = json::array({{{"name", "game"}, {"children", game_children}}});
  for (const auto& e : extra) elements.push_back(e);
  layouts.load({{"screen", 5}, {"elements", elements}}, "room.json");
  const auto& real = shipped_catalogue();
  // Levels 2 to 20 get rooms with exactly the names the catalogue lists, so a complaint can be
  // traced to the room under test.
  for (int n = 2; n <= 20; ++n) {
    json kids = json::array();
    for (const auto& name : real.level(n).objects) kids.push_back({{"name", name}});
    layouts.load({{"screen", n + 4}, {"elements", {{{"name", "game"}, {"children", kids}}}}},
                 "other.json");
  }
  try {
    real.check_rooms(layouts);
  } catch (const CatalogueError& e) {
    return e.what();
  }
  return "";
}

// Gives a complete room for level 1, built anew on each call so that a test may remove or add
// entries freely.
json level1_children() {
  json kids = json::array();
  for (const auto& name : shipped_catalogue().level(1).objects) kids.push_back({{"name", name}});
  return kids;
}

TEST(RoomCheck, AcceptsOneElementPerName) {
  EXPECT_EQ(room_check_error(level1_children()), "");
}

TEST(RoomCheck, RefusesAMissingObject) {
  json kids = level1_children();
  // Index 4 is the fifth name in level 1's list, "telephone".
  kids.erase(4);
  EXPECT_NE(
      room_check_error(kids).find("level 1 (screen 5): the picture has no element \"telephone\""),
      std::string::npos);
}

TEST(RoomCheck, RefusesANameCarriedTwice) {
  json kids = level1_children();
  kids.push_back({{"name", "lamp"}});
  EXPECT_NE(room_check_error(kids).find("\"lamp\" names more than one element"), std::string::npos);
  // The second star lies outside the picture, next to "game", and is refused all the same: a name
  // has to be unique on the whole screen.
  EXPECT_NE(room_check_error(level1_children(), json::array({{{"name", "star"}}}))
                .find("\"star\" names more than one element"),
            std::string::npos);
}

}  // namespace
}  // namespace scenes

namespace scenes {
namespace {

TEST(CatalogueAtStart, ReadWithTheLayoutsAndCheckedAgainstTheRooms) {
  // The catalogue is taken from the loaded layouts here, not from a path or a JSON document.
  // Comparing one level with the shared catalogue shows that both ways read the same list.
  const auto cat = LevelCatalogue::from_layouts(testing::shipped_layouts());
  EXPECT_EQ(cat.level(13).objects, testing::shipped_catalogue().level(13).objects);
  try {
    LevelCatalogue::from_layouts(rt::Layouts{});
    FAIL() << "started without a catalogue";
  } catch (const CatalogueError& e) {
    // Compares the whole message, unlike the fragment searches above, so any change of wording has
    // to be made here too.
    EXPECT_STREQ(e.what(), "levels/catalogue.json: the level catalogue is not among the layouts");
  }
}

}  // namespace
}  // namespace scenes
