// Until the game itself is wired in, `bramble` shows the layouts.
#include "app/game.h"
#include "app/viewer.h"

namespace app {

std::unique_ptr<Game> make_game(rt::Stage& stage, const rt::Layouts& layouts, rt::Services) {
  return std::make_unique<LayoutViewer>(stage, layouts);
}

}  // namespace app
