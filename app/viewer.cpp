/*
 * Registers every screen of the layouts with the stage and links their buttons in a ring, so that
 * tapping through them visits each screen in turn.
 */
#include "app/viewer.h"

#include <algorithm>

namespace app {

LayoutViewer::LayoutViewer(rt::Stage& stage, const rt::Layouts& layouts)
    : stage_(stage), layouts_(layouts) {
  // The callbacks keep `this`, so the viewer must outlive the stage's use of them.
  for (int n : layouts_.screens())
    stage_.define_screen(n, {layouts_.labels(n), [this, n] { return layouts_.build_screen(n); },
                             [this, n] {
                               stage_.stop_here();
                               connect_buttons(n);
                             }});
}

void LayoutViewer::start() {
  stage_.run_on();
}

void LayoutViewer::connect_buttons(int screen) {
  const auto screens = layouts_.screens();
  // The search relies on ascending screen numbers: with 1, 4 and 7, screen 4 leads to 7, and 7
  // finds nothing higher and wraps to 1.
  auto next = std::upper_bound(screens.begin(), screens.end(), screen);
  const int to = next == screens.end() ? screens.front() : *next;
  std::vector<rt::ElementPtr> todo(stage_.root()->children().begin(),
                                   stage_.root()->children().end());
  while (!todo.empty()) {
    auto el = todo.back();
    todo.pop_back();
    if (el->button_mode)
      el->connect(rt::EventType::Tap, "viewer_next", [this, to](rt::Event&) { stage_.go_to(to); });
    todo.insert(todo.end(), el->children().begin(), el->children().end());
  }
}

}  // namespace app
