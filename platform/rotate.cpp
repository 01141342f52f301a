/*
 * Turns a bitmap by working backwards: rotate() walks the output pixels, finds where each one lies
 * in the source, and bilinear() mixes the four source pixels around that point. at() answers
 * transparent for coordinates outside the source, so the edges fade out without special cases.
 */
#include "platform/rotate.h"

#include <cmath>

namespace platform {

namespace {

uint32_t at(const Pixels& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
  return p.argb[size_t(y) * size_t(p.width) + size_t(x)];
}

// Premultiplied channels blend linearly, so each channel is mixed on its own.
uint32_t bilinear(const Pixels& p, double x, double y) {
  // floor, not a plain cast: x = -0.3 gives x0 = -1 and fx = 0.7, where a cast would give 0 and a
  // negative weight.
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const uint32_t c00 = at(p, x0, y0), c10 = at(p, x0 + 1, y0), c01 = at(p, x0, y0 + 1),
                 c11 = at(p, x0 + 1, y0 + 1);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    auto ch = [shift](uint32_t c) { return double(c >> shift & 255); };
    const double top = ch(c00) + (ch(c10) - ch(c00)) * fx,
                 bottom = ch(c01) + (ch(c11) - ch(c01)) * fx;
    out |= uint32_t(std::lround(top + (bottom - top) * fy)) << shift;
  }
  return out;
}

}  // namespace

Pixels rotate(const Pixels& in, double degrees, bool mirror) {
  const double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
  Pixels out;
  // The 1e-6 absorbs rounding: at 90 degrees a 100x50 bitmap measures a hair over 50 wide, and
  // ceil alone would make it 51.
  out.width =
      std::max(1, int(std::ceil(std::abs(in.width * cs) + std::abs(in.height * sn) - 1e-6)));
  out.height =
      std::max(1, int(std::ceil(std::abs(in.width * sn) + std::abs(in.height * cs) - 1e-6)));
  out.argb.assign(size_t(out.width) * size_t(out.height), 0);
  const double icx = in.width / 2.0, icy = in.height / 2.0, ocx = out.width / 2.0,
               ocy = out.height / 2.0;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // The output pixel's centre, turned back into the source.
      const double dx = x + 0.5 - ocx, dy = y + 0.5 - ocy;
      double sx = cs * dx + sn * dy, sy = -sn * dx + cs * dy;
      // The mirror comes first going forward, so it is undone last here.
      if (mirror) sx = -sx;
      out.argb[size_t(y) * size_t(out.width) + size_t(x)] =
          bilinear(in, sx + icx - 0.5, sy + icy - 0.5);
    }
  return out;
}

}  // namespace platform
