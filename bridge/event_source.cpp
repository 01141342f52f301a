/*
 * Keeps registrations in one vector sorted by falling priority, then by age, so a dispatch just
 * walks it front to back. Adding finds the sorted place; removing matches type, listener address
 * and capture flag. Dispatch walks a copy and checks it against the live vector, so listeners may
 * change registrations while they run.
 */
#include "bridge/event_source.h"

#include <algorithm>

namespace bridge {

void EventSource::drop_expired() {
  std::erase_if(registrations_, [](const Registration& r) { return !r.lock(); });
}

void EventSource::addEventListener(const std::string& type, const Listener& listener,
                                   bool useCapture, int32_t priority, bool useWeakReference) {
  if (!listener) return;
  // Goes before the duplicate check, which compares bare addresses: an expired registration must
  // not count as a duplicate.
  drop_expired();
  for (const auto& r : registrations_)
    if (r.type == type && r.identity == listener.get() && r.useCapture == useCapture) return;
  Registration added{type,         listener.get(), useWeakReference ? nullptr : listener,
                     listener,     useCapture,     priority,
                     next_order_++};
  // Adding priority 3 to 5, 3, 0 lands before the 0, behind the older 3.
  const auto at = std::find_if(registrations_.begin(), registrations_.end(),
                               [&](const Registration& r) { return r.priority < priority; });
  registrations_.insert(at, std::move(added));
}

void EventSource::removeEventListener(const std::string& type, const Listener& listener,
                                      bool useCapture) {
  std::erase_if(registrations_, [&](const Registration& r) {
    return r.type == type && r.identity == listener.get() && r.useCapture == useCapture;
  });
}

bool EventSource::hasEventListener(const std::string& type) const {
  return std::any_of(registrations_.begin(), registrations_.end(),
                     [&](const Registration& r) { return r.type == type && r.lock(); });
}

void EventSource::dispatchEvent(const PZGameEvent& event) {
  PZGameEvent delivered = event;
  delivered.eventPhase = PZGameEvent::AT_TARGET;
  const auto snapshot = registrations_;
  for (const auto& r : snapshot) {
    if (r.type != event.type || r.useCapture) continue;
    // Each registration has its own order number, so one removed and added again meanwhile counts
    // as new and waits for the next event.
    const bool still_registered =
        std::any_of(registrations_.begin(), registrations_.end(),
                    [&](const Registration& now) { return now.order == r.order; });
    if (!still_registered) continue;  // removed by an earlier listener of this event
    if (const Listener fn = r.lock()) (*fn)(delivered);
  }
}

}  // namespace bridge
