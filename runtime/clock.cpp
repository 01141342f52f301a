/*
 * Runs game time as a sequence of events: advance() steps now_ from one due timer or frame to the
 * next, bringing tweens up to date before handlers run, so they see the elements as they stand at
 * that instant. Timers and tweened elements are held weakly, so whoever made them decides how long
 * they live.
 */
#include "runtime/clock.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Starting a running timer changes nothing, so its next tick is not put off. The sequence number
// settles ties between timers due at the same instant.
void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = clock_->now_ + period_;
  started_seq_ = ++clock_->start_seq_;
}

void Timer::stop() {
  running_ = false;
}

void Timer::reset() {
  running_ = false;
  count_ = 0;
}

void Timer::tick() {
  ++count_;
  // Counted from the due time. The state is settled before the handlers run, so a handler on the
  // last tick finds the timer stopped and may start it again.
  due_ += period_;
  if (limit_ > 0 && count_ >= limit_) running_ = false;
  ticks_.emit(*this);
}

double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // The end is returned exactly, as the elastic curve is still slightly off 1 at t = 1.
  if (e == Ease::Linear || t >= 1) return t;
  // Elastic ease-out, period 0.3 of the duration, no amplitude boost. Over 2 s a fade
  // from o to 0 follows o * 2^(-5 tau) * cos(2 pi tau / 0.6).
  return 1 - std::pow(2.0, -10 * t) * std::cos(2 * M_PI * t / 0.3);
}

TimerPtr Clock::make_timer(int64_t period_ms, int repeat_limit) {
  TimerPtr t(new Timer(this, std::max<int64_t>(1, period_ms), repeat_limit));
  std::erase_if(timers_, [](const auto& w) { return w.expired(); });
  timers_.push_back(t);
  return t;
}

void Clock::tween(const ElementPtr& el, TweenProperty prop, double from, double to,
                  int64_t duration_ms, Ease curve) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.el.lock() == el && t.prop == prop; });
  tweens_.push_back({el, prop, from, to, now_, std::max<int64_t>(1, duration_ms), curve});
  // Applies `from` at once, without waiting for the next event.
  update_tweens();
}

bool Clock::tweening(const Element* el) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.el.lock().get() == el; });
}

static double& property(Element& e, TweenProperty p) {
  switch (p) {
    case TweenProperty::Alpha:
      return e.alpha;
    case TweenProperty::X:
      return e.x;
    case TweenProperty::Y:
      return e.y;
    case TweenProperty::ScaleX:
      return e.scale_x;
    case TweenProperty::ScaleY:
      return e.scale_y;
    case TweenProperty::Rotation:
      return e.rotation;
  }
  return e.alpha;
}

void Clock::update_tweens() {
  std::erase_if(tweens_, [&](const Tween& t) {
    auto el = t.el.lock();
    if (!el) return true;
    const double progress = double(now_ - t.start) / double(t.duration);
    const bool done = progress >= 1;
    property(*el, t.prop) = done ? t.to : t.from + (t.to - t.from) * ease(t.curve, progress);
    return done;
  });
}

TimerPtr Clock::next_due_timer(int64_t limit) {
  TimerPtr best;
  for (const auto& w : timers_) {
    auto t = w.lock();
    if (!t || !t->running_ || t->due_ > limit) continue;
    if (!best || t->due_ < best->due_ ||
        (t->due_ == best->due_ && t->started_seq_ < best->started_seq_))
      best = t;
  }
  return best;
}

void Clock::advance(int64_t ms) {
  const int64_t end = now_ + std::max<int64_t>(0, ms);
  for (;;) {
    // Frame times round up to whole milliseconds, from the frame number so that no error builds
    // up: 34, 67, 100. With a 20 ms timer started at 0, advance(40) runs a tick at 20, the frame
    // at 34 and a tick at 40.
    const int64_t next_frame = frame_time(frames_done_ + 1);
    // Held here, the timer lives through its handlers even if its owner lets go of it.
    if (TimerPtr timer = next_due_timer(std::min(end, next_frame))) {
      now_ = timer->due_;
      update_tweens();
      timer->tick();
      continue;
    }
    if (next_frame > end) break;
    now_ = next_frame;
    ++frames_done_;
    update_tweens();
    if (on_frame) on_frame();
  }
  now_ = end;
  update_tweens();
}

}  // namespace rt
