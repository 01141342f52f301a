#include "art/artist.h"

#include "art/picture_cache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <iostream>
#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <cairo.h>
#include <malloc.h>

#include "art/effects.h"
#include "art/look_masks.h"
#include "art/parallel.h"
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
  std::optional<rt::Grade> grade;
  std::optional<rt::ContactShadow> shadow;  // set: the bitmap is the look's shadow alone
  // A shadow's drawing: element units -> its bitmap's pixels (a, b, c, d of the linear
  // part, at half the device's pixels), and its blur in those pixels.
  std::array<double, 5> shape{};
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.is_text ? k.text : k.look.source);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<double>()(k.look.param.value_or(-1)));
    mix(size_t(k.w_px) << 32 | size_t(k.h_px));
    mix(std::hash<double>()(k.box.x) ^ std::hash<double>()(k.box.y));
    mix(k.effects.size() << 3 | k.tint.has_value() << 2 | k.grade.has_value() << 1 |
        k.shadow.has_value());
    return h;  // the rest (style, effects, tint) is told apart by ==
  }
};

// A picture this large (a room at zoom 2) is drawn in bands, and when the element showed
// it at another size a moment ago, on another thread while that bitmap stands in.
constexpr size_t kBigPixels = 1 << 20;
constexpr size_t kKeptPixels = 1 << 16;  // pictures this large are kept on disk once drawn

bool big(const Key& k) {
  return !k.is_text && size_t(k.w_px) * size_t(k.h_px) >= kBigPixels;
}

std::string draw_svg(const Key& key, const SvgLibrary::Source& source, Image& img);

// The same look, box, effects and tint, whatever the pixel size.
bool same_but_size(const Key& a, const Key& b) {
  return a.is_text == b.is_text && a.look == b.look && a.box == b.box && a.effects == b.effects &&
         a.tint == b.tint && a.grade == b.grade && a.shadow == b.shadow;
}

// The bounds of a shadow key's box under its drawing, in its bitmap's pixels.
std::array<double, 4> shadow_bounds(const Key& k) {
  const auto& m = k.shape;
  const rt::Rect& b = k.box;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const rt::Point c :
       {rt::Point{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}}) {
    const double x = m[0] * c.x + m[2] * c.y, y = m[1] * c.x + m[3] * c.y;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  constexpr double kNoise = 1e-6;  // a turn's rounding must not add a pixel
  return {std::floor(x0 + kNoise), std::floor(y0 + kNoise), std::ceil(x1 - kNoise),
          std::ceil(y1 - kNoise)};
}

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
  explicit Impl(Paths paths, Options o)
      : options(o), paths(paths), svgs(std::move(paths)), masks(svgs) {
    if (options.picture_cache) {
      pictures.emplace(*options.picture_cache);
      pictures->prune();
      masks.set_picture_cache(&*pictures);
    }
  }

  struct Entry {
    BitmapPtr bitmap;
    std::list<Key>::iterator age;  // position in `lru`, newest first
  };

  // A bitmap, or why there is none.
  struct Raster {
    BitmapPtr bitmap;
    std::string error;
  };
  // What prepare() wants made: bitmaps and masks of one look are made together, by one thread.
  struct Job {
    std::vector<std::pair<Key, PixelScale>> bitmaps;
    std::vector<std::pair<rt::Look, rt::Rect>> mask_boxes;
    std::vector<Raster> rasters;
    std::vector<LookMasks::Mask> masks;
  };

  BitmapPtr lookup(const Key& key);
  // `source`: the look's loaded picture, given when drawing off the main thread.
  Raster rasterize(const Key& key, PixelScale scale, const SvgLibrary::Source* source = nullptr);
  std::string draw_base(const Key& key, PixelScale scale, const SvgLibrary::Source* source,
                        Image& img);
  void collect_ahead();
  void store(const Key& key, const BitmapPtr& bitmap);
  void evict_unused();
  void report(const std::string& what);
  bool settle(Key& key, PixelScale& scale);
  bool settle_shadow(Key& key, double max_side);
  Raster rasterize_shadow(const Key& key, const SvgLibrary::Source* source);
  BitmapPtr render(Key key, PixelScale scale);
  BitmapPtr stand_in(const Key& key);
  void draw_in_background(const Key& key, PixelScale scale);
  void draw_ahead(Key key, PixelScale scale);
  // What a screen shows: the jobs by look text ("" for text), and every hit mask it uses.
  struct Wants {
    std::map<std::string, Job> jobs;
    std::vector<std::pair<rt::Look, rt::Rect>> masks;
    std::vector<BitmapPtr> cached;  // the bitmaps it shows that are ready already
  };
  void want(const rt::Element& el, const rt::Look& look, PixelScale scale,
            const std::optional<rt::ColorTransform>& tint, Wants& wants);
  void want_shadow(const rt::Element& el, const rt::Look& look, const rt::Affine& to_pixels,
                   PixelScale scale, Wants& wants);
  void collect(const rt::Element& el, const rt::Affine& game_to_pixels, Wants& wants);
  void forget_all_but(const Wants& wants);

  ~Impl() {
    stop_warming = true;
    if (warming.valid()) warming.wait();
  }

  Options options;
  Paths paths;
  SvgLibrary svgs;
  TextRenderer text;
  LookMasks masks;
  std::optional<PictureCache> pictures;  // large pictures kept on disk between runs
  std::unordered_map<Key, Entry, KeyHash> cache;
  std::list<Key> lru;
  size_t bytes = 0;
  std::vector<BitmapPtr> prepared;  // what the last prepare() made ready: kept in the cache
  std::set<std::string> reported;
  // The next frames of playing parametric looks and big pictures, drawn on other threads.
  // Last, so that they finish before what they use goes.
  std::unordered_map<Key, std::future<Raster>, KeyHash> ahead;
  std::unordered_set<Key, KeyHash> failed;  // drawn ahead in vain: not tried again
  // Pictures of screens to come, drawn into the picture cache on a thread of their own.
  std::atomic<bool> stop_warming = false;
  std::future<void> warming;
  void warm_up(std::vector<std::pair<Key, PixelScale>> bitmaps,
               std::vector<std::pair<rt::Look, rt::Rect>> masks);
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
  if (auto it = cache.find(key); it != cache.end()) {  // made twice (ahead and on entry)
    bytes -= it->second.bitmap->pixels.size() * 4;
    lru.erase(it->second.age);
    cache.erase(it);
  }
  lru.push_front(key);
  cache[key] = {bitmap, lru.begin()};
  bytes += bitmap->pixels.size() * 4;
  evict_unused();
}

// Beyond the budget, only bitmaps nobody holds go: neither what is on screen (the
// compositor keeps the last frame's) nor what the last prepare() made for the screen shown,
// nor the bitmap just made; what is in use may take more than the budget (a room at zoom 2
// on a large display). Big pictures go first, since they never make anyone wait (an old
// bitmap stands in while they are drawn again), then the oldest.
void Artist::Impl::evict_unused() {
  for (const bool big_only : {true, false})
    for (auto age = lru.end(); bytes > options.memory_budget && age != lru.begin();) {
      --age;
      auto entry = cache.find(*age);
      if (entry->second.bitmap.use_count() > 1 || (big_only && !big(*age))) continue;
      bytes -= entry->second.bitmap->pixels.size() * 4;
      cache.erase(entry);
      age = lru.erase(age);
    }
}

std::string Artist::Impl::draw_base(const Key& key, PixelScale scale,
                                    const SvgLibrary::Source* source, Image& img) {
  if (key.is_text) {
    img = {key.w_px, key.h_px, std::vector<uint32_t>(size_t(key.w_px) * key.h_px, 0)};
    return text.draw(key.text, key.style, scale.x, scale.y, img.width, img.height, img.pixels);
  }
  // A large picture drawn before at this size is read back instead of drawn again.
  const SvgLibrary::Source& src = source ? *source : svgs.load(key.look);
  std::string kept;
  if (pictures && size_t(key.w_px) * key.h_px >= kKeptPixels && !SvgLibrary::broken(src)) {
    kept = PictureCache::name(SvgLibrary::digest(src), key.look.param.value_or(-1), key.w_px,
                              key.h_px);
    if (auto hit = pictures->load(kept, key.w_px, key.h_px)) {
      img = std::move(*hit);
      return "";
    }
  }
  std::string error = draw_svg(key, src, img);
  if (error.empty() && !kept.empty()) pictures->save(kept, img);
  return error;
}

namespace {
std::string draw_svg(const Key& key, const SvgLibrary::Source& source, Image& img) {
  img = {key.w_px, key.h_px, std::vector<uint32_t>(size_t(key.w_px) * key.h_px, 0)};
  if (big(key))
    return SvgLibrary::draw_in_bands(source, key.look.param, img.pixels.data(), img.width,
                                     img.height);
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(img.pixels.data()), CAIRO_FORMAT_ARGB32, img.width,
      img.height, img.width * 4);
  cairo_t* cr = cairo_create(s);
  std::string error = SvgLibrary::draw_loaded(source, cr, key.look.param, img.width, img.height);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  cairo_surface_destroy(s);
  return error;
}
}  // namespace

// Touches no shared state for SVG looks already checked, so prepare() runs it on threads.
Artist::Impl::Raster Artist::Impl::rasterize(const Key& key, PixelScale scale,
                                             const SvgLibrary::Source* source) {
  if (key.shadow) return rasterize_shadow(key, source);
  Image img;
  if (auto error = draw_base(key, scale, source, img); !error.empty()) return {nullptr, error};
  // Pixels per unit as drawn (the box was rounded to whole pixels).
  const double ux = key.w_px / key.box.w, uy = key.h_px / key.box.h;
  int pad_x = 0, pad_y = 0;
  if (key.grade) apply_grade(img, *key.grade);
  if (key.tint && !key.tint->identity()) apply_tint(img, *key.tint);
  for (const auto& g : key.effects) {
    const int before_w = img.width, before_h = img.height;
    img = apply_glow(img, g, g.blur_x * ux, g.blur_y * uy);
    pad_x += (img.width - before_w) / 2, pad_y += (img.height - before_h) / 2;
  }
  auto bm = std::make_shared<Bitmap>();
  bm->width = img.width, bm->height = img.height;
  bm->pixels = std::move(img.pixels);
  bm->units = {key.box.x - pad_x / ux, key.box.y - pad_y / uy, bm->width / ux, bm->height / uy};
  bm->id = next_bitmap_id++;
  return {bm, ""};
}

// The shape drawn level under the shadow's drawing, blurred and coloured. Its units are
// device pixels from the drawing's origin (twice the bitmap's, which has half of them).
Artist::Impl::Raster Artist::Impl::rasterize_shadow(const Key& key,
                                                    const SvgLibrary::Source* source) {
  const auto [x0, y0, x1, y1] = shadow_bounds(key);
  const auto& m = key.shape;
  // The look is drawn upright first and then turned as a bitmap: the SVG renderer is not
  // asked to draw under a turn. Only its outline matters, and that is blurred: half the
  // pixels again do.
  const int up_w = std::max(1, int(std::ceil(key.box.w * std::hypot(m[0], m[1]) / 2)));
  const int up_h = std::max(1, int(std::ceil(key.box.h * std::hypot(m[2], m[3]) / 2)));
  std::vector<uint32_t> upright(size_t(up_w) * up_h, 0);
  cairo_surface_t* up = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(upright.data()), CAIRO_FORMAT_ARGB32, up_w, up_h, up_w * 4);
  cairo_t* cr = cairo_create(up);
  const std::string error = source
                                ? SvgLibrary::draw_loaded(*source, cr, key.look.param, up_w, up_h)
                                : svgs.draw(cr, key.look, up_w, up_h);
  cairo_destroy(cr);
  cairo_surface_flush(up);

  Image img{key.w_px, key.h_px, std::vector<uint32_t>(size_t(key.w_px) * key.h_px, 0)};
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(img.pixels.data()), CAIRO_FORMAT_ARGB32, img.width,
      img.height, img.width * 4);
  cr = cairo_create(s);
  cairo_matrix_t drawing;
  cairo_matrix_init(&drawing, m[0], m[1], m[2], m[3], -x0, -y0);
  cairo_transform(cr, &drawing);
  cairo_translate(cr, key.box.x, key.box.y);
  cairo_scale(cr, key.box.w / up_w, key.box.h / up_h);
  cairo_set_source_surface(cr, up, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  cairo_surface_destroy(s);
  cairo_surface_destroy(up);
  if (!error.empty()) return {nullptr, error};
  const rt::ContactShadow& shadow = *key.shadow;
  const double unit = m[4];  // the bitmap's pixels per unit of the room
  int left = 0, top = 0;
  Image flat = lay_flat(img, shadow.depth * unit, shadow.spread, left, top);
  if (flat.pixels.empty()) flat = {1, 1, {0}}, left = top = 0;  // nothing opaque: no shadow
  const double blur = shadow.blur * unit;
  img = make_shadow(flat, shadow, blur, blur);
  const int pad = shadow_reach(blur);
  auto bm = std::make_shared<Bitmap>();
  bm->width = img.width, bm->height = img.height;
  bm->pixels = std::move(img.pixels);
  bm->units = {2 * (x0 + left - pad + shadow.dx * unit), 2 * (y0 + top - pad + shadow.dy * unit),
               2.0 * bm->width, 2.0 * bm->height};
  bm->id = next_bitmap_id++;
  return {bm, ""};
}

// Fills in the key's pixel size and sets `scale` to match it exactly, so that a key
// always gives the same pixels. False when there is nothing to draw.
bool Artist::Impl::settle(Key& key, PixelScale& scale) {
  // Larger than any texture a display takes; a runaway scale must not exhaust memory.
  constexpr double kMaxSide = 8192;
  if (key.box.w <= 0 || key.box.h <= 0 || !(scale.x > 0) || !(scale.y > 0)) return false;
  if (key.is_text ? key.text.empty() : key.look.empty()) return false;
  if (key.shadow) return settle_shadow(key, kMaxSide);
  // Whole device pixels: a steady element always asks for the same bitmap.
  key.w_px = int(std::clamp(std::round(key.box.w * scale.x), 1.0, kMaxSide));
  key.h_px = int(std::clamp(std::round(key.box.h * scale.y), 1.0, kMaxSide));
  scale = {key.w_px / key.box.w, key.h_px / key.box.h};
  // Frames of a picture without placeholders all look the same: one bitmap for them all.
  if (key.look.param && !SvgLibrary::parametric(svgs.load(key.look))) key.look.param.reset();
  return true;
}

// A shadow's bitmap holds the box's shape under its drawing: its size is the bounds of that.
bool Artist::Impl::settle_shadow(Key& key, double max_side) {
  const auto [x0, y0, x1, y1] = shadow_bounds(key);
  key.w_px = int(std::clamp(std::ceil(x1 - x0), 1.0, max_side));
  key.h_px = int(std::clamp(std::ceil(y1 - y0), 1.0, max_side));
  if (key.look.param && !SvgLibrary::parametric(svgs.load(key.look))) key.look.param.reset();
  return true;
}

BitmapPtr Artist::Impl::render(Key key, PixelScale scale) {
  if (!settle(key, scale)) return nullptr;
  collect_ahead();
  if (auto hit = lookup(key)) return hit;
  if (big(key))
    if (auto shown = stand_in(key)) {
      draw_in_background(key, scale);
      return shown;
    }
  Raster raster;
  if (auto it = ahead.find(key); it != ahead.end()) {
    raster = it->second.get();
    ahead.erase(it);
  } else {
    raster = rasterize(key, scale);
  }
  if (!raster.bitmap)
    report(raster.error);
  else
    store(key, raster.bitmap);
  return raster.bitmap;
}

// A cached bitmap of the same picture at another size, which the compositor stretches.
BitmapPtr Artist::Impl::stand_in(const Key& key) {
  for (const Key& k : lru)
    if (same_but_size(k, key)) return lookup(k);
  return nullptr;
}

void Artist::Impl::draw_in_background(const Key& key, PixelScale scale) {
  if (ahead.count(key) || failed.count(key)) return;
  ahead.emplace(key,
                std::async(std::launch::async, [this, key, scale, source = svgs.share(key.look)] {
                  return rasterize(key, scale, source.get());
                }));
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
  if (!k.is_text) k.grade = el.grade;
  return k;
}

// The key of an element's contact shadow: its look's shape alone, no colour of its own,
// drawn for `to_pixels` at half the device's pixels (soft all over, it looks the same
// stretched); `room` (its container's pixel scale) sizes its depth, blur and offset.
Key shadow_key_of(const rt::Element& el, const rt::Look& look, const rt::Affine& to_pixels,
                  PixelScale room) {
  Key k;
  k.look = look;
  k.box = el.box;
  k.shadow = el.shadow;
  // Rounded, so that the same place reached by another order of products is one key.
  auto even = [](double v) { return std::round(v * 1e6) / 1e6; };
  k.shape = {even(to_pixels.a / 2), even(to_pixels.b / 2), even(to_pixels.c / 2),
             even(to_pixels.d / 2), even((room.x + room.y) / 4)};
  return k;
}
}  // namespace

BitmapPtr Artist::render(const rt::Element& el, PixelScale scale,
                         const std::optional<rt::ColorTransform>& tint) {
  auto bitmap = impl_->render(key_of(el, el.drawn_look(), tint), scale);
  if (el.playing() && el.frame_count() > 1) {
    const int next = el.current_frame() % el.frame_count() + 1;
    impl_->draw_ahead(key_of(el, el.frame_look(next).up, tint), scale);
  }
  return bitmap;
}

BitmapPtr Artist::render_shadow(const rt::Element& el, const rt::Affine& to_pixels,
                                PixelScale scale) {
  if (!el.shadow || el.kind() == rt::Element::Kind::Text) return nullptr;
  return impl_->render(shadow_key_of(el, el.drawn_look(), to_pixels, scale), scale);
}

// A playing parametric look (the hint button's 498 frames of recharge) changes every
// frame; its next frame is drawn on another thread while this one shows. Only parametric
// looks: each draw parses its own copy of the picture, so nothing is shared.
void Artist::Impl::draw_ahead(Key key, PixelScale scale) {
  constexpr size_t kMaxAhead = 4;
  collect_ahead();
  if (!key.look.param || !settle(key, scale) || cache.count(key) || ahead.count(key) ||
      failed.count(key))
    return;
  auto source = svgs.share(key.look);
  if (ahead.size() >= kMaxAhead || !SvgLibrary::parametric(*source)) return;
  ahead.emplace(key, std::async(std::launch::async, [this, key, scale, source] {
                  return rasterize(key, scale, source.get());
                }));
}

// Frames drawn ahead go to the cache once done, whether or not they are shown.
void Artist::Impl::collect_ahead() {
  for (auto it = ahead.begin(); it != ahead.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    auto raster = it->second.get();
    if (raster.bitmap) {
      store(it->first, raster.bitmap);
    } else {
      report(raster.error);
      failed.insert(it->first);
    }
    it = ahead.erase(it);
  }
}

void Artist::Impl::want(const rt::Element& el, const rt::Look& look, PixelScale scale,
                        const std::optional<rt::ColorTransform>& tint, Wants& wants) {
  Key key = key_of(el, look, tint);
  if (!settle(key, scale)) return;
  Job& job = wants.jobs[key.is_text ? "" : look.to_text()];
  auto& bitmaps = job.bitmaps;
  auto& boxes = job.mask_boxes;
  const auto same_key = [&](const auto& b) { return b.first == key; };
  const std::pair<rt::Look, rt::Rect> mask{look, el.box};
  if (!look.empty() && el.tappable) {
    wants.masks.push_back(mask);
    if (!masks.has(look, el.box) && std::find(boxes.begin(), boxes.end(), mask) == boxes.end())
      boxes.push_back(mask);
  }
  if (auto hit = lookup(key))
    wants.cached.push_back(std::move(hit));
  else if (std::find_if(bitmaps.begin(), bitmaps.end(), same_key) == bitmaps.end())
    bitmaps.emplace_back(std::move(key), scale);
}

void Artist::Impl::want_shadow(const rt::Element& el, const rt::Look& look,
                               const rt::Affine& to_pixels, PixelScale scale, Wants& wants) {
  Key key = shadow_key_of(el, look, to_pixels, scale);
  if (!settle(key, scale)) return;
  if (auto hit = lookup(key)) {
    wants.cached.push_back(std::move(hit));
    return;
  }
  auto& bitmaps = wants.jobs[look.to_text()].bitmaps;
  if (std::none_of(bitmaps.begin(), bitmaps.end(), [&](const auto& b) { return b.first == key; }))
    bitmaps.emplace_back(std::move(key), scale);
}

void Artist::Impl::collect(const rt::Element& el, const rt::Affine& game_to_pixels, Wants& wants) {
  const PixelScale scale = PixelScale::of(game_to_pixels * el.global_transform());
  const auto tint = inherited_tint(el);
  const PixelScale room = PixelScale::of(
      game_to_pixels * (el.parent() ? el.parent()->global_transform() : rt::Affine{}));
  if (el.kind() == rt::Element::Kind::Text) {
    want(el, {}, scale, tint, wants);
  } else {
    // Every look the element may show; per-frame parameters only for the frame it is on.
    for (int n = 1; n <= el.frame_count(); ++n) {
      const auto& f = el.frame_look(n);
      for (const rt::Look* l : {&f.up, f.over ? &*f.over : nullptr, f.down ? &*f.down : nullptr})
        if (l && !l->empty() && (!l->param || n == el.current_frame())) {
          want(el, *l, scale, tint, wants);
          if (el.shadow) want_shadow(el, *l, game_to_pixels * el.global_transform(), room, wants);
        }
    }
  }
  for (const auto& child : el.children()) collect(*child, game_to_pixels, wants);
}

// The parsed pictures and hit masks of screens left behind go; what the new screen shows
// stays. Their bitmaps stay in the cache, within its budget.
void Artist::Impl::forget_all_but(const Wants& wants) {
  masks.forget_all_but(wants.masks);
  std::set<std::string> looks;
  for (const auto& [text, job] : wants.jobs)
    if (!text.empty()) looks.insert(text);
  svgs.forget_all_but(looks);
}

void Artist::prepare(const rt::Element& subtree, const rt::Affine& game_to_pixels) {
  Impl::Wants wants;
  impl_->collect(subtree, game_to_pixels, wants);
  impl_->forget_all_but(wants);  // first, so that the old and the new are never held at once
  auto& prepared = impl_->prepared;
  prepared = std::move(wants.cached);
  auto& jobs = wants.jobs;
  // Text (its fonts are shared) and the loading of files stay on this thread; the
  // rasterizing of pictures, the slow part, is spread over a few.
  std::vector<Impl::Job*> pictures;
  std::vector<rt::Look> looks;
  for (auto& [text, job] : jobs)
    if (!text.empty()) {
      looks.push_back(rt::Look::parse(text));
      pictures.push_back(&job);
    }
  impl_->svgs.load_all(looks);  // parsed on a few threads; drawn below on a few more
  if (const auto texts = jobs.find(""); texts != jobs.end())
    for (auto& [key, scale] : texts->second.bitmaps)
      if (auto bitmap = impl_->render(key, scale)) prepared.push_back(std::move(bitmap));
  parallel_for(pictures.size(), [&](size_t i) {
    Impl::Job& job = *pictures[i];
    for (auto& [key, scale] : job.bitmaps) job.rasters.push_back(impl_->rasterize(key, scale));
    for (const auto& [look, box] : job.mask_boxes)
      job.masks.push_back(impl_->masks.make(look, box));
  });
  for (Impl::Job* job : pictures) {
    for (size_t i = 0; i < job->bitmaps.size(); ++i) {
      const auto& raster = job->rasters[i];
      if (raster.bitmap) {
        impl_->store(job->bitmaps[i].first, raster.bitmap);
        prepared.push_back(raster.bitmap);
      } else {
        impl_->report(raster.error);
      }
    }
    for (size_t i = 0; i < job->mask_boxes.size(); ++i)
      impl_->masks.keep(job->mask_boxes[i].first, job->mask_boxes[i].second,
                        std::move(job->masks[i]));
  }
}

const rt::HitMasks& Artist::hit_masks() const {
  return impl_->masks;
}

std::vector<std::string> Artist::check(const rt::Layouts& layouts) const {
  std::vector<std::string> problems;
  const auto looks = layouts.looks();
  std::vector<rt::Look> all;
  for (const auto& use : looks) all.push_back(use.look);
  // A set of files that passed once is known by its digest (in the picture cache).
  const auto errors = impl_->svgs.check_all(all, impl_->pictures ? &*impl_->pictures : nullptr);
  for (const auto& use : looks)
    if (auto it = errors.find(use.look.to_text()); it != errors.end() && !it->second.empty())
      problems.push_back(use.file + ": " + use.element + ": " + it->second);
  // The parsers' threads freed tens of megabytes in arenas of their own; give the pages back.
  malloc_trim(0);
  for (const auto& use : layouts.fonts())
    if (auto why = impl_->text.check(use.style); !why.empty())
      problems.push_back(use.file + ": " + use.element + ": " + why);
  // A look shared by several frames of one element is one problem.
  std::vector<std::string> unique;
  for (auto& p : problems)
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
  return unique;
}

void Artist::warm(const std::vector<rt::ElementPtr>& subtrees, const rt::Affine& game_to_pixels) {
  if (!impl_->pictures) return;
  if (impl_->warming.valid() &&
      impl_->warming.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  Impl::Wants wants;
  for (const auto& el : subtrees) impl_->collect(*el, game_to_pixels, wants);
  auto& jobs = wants.jobs;
  std::vector<std::pair<Key, PixelScale>> bitmaps;
  std::vector<std::pair<rt::Look, rt::Rect>> masks;
  for (auto& [text, job] : jobs) {
    if (text.empty()) continue;
    for (auto& b : job.bitmaps)
      if (size_t(b.first.w_px) * b.first.h_px >= kKeptPixels) bitmaps.push_back(std::move(b));
    for (auto& m : job.mask_boxes) masks.push_back(std::move(m));
  }
  impl_->warming = std::async(std::launch::async, [impl = impl_.get(), bitmaps = std::move(bitmaps),
                                                   masks = std::move(masks)]() mutable {
    impl->warm_up(std::move(bitmaps), std::move(masks));
  });
}

void Artist::wait_for_warm_up() {
  if (impl_->warming.valid()) impl_->warming.wait();
}

// Runs on the warm-up thread with a picture library of its own, so it shares nothing with
// the frames being drawn but the files of the cache.
void Artist::Impl::warm_up(std::vector<std::pair<Key, PixelScale>> bitmaps,
                           std::vector<std::pair<rt::Look, rt::Rect>> mask_boxes) {
  SvgLibrary own(paths);
  LookMasks own_masks(own);
  own_masks.set_picture_cache(&*pictures);
  for (const auto& [key, scale] : bitmaps) {
    if (stop_warming) return;
    const SvgLibrary::Source& src = own.load(key.look);
    if (SvgLibrary::broken(src)) continue;
    const std::string name = PictureCache::name(SvgLibrary::digest(src),
                                                key.look.param.value_or(-1), key.w_px, key.h_px);
    if (pictures->has(name)) continue;
    Image img;
    if (draw_svg(key, src, img).empty()) pictures->save(name, img);
  }
  for (const auto& [look, box] : mask_boxes) {
    if (stop_warming) return;
    own_masks.keep_on_disk(look, box);
  }
}

bool Artist::wait_for_background() {
  if (impl_->ahead.empty()) return false;
  for (auto& [key, future] : impl_->ahead) future.wait();
  impl_->collect_ahead();
  return true;
}

void Artist::clear() {
  impl_->prepared.clear();
  impl_->ahead.clear();
  impl_->failed.clear();
  impl_->cache.clear();
  impl_->lru.clear();
  impl_->bytes = 0;
}

size_t Artist::cached_bytes() const {
  return impl_->bytes;
}

Artist::Holdings Artist::holdings() const {
  Holdings h;
  h.bitmaps = impl_->cache.size();
  h.bitmap_bytes = impl_->bytes;
  h.pictures = impl_->svgs.loaded();
  h.masks = impl_->masks.count();
  h.mask_bytes = impl_->masks.bytes();
  h.fonts = impl_->text.open_fonts();
  h.drawing = impl_->ahead.size();
  return h;
}

}  // namespace art
