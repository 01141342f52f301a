// FS, paper: a level won. A sheet of paper rustled and swept aside, and a rising
// D major flourish on the celesta, all within 1.15 s.

#include <cmath>
#include <numbers>

#include "sound/envelope.h"
#include "sound/filters.h"
#include "sound/instruments.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"
#include "sound/recipes/kit.h"
#include "sound/reverb.h"
#include "sound/score.h"

namespace sound::recipe {

namespace {

// Crinkles: short grains of band-passed noise, densest a quarter second in.
void rustle(Stereo& out, Noise& random) {
  double t = 0.0;
  while (t < 0.7) {
    const double density = 0.15 + std::sin(std::numbers::pi * t / 0.7);
    t += random.between(0.004, 0.022) / density;
    const double gain = random.between(0.15, 0.45) * density;
    const auto grain = noise_burst(random.between(1800, 7000), random.between(1.2, 3.5),
                                   random.between(0.002, 0.009), 1000 + std::lround(t * 1e4));
    place(out, grain, t, gain, random.between(-0.6, 0.6));
  }
}

// The sweep: noise through a band that rises while the sound moves left to right.
void swoosh(Stereo& out, Noise& random) {
  const std::size_t n = frames_for(0.5);
  Svf band(600, 1.4);
  for (std::size_t i = 0; i < n; ++i) {
    const double u = double(i) / n;
    if (i % 16 == 0) band.set(600 * std::pow(8.0, u), 1.4);
    const double level = 0.35 * std::sin(std::numbers::pi * u);
    const float s = static_cast<float>(level) * band.process(random.next()).band;
    const double angle = (0.2 + 0.6 * u) * std::numbers::pi / 2;
    out.left[i] += s * static_cast<float>(std::cos(angle));
    out.right[i] += s * static_cast<float>(std::sin(angle));
  }
}

}  // namespace

Stereo FS() {
  Stereo out(frames_for(1.15));
  Noise random(23);
  rustle(out, random);
  swoosh(out, random);
  const char* const flourish[] = {"D6", "F#6", "A6", "D7"};
  for (int i = 0; i < 4; ++i) {
    const double hz = midi_to_hz(note_number(flourish[i]));
    place(out, celesta(hz, 0.55 + 0.1 * i, 40 + i), 0.36 + 0.075 * i, 0.5, -0.3 + 0.2 * i);
  }
  reverberate(out, {.room = 0.5, .damping = 0.45, .wet = 0.2, .predelay_s = 0.012});
  return finished_effect(std::move(out), 0.3);
}

}  // namespace sound::recipe
