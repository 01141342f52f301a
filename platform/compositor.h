#pragma once
// Draws the stage's display list: each item's bitmap from the artist, at the item's real
// device scale, uploaded once to a texture and copied with its rotation and opacity.
// Buttons without pointer looks of their own get a generic feedback: brighter under
// the pointer, darker and a little smaller while pressed.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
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
  size_t textures() const { return cache_.size(); }
  size_t texture_bytes() const;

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
  const Cached* texture_of(const art::BitmapPtr& bitmap, Key key);
  void draw_item(const rt::DrawItem& item, const rt::Affine& game_to_pixels);
  void draw_shadow(const rt::DrawItem& item, const rt::Affine& to_pixels,
                   const rt::Affine& game_to_pixels);
  void evict_unused();

  SDL_Renderer* renderer_;
  art::Artist& artist_;
  bool turn_in_software_ = false;  // the renderer's own rotation redoes it every frame
  std::unordered_map<Key, Cached, KeyHash> cache_;
  std::vector<rt::DrawItem> items_;
  // The bitmaps of the last frame and of this one: the artist keeps what is on screen.
  std::vector<art::BitmapPtr> shown_, showing_;
  std::vector<uint32_t> upload_;  // straight-alpha pixels on their way to a texture
  uint64_t frame_ = 0;
};

}  // namespace platform
