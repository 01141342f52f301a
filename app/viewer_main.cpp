// `bramble-viewer`: the same program as `bramble` with the layout viewer in place of the
// game, for looking at layouts and for the app's own end-to-end tests.
#include "app/run.h"
#include "app/viewer.h"

namespace app {

std::unique_ptr<Game> make_game(rt::Stage& stage, const rt::Layouts& layouts, rt::Services) {
  return std::make_unique<LayoutViewer>(stage, layouts);
}

}  // namespace app

int main(int argc, char** argv) {
  return app::run(argc, argv);
}
