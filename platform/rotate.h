#pragma once
// Turning a bitmap in software, for renderers whose own rotation is slow: done once per
// bitmap and angle, the result is copied upright every frame.
#include <cstdint>
#include <vector>

namespace platform {

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // premultiplied 0xAARRGGBB, row-major
};

// `in` turned clockwise by `degrees` about its centre (after a horizontal mirror when
// `mirror`), on a canvas that just holds it; bilinear, transparent outside.
Pixels rotate(const Pixels& in, double degrees, bool mirror);

}  // namespace platform
