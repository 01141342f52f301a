#pragma once
// Amplitude envelopes, as functions of the time since the note began (seconds).

#include <algorithm>
#include <cmath>

namespace sound {

// Attack, decay to the sustain level, hold while the note is held, then release. The
// release falls on an exponential curve bent to reach exactly zero at its end.
struct Adsr {
  double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.2;

  double level(double t, double held) const {
    if (t < 0) return 0;
    if (t < held) return before_release(t);
    const double u = (t - held) / release;
    if (u >= 1) return 0;
    constexpr double k = 5.0;
    const double fall = (std::exp(-k * u) - std::exp(-k)) / (1 - std::exp(-k));
    return before_release(held) * fall;
  }
  double length(double held) const { return held + release; }

 private:
  double before_release(double t) const {
    if (t < attack) return std::sin(1.5707963267948966 * t / attack);
    const double u = std::min(1.0, (t - attack) / decay);
    return sustain + (1 - sustain) * std::exp(-4.0 * u) * (1 - u);
  }
};

// A struck sound: a short rise, then a free exponential decay with time constant `tau`.
inline double strike(double t, double rise, double tau) {
  if (t < 0) return 0;
  const double onset = t < rise ? std::sin(1.5707963267948966 * t / rise) : 1.0;
  return onset * std::exp(-t / tau);
}

}  // namespace sound
