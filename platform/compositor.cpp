#include "platform/compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/rotate.h"

namespace platform {

namespace {

// A texture not drawn for this many frames is let go; a big one (a room picture at the
// zoom it has just left) sooner.
constexpr uint64_t kKeepUnusedFrames = 120, kKeepUnusedBigFrames = 3;
constexpr size_t kKeepUnusedBytes = 8u << 20;
constexpr int kBigTexturePixels = 512 * 512, kUploadPixels = 256 * 256;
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
void unpremultiply(const uint32_t* in, size_t n, std::vector<uint32_t>& out) {
  out.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t p = in[i], a = p >> 24;
    if (a == 0 || a == 255) {
      out[i] = a ? p : 0;
      continue;
    }
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    out[i] = a << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
  }
}

// Where a bitmap lands in device pixels: its centre, size, clockwise turn and mirror.
struct Placement {
  rt::Point centre;
  double width, height, degrees;
  bool mirrored;
};

Placement place(const art::Bitmap& bitmap, const rt::Affine& m) {
  const rt::Rect& u = bitmap.units;
  Placement p{m.apply({u.x + u.w / 2, u.y + u.h / 2}), u.w * std::hypot(m.a, m.b),
              u.h * std::hypot(m.c, m.d), 0, m.determinant() < 0};
  // A mirrored transform is an unmirrored one after a horizontal flip.
  p.degrees =
      p.mirrored ? std::atan2(-m.b, -m.a) * 180.0 / M_PI : std::atan2(m.b, m.a) * 180.0 / M_PI;
  // A bitmap made for this very scale is copied pixel for pixel: crisp, and the fast copy.
  if (std::abs(p.width - bitmap.width) < 1 && std::abs(p.height - bitmap.height) < 1)
    p.width = bitmap.width, p.height = bitmap.height;
  return p;
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, art::Artist& artist)
    : renderer_(renderer), artist_(artist) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  turn_in_software_ = info.flags & SDL_RENDERER_SOFTWARE;
}

Compositor::~Compositor() {
  for (auto& [key, c] : cache_) SDL_DestroyTexture(c.texture);
}

const Compositor::Cached* Compositor::texture_of(const art::BitmapPtr& shared, Key key) {
  const art::Bitmap& bitmap = *shared;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.last_frame = frame_;
    return &it->second;
  }
  Pixels turned;
  const bool upright = key.centidegrees == 0 && !key.mirrored;
  if (!upright)
    turned = rotate({bitmap.width, bitmap.height, bitmap.pixels}, key.centidegrees / 100.0,
                    key.mirrored);
  const int w = upright ? bitmap.width : turned.width, h = upright ? bitmap.height : turned.height;
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  // A band of rows at a time: a room at zoom 2 needs no second copy of its 10 MB.
  const uint32_t* pixels = upright ? bitmap.pixels.data() : turned.argb.data();
  const int rows = std::max(1, kUploadPixels / w);
  for (int y = 0; y < h; y += rows) {
    const SDL_Rect band{0, y, w, std::min(rows, h - y)};
    unpremultiply(pixels + size_t(y) * w, size_t(band.w) * band.h, upload_);
    SDL_UpdateTexture(t, &band, upload_.data(), w * 4);
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return &(cache_[key] = {shared, t, w, h, frame_});
}

void Compositor::draw_item(const rt::DrawItem& item, const rt::Affine& game_to_pixels) {
  rt::Affine m = game_to_pixels * item.transform;
  if (item.shadow) return draw_shadow(item, m, game_to_pixels);
  const auto bitmap = artist_.render(*item.element, art::PixelScale::of(m), item.tint);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  showing_.push_back(bitmap);
  const ButtonState button = button_state(*item.element);
  if (button.feedback == Feedback::Pressed) {  // shrink about the button's centre
    const rt::Rect& b = button.button->box;
    const rt::Point c =
        (game_to_pixels * button.button->global_transform()).apply({b.x + b.w / 2, b.y + b.h / 2});
    m = rt::Affine::translate(c.x, c.y) * rt::Affine::scale(kPressedScale, kPressedScale) *
        rt::Affine::translate(-c.x, -c.y) * m;
  }
  Placement p = place(*bitmap, m);

  Key key{bitmap->id, 0, false};
  if (turn_in_software_)
    key = {bitmap->id, int32_t(std::lround(p.degrees * 100)) % 36000, p.mirrored};
  const Cached* tex = texture_of(bitmap, key);
  if (!tex) return;
  if (turn_in_software_) {  // the texture holds the turn: copy it upright, scaled alike
    p.width *= double(tex->width) / bitmap->width;
    p.height *= double(tex->height) / bitmap->height;
    p.degrees = 0, p.mirrored = false;
  }
  SDL_FRect dest{float(p.centre.x - p.width / 2), float(p.centre.y - p.height / 2), float(p.width),
                 float(p.height)};
  if (p.width == tex->width && p.height == tex->height)
    dest.x = std::round(dest.x), dest.y = std::round(dest.y);
  const SDL_RendererFlip flip = p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

  SDL_Texture* texture = tex->texture;
  const Uint8 alpha = Uint8(std::lround(std::clamp(item.alpha, 0.0, 1.0) * 255));
  const Uint8 shade = button.feedback == Feedback::Pressed ? Uint8(255 * kPressedShade) : 255;
  SDL_SetTextureColorMod(texture, shade, shade, shade);
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, p.degrees, nullptr, flip);
  if (button.feedback == Feedback::Hover) {  // the same picture added on top, faintly
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(texture, Uint8(alpha * kHoverGlow));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, p.degrees, nullptr, flip);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
}

// A contact shadow comes drawn level for its place: copied upright, stretched over its units.
void Compositor::draw_shadow(const rt::DrawItem& item, const rt::Affine& to_pixels,
                             const rt::Affine& game_to_pixels) {
  const rt::Element& el = *item.element;
  const rt::Affine room = el.parent() ? el.parent()->global_transform() : rt::Affine{};
  const auto bitmap =
      artist_.render_shadow(el, to_pixels, art::PixelScale::of(game_to_pixels * room));
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  showing_.push_back(bitmap);
  const Cached* tex = texture_of(bitmap, {bitmap->id, 0, false});
  if (!tex) return;
  const rt::Rect& u = bitmap->units;
  const SDL_FRect dest{float(to_pixels.tx + u.x), float(to_pixels.ty + u.y), float(u.w),
                       float(u.h)};
  SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex->texture, Uint8(std::lround(std::clamp(item.alpha, 0.0, 1.0) * 255)));
  SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dest);
}

size_t Compositor::texture_bytes() const {
  size_t bytes = 0;
  for (const auto& [key, c] : cache_) bytes += size_t(c.width) * size_t(c.height) * 4;
  return bytes;
}

// Textures not drawn this frame go once their bitmap is gone (a new bitmap gets a new
// id: the texture would never be asked for again) or they have waited too long, and
// beyond kKeepUnusedBytes the longest unused go first.
void Compositor::evict_unused() {
  std::vector<std::pair<uint64_t, Key>> unused;  // by the frame last drawn
  size_t unused_bytes = 0;
  std::erase_if(cache_, [&](auto& entry) {
    const Cached& c = entry.second;
    if (c.last_frame == frame_) return false;
    const uint64_t keep =
        c.width * c.height >= kBigTexturePixels ? kKeepUnusedBigFrames : kKeepUnusedFrames;
    if (c.bitmap.expired() || frame_ - c.last_frame > keep) {
      SDL_DestroyTexture(c.texture);
      return true;
    }
    unused.emplace_back(c.last_frame, entry.first);
    unused_bytes += size_t(c.width) * size_t(c.height) * 4;
    return false;
  });
  if (unused_bytes <= kKeepUnusedBytes) return;
  std::sort(unused.begin(), unused.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [frame, key] : unused) {
    if (unused_bytes <= kKeepUnusedBytes) break;
    auto it = cache_.find(key);
    unused_bytes -= size_t(it->second.width) * size_t(it->second.height) * 4;
    SDL_DestroyTexture(it->second.texture);
    cache_.erase(it);
  }
}

void Compositor::draw(const rt::Stage& stage, const rt::Affine& game_to_pixels) {
  ++frame_;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  stage.collect_draw_list(items_);
  for (const auto& item : items_) draw_item(item, game_to_pixels);
  shown_.swap(showing_);
  showing_.clear();
  evict_unused();
}

}  // namespace platform
