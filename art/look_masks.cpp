/*
 * Answers whether a point touches, or comes near enough to, what a look draws. A look's alpha is
 * rasterized on a small grid and turned into each cell's distance to the nearest covered cell, so
 * a hit test is one lookup compared with the slop. Finished masks stay in memory, keyed by look,
 * parameter step and box size. Large grids also go through the picture cache as plain coverage,
 * from which the distances are worked out again after loading.
 */
#include "art/look_masks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include <cairo.h>

namespace art {
namespace {

constexpr uint8_t kCoveredAlpha = 26;  // a pixel counts from about 10% opacity
// A quarter of the largest float, so adding a step to a cell not reached yet cannot overflow.
constexpr float kFar = std::numeric_limits<float>::max() / 4;
constexpr size_t kKeptCells = 1 << 12;

// Chamfer distance (weights 1 and sqrt 2) from every cell to the nearest covered one,
// in units, found by one forward and one backward pass.
void distance_field(std::vector<float>& d, int w, int h, double ux, double uy) {
  // Steps are in element units, and the two axes may differ because a grid's cells need not be
  // square.
  const float dx = float(ux), dy = float(uy), dd = float(std::hypot(ux, uy));
  auto relax = [&](int x, int y, int nx, int ny, float step) {
    if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
    float& here = d[size_t(y) * w + x];
    here = std::min(here, d[size_t(ny) * w + nx] + step);
  };
  // Scan order matters: this pass reads neighbours to the left and above, already settled in it,
  // and the second pass runs backwards for the other side.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      relax(x, y, x - 1, y, dx), relax(x, y, x, y - 1, dy);
      relax(x, y, x - 1, y - 1, dd), relax(x, y, x + 1, y - 1, dd);
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      relax(x, y, x + 1, y, dx), relax(x, y, x, y + 1, dy);
      relax(x, y, x + 1, y + 1, dd), relax(x, y, x - 1, y + 1, dd);
    }
}

// Parametric looks change shape little from frame to frame; masks keep one per tenth
// (and one for the finished state) instead of one per frame.
double mask_param(const rt::Look& look) {
  // -1 lies outside the clamped range, so a look without a parameter never shares a step with one
  // at 0. A parameter of 0.37 becomes 0.3, and 0.99 becomes 0.9.
  if (!look.param) return -1;
  const double p = std::clamp(*look.param, 0.0, 1.0);
  return p >= 1 ? 1 : std::floor(p * 10) / 10;
}

}  // namespace

// An alpha-only surface is enough, as colour plays no part in hits. Returns an empty vector when
// drawing fails, which callers must tell apart from a blank picture of zeros.
std::vector<uint8_t> LookMasks::coverage(const rt::Look& look, int w, int h) const {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(s);
  const bool drew = svgs_.draw(cr, look, w, h).empty();
  cairo_destroy(cr);
  // Cairo must finish pending drawing before the pixels are read directly.
  cairo_surface_flush(s);
  std::vector<uint8_t> out;
  if (drew) {
    const uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    out.resize(size_t(w) * h);
    // Rows are copied one by one because cairo may pad its stride beyond w.
    for (int y = 0; y < h; ++y)
      std::memcpy(&out[size_t(y) * w], data + size_t(y) * stride, size_t(w));
  }
  cairo_surface_destroy(s);
  return out;
}

LookMasks::Grid LookMasks::grid(const rt::Rect& box) {
  // One to four cells per unit, aiming at 64 along the longer side: a 10 by 20 box gets 3.2, so 32
  // by 64 cells. Both sides of the box must be above zero.
  const double cells = std::clamp(64.0 / std::max(box.w, box.h), 1.0, 4.0);
  Grid g{std::max(1, int(std::ceil(box.w * cells))), std::max(1, int(std::ceil(box.h * cells))), 0,
         0};
  // Worked out again from the rounded-up counts, so that the grid spans the box exactly.
  g.cells_x = g.w / box.w, g.cells_y = g.h / box.h;
  return g;
}

// A whole room's mask costs as much as drawing the room: masks of many cells are kept on
// disk with the pictures.
std::string LookMasks::kept_name(const rt::Look& look, const Grid& g) const {
  // An empty name tells callers to leave the disk alone.
  if (!pictures_ || size_t(g.w) * g.h < kKeptCells) return "";
  const auto& source = svgs_.load(look);
  if (SvgLibrary::broken(source)) return "";
  return PictureCache::name(SvgLibrary::digest(source), look.param ? mask_param(look) : -1, g.w,
                            g.h, "mask");
}

void LookMasks::keep_on_disk(const rt::Look& look, const rt::Rect& box) const {
  const Grid g = grid(box);
  const std::string kept = kept_name(look, g);
  if (kept.empty() || pictures_->has(kept)) return;
  // Drawn at the stepped parameter, since the name holds that step and not the exact value.
  rt::Look drawn = look;
  if (look.param) drawn.param = mask_param(look);
  const auto cover = coverage(drawn, g.w, g.h);
  if (!cover.empty())
    pictures_->save(kept, Image{g.w, g.h, std::vector<uint32_t>(cover.begin(), cover.end())});
}

LookMasks::Mask LookMasks::make(const rt::Look& look, const rt::Rect& box) const {
  Mask m;
  const Grid g = grid(box);
  m.w = g.w, m.h = g.h, m.cells_x = g.cells_x, m.cells_y = g.cells_y;

  rt::Look drawn = look;
  if (look.param) drawn.param = mask_param(look);
  const std::string kept = kept_name(look, g);
  std::vector<uint8_t> cover;
  if (!kept.empty())
    if (auto hit = pictures_->load(kept, m.w, m.h)) {
      cover.resize(hit->pixels.size());
      // Each pixel holds one coverage byte in its low bits, as the saving code wrote it.
      for (size_t i = 0; i < cover.size(); ++i) cover[i] = uint8_t(hit->pixels[i]);
    }
  if (cover.empty()) {
    cover = coverage(drawn, m.w, m.h);
    if (!kept.empty() && !cover.empty())
      pictures_->save(kept, Image{m.w, m.h, std::vector<uint32_t>(cover.begin(), cover.end())});
  }
  // A mask without distances hits nothing. mask() stores it too, so a look that failed is not
  // drawn again at each test.
  if (cover.empty()) return m;
  m.distance.resize(cover.size());
  size_t covered = 0;
  for (size_t i = 0; i < cover.size(); ++i) {
    const bool on = cover[i] >= kCoveredAlpha;
    m.distance[i] = on ? 0 : kFar;
    covered += on;
  }
  if (covered == 0)
    m.distance.clear();
  else if (covered < cover.size())  // a room's picture covers every cell: no field to find
    distance_field(m.distance, m.w, m.h, 1 / m.cells_x, 1 / m.cells_y);
  return m;
}

LookMasks::Key LookMasks::key(const rt::Look& look, const rt::Rect& box) const {
  // The parameter counts only if the picture really uses it. The box's position is left out, so
  // equal looks of equal size share a mask.
  const bool parametric = look.param && SvgLibrary::parametric(svgs_.load(look));
  return {look.to_text(), parametric ? mask_param(look) : -1, box.w, box.h};
}

void LookMasks::keep(const rt::Look& look, const rt::Rect& box, Mask mask) const {
  masks_.insert_or_assign(key(look, box), std::move(mask));
}

void LookMasks::forget_all_but(const std::vector<std::pair<rt::Look, rt::Rect>>& kept) {
  std::set<Key> keys;
  for (const auto& [look, box] : kept) keys.insert(key(look, box));
  std::erase_if(masks_, [&keys](const auto& entry) { return !keys.count(entry.first); });
}

size_t LookMasks::bytes() const {
  size_t total = 0;
  for (const auto& [key, m] : masks_) total += m.distance.size() * sizeof(float);
  return total;
}

// The reference points into the cache and ends when forget_all_but() drops that entry.
const LookMasks::Mask& LookMasks::mask(const rt::Look& look, const rt::Rect& box) const {
  Key k = key(look, box);
  auto it = masks_.find(k);
  if (it == masks_.end()) it = masks_.emplace(std::move(k), make(look, box)).first;
  return it->second;
}

bool LookMasks::covers(const rt::Look& look, const rt::Rect& box, rt::Point local,
                       double slop) const {
  // The cheap tests come first, so a distant point never causes a mask to be built; they also keep
  // empty boxes away from grid().
  if (look.empty() || box.w <= 0 || box.h <= 0 || !box.grown(slop).contains(local)) return false;
  const Mask& m = mask(look, box);
  if (m.distance.empty()) return false;
  // Points beyond the box (inside the slop) measure from the nearest edge cell.
  const rt::Point inside = box.clamp(local);
  const double beyond = std::hypot(local.x - inside.x, local.y - inside.y);
  // A point on the right edge of a box with 40 columns would give 40, so it is clamped to 39.
  const int cx = std::clamp(int((inside.x - box.x) * m.cells_x), 0, m.w - 1);
  const int cy = std::clamp(int((inside.y - box.y) * m.cells_y), 0, m.h - 1);
  // The two parts add up: a point 3 units outside the box, whose edge cell lies 2 from a covered
  // one, needs a slop of 5.
  return m.distance[size_t(cy) * m.w + cx] + beyond <= slop;
}

}  // namespace art
