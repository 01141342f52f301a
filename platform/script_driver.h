#pragma once
// Script mode's hands on the real app: each input becomes an SDL event pushed onto SDL's
// own queue at the window position of its game point, then handled by the app's normal
// event handling. Game time passes only through step().
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "platform/app.h"
#include "script/commands.h"
#include "script/interpreter.h"

namespace platform {

// Reads and checks a script file: only a regular file of at most 64 MB. On a problem says
// so on `err` (naming the file, and the line) and gives no lines.
std::optional<std::vector<script::Line>> load_script(const std::filesystem::path& file,
                                                     const script::Commands& commands,
                                                     std::ostream& err);

class SdlScriptDriver : public script::Driver {
 public:
  explicit SdlScriptDriver(App& app) : app_(app) {}
  void move(rt::Point game) override;
  void press(rt::Point game) override;
  void release(rt::Point game) override;
  script::Result key(const std::string& key_name) override;
  void focus_lost() override;
  void focus_gained() override;
  void quit() override;
  void step(int ms) override;
  void draw() override;
  script::Result shot(const std::string& png_file) override;
  script::Result resize(int w, int h) override;
  script::Result wheel(rt::Point game, int notches) override;
  script::Result finger(script::FingerStep step, int k, rt::Point game) override;
  bool running() const override { return app_.running(); }
  rt::Point delivered(rt::Point game) const override {
    const SDL_Point at = app_.window().to_window(game);
    return app_.window().to_game(at.x, at.y);
  }

 private:
  void deliver(SDL_Event& e);
  void mouse_button(Uint32 type, rt::Point game);
  void window_event(SDL_WindowEventID what);

  App& app_;
  bool button_down_ = false;
};

}  // namespace platform
