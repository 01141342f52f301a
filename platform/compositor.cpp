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
// A still frame is kept only for at least this many still items: a single picture would
// only be copied twice.
constexpr size_t kFewestStillItems = 2;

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

Uint8 opacity(double alpha) {
  return Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Every pixel a copy to `dest`, turned about its centre, may touch, with a pixel to spare.
SDL_Rect bounds(const SDL_FRect& dest, double degrees) {
  double half_w = dest.w / 2, half_h = dest.h / 2;
  const double cx = dest.x + half_w, cy = dest.y + half_h;
  if (degrees != 0) {
    const double c = std::abs(std::cos(degrees * M_PI / 180)),
                 s = std::abs(std::sin(degrees * M_PI / 180));
    const double turned_w = half_w * c + half_h * s;
    half_h = half_w * s + half_h * c;
    half_w = turned_w;
  }
  const int x0 = int(std::floor(cx - half_w)) - 1, y0 = int(std::floor(cy - half_h)) - 1;
  const int x1 = int(std::ceil(cx + half_w)) + 1, y1 = int(std::ceil(cy + half_h)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, art::Artist& artist)
    : renderer_(renderer), artist_(artist) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  turn_in_software_ = info.flags & SDL_RENDERER_SOFTWARE;
  // A graphics card blends for free; there a still frame would only cost memory.
  can_keep_still_ = keep_still_ = turn_in_software_ && SDL_RenderTargetSupported(renderer_);
}

Compositor::~Compositor() {
  for (auto& [key, c] : cache_) SDL_DestroyTexture(c.texture);
  drop_still_frame();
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

std::optional<Compositor::Copy> Compositor::plan_item(const rt::DrawItem& item,
                                                      const rt::Affine& game_to_pixels) {
  rt::Affine m = game_to_pixels * item.transform;
  if (item.shadow) return plan_shadow(item, m, game_to_pixels);
  const auto bitmap = artist_.render(*item.element, art::PixelScale::of(m), item.tint);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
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
  if (!tex) return std::nullopt;
  if (turn_in_software_) {  // the texture holds the turn: copy it upright, scaled alike
    p.width *= double(tex->width) / bitmap->width;
    p.height *= double(tex->height) / bitmap->height;
    p.degrees = 0, p.mirrored = false;
  }
  SDL_FRect dest{float(p.centre.x - p.width / 2), float(p.centre.y - p.height / 2), float(p.width),
                 float(p.height)};
  if (p.width == tex->width && p.height == tex->height)
    dest.x = std::round(dest.x), dest.y = std::round(dest.y);
  const Uint8 shade = button.feedback == Feedback::Pressed ? Uint8(255 * kPressedShade) : 255;
  return Copy{key,
              dest,
              p.degrees,
              p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
              opacity(item.alpha),
              shade,
              button.feedback == Feedback::Hover,
              true,
              tex->texture};
}

// A contact shadow comes drawn level for its place: copied upright, stretched over its units.
std::optional<Compositor::Copy> Compositor::plan_shadow(const rt::DrawItem& item,
                                                        const rt::Affine& to_pixels,
                                                        const rt::Affine& game_to_pixels) {
  const rt::Element& el = *item.element;
  const rt::Affine room = el.parent() ? el.parent()->global_transform() : rt::Affine{};
  const auto bitmap =
      artist_.render_shadow(el, to_pixels, art::PixelScale::of(game_to_pixels * room));
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
  showing_.push_back(bitmap);
  const Key key{bitmap->id, 0, false};
  const Cached* tex = texture_of(bitmap, key);
  if (!tex) return std::nullopt;
  const rt::Rect& u = bitmap->units;
  const SDL_FRect dest{float(to_pixels.tx + u.x), float(to_pixels.ty + u.y), float(u.w),
                       float(u.h)};
  return Copy{key, dest, 0, SDL_FLIP_NONE, opacity(item.alpha), 255, false, false, tex->texture};
}

bool Compositor::Copy::same_as(const Copy& o) const {
  return key == o.key && dest.x == o.dest.x && dest.y == o.dest.y && dest.w == o.dest.w &&
         dest.h == o.dest.h && degrees == o.degrees && flip == o.flip && alpha == o.alpha &&
         shade == o.shade && hover_glow == o.hover_glow && turned == o.turned;
}

void Compositor::issue(const Copy& c) {
  SDL_SetTextureColorMod(c.texture, c.shade, c.shade, c.shade);
  SDL_SetTextureAlphaMod(c.texture, c.alpha);
  if (!c.turned) {
    SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.dest);
    return;
  }
  SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.dest, c.degrees, nullptr, c.flip);
  if (c.hover_glow) {
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(c.texture, Uint8(c.alpha * kHoverGlow));
    SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.dest, c.degrees, nullptr, c.flip);
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  }
}

// Whether the item has been drawn alike for long enough to count as still.
bool Compositor::settled(const rt::DrawItem& item, const Copy& copy) {
  const auto [it, fresh] =
      seen_.try_emplace({item.element, item.shadow}, Seen{copy, frame_, frame_});
  Seen& seen = it->second;
  if (!fresh && !seen.copy.same_as(copy)) seen.copy = copy, seen.changed = frame_;
  seen.seen = frame_;
  return frame_ - seen.changed >= kSettleFrames;
}

void Compositor::plan_frame(const rt::Affine& game_to_pixels) {
  planned_.clear();
  for (const auto& item : items_) {
    const auto copy = plan_item(item, game_to_pixels);
    if (!copy) continue;
    const bool still = keep_still_ && settled(item, *copy) && !item.moving;
    planned_.push_back({*copy, !still});
  }
  std::erase_if(seen_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

// Whatever overlaps a live item drawn before it is live too: the still frame lies beneath
// every live item, so only what touches none of them may move down into it.
void Compositor::mark_live() {
  std::vector<SDL_Rect> live;
  for (auto& p : planned_) {
    const SDL_Rect b = bounds(p.copy.dest, p.copy.degrees);
    if (!p.live)
      p.live = std::any_of(live.begin(), live.end(),
                           [&](const SDL_Rect& l) { return SDL_HasIntersection(&l, &b); });
    if (p.live) live.push_back(b);
  }
}

// Copies the still frame to the screen, composed anew if what it should hold has changed;
// false when there is too little that stands still to be worth one.
bool Compositor::copy_still_frame() {
  mark_live();
  std::vector<Copy> still;
  for (const auto& p : planned_)
    if (!p.live) still.push_back(p.copy);
  if (still.size() < kFewestStillItems) {
    drop_still_frame();
    return false;
  }
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  const bool same =
      still_.texture && size.x == still_.width && size.y == still_.height &&
      std::equal(still.begin(), still.end(), still_.copies.begin(), still_.copies.end(),
                 [](const Copy& a, const Copy& b) { return a.same_as(b); });
  if (!same) compose_still_frame(size, std::move(still));
  if (!still_.texture) return false;
  SDL_RenderCopy(renderer_, still_.texture, nullptr, nullptr);
  stats_.from_still_frame = still_.copies.size();
  return true;
}

// The still items over black, in the window's own pixel format, so that blending them
// there gives exactly what blending them on the screen would.
void Compositor::compose_still_frame(SDL_Point size, std::vector<Copy> copies) {
  if (still_.texture && (size.x != still_.width || size.y != still_.height)) drop_still_frame();
  if (!still_.texture) {
    Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    still_.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!still_.texture) {  // no memory for it: draw everything, as without one
      can_keep_still_ = keep_still_ = false;
      return;
    }
    SDL_SetTextureBlendMode(still_.texture, SDL_BLENDMODE_NONE);
    still_.width = size.x, still_.height = size.y;
  }
  SDL_SetRenderTarget(renderer_, still_.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const auto& c : copies) issue(c);
  SDL_SetRenderTarget(renderer_, nullptr);
  still_.copies = std::move(copies);
  ++stats_.still_builds;
}

void Compositor::drop_still_frame() {
  if (still_.texture) SDL_DestroyTexture(still_.texture);
  still_ = {};
}

size_t Compositor::texture_bytes() const {
  size_t bytes = 0;
  for (const auto& [key, c] : cache_) bytes += size_t(c.width) * size_t(c.height) * 4;
  return bytes + size_t(still_.width) * size_t(still_.height) * 4;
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
  stage.collect_draw_list(items_);
  plan_frame(game_to_pixels);
  stats_.from_still_frame = stats_.drawn = 0;
  bool from_still = false;
  if (keep_still_)
    from_still = copy_still_frame();
  else
    drop_still_frame();
  if (!from_still) {  // else the still frame, opaque, has covered every pixel
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  for (const auto& p : planned_) {
    if (from_still && !p.live) continue;
    issue(p.copy);
    ++stats_.drawn;
  }
  shown_.swap(showing_);
  showing_.clear();
  evict_unused();
}

}  // namespace platform
