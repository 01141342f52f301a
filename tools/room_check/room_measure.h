#pragma once
// Measures how fair a room is to the player: the level is entered as the game enters it
// (the shipped layouts, the art drawn at 1x, the HUD in place, the intro panel tapped
// away) and every object and decoy is measured on the drawn picture. Shared by the
// room_check tool and the room tests, so both judge a room the same way.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace room_check {

// The bars a room's objects must clear.
struct Rules {
  double min_visible_units = 300;   // opaque pixels that show, in square units at 1x
  double min_shown_fraction = 0.5;  // of the object's own opaque pixels
  double min_delta_e = 10;          // mean colour against its ground (CIE deltaE76)
  double ring_width = 8;            // the ground: this many units around the object
};

struct Item {
  std::string name;
  std::string look;          // what it shows ("objects/lamp.svg", "emoji:ring")
  bool decoy = false;        // false: one of the level's twelve objects
  double own_units = 0;      // its own opaque pixels (alpha >= 128), hidden or not
  double visible_units = 0;  // of those, the ones nothing drawn above it hides
  double shown_fraction = 0;
  bool in_view = false;       // every own opaque pixel inside the unzoomed game area
  bool clear_of_hud = false;  // none under the HUD bar, its buttons or the medal panel
  bool tappable = false;      // a tap on some visible pixel reaches it (the real hit test)
  double delta_e = 0;         // its visible pixels' mean colour against the ring's
};

// Two of a room's elements that show the same picture.
struct Clash {
  std::string first, second, look;
};

struct LevelReport {
  int level = 0;
  std::vector<Item> items;                 // decoys and objects, in drawing order
  std::vector<std::string> name_problems;  // objects missing or names carried twice
  std::vector<Clash> clashes;              // a decoy showing one of the objects' pictures
};

// Why an object fails the rules ("" when it passes): the failed rules, comma-separated.
std::string failures(const Item& item, const Rules& rules = {});
bool passes(const LevelReport& report, const Rules& rules = {});

class RoomMeasure {
 public:
  // Reads assets/screens, assets/levels and assets/art as the game does; the emoji
  // pictures from `emoji_dir`. Throws std::runtime_error when the layouts are refused.
  RoomMeasure(const std::filesystem::path& assets, const std::filesystem::path& emoji_dir);
  ~RoomMeasure();
  RoomMeasure(const RoomMeasure&) = delete;
  RoomMeasure& operator=(const RoomMeasure&) = delete;

  int level_count() const;
  LevelReport measure(int level, const Rules& rules = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace room_check
