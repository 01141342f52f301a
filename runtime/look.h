#pragma once
// What an element draws: looks (vector pictures), text styles and visual effects.
// The runtime only describes them; art/ turns them into pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// One picture: an SVG file of ours under assets/art/, an emoji picture of the art
// dependency by name, or nothing (an empty frame).
struct Look {
  enum class Kind { Empty, Svg, Emoji };
  Kind kind = Kind::Empty;
  std::string source;           // "ui/button_up.svg" or the emoji's name ("ring")
  std::optional<double> param;  // value for parametric SVGs, e.g. a dial's charge 0..1

  // "" or "none" -> empty, "emoji:NAME" -> emoji, anything else -> SVG path.
  static Look parse(const std::string& text);
  std::string to_text() const;  // inverse of parse (param not included)
  bool empty() const { return kind == Kind::Empty; }
  friend bool operator==(const Look&, const Look&) = default;
};

// A numbered frame: its look, and optional looks while the pointer is over it or pressing.
struct FrameLook {
  Look up;
  std::optional<Look> over, down;
  friend bool operator==(const FrameLook&, const FrameLook&) = default;
};

enum class Align { Left, Center, Right };

struct TextStyle {
  std::string font = "Arial Narrow";  // family name; art/ maps it to a font file
  double size = 20;                   // game units
  bool bold = false;
  uint32_t color = 0x000000;  // 0xRRGGBB
  Align align = Align::Left;
  bool wrap = false;     // wrap inside the box width
  bool vcenter = false;  // centre the block vertically in the box
  // Above 0: the text shrinks, down to this size, until each line (each word when it
  // wraps) fits the box's width; a word is never broken to make it fit.
  double min_size = 0;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A glow around (or inside) what an element draws.
struct Glow {
  uint32_t color = 0xFFFFFF;  // 0xRRGGBB
  double alpha = 1;
  double blur_x = 6, blur_y = 6;  // game units
  double strength = 2;
  int quality = 1;  // blur passes
  bool inner = false;
  bool knockout = false;  // false: the element itself stays visible
  friend bool operator==(const Glow&, const Glow&) = default;
};

// The light of the room a picture is set into: its colours drawn toward `color` by
// `strength` (0..1) and their saturation scaled by `saturation` (1 keeps it).
struct Grade {
  uint32_t color = 0xFFFFFF;  // 0xRRGGBB
  double strength = 0;
  double saturation = 1;
  // Where the room's light falls from, on screen, as seen from the picture (a direction;
  // 0, 0: from nowhere in particular), and how much darker its far side is for it (0..1).
  double light_x = 0, light_y = 0;
  double shade = 0;
  friend bool operator==(const Grade&, const Grade&) = default;
};

// The soft shadow a picture casts where it rests: its own shape as drawn (turned with
// it), laid flat onto what it stands on at its lowest drawn point, blurred, darkened and
// drawn beneath it, a little lower. Lengths are in its container's units (the room's).
struct ContactShadow {
  uint32_t color = 0x1a0f08;  // 0xRRGGBB
  double alpha = 0.7;
  double blur = 3;        // game units, in the picture's own size
  double depth = 7;       // game units: how far it reaches up from the lowest point
  double spread = 1.12;   // its width against the picture's
  double dx = 0, dy = 2;  // game units, on screen
  friend bool operator==(const ContactShadow&, const ContactShadow&) = default;
};

// Colour transform: out = in * multiplier + offset, per channel (offsets in 0..255).
// The solid black tint is {0,0,0,1, 0,0,0,0}.
struct ColorTransform {
  double r_mul = 1, g_mul = 1, b_mul = 1, a_mul = 1;
  double r_off = 0, g_off = 0, b_off = 0, a_off = 0;
  static ColorTransform solid(uint32_t rgb);  // every colour the same, opacity kept
  bool identity() const;
  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
