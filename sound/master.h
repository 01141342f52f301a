#pragma once
// The last stage of every sound: its level, and a soft limiter that keeps every sample
// under the ceiling without the hard edges of clipping.

#include "sound/stereo.h"

namespace sound {

// Effects peak here; the ceiling stays clear of -1 dBFS with room for rounding.
constexpr double kEffectPeakDb = -3.0;
// The music sits under the effects: a quiet average level and a low ceiling.
constexpr double kMusicRmsDb = -27.0;
constexpr double kMusicCeilingDb = -8.0;

// Linear up to `knee`, then bending smoothly towards `ceiling`, which it never passes.
float soft_limit(float x, float knee, float ceiling);
void soft_limit(Stereo& buffer, double knee_db, double ceiling_db);

void master_effect(Stereo& buffer);
void master_music(Stereo& buffer);

}  // namespace sound
