/*
 * Draws a text field into a pixel buffer the size of its box. A draw goes from the style's family
 * to a font file, picks a size that fits the width, opens or reuses the font, lets SDL_ttf lay out
 * the block, then places it and copies it in with premultiplied colour. Calls share the open
 * fonts, and opening one may close all others, so a font pointer is good only until the next
 * request for a font. Failures come back as text, success as an empty string.
 */
#include "art/text_renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

namespace art {
namespace {

constexpr size_t kMaxOpenFonts = 48;

// Scales each colour channel by the alpha, rounding to nearest through the + 127. Half-transparent
// red 0x80FF0000 gives (255 * 128 + 127) / 255 = 128, so 0x80800000.
uint32_t premultiply(uint32_t argb) {
  const uint32_t a = argb >> 24;
  auto ch = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255 << shift; };
  return a << 24 | ch(16) | ch(8) | ch(0);
}

int wrapped_align(rt::Align a) {
  switch (a) {
    case rt::Align::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case rt::Align::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case rt::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies the rendered block into the box image at (x0, y0), clipped to the box.
void blit(SDL_Surface* s, int x0, int y0, int w, int h, std::vector<uint32_t>& pixels) {
  // A negative offset means the block starts above the box: with y0 = -5 the copy begins at its
  // row 5.
  for (int y = std::max(0, -y0); y < s->h && y + y0 < h; ++y) {
    // The pitch is in bytes and may exceed the width times four, so the row is found on a byte
    // pointer.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = std::max(0, -x0); x < s->w && x + x0 < w; ++x)
      pixels[size_t(y + y0) * w + (x + x0)] = premultiply(row[x]);
  }
}

// The pieces that must each fit the width: the lines, or the words when the text wraps.
std::vector<std::string> pieces(const std::string& text, bool by_word) {
  // Starting with one empty piece keeps back() valid from the first character. By word, "a b\nc"
  // gives a, b and c; otherwise "a b" and c.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n' || (by_word && c == ' ')) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

}  // namespace

std::optional<std::filesystem::path> font_file(const std::string& family, bool bold) {
  struct Family {
    const char* name;
    const char* regular;
    const char* bold;
  };
  // Names must match exactly. Libertine Display has one file for both weights, so bold changes
  // nothing there.
  static const Family kFamilies[] = {
      {"Arial Narrow", "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
       "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"},
      {"PT Sans", "/usr/share/fonts/truetype/paratype/PTS55F.ttf",
       "/usr/share/fonts/truetype/paratype/PTS75F.ttf"},
      {"Libertine Display", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_DR.otf",
       "/usr/share/fonts/opentype/linux-libertine/LinLibertine_DR.otf"},
      {"Libertine", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf",
       "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf"},
  };
  for (const auto& f : kFamilies)
    if (family == f.name) return std::filesystem::path(bold ? f.bold : f.regular);
  return std::nullopt;
}

TextRenderer::TextRenderer() : ready_(TTF_Init() == 0) {}

TextRenderer::~TextRenderer() {
  // Fonts must be closed while the engine still runs, hence before TTF_Quit. If it never started,
  // font() opened none and the map is empty.
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
}

TTF_Font* TextRenderer::font(const std::filesystem::path& file, int size_px, unsigned hdpi,
                             std::string& error) {
  if (!ready_) {
    error = std::string("the font engine did not start: ") + TTF_GetError();
    return nullptr;
  }
  const auto key = std::make_tuple(file.string(), size_px, hdpi);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A full cache is emptied whole rather than by age, which invalidates every pointer handed out
  // before.
  if (fonts_.size() >= kMaxOpenFonts) {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  // Sizes are in pixels at 72 dpi vertically; the horizontal dpi stretches the glyphs
  // when the window is stretched unevenly, so text is drawn at its real pixel shape.
  TTF_Font* f = TTF_OpenFontDPI(file.c_str(), size_px, hdpi, 72);
  if (!f) {
    error = "cannot open font " + file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return fonts_[key] = f;
}

std::string TextRenderer::check(const rt::TextStyle& style) {
  const auto file = font_file(style.font, style.bold);
  if (!file) return "unknown font family \"" + style.font + "\"";
  std::string error;
  // The size is arbitrary, since only opening the file matters; error stays empty on success.
  font(*file, 20, 72, error);
  return error;
}

int TextRenderer::fitting_size(const std::string& text, const rt::TextStyle& style,
                               const std::filesystem::path& file, double px_y, unsigned hdpi,
                               int width, std::string& error) {
  // At least 1, because 0 is the result that tells draw() the font failed.
  const int full = std::max(1, int(std::lround(style.size * px_y)));
  if (style.min_size <= 0 || style.min_size >= style.size) return full;
  const int floor = std::max(1, int(std::lround(style.min_size * px_y)));
  const auto parts = pieces(text, style.wrap);
  // Widths grow with the size almost in proportion: guess from the full size, then step
  // down while the widest piece still overflows.
  auto widest = [&](int size_px) {
    TTF_Font* f = font(file, size_px, hdpi, error);
    if (!f) return -1;
    int most = 0;
    for (const auto& p : parts) {
      int pw = 0, ph = 0;
      // Empty pieces, as from two spaces in a row, are skipped and add no width.
      if (!p.empty() && TTF_SizeUTF8(f, p.c_str(), &pw, &ph) == 0) most = std::max(most, pw);
    }
    return most;
  };
  const int at_full = widest(full);
  if (at_full < 0) return 0;
  if (at_full <= width) return full;
  // With full = 40, a widest piece of 300 and a width of 200, the guess is int(26.67) = 26.
  // at_full is above width here, so the division is never by zero.
  int size_px = std::max(floor, int(full * double(width) / at_full));
  // At the floor the search ends even if a piece is still too wide; blit() then clips it.
  while (size_px > floor) {
    const int wide = widest(size_px);
    if (wide < 0) return 0;
    if (wide <= width) break;
    --size_px;
  }
  return size_px;
}

std::string TextRenderer::draw(const std::string& text, const rt::TextStyle& style, double px_x,
                               double px_y, int w, int h, std::vector<uint32_t>& pixels) {
  // Cleared first, so every error return leaves a fully transparent image of the right size.
  pixels.assign(size_t(w) * h, 0);
  const auto file = font_file(style.font, style.bold);
  if (!file) return "unknown font family \"" + style.font + "\"";
  std::string error;
  // With px_x = 1.875 and px_y = 1.8 this is 75 dpi against the vertical 72.
  const unsigned hdpi = std::max(1u, unsigned(std::lround(72 * px_x / px_y)));
  const int size_px = fitting_size(text, style, *file, px_y, hdpi, w, error);
  TTF_Font* f = size_px > 0 ? font(*file, size_px, hdpi, error) : nullptr;
  if (!f) return error;
  // Set on every draw, because a cached font keeps the alignment of the last style that used it.
  TTF_SetFontWrappedAlign(f, wrapped_align(style.align));
  const SDL_Color color{Uint8(style.color >> 16), Uint8(style.color >> 8), Uint8(style.color), 255};
  // Width 0 breaks lines only at newlines.
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, style.wrap ? Uint32(w) : 0);
  if (!s) return std::string("cannot lay out text: ") + TTF_GetError();
  int x0 = 0;
  // This places the block, while the font's alignment places lines inside it. A block of 120 in a
  // box of 100 gets x0 = -10, losing 10 pixels on both sides.
  if (style.align == rt::Align::Center) x0 = (w - s->w) / 2;
  if (style.align == rt::Align::Right) x0 = w - s->w;
  const int y0 = style.vcenter ? (h - s->h) / 2 : 0;
  blit(s, x0, y0, w, h, pixels);
  SDL_FreeSurface(s);
  return "";
}

}  // namespace art
