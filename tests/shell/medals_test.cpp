// The medal panel on screens 5 to 29.
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// Paired by index with kNotEarned below: both lists must keep the same order and length. The order
// also fixes the digits in the expected strings. The first two belong to level 5, the next two to
// levels 14 and 15, the fifth to level 20, the next four to the total and the last to `mib`.
const char* const kEarned[] = {"fived",  "minid",    "tend", "fifteend", "alld",
                               "fiftyd", "hundredd", "twod", "threed",   "minid1"};
const char* const kNotEarned[] = {"fivend",  "minind",    "tennd", "fifteennd", "allnd",
                                  "fiftynd", "hundrednd", "twond", "threend",   "minind1"};

// Which medals show as earned, in the order above, as a string of 0 and 1.
std::string earned(const Game& g) {
  std::string out;
  for (size_t i = 0; i < std::size(kEarned); ++i) {
    // Equal answers would mean that both looks of a medal show, or neither. The digit is still
    // written, so the caller's comparison runs as well.
    EXPECT_NE(g.shown(kEarned[i]), g.shown(kNotEarned[i])) << kEarned[i] << ": exactly one look";
    out += g.shown(kEarned[i]) ? '1' : '0';
  }
  return out;
}

using Medals = ShellTest;

// Bests spread over the levels without a medal of their own, so only the total counts.
json bests_totalling(uint32_t total) {
  json out = json::object();
  // Levels 5, 14, 15 and 20 are left out because they have medals of their own. Sixteen levels of
  // up to 20000 hold 320000 at most; a larger total would lose the rest without notice.
  const int levels[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19};
  for (int n : levels) {
    // Filled from the front: 50000 becomes 20000, 20000 and 10000, and the remaining levels get 0.
    const uint32_t part = std::min<uint32_t>(total, 20000);
    out["score" + std::to_string(n)] = part;
    total -= part;
  }
  return out;
}

TEST(MedalTotals, AtTheirBounds) {
  // The first bound is inclusive, the other three are not: 50000 earns its medal, while 100000,
  // 200000 and 300000 need one point more.
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "0000000000"},      {49999, "0000000000"},  {50000, "0000010000"},
      {100000, "0000010000"}, {100001, "0000011000"}, {200000, "0000011000"},
      {200001, "0000011100"}, {300000, "0000011100"}, {300001, "0000011110"},
  };
  for (const auto& [total, expected] : cases) {
    // A new game for each row, so no total or medal carries over from the row before.
    Game g;
    g.saved(bests_totalling(total));
    g.start();
    g.to_map();  // the map computes the total
    // Makes sure the helper's bests add up as meant before the medals are judged by them.
    ASSERT_EQ(g.main->playerscore1, total);
    g.play_level(1);
    EXPECT_EQ(earned(g), expected) << "total " << total;
  }
}

TEST_F(Medals, TheLargestTotalEarnsEveryTotalMedal) {
  json all = json::object();
  // Here levels 5, 14, 15 and 20 count too, so their medals are earned along with the four for the
  // total. The last digit stays 0 because `mib` isn't saved.
  for (int n = 1; n <= kLevels; ++n) all["score" + std::to_string(n)] = 20000;
  saved(all);
  start();
  to_map();
  EXPECT_EQ(main->playerscore1, 400000u);
  play_level(1);
  EXPECT_EQ(earned(*this), "1111111110");
}

TEST(MedalInputs, LevelBestsAndTheMiniGame) {
  // The type matters as well as the value: the text "1" is no best and the text "true" is no win
  // in the mini game. A best of 0 earns nothing either.
  const std::pair<json, const char*> cases[] = {
      {{{"score5", 0}}, "0000000000"},   {{{"score5", 1}}, "1100000000"},
      {{{"score5", "1"}}, "0000000000"}, {{{"score14", 7}, {"score15", 7}}, "0011000000"},
      {{{"score20", 7}}, "0000100000"},  {{{"mib", true}}, "0000000001"},
      {{{"mib", false}}, "0000000000"},  {{{"mib", "true"}}, "0000000000"},
      {json::object(), "0000000000"},
  };
  for (const auto& [bests, expected] : cases) {
    Game g;
    g.saved(bests);
    g.start();
    g.to_map();
    // Jumps straight to a screen with the panel, so the rows don't depend on which levels are
    // open.
    g.stage.go_to(26);
    EXPECT_EQ(earned(g), expected) << bests;
  }
}

TEST_F(Medals, TheTotalCountsOnlyOnceTheMapHasBeenShown) {
  saved(bests_totalling(150000));
  start();
  ASSERT_TRUE(tap("high_btn"));
  EXPECT_EQ(earned(*this), "0000000000") << "before the map, the total is 0";
  ASSERT_TRUE(tap("back_btn"));
  to_map();
  ASSERT_TRUE(tap("home_btn3"));
  ASSERT_TRUE(tap("high_btn"));
  // 150000 is past the bounds at 50000 and 100000 but short of 200000, hence two medals.
  EXPECT_EQ(earned(*this), "0000011000");
}

TEST_F(Medals, EveryPanelScreenRefreshes) {
  saved({{"score5", 10}, {"mib", true}});
  start();
  to_map();
  // Goes from screen to screen without returning to the map, so the panel has to be right on each
  // one by itself.
  for (int screen = 5; screen <= 29; ++screen) {
    stage.go_to(screen);
    EXPECT_EQ(earned(*this), "1100000001") << "screen " << screen;
  }
}

// A medal is a button with no tap handler: it takes the tap, and nothing happens.
TEST_F(Medals, MedalsTakeTapsAndDoNothing) {
  // On a fresh record no medal is earned, so the names in kNotEarned are the ones on show.
  start();
  stage.go_to(5);
  for (const char* name : kNotEarned) {
    const auto medal = find(name);
    EXPECT_EQ(stage.hit_test({medal->x, medal->y}), medal) << name;
    EXPECT_TRUE(medal->button_mode) << name;
    EXPECT_TRUE(tap(name)) << name << " takes the tap";
    EXPECT_EQ(stage.current_screen(), 5);
  }
}

}  // namespace
}  // namespace shell::testing
