#pragma once
// Draws the stage's display list: each item's bitmap from the artist, at the item's real
// device scale, uploaded once to a texture and copied with its rotation and opacity.
// Buttons without pointer looks of their own get a generic feedback: brighter under
// the pointer, darker and a little smaller while pressed.
#include <SDL.h>

#include <cstdint>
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

 private:
  struct Cached {
    SDL_Texture* texture;
    uint64_t last_frame;
  };
  SDL_Texture* texture_of(const art::Bitmap& bitmap);
  void draw_item(const rt::DrawItem& item, const rt::Affine& game_to_pixels);
  void evict_unused();

  SDL_Renderer* renderer_;
  art::Artist& artist_;
  std::unordered_map<uint64_t, Cached> cache_;  // by bitmap id
  std::vector<rt::DrawItem> items_;
  std::vector<uint32_t> upload_;  // straight-alpha pixels on their way to a texture
  uint64_t frame_ = 0;
};

}  // namespace platform
