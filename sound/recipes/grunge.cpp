// grunge, a difference found: a latch that falls into place ("ka-chunk") and a low
// chime on G, left to ring in a wooden room.

#include "sound/instruments.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"
#include "sound/recipes/kit.h"
#include "sound/reverb.h"

namespace sound::recipe {

Stereo grunge() {
  Stereo out(frames_for(0.95));
  // "ka": a light, high click with a short knock.
  place(out, noise_burst(2600, 2.0, 0.004, 5), 0.0, 0.8, -0.1);
  place(out, thud(240, 130, 0.06), 0.0, 0.35);
  // "chunk": the heavier, lower fall.
  place(out, noise_burst(850, 1.5, 0.012, 6), 0.07, 0.9, 0.1);
  place(out, thud(160, 55, 0.28), 0.07, 0.9);
  // The chime: G4 and D5.
  place(out, celesta(392.0, 0.75, 8), 0.1, 0.55, -0.2);
  place(out, celesta(587.3, 0.55, 9), 0.1, 0.4, 0.2);
  reverberate(out, {.room = 0.5, .damping = 0.5, .wet = 0.18, .predelay_s = 0.01});
  return finished_effect(std::move(out), 0.3);
}

}  // namespace sound::recipe
