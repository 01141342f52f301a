#pragma once
// Plain 2D geometry in game units (the game area is 1024 x 600).
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Rect grown(double d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
  Point clamp(Point p) const { return {std::clamp(p.x, x, x + w), std::clamp(p.y, y, y + h)}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Row-major 2x3 affine transform: [a c tx; b d ty].
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const Affine&, const Affine&) = default;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate_degrees(double deg) {
    const double r = deg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // (this * o) applies o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }
  // Inverse; a degenerate transform (scale 0) maps everything far away.
  Affine inverse() const {
    const double det = determinant();
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 1e18, 1e18};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace rt
