#pragma once
// Small helpers for the shell's handlers: controls are found by name on the current
// screen, and a control a screen does not carry is simply left alone.
#include <functional>
#include <string>

#include "runtime/element.h"

namespace shell {

inline void set_shown(const rt::ElementPtr& e, bool shown) {
  if (e) e->visible = shown;
}

inline void show_look(const rt::ElementPtr& e, int frame) {
  if (e) e->goto_and_stop(frame);
}

inline void on_tap(const rt::ElementPtr& e, const std::string& handler, std::function<void()> fn) {
  if (e) e->connect(rt::EventType::Tap, handler, [fn = std::move(fn)](rt::Event&) { fn(); });
}

}  // namespace shell
