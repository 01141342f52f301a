#pragma once
// Text fields through SDL2_ttf (HarfBuzz shaping, UTF-8): wrapped in the box width when
// the style says so, aligned, optionally centred vertically, in the style's colour.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/look.h"

struct _TTF_Font;

namespace art {

// The font file of a family ("Arial Narrow", "PT Sans", "Libertine", "Libertine Display").
std::optional<std::filesystem::path> font_file(const std::string& family, bool bold);

class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // "" when the style's family resolves to a font file that opens, else why not.
  std::string check(const rt::TextStyle& style);
  // Draws `text` into a premultiplied ARGB32 image of w x h pixels (the element's box),
  // for px_x, px_y pixels per unit. Returns "" or why nothing was drawn.
  std::string draw(const std::string& text, const rt::TextStyle& style, double px_x, double px_y,
                   int w, int h, std::vector<uint32_t>& pixels);
  size_t open_fonts() const { return fonts_.size(); }

 private:
  _TTF_Font* font(const std::filesystem::path& file, int size_px, unsigned hdpi,
                  std::string& error);
  // The size in pixels the text is drawn at: its style's size, or smaller so that it fits
  // `width` when the style lets it shrink. 0 when the font cannot be opened.
  int fitting_size(const std::string& text, const rt::TextStyle& style,
                   const std::filesystem::path& file, double px_y, unsigned hdpi, int width,
                   std::string& error);

  bool ready_ = false;
  std::map<std::tuple<std::string, int, unsigned>, _TTF_Font*> fonts_;
};

}  // namespace art
