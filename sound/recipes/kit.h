#pragma once
// Small helpers shared by the effect recipes.

#include "sound/master.h"
#include "sound/stereo.h"

namespace sound::recipe {

inline void place(Stereo& canvas, const Mono& voice, double at_s, double gain, double pan = 0) {
  mix_into(canvas, voice, frames_for(at_s), static_cast<float>(gain), static_cast<float>(pan));
}

// Every effect starts and ends on silence and peaks at the effects' level.
inline Stereo finished_effect(Stereo canvas, double fade_out_s) {
  fade_ends(canvas, 0.0005, fade_out_s);
  master_effect(canvas);
  return canvas;
}

}  // namespace sound::recipe
