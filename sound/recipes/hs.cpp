// HS, a hint shown: a magical shimmer. A cluster of high partials that trembles and
// rises, with sparkles of celesta scattered over it, in a long bright hall.

#include <cmath>
#include <numbers>

#include "sound/envelope.h"
#include "sound/instruments.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"
#include "sound/recipes/kit.h"
#include "sound/reverb.h"

namespace sound::recipe {

namespace {

// One trembling partial gliding up a fifth while it swells and fades.
Mono glint(double hz, double tremolo_hz, double length_s) {
  Mono out(frames_for(length_s));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = double(i) / out.size();
    phase += hz * std::pow(1.5, u) / kSampleRate;
    const double swell = std::sin(std::numbers::pi * u) * std::sin(std::numbers::pi * u);
    const double tremble = 0.75 + 0.25 * std::sin(2 * std::numbers::pi * tremolo_hz * u * length_s);
    out[i] = static_cast<float>(swell * tremble * std::sin(2 * std::numbers::pi * phase));
  }
  return out;
}

}  // namespace

Stereo HS() {
  Stereo out(frames_for(1.6));
  Noise random(7);
  // An A major add-nine cluster: open and bright, apart from the music's minor.
  constexpr double cluster[] = {880.0, 1108.7, 1318.5, 1975.5, 2217.5};
  for (int i = 0; i < 5; ++i) {
    place(out, glint(cluster[i], random.between(7, 11), 0.9), 0.02 * i, 0.16, -0.6 + 0.3 * i);
  }
  constexpr double sparkle[] = {1760.0, 2217.5, 2637.0, 2960.0, 3520.0};
  for (int i = 0; i < 12; ++i) {
    const double hz = sparkle[static_cast<int>(random.uniform() * 5)];
    place(out, celesta(hz, random.between(0.3, 0.6), 70 + i),
          0.03 + 0.07 * i + random.between(0, 0.03), 0.22, random.between(-0.8, 0.8));
  }
  reverberate(out, {.room = 0.85, .damping = 0.25, .wet = 0.35, .predelay_s = 0.02});
  return finished_effect(std::move(out), 0.45);
}

}  // namespace sound::recipe
