/*
 * Generates one sample per call from state carried in the object. The saw, pulse and triangle keep
 * a phase in cycles, from 0 up to 1, and advance and wrap it after working out the output.
 */
#include "sound/oscillators.h"

#include <cmath>
#include <numbers>

#include "sound/stereo.h"

namespace sound {

// Zero would stay zero through the shifts for ever, so it is replaced.
Noise::Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

double Noise::uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t x = state_ * 0x2545F4914F6CDD1Dull;
  return static_cast<double>(x >> 11) * 0x1.0p-53;
}

float Noise::next() {
  return static_cast<float>(2.0 * uniform() - 1.0);
}

Sine::Sine(double hz, double phase) {
  const double w = 2 * std::numbers::pi * hz / kSampleRate;
  const double a = 2 * std::numbers::pi * phase;
  re_ = std::cos(a);
  im_ = std::sin(a);
  step_re_ = std::cos(w);
  step_im_ = std::sin(w);
}

void Sine::renormalise() {
  // Rounding makes the radius drift; dividing by it leaves the angle alone.
  const double norm = 1.0 / std::sqrt(re_ * re_ + im_ * im_);
  re_ *= norm;
  im_ *= norm;
}

namespace {

double wrap01(double x) {
  return x - std::floor(x);
}

// The polyBLEP residual for an edge at phase 0, with `dt` the phase step per sample.
double blep(double t, double dt) {
  // Just after the edge the correction runs from -1 to 0; in the last step before it, from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Saw::Saw(double hz, double phase) : phase_(wrap01(phase)), step_(hz / kSampleRate) {}

void Saw::set_frequency(double hz) {
  step_ = hz / kSampleRate;
}

float Saw::next() {
  // The wrap drops from 1 to -1, so the correction is subtracted: at phase 0, -1 - (-1) gives 0,
  // the middle of the drop.
  const double out = 2.0 * phase_ - 1.0 - blep(phase_, step_);
  phase_ = wrap01(phase_ + step_);
  return static_cast<float>(out);
}

Pulse::Pulse(double hz, double width, double phase)
    : phase_(wrap01(phase)), step_(hz / kSampleRate), width_(width) {}

void Pulse::set_frequency(double hz) {
  step_ = hz / kSampleRate;
}

float Pulse::next() {
  double out = phase_ < width_ ? 1.0 : -1.0;
  out += blep(phase_, step_);
  // Shifts the falling edge at width_ to phase 0, where blep expects it.
  out -= blep(wrap01(phase_ - width_ + 1.0), step_);
  phase_ = wrap01(phase_ + step_);
  return static_cast<float>(out);
}

Triangle::Triangle(double hz, double phase) : phase_(wrap01(phase)), step_(hz / kSampleRate) {}

float Triangle::next() {
  const double out = 1.0 - 4.0 * std::abs(phase_ - 0.5);
  phase_ = wrap01(phase_ + step_);
  return static_cast<float>(out);
}

double midi_to_hz(double note) {
  // Note 69 is 440 Hz; 12 more, 81, doubles it to 880.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace sound
