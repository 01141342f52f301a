#pragma once
// The game's six sounds, each a recipe that renders it finished (mastered, 44.1 kHz stereo).

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "sound/stereo.h"

namespace sound {

namespace recipe {
Stereo song1();   // the music loop
Stereo CS();      // an object found
Stereo FS();      // paper: a level won
Stereo HS();      // a hint shown
Stereo beep1();   // a wrong tap in the mini game
Stereo grunge();  // a difference found in the mini game
}  // namespace recipe

struct Recipe {
  std::string_view name;
  Stereo (*render)();
};

std::span<const Recipe> recipes();
// Null when no sound has that name.
const Recipe* find_recipe(std::string_view name);

// Renders every sound, in parallel, to NAME.wav in `dir` (made if missing) and returns the
// paths written. Throws std::runtime_error when a file cannot be written.
std::vector<std::filesystem::path> render_all(const std::filesystem::path& dir);

}  // namespace sound
