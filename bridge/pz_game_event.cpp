/*
 * Formats an event as one bracketed line, quoting the type unescaped and leaving platform out even
 * when it is set.
 */
#include "bridge/pz_game_event.h"

namespace bridge {

std::string PZGameEvent::toString() const {
  auto flag = [](bool b) { return b ? "true" : "false"; };
  return "[PZGameEvent type=\"" + type + "\" bubbles=" + flag(bubbles) +
         " cancelable=" + flag(cancelable) + " eventPhase=" + std::to_string(eventPhase) + "]";
}

}  // namespace bridge
