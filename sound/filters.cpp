/*
 * Turns cutoffs in hertz into coefficients and runs samples through them one at a time. Cutoffs
 * are clamped first, and the biquad shapes share one angle calculation. Filter memory carries over
 * between samples, so a signal needs its own object and its samples in order.
 */
#include "sound/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/stereo.h"

namespace sound {

namespace {

// Keeps a cutoff inside the band a digital filter can represent.
double safe_cutoff(double hz) {
  // The top, 19845 Hz at 44.1 kHz, stays below half the sample rate, where the tangent in Svf::set
  // would run off to infinity.
  return std::clamp(hz, 5.0, 0.45 * kSampleRate);
}

}  // namespace

OnePole::OnePole(double cutoff_hz) {
  set_cutoff(cutoff_hz);
}

void OnePole::set_cutoff(double cutoff_hz) {
  a_ = 1.0 - std::exp(-2 * std::numbers::pi * safe_cutoff(cutoff_hz) / kSampleRate);
}

float OnePole::lowpass(float x) {
  z_ += a_ * (x - z_);
  return static_cast<float>(z_);
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {

struct Angle {
  double cos_w, alpha;
};

Angle angle(double hz, double q) {
  const double w = 2 * std::numbers::pi * safe_cutoff(hz) / kSampleRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::lowpass(double hz, double q) {
  const auto [c, a] = angle(hz, q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highpass(double hz, double q) {
  const auto [c, a] = angle(hz, q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandpass(double hz, double q) {
  const auto [c, a] = angle(hz, q);
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::peaking(double hz, double q, double gain_db) {
  const auto [c, a] = angle(hz, q);
  // Half the gain in decibels, since the numerator is raised and the denominator lowered by it:
  // for 6 dB, g is about 1.41 and the centre gain g * g about 2.
  const double g = std::pow(10.0, gain_db / 40.0);
  return Biquad(1 + a * g, -2 * c, 1 - a * g, 1 + a / g, -2 * c, 1 - a / g);
}

float Biquad::process(float x) {
  // Transposed direct form II.
  const double y = b0_ * x + z1_;
  // Uses the old z2_, so it must come before the next line.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

Svf::Svf(double cutoff_hz, double q) {
  set(cutoff_hz, q);
}

void Svf::set(double cutoff_hz, double q) {
  g_ = std::tan(std::numbers::pi * safe_cutoff(cutoff_hz) / kSampleRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::process(float x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // The trapezoidal step: v1 and v2 lie midway between old and new state.
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

}  // namespace sound
