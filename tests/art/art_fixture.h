#pragma once
// A throw-away art folder (and emoji folder) that tests fill with tiny SVGs of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "art/artist.h"
#include "tests/scratch_dir.h"

namespace art::testing {

class ArtFixture : public ::testing::Test {
 protected:
  ArtFixture() {
    std::filesystem::create_directories(root_ / "art");
    std::filesystem::create_directories(root_ / "emoji" / "modern");
    std::filesystem::create_directories(root_ / "emoji" / "flat");
  }

  Paths paths() const { return {root_ / "art", root_ / "emoji"}; }

  // Writes `svg` under the art folder (or anywhere under the root with `under`).
  void write(const std::string& rel, const std::string& svg, const std::string& under = "art") {
    const auto p = root_ / under / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << svg;
  }

  static rt::ElementPtr sprite(const std::string& look, rt::Rect box) {
    auto el = rt::Element::make("el");
    el->box = box;
    el->set_frames({{rt::Look::parse(look), {}, {}}});
    return el;
  }

  testing_support::ScratchDir scratch_{"bramble-art"};
  const std::filesystem::path root_ = scratch_.path();
};

// A square SVG of `size` units holding `body`.
inline std::string svg(const std::string& body, int size = 10, const std::string& extra = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(size) + " " +
         std::to_string(size) + "' " + extra + ">" + body + "</svg>";
}

inline uint32_t pixel(const Bitmap& b, int x, int y) {
  return b.pixels[size_t(y) * b.width + x];
}
inline int alpha(const Bitmap& b, int x, int y) {
  return int(pixel(b, x, y) >> 24);
}
inline uint32_t rgb(const Bitmap& b, int x, int y) {
  return pixel(b, x, y) & 0xFFFFFF;
}

}  // namespace art::testing
