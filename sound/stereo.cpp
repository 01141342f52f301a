/*
 * Converts between seconds, frames and decibels, and mixes, scales, measures and fades float
 * buffers. Both forms of mix_into work through add_channel, which handles one channel at a time
 * and decides what happens at the buffer's end. Mixing adds to what is there without clamping, so
 * sums may pass 1.0.
 */
#include "sound/stereo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

std::size_t frames_for(double seconds) {
  // Negative times become frame 0, since the result is unsigned; 0.0005 s is 22.05 frames, rounded
  // to 22.
  return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

double seconds_of(std::size_t frames) {
  return static_cast<double>(frames) / kSampleRate;
}

double db_to_gain(double db) {
  return std::pow(10.0, db / 20.0);
}

double gain_to_db(double gain) {
  // The floor keeps the logarithm finite: silence reads as -240 dB.
  return 20.0 * std::log10(std::max(gain, 1e-12));
}

namespace {

void add_channel(Mono& dst, const Mono& src, std::size_t at, float gain, Edge edge) {
  const std::size_t n = dst.size();
  // An empty buffer would make the modulo below divide by zero.
  if (n == 0) return;
  if (edge == Edge::clip) {
    // Without this, n - at would wrap round to a huge unsigned count.
    if (at >= n) return;
    const std::size_t count = std::min(src.size(), n - at);
    for (std::size_t i = 0; i < count; ++i) dst[at + i] += gain * src[i];
    return;
  }
  std::size_t j = at % n;
  std::size_t i = 0;
  while (i < src.size()) {
    // Copies in runs that stop at the buffer's end. With n = 10, at = 8 and 15 source frames the
    // runs are 2, 10 and 3, so a long sound overlaps itself.
    const std::size_t count = std::min(src.size() - i, n - j);
    for (std::size_t k = 0; k < count; ++k) dst[j + k] += gain * src[i + k];
    i += count;
    j = 0;
  }
}

}  // namespace

void mix_into(Stereo& dst, const Mono& src, std::size_t at, float gain, float pan, Edge edge) {
  // Pan -1..1 becomes an angle of 0..pi/2. The squares of cosine and sine add up to 1, which keeps
  // the power level; at the centre each side gets about 0.707.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  add_channel(dst.left, src, at, gain * static_cast<float>(std::cos(angle)), edge);
  add_channel(dst.right, src, at, gain * static_cast<float>(std::sin(angle)), edge);
}

void mix_into(Stereo& dst, const Stereo& src, std::size_t at, float gain, Edge edge) {
  add_channel(dst.left, src.left, at, gain, edge);
  add_channel(dst.right, src.right, at, gain, edge);
}

void scale(Stereo& buffer, float gain) {
  for (float& s : buffer.left) s *= gain;
  for (float& s : buffer.right) s *= gain;
}

float peak(const Stereo& buffer) {
  float p = 0;
  for (float s : buffer.left) p = std::max(p, std::abs(s));
  for (float s : buffer.right) p = std::max(p, std::abs(s));
  return p;
}

double rms(const Stereo& buffer) {
  if (buffer.frames() == 0) return 0;
  double sum = 0;
  for (float s : buffer.left) sum += double(s) * s;
  for (float s : buffer.right) sum += double(s) * s;
  return std::sqrt(sum / (2.0 * buffer.frames()));
}

void fade_ends(Stereo& buffer, double fade_in_s, double fade_out_s) {
  const std::size_t n = buffer.frames();
  // Both fades are cut to the buffer's length. In a short sound they overlap, and the shared
  // frames take both weights.
  const std::size_t fade_in = std::min(n, frames_for(fade_in_s));
  const std::size_t fade_out = std::min(n, frames_for(fade_out_s));
  auto shape = [](std::size_t i, std::size_t len) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(len)));
  };
  for (std::size_t i = 0; i < fade_in; ++i) {
    buffer.left[i] *= shape(i, fade_in);
    buffer.right[i] *= shape(i, fade_in);
  }
  // The last frame gets weight 0, so the sound ends exactly on silence.
  for (std::size_t i = 0; i < fade_out; ++i) {
    const std::size_t k = n - 1 - i;
    buffer.left[k] *= shape(i, fade_out);
    buffer.right[k] *= shape(i, fade_out);
  }
}

}  // namespace sound
