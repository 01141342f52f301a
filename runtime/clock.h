#pragma once
// Game time. The platform gives time to the clock with advance(ms); nothing here reads a
// real clock, so a 1000-second level runs in microseconds and every run is repeatable.
// Within one advance, events run in time order: repeating timers (those due at the same
// instant in the order they were started), then the 30 fps frame clock, with tweens
// brought up to date before each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/element.h"
#include "runtime/signal.h"

namespace rt {

class Clock;

class Timer {
 public:
  int64_t period_ms() const { return period_; }
  int repeat_limit() const { return limit_; }  // 0: no limit
  int count() const { return count_; }
  bool running() const { return running_; }

  void start();  // a stopped timer waits one whole period before its next tick
  void stop();   // keeps the tick count
  void reset();  // stops and sets the tick count to 0

  Signal<Timer&>& on_tick() { return ticks_; }
  void connect(const std::string& handler, std::function<void(Timer&)> fn) {
    ticks_.connect(handler, std::move(fn));
  }
  void disconnect(const std::string& handler) { ticks_.disconnect(handler); }

 private:
  friend class Clock;
  Timer(Clock* clock, int64_t period, int limit) : clock_(clock), period_(period), limit_(limit) {}
  void tick();

  Clock* clock_;
  int64_t period_;
  int limit_;
  int count_ = 0;
  bool running_ = false;
  int64_t due_ = 0;
  uint64_t started_seq_ = 0;
  Signal<Timer&> ticks_;
};
using TimerPtr = std::shared_ptr<Timer>;

enum class TweenProperty { Alpha, X, Y, ScaleX, ScaleY, Rotation };
enum class Ease { Linear, ElasticOut };

// Ease curves: progress 0..1 in, 0..1 out (elastic overshoots).
double ease(Ease e, double t);

class Clock {
 public:
  static constexpr int kFramesPerSecond = 30;

  int64_t now() const { return now_; }
  TimerPtr make_timer(int64_t period_ms, int repeat_limit = 0);

  // Animates a property of an element from `from` to `to`; a new tween of the same
  // property of the same element replaces the old one. The element keeps `to` at the end.
  void tween(const ElementPtr& el, TweenProperty prop, double from, double to, int64_t duration_ms,
             Ease curve);
  bool tweening(const Element* el) const;

  // Frame clock ticks call this (the stage advances the playing elements).
  std::function<void()> on_frame;

  void advance(int64_t ms);

 private:
  friend class Timer;
  struct Tween {
    std::weak_ptr<Element> el;
    TweenProperty prop;
    double from, to;
    int64_t start, duration;
    Ease curve;
  };
  static int64_t frame_time(int64_t k) {
    return (k * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
  }
  TimerPtr next_due_timer(int64_t limit);
  void update_tweens();

  int64_t now_ = 0;
  int64_t frames_done_ = 0;
  uint64_t start_seq_ = 0;
  std::vector<std::weak_ptr<Timer>> timers_;
  std::vector<Tween> tweens_;
};

}  // namespace rt
