#pragma once
#include <chrono>
// The running app: SDL's events become the stage's input and lifecycle, game time flows
// in whole milliseconds, and each frame is composed and shown.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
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
  // Each time `screen` is entered at a pixel scale not drawn ahead yet, the pictures of
  // what `screens` builds are drawn ahead into the picture cache (the map: the rooms).
  void draw_ahead_on_entry(int screen, std::function<std::vector<rt::ElementPtr>()> screens) {
    warm_screen_ = screen;
    screens_to_come_ = std::move(screens);
  }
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
  Compositor& compositor() { return compositor_; }
  const Compositor& compositor() const { return compositor_; }
  // What every cache of the art and the compositor holds, and the resident memory.
  std::string memory_report() const;

 private:
  void pointer(const SDL_Event& e);
  void key_down(const SDL_KeyboardEvent& e);
  void wheel(const SDL_MouseWheelEvent& e);
  void finger(const SDL_TouchFingerEvent& f);
  void second_finger(const SDL_TouchFingerEvent& f);
  // F12: a picture of the window in the user's pictures folder.
  void picture_of_the_moment();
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
  int warm_screen_ = 0;      // on entering it, the screens to come are drawn ahead
  std::function<std::vector<rt::ElementPtr>()> screens_to_come_;
  rt::Affine warmed_for_;   // the pixel scale they were last drawn ahead at
  int entered_screen_ = 0;  // entered, not drawn yet
  std::chrono::steady_clock::time_point entered_at_;
  // Touch: the first finger is the pointer. A second one turns both into a gesture
  // until they have lifted: pinching zooms and moving them together pans.
  SDL_FingerID finger_ = 0;
  bool finger_down_ = false;
  struct TwoFingers {
    SDL_FingerID id[2] = {0, 0};
    rt::Point at[2];  // game units
    bool down[2] = {false, false};
    double span_from = 0;  // the fingers' distance when the pinch last counted
  };
  std::optional<TwoFingers> gesture_;
};

}  // namespace platform
