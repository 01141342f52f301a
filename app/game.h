#pragma once
// The seam between the app and the game: the app makes the game once its services are
// up, starts it, and lets it add script mode's commands of its own.
#include <memory>

#include "runtime/layout.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "script/commands.h"

namespace app {

class Game {
 public:
  virtual ~Game() = default;
  // Runs on from screen 1, as at every start of the app.
  virtual void start() = 0;
  // Commands for script mode beyond the built-in ones.
  virtual void add_script_commands(script::Commands&) {}
};

std::unique_ptr<Game> make_game(rt::Stage& stage, const rt::Layouts& layouts,
                                rt::Services services);

}  // namespace app
