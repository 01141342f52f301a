/*
 * Turns 16-bit sound into numbers a test can assert on. The level helpers read interleaved samples
 * and report decibels against 32767, so full scale is 0 dB and quieter sound is negative. The
 * frequency helper works on one channel at a time, which is why samples are first split out into
 * doubles.
 */
#pragma once
// Measurements the sound tests listen with.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "sound/stereo.h"
#include "sound/wav.h"

namespace sound::test {

inline std::vector<double> channel(const Pcm16& pcm, int c) {
  std::vector<double> out(pcm.frames());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = pcm.samples[i * pcm.channels + c];
  return out;
}

// The floor keeps silence finite: level 0 counts as 1e-9 and gives about -270 dB, not minus
// infinity.
inline double to_db(double level_16bit) {
  return 20 * std::log10(std::max(level_16bit, 1e-9) / 32767.0);
}

inline double peak_db(const Pcm16& pcm) {
  int p = 0;
  for (std::int16_t s : pcm.samples) p = std::max(p, std::abs(int(s)));
  return to_db(p);
}

// Both bounds are in frames, and `from` must not exceed `to` once that is cut to the sound's
// length.
inline double rms_db(const Pcm16& pcm, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, pcm.frames());
  double sum = 0;
  for (std::size_t i = from * pcm.channels; i < to * pcm.channels; ++i) {
    sum += double(pcm.samples[i]) * pcm.samples[i];
  }
  return to_db(std::sqrt(sum / std::max<std::size_t>(1, (to - from) * pcm.channels)));
}

// The power of one frequency in x[from, from + n), under a Hann window.
inline double tone_power(const std::vector<double>& x, std::size_t from, std::size_t n, double hz) {
  // The window is kept per thread and rebuilt only when n changes, so scanning many frequencies at
  // one size computes the cosines once.
  thread_local std::vector<double> hann;
  if (hann.size() != n) {
    hann.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n);
  }
  // Goertzel's recurrence: the last two states give the power of this one frequency, without a
  // full transform.
  const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / kSampleRate);
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double s0 = hann[i] * x[from + i] + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

inline std::vector<double> to_vector(const Mono& m) {
  return {m.begin(), m.end()};
}

}  // namespace sound::test
