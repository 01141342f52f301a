#pragma once
// Draws the stage's display list: each item's bitmap from the artist, at the item's real
// device scale, uploaded once to a texture and copied with its rotation and opacity.
// Buttons without pointer looks of their own get a generic feedback: brighter under
// the pointer, darker and a little smaller while pressed.
//
// A software renderer blends every picture on the CPU, pixel by pixel, every frame. There
// what stands still (unchanged for a while, moving with nothing) is composed once into a
// frame-sized texture, the still frame, which each frame copies; what moves, and what
// lies above it, is drawn over it. The still frame is composed again whenever what it
// holds would be drawn any differently: a found object, zoom, pan, a hidden or moved
// element, a new window size.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "art/artist.h"
#include "runtime/stage.h"

namespace platform {

class Compositor {
 public:
  Compositor(SDL_Renderer* renderer, art::Artist& artist);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Clears and draws one frame of `stage` (not presented).
  void draw(const rt::Stage& stage, const rt::Affine& game_to_pixels);
  size_t textures() const { return cache_.size() + (still_.texture ? 1 : 0); }
  size_t texture_bytes() const;

  // An item drawn alike for this many frames counts as still: half a second at 60 frames
  // a second, so the score, changing every 50 ms, is drawn on its own.
  static constexpr uint64_t kSettleFrames = 30;
  // Whether still pictures may be kept in the still frame (on with a software renderer
  // that can draw into textures); off, every item is drawn every frame.
  void keep_still_frame(bool on) { keep_still_ = on && can_keep_still_; }
  // How the last frame was drawn.
  struct FrameStats {
    size_t from_still_frame = 0;  // items copied with the still frame
    size_t drawn = 0;             // items drawn on their own
    uint64_t still_builds = 0;    // how often the still frame has been composed, all told
  };
  const FrameStats& last_frame() const { return stats_; }

 private:
  // A texture of a bitmap, upright or (on software renderers) turned and mirrored.
  struct Key {
    uint64_t bitmap;
    int32_t centidegrees;
    bool mirrored;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<uint64_t>()(k.bitmap * 1000003u + uint64_t(uint32_t(k.centidegrees)) * 2 +
                                   k.mirrored);
    }
  };
  struct Cached {
    std::weak_ptr<const art::Bitmap> bitmap;  // once the artist lets it go, so does the texture
    SDL_Texture* texture;
    int width, height;
    uint64_t last_frame;
  };
  // What one draw item asks of the renderer; equal copies draw equal pixels.
  struct Copy {
    Key key;  // the picture by its bitmap: a texture may be remade at the same address
    SDL_FRect dest;
    double degrees;
    SDL_RendererFlip flip;
    Uint8 alpha, shade;
    bool hover_glow;  // the same picture added on top, faintly
    bool turned;      // through the renderer's turning copy
    SDL_Texture* texture;
    bool same_as(const Copy& o) const;
  };
  // A copy of this frame, and whether it is drawn on its own (else from the still frame).
  struct Planned {
    Copy copy;
    bool live;
  };
  // An item by its element and whether it is the element's shadow.
  using ItemId = std::pair<const rt::Element*, bool>;
  struct ItemIdHash {
    size_t operator()(const ItemId& id) const {
      return std::hash<const void*>()(id.first) * 2 + id.second;
    }
  };
  // How an item was last drawn, and in which frame that last changed.
  struct Seen {
    Copy copy;
    uint64_t changed, seen;
  };
  struct StillFrame {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::vector<Copy> copies;  // what it holds, in painter's order
  };

  const Cached* texture_of(const art::BitmapPtr& bitmap, Key key);
  std::optional<Copy> plan_item(const rt::DrawItem& item, const rt::Affine& game_to_pixels);
  std::optional<Copy> plan_shadow(const rt::DrawItem& item, const rt::Affine& to_pixels,
                                  const rt::Affine& game_to_pixels);
  void plan_frame(const rt::Affine& game_to_pixels);
  bool settled(const rt::DrawItem& item, const Copy& copy);
  void mark_live();
  bool copy_still_frame();
  void compose_still_frame(SDL_Point size, std::vector<Copy> copies);
  void drop_still_frame();
  void issue(const Copy& copy);
  void evict_unused();

  SDL_Renderer* renderer_;
  art::Artist& artist_;
  bool turn_in_software_ = false;  // the renderer's own rotation redoes it every frame
  bool can_keep_still_ = false, keep_still_ = false;
  std::unordered_map<Key, Cached, KeyHash> cache_;
  std::vector<rt::DrawItem> items_;
  // The bitmaps of the last frame and of this one: the artist keeps what is on screen.
  std::vector<art::BitmapPtr> shown_, showing_;
  std::vector<uint32_t> upload_;  // straight-alpha pixels on their way to a texture
  std::vector<Planned> planned_;
  std::unordered_map<ItemId, Seen, ItemIdHash> seen_;
  StillFrame still_;
  FrameStats stats_;
  uint64_t frame_ = 0;
};

}  // namespace platform
