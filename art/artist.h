#pragma once
// Turns what elements draw into bitmaps at the display's real resolution: SVG looks of
// ours (librsvg + cairo), emoji pictures of the art dependency, and text (SDL2_ttf), with
// their glows and colour transforms. Bitmaps are cached; a screen's art is rasterized on
// entry by prepare(), so a steady frame only looks bitmaps up.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/element.h"
#include "runtime/geometry.h"
#include "runtime/hit_masks.h"
#include "runtime/layout.h"
#include "runtime/services.h"

namespace art {

// Premultiplied ARGB32 (cairo's format: 0xAARRGGBB in native byte order), row-major,
// stride = width * 4.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  rt::Rect units;   // where the bitmap lies in the element's own units (glow padding included);
                    // a shadow's: in device pixels (render_shadow)
  uint64_t id = 0;  // unique per bitmap, for texture caches
};
using BitmapPtr = std::shared_ptr<const Bitmap>;

struct Paths {
  std::filesystem::path art_dir;    // assets/art
  std::filesystem::path emoji_dir;  // .../fluentui-emoji/icons (holds modern/ and flat/)
};

struct Options {
  size_t memory_budget = 16u << 20;  // bytes of cached bitmaps; only those in use go beyond
  rt::Log* log = nullptr;            // where broken art is reported once; null: stderr
  // Where large pictures once drawn are kept (art/picture_cache.h); none: always drawn.
  std::optional<std::filesystem::path> picture_cache = std::nullopt;
};

// Device pixels per element unit along each axis of an element-to-pixels transform.
struct PixelScale {
  double x = 1, y = 1;
  static PixelScale of(const rt::Affine& units_to_pixels);
};

class Artist {
 public:
  explicit Artist(Paths paths, Options options = {});
  ~Artist();
  Artist(const Artist&) = delete;
  Artist& operator=(const Artist&) = delete;

  // The bitmap of what `el` draws now: its look by frame and pointer state (or its text),
  // its glows and `tint` applied, for `scale` device pixels per element unit. Null when
  // there is nothing to draw (an empty look or text, or broken art, which is logged once).
  // Draw it over `units` in the element's coordinates. An unchanged element at an
  // unchanged scale is a cache hit.
  BitmapPtr render(const rt::Element& el, PixelScale scale,
                   const std::optional<rt::ColorTransform>& tint);
  // The same with the element's own tint.
  BitmapPtr render(const rt::Element& el, PixelScale scale) { return render(el, scale, el.tint); }

  // The contact shadow `el` casts (rt::DrawItem::shadow): its look's shape as drawn by
  // `to_pixels` (its own units -> device pixels), laid flat at its lowest opaque point,
  // blurred, in the shadow's colour. A shadow lies level under a turned element, so it
  // comes drawn ready: copy it upright and unturned over `units`, device pixels from
  // to_pixels' origin. `room` (its container's pixel scale) sizes the shadow's depth,
  // blur and offset. Null without a shadow.
  BitmapPtr render_shadow(const rt::Element& el, const rt::Affine& to_pixels, PixelScale room);

  // Rasterizes what a subtree shows and may show next (every frame's look that is not a
  // per-frame parameter, pointer looks, hit masks), so entering a screen pays once and
  // its frames never wait. `game_to_pixels` maps the game area to device pixels. The
  // parsed pictures and hit masks of what the subtree does not show are let go.
  void prepare(const rt::Element& subtree, const rt::Affine& game_to_pixels);

  // Draws ahead, on a thread of its own, the large pictures and hit masks the subtrees
  // would show (screens not entered yet) into the picture cache, so that entering them
  // later reads them back at once. Nothing without a picture cache, or while one runs.
  void warm(const std::vector<rt::ElementPtr>& subtrees, const rt::Affine& game_to_pixels);
  void wait_for_warm_up();

  // Alpha masks of looks, for rt::Stage::set_hit_masks. Lives as long as the artist.
  const rt::HitMasks& hit_masks() const;

  // Checks at start: every look the layouts use exists and parses, every font family
  // resolves to a font file that opens. One line per problem:
  // "<layout file>: <element>: <reason>". Empty when all is well.
  std::vector<std::string> check(const rt::Layouts& layouts) const;

  // Waits for the pictures being drawn on other threads (a big picture at a new size
  // while its old bitmap stands in) and caches them. True when any was waited for.
  bool wait_for_background();

  // Drops every cached bitmap (e.g. when the window's scale changes). Masks stay: they
  // are in game units.
  void clear();

  // Bytes of bitmaps in the cache now.
  size_t cached_bytes() const;

  // What the artist's caches hold now, for the debug log.
  struct Holdings {
    size_t bitmaps = 0, bitmap_bytes = 0;  // the bitmap cache
    size_t pictures = 0;                   // SVG files kept read and parsed
    size_t masks = 0, mask_bytes = 0;      // hit masks
    size_t fonts = 0;                      // fonts open at a size
    size_t drawing = 0;                    // pictures being drawn on other threads
  };
  Holdings holdings() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace art
