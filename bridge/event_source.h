#pragma once
// Listeners by event type. A registration is (type, listener, capture flag); registering
// it again changes nothing. Listeners run in descending priority, equal priorities in the
// order they were registered. Events are delivered at the source itself, so listeners
// registered for the capture phase never run. A weakly held listener is dropped once
// nothing else keeps it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/pz_game_event.h"

namespace bridge {

using ListenerFunction = std::function<void(const PZGameEvent&)>;
using Listener = std::shared_ptr<const ListenerFunction>;

inline Listener make_listener(ListenerFunction fn) {
  return std::make_shared<const ListenerFunction>(std::move(fn));
}

class EventSource {
 public:
  virtual ~EventSource() = default;

  void addEventListener(const std::string& type, const Listener& listener, bool useCapture = false,
                        int32_t priority = 0, bool useWeakReference = false);
  void removeEventListener(const std::string& type, const Listener& listener,
                           bool useCapture = false);
  // Any live registration of that type, capture ones included.
  bool hasEventListener(const std::string& type) const;
  // Runs the listeners of the event's type; they may add or remove listeners meanwhile.
  void dispatchEvent(const PZGameEvent& event);

 private:
  struct Registration {
    std::string type;
    const ListenerFunction* identity;  // the listener it was registered with
    Listener strong;                   // empty when held weakly
    std::weak_ptr<const ListenerFunction> weak;
    bool useCapture;
    int32_t priority;
    uint64_t order;
    Listener lock() const { return strong ? strong : weak.lock(); }
  };
  void drop_expired();

  std::vector<Registration> registrations_;  // sorted: priority down, then order
  uint64_t next_order_ = 0;
};

}  // namespace bridge
