#pragma once
// The running app: SDL's events become the stage's input and lifecycle, game time flows
// in whole milliseconds, and each frame is composed and shown.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

#include "art/artist.h"
#include "platform/compositor.h"
#include "platform/window.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace platform {

class App {
 public:
  static constexpr int kLongestStepMs = 100;  // game time given for one frame after a stall

  App(Window& window, rt::Stage& stage, art::Artist& artist, rt::Log& log);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Handles every event waiting in SDL's queue; no game time passes.
  void pump();
  // Work of the platform's own to run at every pump, before SDL's events (an external
  // host's lines).
  void on_pump(std::function<void()> work) { on_pump_ = std::move(work); }
  void handle(const SDL_Event& event);
  // Game time, then nothing drawn.
  void advance(int ms);
  // Composes the stage and shows it.
  void draw();
  // Waits for art drawn on other threads; true when any landed (the next frame differs).
  bool wait_for_art() { return artist_.wait_for_background(); }
  // Draws and writes the window's picture to a PNG file; empty, or what went wrong.
  std::string screenshot(const std::filesystem::path& png);
  // The real-time loop: events, game time from the real clock, a frame; until exit.
  void run();

  // The app's normal exit: the game's exit handlers run once, then the loop ends.
  void exit();
  bool running() const { return running_; }

  Window& window() { return window_; }
  const Window& window() const { return window_; }
  const Compositor& compositor() const { return compositor_; }
  // What every cache of the art and the compositor holds, and the resident memory.
  std::string memory_report() const;

 private:
  void pointer(const SDL_Event& e);
  void window_event(const SDL_WindowEvent& e);
  void set_active(bool active);
  void compose();

  Window& window_;
  rt::Stage& stage_;
  art::Artist& artist_;
  rt::Log& log_;
  Compositor compositor_;
  std::function<void()> on_pump_;
  bool running_ = true, exiting_ = false;
  bool active_ = true;
  bool prepare_due_ = true;  // a new screen or a new scale: rasterize before the next frame
  SDL_FingerID finger_ = 0;
  bool finger_down_ = false;
};

}  // namespace platform
