// The game's own layouts: every screen, part and symbol loads, and every look and font
// they use resolves to art that exists and parses.
#include <gtest/gtest.h>

#include "art/artist.h"
#include "runtime/layout.h"

namespace {

TEST(GameLayouts, EveryLookAndFontResolves) {
  const std::filesystem::path assets = BRAMBLE_ASSETS_DIR;
  const auto layouts = rt::Layouts::load_dirs({assets / "screens", assets / "levels"});
  EXPECT_EQ(layouts.screens().size(), 29u);
  EXPECT_FALSE(layouts.looks().empty());
  art::Artist artist({assets / "art", BRAMBLE_EMOJI_DIR});
  EXPECT_EQ(artist.check(layouts), std::vector<std::string>{});
}

}  // namespace
