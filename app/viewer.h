#pragma once
// A layout viewer: every screen of the layouts as placed, with no game behind it. A tap
// on a button goes on to the next screen (after the last, back to the first).
#include "app/game.h"

namespace app {

class LayoutViewer : public Game {
 public:
  LayoutViewer(rt::Stage& stage, const rt::Layouts& layouts);
  void start() override;

 private:
  void connect_buttons(int screen);
  rt::Stage& stage_;
  const rt::Layouts& layouts_;
};

}  // namespace app
