/*
 * Plays a level up to the point where its room is on show, redraws the stage's draw list pixel by
 * pixel with cairo, and works out for each object and decoy how much of it shows, whether a tap
 * lands on it and how far its colour stands off from its surroundings. Layouts, catalogue and
 * artist are loaded once per RoomMeasure, while every measurement builds a new Game. The draw list
 * becomes a Scene, whose owner map must be filled from all drawn elements before a single item is
 * measured, since a later element can hide an earlier one. One scratch canvas is reused
 * throughout, so each use clears its own area first. The rules are applied to the finished report
 * separately, by failures() and passes().
 */
#include "tools/room_check/room_measure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <cairo.h>

#include "art/artist.h"
#include "runtime/fakes.h"
#include "runtime/layout.h"
#include "runtime/stage.h"
#include "scenes/level_catalogue.h"
#include "scenes/scenes.h"
#include "scenes/utility.h"
#include "shell/main.h"

namespace room_check {
namespace fs = std::filesystem;

namespace {

// Compared with the alpha left after the element's own alpha is applied: an opaque picture painted
// at 0.4 ends near 102 and so owns no pixels.
constexpr int kOpaque = 128;  // alpha from which a pixel counts as drawn
// The canvas reaches this far beyond the game area, so that pixels an object has out
// of view are counted as its own (and as hidden).
constexpr int kMargin = 64;
constexpr int kWidth = int(rt::kGameWidth) + 2 * kMargin;
constexpr int kHeight = int(rt::kGameHeight) + 2 * kMargin;

// Turns a row-major canvas index (y * kWidth + x) into game units. The margin is taken off and
// half a pixel added, so index 0 gives (-63.5, -63.5).
rt::Point centre_of(int index) {
  return {index % kWidth - kMargin + 0.5, index / kWidth - kMargin + 0.5};
}

// The right and bottom edges are exclusive. Canvas pixels in the margin give false.
bool in_game_area(int index) {
  const rt::Point p = centre_of(index);
  return p.x >= 0 && p.x < rt::kGameWidth && p.y >= 0 && p.y < rt::kGameHeight;
}

// Pixel bounds [x0, x1) x [y0, y1) of the canvas.
struct Span {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Takes game units and rounds outwards, so that partly covered edge pixels are included. An x0 of
// -70.2 becomes -71 + 64 = -7 and is clamped to 0; an x1 of 10.3 becomes 11 + 64 = 75. The clamp
// keeps later loops over the span inside the pixel buffer.
Span clipped(double x0, double y0, double x1, double y1) {
  return {std::clamp(int(std::floor(x0)) + kMargin, 0, kWidth),
          std::clamp(int(std::floor(y0)) + kMargin, 0, kHeight),
          std::clamp(int(std::ceil(x1)) + kMargin, 0, kWidth),
          std::clamp(int(std::ceil(y1)) + kMargin, 0, kHeight)};
}

// Axis-aligned bounds in game units of a rectangle under a transform.
rt::Rect bounds(const rt::Affine& m, const rt::Rect& r) {
  // Starts inside out, so the first corner replaces all four values. All four corners are tried
  // because under a rotation or a flip any of them can be the extreme one.
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (const rt::Point c :
       {rt::Point{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
    const rt::Point p = m.apply(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// --- colour -------------------------------------------------------------------------

struct Lab {
  double l = 0, a = 0, b = 0;
};

// Undoes the sRGB curve for a channel of 0 to 255, giving 0 to 1. Dark values take the straight
// segment: 10 gives 0.0392, then 0.0392 / 12.92, about 0.003.
double linear(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The two branches meet at the threshold: the cube root of 216/24389 is 6/29, and the line gives
// (8 + 16) / 116, the same value.
double lab_f(double t) {
  return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
}

// CIE L*a*b* (D65) of a premultiplied ARGB32 pixel's straight colour.
Lab lab_of(uint32_t px) {
  const double a = double(px >> 24);
  // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail. It
  // comes out as all zeros, the same as black.
  if (a <= 0) return {};
  // Undoes the premultiplication before linearising: white at alpha 128 is stored as 128 per
  // channel, and 128 * 255 / 128 restores 255.
  auto straight = [&](int shift) { return linear(double((px >> shift) & 0xFF) * 255.0 / a); };
  const double r = straight(16), g = straight(8), b = straight(0);
  // The divisors are the D65 white point, so white comes to about 1 on each axis and its a and b
  // to about 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const double fx = lab_f(x), fy = lab_f(y), fz = lab_f(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab mean_lab(const std::vector<uint32_t>& pixels, const std::vector<int>& at) {
  Lab sum;
  for (int i : at) {
    const Lab c = lab_of(pixels[size_t(i)]);
    sum.l += c.l, sum.a += c.a, sum.b += c.b;
  }
  // Keeps an empty list from dividing by zero; its mean is all zeros.
  const double n = std::max<size_t>(at.size(), 1);
  return {sum.l / n, sum.a / n, sum.b / n};
}

// Plain Euclidean distance in Lab: (50, 0, 0) against (50, 6, 8) is 10, which just meets the
// default min_delta_e.
double delta_e76(Lab p, Lab q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

// The pixel scale of an element's container, which sizes its shadow.
art::PixelScale room_scale(const rt::Element& el) {
  return art::PixelScale::of(el.parent() ? el.parent()->global_transform() : rt::Affine{});
}

// --- drawing at 1x ------------------------------------------------------------------

// A premultiplied ARGB32 canvas of the game area and its margin.
class Canvas {
 public:
  // The surface draws straight into pixels_ and doesn't own that memory, so the vector must keep
  // its size for the life of the canvas.
  Canvas()
      : pixels_(size_t(kWidth) * kHeight, 0),
        surface_(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4)),
        cr_(cairo_create(surface_)) {}
  // Runs before the members are destroyed, so the surface is released while the pixels it points
  // to still exist.
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // A copy would share the cairo handles, destroy them twice and draw into the other canvas's
  // pixels.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void clear(const Span& s) {
    // The fill goes behind cairo's back: pending drawing has to be flushed before it, and the
    // surface marked dirty after it so that cairo drops anything it has cached. An empty span
    // touches nothing.
    cairo_surface_flush(surface_);
    for (int y = s.y0; y < s.y1; ++y)
      std::fill_n(&pixels_[size_t(y) * kWidth + s.x0], s.x1 - s.x0, 0u);
    cairo_surface_mark_dirty(surface_);
  }
  // Paints `bitmap`, which `item` draws, clipped to `clip`.
  void paint(const rt::DrawItem& item, const art::Bitmap& bitmap, const Span& clip) {
    if (clip.empty()) return;
    // Wraps the bitmap's pixels without copying them. The const_cast is there for cairo's
    // signature only, as src is just read from. The stride assumes rows with no padding.
    cairo_surface_t* src = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data())),
        CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_save(cr_);
    // The clip is set before the transform, so it is in canvas pixels. The save and restore around
    // it keep both from leaking into the next paint.
    cairo_rectangle(cr_, clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    cairo_clip(cr_);
    const rt::Affine& m = item.transform;
    cairo_matrix_t to_canvas;
    // Adding kMargin to the translation moves game point (0, 0) to canvas pixel (64, 64).
    cairo_matrix_init(&to_canvas, m.a, m.b, m.c, m.d, m.tx + kMargin, m.ty + kMargin);
    cairo_transform(cr_, &to_canvas);
    // Maps bitmap pixels to the element's own units: a bitmap 200 pixels wide that covers 100
    // units is scaled by 0.5. Cairo applies the latest call first, so pixels are scaled, then
    // shifted, then put through the element's transform.
    cairo_translate(cr_, bitmap.units.x, bitmap.units.y);
    cairo_scale(cr_, bitmap.units.w / bitmap.width, bitmap.units.h / bitmap.height);
    cairo_set_source_surface(cr_, src, 0, 0);
    cairo_paint_with_alpha(cr_, item.alpha);
    cairo_restore(cr_);
    cairo_surface_destroy(src);
    // Lets pixels() be read directly from memory afterwards.
    cairo_surface_flush(surface_);
  }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

 private:
  // Must stay declared before surface_, which is constructed from its data pointer.
  std::vector<uint32_t> pixels_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// The level screen entered as the map enters it, headless, with the intro panel gone.
struct Game {
  Game(const rt::Layouts& layouts, const scenes::LevelCatalogue& catalogue,
       const rt::HitMasks& masks, int level)
      : main(stage, layouts, platform.services()), hunt(scenes::install(main, catalogue)) {
    stage.set_hit_masks(&masks);
    main.ROOT.level_num = scenes::LevelCatalogue::kLevels;  // every room open
    main.ROOT.game_mode = "images";
    main.start_game(level);
    if (const auto panel = main.el("tap" + std::to_string(level))) {
      if (const auto p = stage.tap_point(panel)) {
        stage.pointer_down(*p);
        stage.pointer_up(*p);
      }
    }
    stage.pointer_move({-100, -100});  // nothing under the pointer
    stage.advance(100);
  }
  // Declaration order matters here: main is constructed from stage and platform, and hunt from
  // main.
  rt::fakes::FakePlatform platform;
  rt::Stage stage;
  shell::Main main;
  std::shared_ptr<scenes::Scenes> hunt;
};

}  // namespace

// --- the rules ----------------------------------------------------------------------

std::string failures(const Item& item, const Rules& rules) {
  // The checks are independent, so several reasons can be listed at once. An item that was never
  // drawn keeps its defaults and fails all six under the default rules. The comparisons are
  // strict, so a value exactly on a bar passes.
  std::vector<std::string> why;
  if (!item.in_view) why.push_back("out of view");
  if (!item.clear_of_hud) why.push_back("under the HUD");
  if (item.visible_units < rules.min_visible_units) why.push_back("too little shows");
  if (item.shown_fraction < rules.min_shown_fraction) why.push_back("more than half hidden");
  if (!item.tappable) why.push_back("no tap reaches it");
  if (item.delta_e < rules.min_delta_e) why.push_back("too close to its ground");
  std::string out;
  for (const auto& w : why) out += (out.empty() ? "" : ", ") + w;
  return out;
}

bool passes(const LevelReport& report, const Rules& rules) {
  if (!report.name_problems.empty() || !report.clashes.empty()) return false;
  // A decoy's own measurements never fail a room; it counts against the room only through a clash.
  return std::all_of(report.items.begin(), report.items.end(),
                     [&](const Item& it) { return it.decoy || failures(it, rules).empty(); });
}

// --- measuring ----------------------------------------------------------------------

struct RoomMeasure::Impl {
  Impl(const fs::path& assets, const fs::path& emoji_dir)
      : layouts(load_layouts(assets)),
        catalogue(unchecked_catalogue(layouts)),
        artist({assets / "art", emoji_dir}) {}

  static rt::Layouts load_layouts(const fs::path& assets) {
    // Callers are promised std::runtime_error, so the layout error is turned into one with the
    // same text.
    try {
      return rt::Layouts::load_dirs({assets / "screens", assets / "levels"});
    } catch (const rt::LayoutError& e) {
      throw std::runtime_error(e.what());
    }
  }
  // The catalogue without the check of the rooms against it: a room whose names are
  // wrong is measured and its names reported, not refused.
  static scenes::LevelCatalogue unchecked_catalogue(const rt::Layouts& layouts) {
    const auto* file = layouts.data("catalogue");
    if (!file) throw std::runtime_error("no level catalogue among the layouts");
    return scenes::LevelCatalogue::parse(file->doc, file->path);
  }

  LevelReport measure(int level, const Rules& rules);

  // Must come before catalogue, which the constructor parses out of these layouts.
  rt::Layouts layouts;
  scenes::LevelCatalogue catalogue;
  art::Artist artist;
};

namespace {

// One drawn element of the level screen as the player sees it.
struct Drawn {
  rt::DrawItem item;
  // May be null, in which case the span stays empty and the element is neither painted nor given
  // any pixels.
  art::BitmapPtr bitmap;
  bool in_room = false;  // inside the picture `game`
  Span span;             // where it may draw on the canvas
};

// What the measuring of one level works on.
struct Scene {
  std::vector<Drawn> drawn;
  std::vector<int> owner;  // per canvas pixel: the topmost drawn element opaque there, or -1
  // Boxes in game units of everything drawn outside `game`.
  std::vector<rt::Rect> hud;
  Canvas room;  // the picture `game` with everything in it
};

// Draws the element alone, so what lies over or under it has no influence, and returns the canvas
// indices that come out opaque. Only the element's span is cleared and scanned; the rest of
// scratch may hold earlier drawing.
std::vector<int> own_pixels(Canvas& scratch, const Drawn& d) {
  std::vector<int> own;
  if (!d.bitmap || d.span.empty()) return own;
  scratch.clear(d.span);
  scratch.paint(d.item, *d.bitmap, d.span);
  const auto& px = scratch.pixels();
  for (int y = d.span.y0; y < d.span.y1; ++y)
    for (int x = d.span.x0; x < d.span.x1; ++x)
      if (int(px[size_t(y) * kWidth + x] >> 24) >= kOpaque) own.push_back(y * kWidth + x);
  return own;
}

// Every pixel of the game area within `width` units of `own` and not in it.
std::vector<int> ring_around(const std::vector<int>& own, double width) {
  std::vector<uint8_t> mark(size_t(kWidth) * kHeight, 0);  // 1: own, 2: ring
  for (int i : own) mark[size_t(i)] = 1;
  // Positions off the canvas count as not own, so a shape cut by the canvas edge still has a
  // border there.
  auto mine = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && mark[size_t(y) * kWidth + x] == 1;
  };
  std::vector<int> ring;
  const int r = int(std::ceil(width));
  for (int i : own) {
    const int x = i % kWidth, y = i / kWidth;
    // Pixels with all four neighbours in the shape are skipped. Whatever outside pixel they could
    // reach is nearer to some border pixel, so the ring is the same with far less work.
    if (mine(x - 1, y) && mine(x + 1, y) && mine(x, y - 1) && mine(x, y + 1)) continue;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int nx = x + dx, ny = y + dy;
        // Makes the reach a disc, not a square: with a width of 8, offset (8, 0) is in at 64 <= 64
        // and (6, 6) is out at 72.
        if (dx * dx + dy * dy > width * width || nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight)
          continue;
        const int j = ny * kWidth + nx;
        // Marking the pixel as 2 keeps it from being added again from another border pixel, which
        // would weight the mean colour.
        if (mark[size_t(j)] == 0 && in_game_area(j)) {
          mark[size_t(j)] = 2;
          ring.push_back(j);
        }
      }
  }
  return ring;
}

// Starts inside out, so an empty list yields an empty span. The upper bounds are exclusive, hence
// the + 1.
Span span_of(const std::vector<int>& pixels) {
  Span s{kWidth, kHeight, 0, 0};
  for (int i : pixels) {
    const int x = i % kWidth, y = i / kWidth;
    s.x0 = std::min(s.x0, x), s.y0 = std::min(s.y0, y);
    s.x1 = std::max(s.x1, x + 1), s.y1 = std::max(s.y1, y + 1);
  }
  return s;
}

// Repaints the room in draw-list order inside `clip`, leaving out everything outside `game` and
// the element numbered `without`. A shadow is an entry of its own, so the shadow of the omitted
// element is still painted.
void paint_room(Canvas& canvas, const Scene& scene, const Span& clip, int without = -1) {
  canvas.clear(clip);
  for (size_t i = 0; i < scene.drawn.size(); ++i) {
    const Drawn& d = scene.drawn[i];
    if (d.in_room && d.bitmap && int(i) != without) canvas.paint(d.item, *d.bitmap, clip);
  }
}

// Tests against whole boxes, so a transparent corner of a HUD element counts as covered too.
bool under_hud(const std::vector<rt::Rect>& hud, int index) {
  const rt::Point p = centre_of(index);
  return std::any_of(hud.begin(), hud.end(), [&](const rt::Rect& r) { return r.contains(p); });
}

// `index` is the element's place in scene.drawn, the same number the owner map holds, and `own`
// must be the result of own_pixels() for it.
Item measure_item(const Scene& scene, Canvas& scratch, const rt::Stage& stage, int index,
                  std::vector<int> own, const Rules& rules) {
  const rt::Element& el = *scene.drawn[size_t(index)].item.element;
  Item it;
  it.name = el.name();
  it.look = el.drawn_look().to_text();
  it.own_units = double(own.size());
  std::vector<int> visible;
  // A pixel shows when no later element took it over in the owner map and it lies in the game
  // area. With 1000 own pixels of which 400 remain, shown_fraction is 0.4.
  for (int i : own)
    if (scene.owner[size_t(i)] == index && in_game_area(i)) visible.push_back(i);
  it.visible_units = double(visible.size());
  it.shown_fraction = own.empty() ? 0 : it.visible_units / it.own_units;
  // The emptiness test is needed because all_of is true for an empty list.
  it.in_view = !own.empty() && std::all_of(own.begin(), own.end(), in_game_area);
  it.clear_of_hud =
      std::none_of(own.begin(), own.end(), [&](int i) { return under_hud(scene.hud, i); });
  // Asks the stage at each visible pixel until one answers with this very element; a hit on a
  // different element doesn't count.
  it.tappable = std::any_of(visible.begin(), visible.end(), [&](int i) {
    const auto h = stage.hit_test(centre_of(i));
    return h.get() == &el;
  });
  // With nothing visible there is no colour to compare, and delta_e stays 0.
  if (!visible.empty()) {
    const std::vector<int> ring = ring_around(own, rules.ring_width);
    // The ground is painted without the element because its faint edge pixels, below kOpaque, fall
    // in the ring and would tint it. Only the ring's span is refreshed, which covers every pixel
    // read from scratch.
    paint_room(scratch, scene, span_of(ring), index);
    it.delta_e =
        delta_e76(mean_lab(scene.room.pixels(), visible), mean_lab(scratch.pixels(), ring));
  }
  return it;
}

}  // namespace

LevelReport RoomMeasure::Impl::measure(int level, const Rules& rules) {
  LevelReport report;
  report.level = level;
  Game game(layouts, catalogue, artist.hit_masks(), level);
  const auto room = game.main.el("game");
  if (!room) {
    report.name_problems.push_back("the level screen has no picture `game`");
    return report;
  }
  // Catalogue names are compared with their spaces removed; the set folds repeated names into one.
  std::set<std::string> names;
  for (const auto& name : catalogue.level(level).objects)
    names.insert(scenes::Utility::removeSpaces(name));
  for (const auto& name : names) {
    // Counts over the whole stage, so a second element outside the room with the same name is
    // reported as well.
    const size_t n = game.main.stage.root()->find_all(name).size();
    if (!room->find(name))
      report.name_problems.push_back(name + ": no element of the room carries it");
    else if (n > 1)
      report.name_problems.push_back(name + ": carried by " + std::to_string(n) + " elements");
  }

  Scene scene;
  std::vector<rt::DrawItem> items;
  game.stage.collect_draw_list(items);
  for (const auto& item : items) {
    const auto scale = art::PixelScale::of(item.transform);
    Drawn d{item,
            item.shadow
                ? artist.render_shadow(*item.element, item.transform, room_scale(*item.element))
                : artist.render(*item.element, scale, item.tint),
            room->contains(item.element),
            {}};
    // A shadow comes drawn level for its place: painted unturned at its origin, one pixel a
    // unit (the game area at 1x).
    if (item.shadow) d.item.transform = rt::Affine::translate(item.transform.tx, item.transform.ty);
    if (d.bitmap) {
      const rt::Rect b = bounds(d.item.transform, d.bitmap->units);
      d.span = clipped(b.x, b.y, b.x + b.w, b.y + b.h);
    }
    // Uses the untouched item.transform, not the copy in `d` that was replaced for shadows.
    if (!d.in_room) scene.hud.push_back(bounds(item.transform, item.element->box));
    scene.drawn.push_back(std::move(d));
  }
  artist.wait_for_background();

  Canvas scratch;
  scene.owner.assign(size_t(kWidth) * kHeight, -1);
  std::vector<std::vector<int>> own(scene.drawn.size());
  // The draw list runs from bottom to top, so each write to the owner map replaces whatever lies
  // beneath and the topmost element remains. HUD elements take part too and can hide objects.
  for (size_t i = 0; i < scene.drawn.size(); ++i) {
    if (scene.drawn[i].item.shadow) continue;  // a shadow darkens what it falls on, hides nothing
    own[i] = own_pixels(scratch, scene.drawn[i]);
    for (int p : own[i]) scene.owner[size_t(p)] = int(i);
  }
  paint_room(scene.room, scene, {0, 0, kWidth, kHeight});

  // A shadow entry points to the same element as the picture that casts it, so shadows are left
  // out to make the lookup find the picture.
  std::map<const rt::Element*, int> index_of;
  for (size_t i = 0; i < scene.drawn.size(); ++i)
    if (!scene.drawn[i].item.shadow) index_of[scene.drawn[i].item.element] = int(i);
  std::vector<const rt::Element*> objects, decoys;
  for (const auto& child : room->children()) {
    const bool object = names.count(child->name()) != 0;
    // True only when the name starts with "decoy_". Such a child is filed as a decoy even if its
    // name is also in the catalogue.
    const bool decoy = child->name().rfind("decoy_", 0) == 0;
    if (!object && !decoy) continue;
    Item it;
    if (const auto at = index_of.find(child.get()); at != index_of.end()) {
      // The pixel list is moved out, which works because each child of the room is visited once.
      it = measure_item(scene, scratch, game.stage, at->second, std::move(own[size_t(at->second)]),
                        rules);
    } else {  // not drawn at all
      it.name = child->name();
      it.look = child->drawn_look().to_text();
    }
    // Set after the measuring, because measure_item() replaces the whole Item.
    it.decoy = decoy;
    report.items.push_back(std::move(it));
    (decoy ? decoys : objects).push_back(child.get());
  }
  // Each decoy is compared with each object by the `up` look of its frame. Two decoys or two
  // objects that look alike are not reported.
  for (const auto* d : decoys)
    for (const auto* o : objects)
      if (d->frame_look().up == o->frame_look().up)
        report.clashes.push_back({d->name(), o->name(), o->frame_look().up.to_text()});
  return report;
}

RoomMeasure::RoomMeasure(const fs::path& assets, const fs::path& emoji_dir)
    : impl_(std::make_unique<Impl>(assets, emoji_dir)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
RoomMeasure::~RoomMeasure() = default;

int RoomMeasure::level_count() const {
  return int(impl_->catalogue.levels().size());
}

// Levels count from 1, so both 0 and level_count() + 1 throw before a game is built.
LevelReport RoomMeasure::measure(int level, const Rules& rules) {
  if (level < 1 || level > level_count())
    throw std::out_of_range("no level " + std::to_string(level));
  return impl_->measure(level, rules);
}

}  // namespace room_check
