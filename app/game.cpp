// The game behind `bramble`: the root object `main` of the shell, with the level
// pictures' hunt and the spot-the-difference mini game hooked into it.
#include "app/game.h"

#include "bridge/game_calls.h"
#include "minigame/spot_the_difference.h"
#include "scenes/scenes.h"
#include "scenes/script_commands.h"
#include "shell/main.h"
#include "shell/script_commands.h"

namespace app {

namespace {

class BrambleGame : public Game {
 public:
  BrambleGame(rt::Stage& stage, const rt::Layouts& layouts, rt::Services services)
      : main_(stage, layouts, services) {
    scenes_ = scenes::install(main_, scenes::LevelCatalogue::from_layouts(layouts));
    bridge::install(main_);
    minigame_ = minigame::install(main_);
  }
  void start() override { main_.boot(); }
  void add_script_commands(script::Commands& commands) override {
    shell::add_script_commands(commands, main_);
    scenes::add_script_commands(commands, scenes_);
  }

 private:
  shell::Main main_;
  std::shared_ptr<scenes::Scenes> scenes_;
  std::shared_ptr<minigame::SpotTheDifference> minigame_;
};

}  // namespace

std::unique_ptr<Game> make_game(rt::Stage& stage, const rt::Layouts& layouts,
                                rt::Services services) {
  return std::make_unique<BrambleGame>(stage, layouts, services);
}

}  // namespace app
