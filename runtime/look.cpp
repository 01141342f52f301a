/*
 * Converts looks to and from the text that layouts use, and makes and tests colour transforms.
 */
#include "runtime/look.h"

namespace rt {

Look Look::parse(const std::string& text) {
  if (text.empty() || text == "none") return {};
  static const std::string emoji = "emoji:";
  // rfind from position 0 matches only a prefix.
  if (text.rfind(emoji, 0) == 0) return {Kind::Emoji, text.substr(emoji.size()), {}};
  return {Kind::Svg, text, {}};
}

std::string Look::to_text() const {
  switch (kind) {
    case Kind::Empty:
      return "";
    case Kind::Emoji:
      return "emoji:" + source;
    case Kind::Svg:
      return source;
  }
  return "";
}

ColorTransform ColorTransform::solid(uint32_t rgb) {
  // Zero multipliers drop the drawn colour: 0xFF8000 leaves offsets 255, 128, 0.
  return {0, 0, 0, 1, double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF), 0};
}

bool ColorTransform::identity() const {
  return *this == ColorTransform{};
}

}  // namespace rt
