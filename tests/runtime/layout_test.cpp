/*
 * Feeds small JSON documents to the layout loader and checks what it builds and what it refuses.
 * Each document is loaded under a file name, which comes back in error messages and in the list of
 * looks. build_screen then turns a screen's entries into elements, with an included part ahead of
 * the screen's own. The last test goes through load_dir instead, which reads a folder and also
 * refuses references to parts or symbols that no file defines.
 */
#include "runtime/layout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/scratch_dir.h"

namespace rt {
namespace {

using nlohmann::json;

TEST(Layouts, BuildsAScreenWithPartsSymbolsAndFrames) {
  Layouts l;
  l.load(json::parse(
             R"({"symbols": {"lock": {"name": "lock", "w": 30, "h": 40, "look": "ui/lock.svg"}}})"),
         "sym.json");
  l.load(
      json::parse(
          R"({"part": "hud", "elements": [{"name": "score_txt", "kind": "text", "w": 100, "h": 30,
        "style": {"font": "PT Sans", "size": 26, "bold": true, "color": "#ff8800", "align": "center"}}]})"),
      "hud.json");
  l.load(json::parse(R"({"screen": 4, "labels": ["playmini1"], "include": ["hud"], "elements": [
        {"name": "game", "x": 512, "y": 308.6, "w": 1024, "h": 617.2, "anchor": "center", "look": "rooms/r1.svg",
         "children": [{"name": "lamp", "x": 10, "y": 20, "w": 30, "h": 30, "look": "emoji:lamp", "hit_slop": 2,
                       "shadow": true, "grade": {"color": "#ffcc88", "strength": 0.2, "saturation": 0.7}},
                      {"name": "stool", "w": 30, "h": 30, "look": "emoji:chair", "shadow": true,
                       "grade": {"light": [-3, 0], "shade": 0.25}}]},
        {"use": "lock", "name": "lock1", "x": 5},
        {"name": "hint_btn", "w": 60, "h": 60, "frames": {"count": 498, "look": "hud/hint.svg"}},
        {"name": "i1", "w": 40, "h": 40, "frames": {"count": 26, "list": ["emoji:key", null, "emoji:ring"]}},
        {"name": "play_btn", "w": 100, "h": 40, "look": "ui/b.svg", "over": "ui/b_over.svg", "down": "ui/b_down.svg", "button": true}
      ]})"),
         "map.json");
  auto els = l.build_screen(4);
  // The included part supplies els[0]; the screen's own five entries follow in file order as
  // els[1] to els[5].
  ASSERT_EQ(els.size(), 6u);
  EXPECT_EQ(els[0]->name(), "score_txt");
  EXPECT_EQ(els[0]->style.color, 0xff8800u);
  EXPECT_EQ(els[0]->style.align, Align::Center);
  const auto& game = els[1];
  // The "center" anchor shifts the box and leaves x and y alone: half of 1024 by 617.2 puts the
  // corner at -512, -308.6, so the reference point lies in the middle.
  EXPECT_EQ(game->box, (Rect{-512, -308.6, 1024, 617.2}));
  EXPECT_EQ(game->child("lamp")->drawn_look(), Look::parse("emoji:lamp"));
  EXPECT_EQ(game->child("lamp")->grade, (Grade{0xffcc88, 0.2, 0.7}));
  EXPECT_EQ(game->child("lamp")->shadow, ContactShadow{});
  // Lit from the left: the light's direction is kept as a unit one, and the contact
  // shadow falls to the right.
  const auto& stool = *game->child("stool");
  EXPECT_DOUBLE_EQ(stool.grade->light_x, -1);
  EXPECT_DOUBLE_EQ(stool.grade->light_y, 0);
  EXPECT_DOUBLE_EQ(stool.grade->shade, 0.25);
  EXPECT_GT(stool.shadow->dx, 0);
  // The light has no vertical part, so dy keeps its default. The lamp's grade names no light at
  // all, and its shadow is the default one throughout.
  EXPECT_EQ(stool.shadow->dy, ContactShadow{}.dy);
  EXPECT_FALSE(game->grade || game->shadow);
  EXPECT_EQ(els[2]->name(), "lock1");
  // A "use" entry sets its own name and position over the symbol's, while the width of 30 still
  // comes from the symbol.
  EXPECT_EQ(els[2]->x, 5);
  EXPECT_EQ(els[2]->width(), 30);
  const auto& hint = els[3];
  EXPECT_EQ(hint->frame_count(), 498);
  // A single look spread over 498 frames: the frames share the source and differ by a param that
  // runs from 0 at the first to 1 at the last.
  EXPECT_DOUBLE_EQ(*hint->frame_look(1).up.param, 0.0);
  EXPECT_DOUBLE_EQ(*hint->frame_look(498).up.param, 1.0);
  EXPECT_EQ(els[4]->frame_count(), 26);
  // The list gives looks for frames 1 to 3 of 26, so frame 3 is the ring and a frame past the end
  // of the list is empty.
  EXPECT_TRUE(els[4]->frame_look(26).up.empty());
  EXPECT_EQ(els[4]->frame_look(3).up.source, "ring");
  EXPECT_TRUE(els[5]->button_mode);
  EXPECT_EQ(l.labels(4), std::vector<std::string>{"playmini1"});
  // Building the symbol directly gives it the symbol's own name, not the "lock1" of its placement
  // on the screen.
  EXPECT_EQ(l.make("lock")->name(), "lock");
  // Every look is listed with its file and element, for the checks at start.
  bool found = false;
  // Or-ing the result keeps an earlier match when later looks do not fit.
  for (const auto& u : l.looks()) found |= u.element == "lamp" && u.file == "map.json";
  EXPECT_TRUE(found);
}

TEST(Layouts, MalformedFilesAreRefusedWithTheReason) {
  // Each document is valid JSON that breaks one layout rule. The reason is a fragment searched for
  // inside the message, so the wording around it may change; the nested case also pins the path to
  // the child at fault.
  struct Case {
    const char* doc;
    const char* reason;
  } cases[] = {
      {R"([1, 2])", "is a JSON object"},
      {R"({"screen": 0})", "whole number from 1"},
      {R"({"screen": 1, "elements": [{"name": "a", "x": "12"}]})", "'x' must be a number"},
      {R"({"screen": 1, "elements": [{"name": "a", "colour": 1}]})", "unknown key 'colour'"},
      {R"({"screen": 1, "elements": [{"name": "a", "kind": "movie"}]})", "'kind' must be"},
      {R"({"screen": 1, "elements": [{"name": "a", "frames": []}]})", "non-empty list"},
      {R"({"screen": 1, "elements": [{"name": "a", "style": {"color": "red"}}]})", "bad colour"},
      {R"({"screen": 1, "elements": [{"name": "a", "children": [{"name": "b", "w": -1}]}]})",
       "children[0] (b): 'w' must be at least 0"},
      {R"({"elements": []})", "belong to a screen"},
      {R"({"screen": 1, "elements": [{"name": "a", "grade": {"strength": 2}}]})",
       "'grade.strength' must be a number from 0 to 1"},
      {R"({"screen": 1, "elements": [{"name": "a", "grade": {"color": "warm"}}]})", "bad colour"},
      {R"({"screen": 1, "elements": [{"name": "a", "grade": {"tone": 1}}]})",
       "grade: unknown key 'tone'"},
      {R"({"screen": 1, "elements": [{"name": "a", "grade": {"light": [1]}}]})",
       "'grade.light' must be [x, y]"},
      {R"({"screen": 1, "elements": [{"name": "a", "grade": {"shade": -0.1}}]})",
       "'grade.shade' must be a number from 0 to 1"},
      {R"({"screen": 1, "elements": [{"name": "a", "shadow": "soft"}]})",
       "'shadow' must be true or false"},
  };
  for (const auto& c : cases) {
    // Several cases define screen 1, so each gets a loader of its own and nothing from a refused
    // document carries over.
    Layouts l;
    try {
      l.load(json::parse(c.doc), "screens/x.json");
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.doc;
    } catch (const LayoutError& e) {
      EXPECT_EQ(e.path(), "screens/x.json");
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(Layouts, LoadDirNamesTheBrokenFileAndChecksReferences) {
  const testing_support::ScratchDir scratch("layouts");
  const auto& dir = scratch.path();
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before load_dir reads it. Opening it also empties the file, which lets each step below replace
  // the previous content under the same name.
  auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  write("01_boot.json", R"({"screen": 1, "include": ["nope"]})");
  EXPECT_THROW(
      {
        try {
          Layouts::load_dir(dir);
        } catch (const LayoutError& e) {
          EXPECT_NE(std::string(e.what()).find("01_boot.json: includes the unknown part 'nope'"),
                    std::string::npos)
              << e.what();
          // Rethrown so that EXPECT_THROW still sees the exception; swallowing it here would count
          // as nothing thrown.
          throw;
        }
      },
      LayoutError);
  // The comma after "a" is what makes this invalid JSON.
  write("01_boot.json", R"({"screen": 1, "elements": [{"name": "a",}]})");
  EXPECT_THROW(
      {
        try {
          Layouts::load_dir(dir);
        } catch (const LayoutError& e) {
          EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
          throw;
        }
      },
      LayoutError);
  // Well-formed JSON this time: the trouble is a symbol that no file in the folder defines.
  write("01_boot.json", R"({"screen": 1, "elements": [{"use": "ghost"}]})");
  EXPECT_THROW(Layouts::load_dir(dir), LayoutError);
}

}  // namespace
}  // namespace rt
