// Within one room every listed object shows a picture of its own: no two of the twelve
// share one, and no decoy (a prop the player can tap for a miss) shows one of theirs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "scenes/utility.h"

namespace scenes {
namespace {

using nlohmann::json;

const std::string kDecoyPrefix = "decoy_";

// What the player could mistake in the picture `game`: lines naming the elements that
// show the same look as one of the listed objects.
std::vector<std::string> picture_clashes(const rt::Element& game,
                                         const std::vector<std::string>& objects) {
  std::set<std::string> listed;
  for (const auto& name : objects) listed.insert(Utility::removeSpaces(name));
  std::map<std::string, std::string> object_by_look;
  std::vector<std::string> clashes;
  for (const auto& child : game.children()) {
    const std::string& name = child->name();
    if (!listed.count(name)) continue;
    const std::string look = child->frame_look().up.to_text();
    const auto [it, fresh] = object_by_look.emplace(look, name);
    if (!fresh) clashes.push_back(it->second + " and " + name + " both show " + look);
  }
  for (const auto& child : game.children()) {
    const std::string& name = child->name();
    if (name.rfind(kDecoyPrefix, 0) != 0) continue;
    const std::string look = child->frame_look().up.to_text();
    if (const auto it = object_by_look.find(look); it != object_by_look.end())
      clashes.push_back(name + " shows " + look + ", the picture of " + it->second);
  }
  return clashes;
}

rt::ElementPtr game_of_screen(int screen) {
  for (const auto& el : testing::shipped_layouts().build_screen(screen))
    if (const auto game = el->find("game")) return game;
  return nullptr;
}

class RoomPictures : public ::testing::TestWithParam<int> {};

TEST_P(RoomPictures, EachObjectAndDecoyShowsAPictureOfItsOwn) {
  const auto& level = testing::shipped_catalogue().level(GetParam());
  const auto game = game_of_screen(level.screen);
  ASSERT_TRUE(game) << "level " << level.current_lvl << " has no picture";
  for (const auto& clash : picture_clashes(*game, level.objects))
    ADD_FAILURE() << "level " << level.current_lvl << ": " << clash;
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomPictures, ::testing::Range(1, 21));

// A small room shows that both kinds of clash are caught, and that decoys may repeat
// each other (two books on a shelf) as long as neither is a listed picture.
rt::ElementPtr small_room(const json& children) {
  rt::Layouts layouts;
  layouts.load({{"screen", 5}, {"elements", {{{"name", "game"}, {"children", children}}}}},
               "room.json");
  return layouts.build_screen(5).front();
}

struct Clash {
  const char* what;
  json children;
  std::vector<std::string> expected;
};

class PictureClashes : public ::testing::TestWithParam<Clash> {};

TEST_P(PictureClashes, AreNamed) {
  const auto game = small_room(GetParam().children);
  EXPECT_EQ(picture_clashes(*game, {"hook", "cane", "gold bar"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureClashes,
    ::testing::Values(Clash{"none",
                            json::array({{{"name", "hook"}, {"look", "objects/hook.svg"}},
                                         {{"name", "cane"}, {"look", "objects/cane.svg"}},
                                         {{"name", "goldbar"}, {"look", "objects/goldbar.svg"}},
                                         {{"name", "decoy_book"}, {"look", "emoji:closed-book"}},
                                         {{"name", "decoy_book2"}, {"look", "emoji:closed-book"}}}),
                            {}},
                      Clash{"two objects",
                            json::array({{{"name", "hook"}, {"look", "emoji:hook"}},
                                         {{"name", "cane"}, {"look", "emoji:hook"}},
                                         {{"name", "goldbar"}, {"look", "objects/goldbar.svg"}}}),
                            {"hook and cane both show emoji:hook"}},
                      Clash{"a decoy",
                            json::array({{{"name", "hook"}, {"look", "objects/hook.svg"}},
                                         {{"name", "decoy_bar"}, {"look", "objects/goldbar.svg"}},
                                         {{"name", "goldbar"}, {"look", "objects/goldbar.svg"}}}),
                            {"decoy_bar shows objects/goldbar.svg, the picture of goldbar"}}),
    [](const auto& info) {
      std::string s = info.param.what;
      for (char& c : s)
        if (c == ' ') c = '_';
      return s;
    });

}  // namespace
}  // namespace scenes
