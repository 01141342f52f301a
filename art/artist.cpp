#include "art/artist.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <list>
#include <set>
#include <unordered_map>

#include <cairo.h>

#include "art/effects.h"
#include "art/look_masks.h"
#include "art/svg_library.h"
#include "art/text_renderer.h"

namespace art {
namespace {

std::atomic<uint64_t> next_bitmap_id{1};

// Everything that decides a bitmap's pixels and placement.
struct Key {
  bool is_text = false;
  rt::Look look;
  std::string text;
  rt::TextStyle style;
  rt::Rect box;
  int w_px = 0, h_px = 0;
  std::vector<rt::Glow> effects;
  std::optional<rt::ColorTransform> tint;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.is_text ? k.text : k.look.source);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<double>()(k.look.param.value_or(-1)));
    mix(size_t(k.w_px) << 32 | size_t(k.h_px));
    mix(std::hash<double>()(k.box.x) ^ std::hash<double>()(k.box.y));
    mix(k.effects.size());
    mix(k.tint ? std::hash<double>()(k.tint->r_off + k.tint->r_mul) : 7);
    return h;
  }
};

// The tint a drawn element gets: its own or the nearest container's.
std::optional<rt::ColorTransform> inherited_tint(const rt::Element& el) {
  for (const rt::Element* e = &el; e; e = e->parent())
    if (e->tint) return e->tint;
  return std::nullopt;
}

}  // namespace

PixelScale PixelScale::of(const rt::Affine& m) {
  return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

struct Artist::Impl {
  explicit Impl(Paths paths, Options o) : options(o), svgs(std::move(paths)), masks(svgs) {}

  struct Entry {
    BitmapPtr bitmap;
    std::list<Key>::iterator age;  // position in `lru`, newest first
  };

  BitmapPtr lookup(const Key& key);
  BitmapPtr rasterize(const Key& key, PixelScale scale);
  std::optional<Image> draw_base(const Key& key, PixelScale scale);
  void store(const Key& key, const BitmapPtr& bitmap);
  void report(const std::string& what);
  BitmapPtr render(Key key, PixelScale scale);

  Options options;
  SvgLibrary svgs;
  TextRenderer text;
  LookMasks masks;
  std::unordered_map<Key, Entry, KeyHash> cache;
  std::list<Key> lru;
  size_t bytes = 0;
  std::set<std::string> reported;
};

void Artist::Impl::report(const std::string& what) {
  if (!reported.insert(what).second) return;
  if (options.log)
    options.log->warn(what);
  else
    std::cerr << "art: " << what << "\n";
}

BitmapPtr Artist::Impl::lookup(const Key& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  lru.splice(lru.begin(), lru, it->second.age);
  return it->second.bitmap;
}

void Artist::Impl::store(const Key& key, const BitmapPtr& bitmap) {
  lru.push_front(key);
  cache[key] = {bitmap, lru.begin()};
  bytes += bitmap->pixels.size() * 4;
  // Oldest first; the bitmap just made always stays.
  while (bytes > options.memory_budget && lru.size() > 1) {
    auto old = cache.find(lru.back());
    bytes -= old->second.bitmap->pixels.size() * 4;
    cache.erase(old);
    lru.pop_back();
  }
}

std::optional<Image> Artist::Impl::draw_base(const Key& key, PixelScale scale) {
  Image img{key.w_px, key.h_px, {}};
  std::string error;
  if (key.is_text) {
    error = text.draw(key.text, key.style, scale.x, scale.y, img.width, img.height, img.pixels);
  } else {
    img.pixels.assign(size_t(img.width) * img.height, 0);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(img.pixels.data()), CAIRO_FORMAT_ARGB32, img.width,
        img.height, img.width * 4);
    cairo_t* cr = cairo_create(s);
    error = svgs.draw(cr, key.look, img.width, img.height);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
  }
  if (error.empty()) return img;
  report(error);
  return std::nullopt;
}

BitmapPtr Artist::Impl::rasterize(const Key& key, PixelScale scale) {
  auto img = draw_base(key, scale);
  if (!img) return nullptr;
  if (key.tint && !key.tint->identity()) apply_tint(*img, *key.tint);
  // Pixels per unit as drawn (the box was rounded to whole pixels).
  const double ux = key.w_px / key.box.w, uy = key.h_px / key.box.h;
  int pad_x = 0, pad_y = 0;
  for (const auto& g : key.effects) {
    const int before_w = img->width, before_h = img->height;
    *img = apply_glow(*img, g, g.blur_x * ux, g.blur_y * uy);
    pad_x += (img->width - before_w) / 2, pad_y += (img->height - before_h) / 2;
  }
  auto bm = std::make_shared<Bitmap>();
  bm->width = img->width, bm->height = img->height;
  bm->pixels = std::move(img->pixels);
  bm->units = {key.box.x - pad_x / ux, key.box.y - pad_y / uy, bm->width / ux, bm->height / uy};
  bm->id = next_bitmap_id++;
  return bm;
}

BitmapPtr Artist::Impl::render(Key key, PixelScale scale) {
  if (key.box.w <= 0 || key.box.h <= 0 || !(scale.x > 0) || !(scale.y > 0)) return nullptr;
  if (key.is_text ? key.text.empty() : key.look.empty()) return nullptr;
  // Whole device pixels: a steady element always asks for the same bitmap.
  key.w_px = std::max(1, int(std::lround(key.box.w * scale.x)));
  key.h_px = std::max(1, int(std::lround(key.box.h * scale.y)));
  if (auto hit = lookup(key)) return hit;
  auto bm = rasterize(key, scale);
  if (bm) store(key, bm);
  return bm;
}

Artist::Artist(Paths paths, Options options)
    : impl_(std::make_unique<Impl>(std::move(paths), options)) {}
Artist::~Artist() = default;

namespace {
Key key_of(const rt::Element& el, const rt::Look& look,
           const std::optional<rt::ColorTransform>& tint) {
  Key k;
  k.is_text = el.kind() == rt::Element::Kind::Text;
  if (k.is_text)
    k.text = el.text, k.style = el.style;
  else
    k.look = look;
  k.box = el.box;
  k.effects = el.effects;
  k.tint = tint;
  return k;
}
}  // namespace

BitmapPtr Artist::render(const rt::Element& el, PixelScale scale,
                         const std::optional<rt::ColorTransform>& tint) {
  return impl_->render(key_of(el, el.drawn_look(), tint), scale);
}

void Artist::prepare(const rt::Element& subtree, const rt::Affine& game_to_pixels) {
  const PixelScale scale = PixelScale::of(game_to_pixels * subtree.global_transform());
  const auto tint = inherited_tint(subtree);
  if (subtree.kind() == rt::Element::Kind::Text) {
    impl_->render(key_of(subtree, {}, tint), scale);
  } else {
    // Every look the element may show: per-frame parameters only for the frame it is on.
    auto want = [&](const rt::Look& look, bool current) {
      if (look.empty() || (look.param && !current)) return;
      impl_->render(key_of(subtree, look, tint), scale);
      if (subtree.tappable) impl_->masks.prepare(look, subtree.box);
    };
    for (int n = 1; n <= subtree.frame_count(); ++n) {
      const auto& f = subtree.frame_look(n);
      const bool current = n == subtree.current_frame();
      want(f.up, current);
      if (f.over) want(*f.over, current);
      if (f.down) want(*f.down, current);
    }
  }
  for (const auto& child : subtree.children()) prepare(*child, game_to_pixels);
}

const rt::HitMasks& Artist::hit_masks() const {
  return impl_->masks;
}

std::vector<std::string> Artist::check(const rt::Layouts& layouts) const {
  std::vector<std::string> problems;
  for (const auto& use : layouts.looks())
    if (auto why = impl_->svgs.check(use.look); !why.empty())
      problems.push_back(use.file + ": " + use.element + ": " + why);
  for (const auto& use : layouts.fonts())
    if (auto why = impl_->text.check(use.style); !why.empty())
      problems.push_back(use.file + ": " + use.element + ": " + why);
  // A look shared by several frames of one element is one problem.
  std::vector<std::string> unique;
  for (auto& p : problems)
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
  return unique;
}

void Artist::clear() {
  impl_->cache.clear();
  impl_->lru.clear();
  impl_->bytes = 0;
}

size_t Artist::cached_bytes() const {
  return impl_->bytes;
}

}  // namespace art
