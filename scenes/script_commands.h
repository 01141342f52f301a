#pragma once
// The hunt's commands for script mode:
//   tap-clue K  taps the picture's object listed in clue slot K (1 to 4) where it is now
//               drawn, zoomed or not; fails when the slot is empty or the object is out of view
//   clues       prints the four slots' names, "-" for an empty one
#include <memory>

#include "scenes/scenes.h"
#include "script/commands.h"

namespace scenes {

void add_script_commands(script::Commands& commands, std::shared_ptr<Scenes> scenes);

}  // namespace scenes
