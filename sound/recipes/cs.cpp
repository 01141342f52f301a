// CS, an object found: a felt click and a small bright chime, over in a third of a second.

#include "sound/envelope.h"
#include "sound/instruments.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"
#include "sound/recipes/kit.h"
#include "sound/reverb.h"

namespace sound::recipe {

Stereo CS() {
  Stereo out(frames_for(0.34));
  place(out, noise_burst(4200, 1.2, 0.0025, 11), 0.0, 0.5);
  struct Ping {
    double hz, level, tau, pan;
  };
  // E6 and B6, a bare fifth: bright but not shrill.
  constexpr Ping pings[] = {
      {1318.5, 0.55, 0.075, -0.15}, {1975.5, 0.35, 0.055, 0.15}, {2637.0, 0.10, 0.030, 0.0}};
  for (const Ping& p : pings) {
    Mono tone(out.frames());
    Sine osc(p.hz);
    for (std::size_t i = 0; i < tone.size(); ++i) {
      tone[i] = static_cast<float>(p.level * strike(seconds_of(i), 0.001, p.tau)) * osc.next();
    }
    place(out, tone, 0.004, 1.0, p.pan);
  }
  reverberate(out, {.room = 0.35, .damping = 0.5, .wet = 0.12, .predelay_s = 0.005});
  return finished_effect(std::move(out), 0.08);
}

}  // namespace sound::recipe
