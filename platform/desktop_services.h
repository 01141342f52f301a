#pragma once
// The small services of the desktop build: no advert network (each call is a debug line)
// and the app's exit, which ends the main loop.
#include <functional>

#include "runtime/services.h"

namespace platform {

class LoggedAdverts : public rt::Adverts {
 public:
  explicit LoggedAdverts(rt::Log& log) : log_(log) {}
  void show_interstitial() override { log_.debug("advert: interstitial (none on the desktop)"); }
  void report_screen(const std::string& name, bool overlays_allowed) override {
    log_.debug("advert: screen " + name +
               (overlays_allowed ? " (overlays allowed)" : " (no overlays)"));
  }

 private:
  rt::Log& log_;
};

// The game's exit: hands over to whoever runs the loop.
class LoopExit : public rt::AppControl {
 public:
  explicit LoopExit(std::function<void()> end) : end_(std::move(end)) {}
  void exit() override { end_(); }

 private:
  std::function<void()> end_;
};

}  // namespace platform
