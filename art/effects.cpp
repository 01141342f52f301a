/*
 * Applies colour, light and blur effects to premultiplied pixels. Tint and grade rewrite pixels in
 * place: they divide colour by alpha, work on the straight value, then multiply by alpha again.
 * Shadows and outer glows put the picture's alpha on a larger canvas, blur it as a float plane and
 * colour the result, so the returned image starts left of and above the input by the matching
 * reach. The flattened shape holds alpha only, which is all the shadow step reads. Nothing is kept
 * between calls.
 */
#include "art/effects.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

double channel(uint32_t px, int shift) {
  return double((px >> shift) & 0xFF);
}

// Rounds and clamps but does not premultiply: callers pass colour already scaled by its alpha.
uint32_t pack(double a, double r, double g, double b) {
  auto c = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 255.0))); };
  return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// One box-blur pass of width 2r+1 along a line of `n` values `stride` apart; outside is 0.
void blur_line(float* v, int n, int stride, int r, std::vector<float>& tmp) {
  tmp.resize(n);
  // The copy is needed because the loop below overwrites v while the sliding window still
  // subtracts old values.
  for (int i = 0; i < n; ++i) tmp[i] = v[size_t(i) * stride];
  double sum = 0;
  // The window at index 0 covers 0 to r. With r = 1 and values 0, 3, 0 the sum stays 3 as it
  // slides, giving 1, 1, 1.
  for (int i = 0; i <= std::min(r, n - 1); ++i) sum += tmp[i];
  const double inv = 1.0 / (2 * r + 1);
  for (int i = 0; i < n; ++i) {
    v[size_t(i) * stride] = float(sum * inv);
    if (i + r + 1 < n) sum += tmp[i + r + 1];
    if (i - r >= 0) sum -= tmp[i - r];
  }
}

void blur(std::vector<float>& a, int w, int h, int rx, int ry, int passes) {
  std::vector<float> tmp;
  for (int p = 0; p < passes; ++p) {
    if (rx > 0)
      for (int y = 0; y < h; ++y) blur_line(&a[size_t(y) * w], w, 1, rx, tmp);
    if (ry > 0)
      for (int x = 0; x < w; ++x) blur_line(&a[x], h, w, ry, tmp);
  }
}

// A blur of 5 gives radius 3, a window of 7 pixels; sizes below 1 give 0, and blur() then skips
// that axis.
int radius(double blur_px) {
  return std::max(0, int(std::lround(blur_px / 2)));
}

}  // namespace

void apply_tint(Image& img, const rt::ColorTransform& t) {
  for (auto& px : img.pixels) {
    const double a = channel(px, 24);
    // A clear pixel counts as black here, so only the offsets can give it colour once a_off makes
    // it visible.
    const double un = a > 0 ? 255.0 / a : 0;  // back to straight colour
    auto straight = [&](int shift, double mul, double off) {
      return std::clamp(channel(px, shift) * un * mul + off, 0.0, 255.0);
    };
    const double na = std::clamp(a * t.a_mul + t.a_off, 0.0, 255.0), k = na / 255.0;
    px = pack(na, straight(16, t.r_mul, t.r_off) * k, straight(8, t.g_mul, t.g_off) * k,
              straight(0, t.b_mul, t.b_off) * k);
  }
}

void apply_grade(Image& img, const rt::Grade& g) {
  const double lr = channel(g.color, 16), lg = channel(g.color, 8), lb = channel(g.color, 0);
  const double keep = 1 - g.strength;
  // Form shading: across the picture toward the light, t runs from -1 (the far side,
  // darkened by `shade`) to 1 (the lit side, drawn toward the light's colour).
  const double reach = 0.5 * (std::abs(g.light_x) * img.width + std::abs(g.light_y) * img.height);
  // A zero light direction makes reach 0, and the division by it below must then be skipped.
  const bool shaded = g.shade > 0 && reach > 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      uint32_t& px = img.pixels[size_t(y) * img.width + x];
      const double a = channel(px, 24);
      if (a <= 0) continue;
      const double un = 255.0 / a, k = a / 255.0;
      const double r = channel(px, 16) * un, gr = channel(px, 8) * un, b = channel(px, 0) * un;
      const double luma = 0.2126 * r + 0.7152 * gr + 0.0722 * b;
      double dark = 0, lift = 0;
      if (shaded) {
        // Pixel centres are projected on the light's direction. With light (1, 0) and width 4,
        // reach is 2 and the outer columns get t = -0.75 and 0.75.
        const double t = std::clamp(
            ((x + 0.5 - img.width / 2.0) * g.light_x + (y + 0.5 - img.height / 2.0) * g.light_y) /
                reach,
            -1.0, 1.0);
        dark = g.shade * std::max(0.0, -t);
        lift = g.shade * std::max(0.0, t) * 0.5;
      }
      // Since t has one sign, a pixel is either darkened or lifted. The final k premultiplies
      // again with the unchanged alpha.
      auto graded = [&](double c, double light) {
        const double lit = (luma + (c - luma) * g.saturation) * keep + light * g.strength;
        return (lit + (light - lit) * lift) * (1 - dark) * k;
      };
      px = pack(a, graded(r, lr), graded(gr, lg), graded(b, lb));
    }
}

Image lay_flat(const Image& shape, double depth_px, double spread, int& left, int& top) {
  auto alpha_at = [&](int x, int y) { return shape.pixels[size_t(y) * shape.width + x] >> 24; };
  int first = -1, last = -1;  // the opaque rows
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x)
      if (alpha_at(x, y) >= 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  // left and top are not written on this path, so they mean something only when the result has
  // pixels.
  if (last < 0) return {};
  const double rows = last + 1 - first;
  // Capped at 1 so a low shape is not stretched. With 100 opaque rows and a depth of 20, flat is
  // 0.2 and each of the 20 result rows gathers 5 source rows.
  const double flat = std::min(1.0, depth_px / rows);
  const int out_h = std::max(1, int(std::ceil(rows * flat)));
  const int out_w = std::max(1, int(std::ceil(shape.width * spread)));
  Image out{out_w, out_h, std::vector<uint32_t>(size_t(out_w) * out_h, 0)};
  for (int r = 0; r < out_h; ++r) {
    // The shape's rows this one gathers, the lowest row's foot at the result's foot.
    const int y0 = std::max(first, int(std::floor(last + 1 - (out_h - r) / flat)));
    const int y1 = std::min(last + 1, int(std::ceil(last + 1 - (out_h - r - 1) / flat)));
    for (int c = 0; c < out_w; ++c) {
      // Maps the column's centre back into the shape. Width 10 with spread 1.2 gives 12 columns;
      // column 0 reads source column 0 and column 11 reads column 9.
      const int x = int((c + 0.5 - out_w / 2.0) / spread + shape.width / 2.0);
      if (x < 0 || x >= shape.width) continue;
      uint32_t a = 0;
      // The strongest alpha wins, so a thin part does not fade when its rows are merged.
      for (int y = y0; y < y1; ++y) a = std::max(a, alpha_at(x, y));
      out.pixels[size_t(r) * out_w + c] = a << 24;
    }
  }
  // Negative for a widened shape: width 10 grown to 12 starts at -1.
  left = int(std::lround((shape.width - out_w) / 2.0));
  top = last + 1 - out_h;
  return out;
}

constexpr int kShadowPasses = 2;  // two box blurs: a soft, nearly round fall-off

// Each pass spreads alpha by one radius, and one pixel is spare: a blur of 6 gives 3 * 2 + 1 = 7.
// The pass count must match the one make_shadow() blurs with.
int shadow_reach(double blur_px) {
  return radius(blur_px) * kShadowPasses + 1;
}

Image make_shadow(const Image& img, const rt::ContactShadow& s, double blur_x_px,
                  double blur_y_px) {
  const int px_ = shadow_reach(blur_x_px), py = shadow_reach(blur_y_px);
  Image out{img.width + 2 * px_, img.height + 2 * py, {}};
  std::vector<float> alpha(size_t(out.width) * out.height, 0);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      alpha[size_t(y + py) * out.width + x + px_] =
          float(channel(img.pixels[size_t(y) * img.width + x], 24) / 255.0);
  blur(alpha, out.width, out.height, radius(blur_x_px), radius(blur_y_px), kShadowPasses);
  const double cr = channel(s.color, 16), cg = channel(s.color, 8), cb = channel(s.color, 0);
  out.pixels.resize(alpha.size());
  for (size_t i = 0; i < alpha.size(); ++i) {
    const double k = std::clamp(double(alpha[i]), 0.0, 1.0) * s.alpha;
    out.pixels[i] = pack(255 * k, cr * k, cg * k, cb * k);
  }
  return out;
}

// Quality is the number of blur passes, at least one. Blur 4 at quality 2 reaches 2 * 2 + 1 = 5
// pixels; an inner glow needs no room.
int glow_reach(const rt::Glow& g, double blur_px) {
  return g.inner ? 0 : radius(blur_px) * std::max(1, g.quality) + 1;
}

Image apply_glow(const Image& img, const rt::Glow& g, double blur_x_px, double blur_y_px) {
  const int px_ = glow_reach(g, blur_x_px), py = glow_reach(g, blur_y_px);
  Image out{img.width + 2 * px_, img.height + 2 * py, {}};
  out.pixels.assign(size_t(out.width) * out.height, 0);
  for (int y = 0; y < img.height; ++y)
    std::copy_n(&img.pixels[size_t(y) * img.width], img.width,
                &out.pixels[size_t(y + py) * out.width + px_]);

  std::vector<float> alpha(out.pixels.size());
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(channel(out.pixels[i], 24) / 255.0);
  // Values outside the canvas count as 0, so an inner glow, which has no padding, also starts
  // where the picture touches its border.
  blur(alpha, out.width, out.height, radius(blur_x_px), radius(blur_y_px), std::max(1, g.quality));

  const double cr = channel(g.color, 16), cg = channel(g.color, 8), cb = channel(g.color, 0);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const uint32_t s = out.pixels[i];
    const double sa = channel(s, 24) / 255.0;
    const double sr = channel(s, 16), sg = channel(s, 8), sb = channel(s, 0), sA = channel(s, 24);
    if (!g.inner) {
      // The glow lies behind the element; knockout keeps only what lies outside it.
      const double ga = std::clamp(alpha[i] * g.strength, 0.0, 1.0) * g.alpha;
      if (g.knockout) {
        const double k = ga * (1 - sa);
        out.pixels[i] = pack(255 * k, cr * k, cg * k, cb * k);
      } else {
        // The factor 1 - sa puts the glow behind the picture: none shows through an opaque pixel,
        // and half of it through one at half opacity.
        const double k = ga * (1 - sa);
        out.pixels[i] = pack(sA + 255 * k, sr + cr * k, sg + cg * k, sb + cb * k);
      }
    } else {
      // The glow creeps in from the element's edges, inside its drawn pixels only.
      const double ia = std::clamp((1 - alpha[i]) * g.strength, 0.0, 1.0) * g.alpha;
      // Deep inside, the blurred alpha is 1 and ia is 0, so the pixel keeps its colour. Without
      // knockout the opacity stays sA, and ia only mixes the two colours.
      const double k = ia * sa;
      if (g.knockout)
        out.pixels[i] = pack(255 * k, cr * k, cg * k, cb * k);
      else
        out.pixels[i] =
            pack(sA, cr * k + sr * (1 - ia), cg * k + sg * (1 - ia), cb * k + sb * (1 - ia));
    }
  }
  return out;
}

}  // namespace art
