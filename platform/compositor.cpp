#include "platform/compositor.h"

#include <cmath>

namespace platform {

namespace {

constexpr uint64_t kKeepUnusedFrames = 120;  // a texture not drawn this long is let go
constexpr double kPressedScale = 0.96, kPressedShade = 0.82, kHoverGlow = 0.16;

// The generic feedback an item gets from the button it belongs to.
enum class Feedback { None, Hover, Pressed };

struct ButtonState {
  Feedback feedback = Feedback::None;
  const rt::Element* button = nullptr;
};

// The nearest button around `el` (itself included) drawn without looks of its own for
// the pointer, and how the pointer stands on it.
ButtonState button_state(const rt::Element& el) {
  for (const rt::Element* e = &el; e; e = e->parent()) {
    if (!e->button_mode) continue;
    const rt::FrameLook& f = e->frame_look();
    if (f.over || f.down || !e->hovered) return {};
    return {e->pressed ? Feedback::Pressed : Feedback::Hover, e};
  }
  return {};
}

// Premultiplied ARGB (cairo) to straight ARGB, which every SDL renderer blends.
void unpremultiply(const std::vector<uint32_t>& in, std::vector<uint32_t>& out) {
  out.resize(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const uint32_t p = in[i], a = p >> 24;
    if (a == 0 || a == 255) {
      out[i] = a ? p : 0;
      continue;
    }
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    out[i] = a << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
  }
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, art::Artist& artist) : renderer_(renderer), artist_(artist) {}

Compositor::~Compositor() {
  for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
}

SDL_Texture* Compositor::texture_of(const art::Bitmap& bitmap) {
  auto it = cache_.find(bitmap.id);
  if (it != cache_.end()) {
    it->second.last_frame = frame_;
    return it->second.texture;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     bitmap.width, bitmap.height);
  if (!t) return nullptr;
  unpremultiply(bitmap.pixels, upload_);
  SDL_UpdateTexture(t, nullptr, upload_.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  cache_[bitmap.id] = {t, frame_};
  return t;
}

void Compositor::draw_item(const rt::DrawItem& item, const rt::Affine& game_to_pixels) {
  rt::Affine m = game_to_pixels * item.transform;
  const auto bitmap = artist_.render(*item.element, art::PixelScale::of(m), item.tint);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  SDL_Texture* texture = texture_of(*bitmap);
  if (!texture) return;

  const ButtonState button = button_state(*item.element);
  if (button.feedback == Feedback::Pressed) {  // shrink about the button's centre
    const rt::Rect& b = button.button->box;
    const rt::Point c = (game_to_pixels * button.button->global_transform()).apply({b.x + b.w / 2, b.y + b.h / 2});
    m = rt::Affine::translate(c.x, c.y) * rt::Affine::scale(kPressedScale, kPressedScale) *
        rt::Affine::translate(-c.x, -c.y) * m;
  }
  // A mirrored transform is drawn as a horizontal flip of an unmirrored one.
  const bool mirrored = m.determinant() < 0;
  const double ux = mirrored ? -m.a : m.a, uy = mirrored ? -m.b : m.b;
  const rt::Rect& u = bitmap->units;
  const rt::Point centre = m.apply({u.x + u.w / 2, u.y + u.h / 2});
  const double w = u.w * std::hypot(m.a, m.b), h = u.h * std::hypot(m.c, m.d);
  const SDL_FRect dest{float(centre.x - w / 2), float(centre.y - h / 2), float(w), float(h)};
  const double angle = std::atan2(uy, ux) * 180.0 / M_PI;
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

  const Uint8 alpha = Uint8(std::lround(std::clamp(item.alpha, 0.0, 1.0) * 255));
  const Uint8 shade = button.feedback == Feedback::Pressed ? Uint8(255 * kPressedShade) : 255;
  SDL_SetTextureColorMod(texture, shade, shade, shade);
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angle, nullptr, flip);
  if (button.feedback == Feedback::Hover) {  // the same picture added on top, faintly
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(texture, Uint8(alpha * kHoverGlow));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angle, nullptr, flip);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
}

void Compositor::evict_unused() {
  std::erase_if(cache_, [this](auto& entry) {
    if (frame_ - entry.second.last_frame < kKeepUnusedFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void Compositor::draw(const rt::Stage& stage, const rt::Affine& game_to_pixels) {
  ++frame_;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  stage.collect_draw_list(items_);
  for (const auto& item : items_) draw_item(item, game_to_pixels);
  if (frame_ % 30 == 0) evict_unused();
}

}  // namespace platform
