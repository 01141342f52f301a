#pragma once
// Oscillators and the seeded noise source. Every generator here is deterministic: the
// same seed and the same calls give the same samples on every run.

#include <cstdint>

namespace sound {

// White noise from a xorshift64* generator.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  double uniform();  // in [0, 1)
  float next();      // in [-1, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

// A sine as a rotating phasor: two multiplies a sample instead of a call to sin().
class Sine {
 public:
  explicit Sine(double hz, double phase = 0);
  float next() {
    const float out = static_cast<float>(im_);
    const double re = re_ * step_re_ - im_ * step_im_;
    im_ = re_ * step_im_ + im_ * step_re_;
    re_ = re;
    if ((++count_ & 1023) == 0) renormalise();
    return out;
  }

 private:
  void renormalise();  // keeps the phasor on the unit circle
  double re_, im_, step_re_, step_im_;
  unsigned count_ = 0;
};

// Saw and pulse with polyBLEP corrections at each edge, so that high notes do not fold
// back into audible alias tones.
class Saw {
 public:
  explicit Saw(double hz, double phase = 0);
  void set_frequency(double hz);
  float next();

 private:
  double phase_, step_;
};

class Pulse {
 public:
  explicit Pulse(double hz, double width = 0.5, double phase = 0);
  void set_frequency(double hz);
  float next();

 private:
  double phase_, step_, width_;
};

// Its harmonics fall at 12 dB an octave, so plain phase folding aliases too little to hear.
class Triangle {
 public:
  explicit Triangle(double hz, double phase = 0);
  float next();

 private:
  double phase_, step_;
};

double midi_to_hz(double note);

}  // namespace sound
