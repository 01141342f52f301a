// Every room can be played through: each of its twelve objects can be tapped somewhere
// in view, on the object itself, with the HUD and the medals in place, by the drawn pixels
// of every look as the game tests taps.
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Levels, Rooms, ::testing::Range(1, 21));

}  // namespace
}  // namespace scenes
