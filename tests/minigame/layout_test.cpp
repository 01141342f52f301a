// The play screen as the mini game needs it: every element it addresses, the pairs lying
// above the picture (so a find never bubbles into a miss), each difference at one place in
// both halves, faint in one and full in the other; the rules panel's text.
#include <algorithm>

#include "tests/minigame/mini_fixture.h"

namespace minigame::testing {
namespace {

struct PlayScreen : MiniGameTest {
  void SetUp() override {
    start_with();
    open();
  }
  rt::ElementPtr picture() const { return find("wholePicture"); }
};

TEST_F(PlayScreen, CarriesEveryElementTheMiniGameAddressesOnce) {
  std::vector<std::string> names = {"wholePicture", "score_b", "score_l", "tap21", "home_btnM"};
  for (const Pair& p : kPairs) names.insert(names.end(), {p.first, p.second});
  const auto placed = layouts.names_on_screen(kPlayScreen);
  for (const auto& name : names)
    EXPECT_EQ(std::count(placed.begin(), placed.end(), name), 1) << name;
  for (const auto& [screen, buttons] :
       {std::pair{28, std::vector<std::string>{"resume1", "try1", "success_txt"}},
        {29, std::vector<std::string>{"resume2", "try2", "failure_txt"}}}) {
    const auto on_result = layouts.names_on_screen(screen);
    for (const auto& name : buttons)
      EXPECT_EQ(std::count(on_result.begin(), on_result.end(), name), 1) << screen << " " << name;
  }
}

TEST_F(PlayScreen, PairsLieAboveThePictureNotInsideIt) {
  const auto& kids = stage.root()->children();
  const auto picture_at = std::find(kids.begin(), kids.end(), picture());
  ASSERT_NE(picture_at, kids.end()) << "the picture lies on the root";
  for (const Pair& p : kPairs)
    for (const char* name : {p.first, p.second}) {
      const auto e = find(name);
      EXPECT_EQ(e->parent(), stage.root().get()) << name;
      EXPECT_GT(std::find(kids.begin(), kids.end(), e), picture_at) << name << " is under it";
      EXPECT_TRUE(e->tappable) << name;
    }
}

// The two halves: the picture's left and right half; a pair's elements at the same place
// in each, the first faint (but not invisible) and the second in full.
TEST_F(PlayScreen, EachDifferenceStandsAtOnePlaceInBothHalves) {
  const auto pic = picture();
  const rt::Affine m = pic->global_transform();
  const rt::Point top_left = m.apply({pic->box.x, pic->box.y});
  const rt::Point bottom_right = m.apply({pic->box.x + pic->box.w, pic->box.y + pic->box.h});
  const double mid = (top_left.x + bottom_right.x) / 2;
  const double width = bottom_right.x - top_left.x;
  int faint_on_left = 0;
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.first);
    const auto first = find(p.first), second = find(p.second);
    EXPECT_GT(first->alpha, 0);
    EXPECT_LE(first->alpha, 0.35);
    EXPECT_EQ(second->alpha, 1);
    EXPECT_EQ(first->current_frame(), 1);
    EXPECT_EQ(first->frame_look(), second->frame_look()) << "one picture";
    EXPECT_EQ(first->width(), second->width());
    EXPECT_EQ(first->rotation, second->rotation);
    EXPECT_DOUBLE_EQ(first->y, second->y);
    const bool first_left = first->x < mid;
    EXPECT_NE(first_left, second->x < mid) << "the twins stand in different halves";
    // A half and the gap between the halves apart: half the picture, give or take the gap.
    EXPECT_NEAR(std::abs(first->x - second->x), width / 2, width * 0.02) << "at the same place";
    for (const auto& e : {first, second}) {
      EXPECT_GT(e->x, top_left.x);
      EXPECT_LT(e->x, bottom_right.x);
      EXPECT_GT(e->y, top_left.y);
      EXPECT_LT(e->y, bottom_right.y);
    }
    faint_on_left += first_left;
  }
  EXPECT_GT(faint_on_left, 0) << "the faint ones are spread over both halves";
  EXPECT_LT(faint_on_left, int(kPairs.size()));
}

TEST_F(PlayScreen, TheRulesPanelSaysTheRules) {
  const auto panel = find("tap21");
  ASSERT_TRUE(panel->button_mode);
  const auto txt = panel->find("tap21_txt");
  ASSERT_TRUE(txt);
  EXPECT_EQ(txt->text,
            "Find ten differences , but remember you can make only five mistakes before you lose "
            "in this fun game.");
  EXPECT_EQ(txt->style.font, "PT Sans");
  EXPECT_EQ(txt->style.size, 26);
  EXPECT_TRUE(txt->style.bold);
  EXPECT_EQ(text("score_of_txt"), "/10");
}

}  // namespace
}  // namespace minigame::testing
