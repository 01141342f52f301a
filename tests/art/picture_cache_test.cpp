// Pictures kept on disk: read back the same, drawn afresh when their file changes, drawn
// ahead for screens to come, and a broken or foreign file in the cache is never trusted.
#include <gtest/gtest.h>

#include "art/picture_cache.h"
#include "tests/art/art_fixture.h"

namespace art::testing {
namespace {

namespace fs = std::filesystem;

// A picture large enough to be kept (256 x 256 units at 1x).
std::string big_picture(const std::string& fill) {
  return svg("<rect width='256' height='256' fill='" + fill +
                 "'/><circle cx='128' cy='128' r='90' fill='#fff'/>",
             256);
}

class PictureCacheTest : public ArtFixture {
 protected:
  fs::path cache_dir() const { return root_ / "cache"; }
  Options kept() const { return {.picture_cache = cache_dir()}; }
  size_t files() const {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(cache_dir())) n += e.path().extension() == ".pic";
    return n;
  }
  BitmapPtr draw(Artist& artist) {
    return artist.render(*sprite("room.svg", {0, 0, 256, 256}), {1, 1});
  }
};

TEST_F(PictureCacheTest, APictureDrawnOnceIsReadBackTheSame) {
  write("room.svg", big_picture("#804020"));
  Artist first(paths(), kept());
  const auto drawn = draw(first);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(files(), 1u);
  Artist second(paths(), kept());
  const auto read_back = draw(second);
  ASSERT_TRUE(read_back);
  EXPECT_EQ(read_back->pixels, drawn->pixels);
}

TEST_F(PictureCacheTest, AChangedFileIsDrawnAfresh) {
  write("room.svg", big_picture("#804020"));
  Artist first(paths(), kept());
  draw(first);
  write("room.svg", big_picture("#2040a0"));
  Artist second(paths(), kept());
  const auto bm = draw(second);
  ASSERT_TRUE(bm);
  EXPECT_EQ(rgb(*bm, 2, 2), 0x2040a0u) << "the new art, not the kept picture of the old";
}

TEST_F(PictureCacheTest, ABrokenOrForeignFileIsNeverTrusted) {
  write("room.svg", big_picture("#804020"));
  Artist first(paths(), kept());
  const auto drawn = draw(first);
  for (const auto& e : fs::directory_iterator(cache_dir()))
    std::ofstream(e.path(), std::ios::binary) << "BRMPIC01 but not a picture";
  Artist second(paths(), kept());
  const auto bm = draw(second);
  ASSERT_TRUE(bm);
  EXPECT_EQ(bm->pixels, drawn->pixels);
}

TEST_F(PictureCacheTest, ScreensToComeAreDrawnAheadWithTheirMasks) {
  write("room.svg", big_picture("#804020"));
  Artist artist(paths(), kept());
  auto el = sprite("room.svg", {0, 0, 256, 256});
  artist.warm({el}, rt::Affine::scale(1, 1));
  artist.wait_for_warm_up();
  EXPECT_EQ(files(), 2u) << "the picture and its hit mask";
  Artist later(paths(), kept());
  EXPECT_EQ(draw(later)->pixels, draw(artist)->pixels);
}

// The start-up check trusts a set of files it passed before only while every byte is the
// same: a picture broken since is found at once.
TEST_F(PictureCacheTest, TheStartCheckRemembersOnlyTheFilesItPassed) {
  write("room.svg", big_picture("#804020"));
  write("layout.json", R"({"screen": 1, "elements": [{"name": "bg", "look": "room.svg"}]})",
        "screens");
  const auto layouts = rt::Layouts::load_dir(root_ / "screens");
  EXPECT_TRUE(Artist(paths(), kept()).check(layouts).empty());
  const size_t after_first = files();
  EXPECT_TRUE(Artist(paths(), kept()).check(layouts).empty()) << "passed again from memory";
  EXPECT_EQ(files(), after_first);
  write("room.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  const auto problems = Artist(paths(), kept()).check(layouts);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("room.svg"), std::string::npos) << problems[0];
}

TEST_F(PictureCacheTest, OldFilesGoFirstBeyondTheBudget) {
  const PictureCache cache(cache_dir(), 600);
  const Image img{32, 32, std::vector<uint32_t>(32 * 32, 0xff000000)};
  for (int i = 0; i < 40; ++i) cache.save("p" + std::to_string(i) + ".pic", img);
  cache.prune();
  EXPECT_LT(files(), 40u);
  EXPECT_TRUE(cache.has("p39.pic")) << "the newest stays";
}

}  // namespace
}  // namespace art::testing
