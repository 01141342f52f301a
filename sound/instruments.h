#pragma once
// The voices the sounds are built from. Each renders one note, dry and mono, as long as
// the note needs to ring out.

#include <cstdint>

#include "sound/stereo.h"

namespace sound {

// A celesta: a struck steel bar over a resonator. Higher partials die first; `velocity`
// (0..1) sets both loudness and brightness.
Mono celesta(double hz, double velocity, std::uint64_t seed);

// A soft string-like pad: two detuned saws and a triangle under a closing low-pass.
// It swells in over `held_s` and fades for a while after it.
Mono pad_voice(double hz, double held_s, std::uint64_t seed);

// A clock in the next room: a wooden-cased tick, or the lower tock.
Mono clock_tick(bool tock, std::uint64_t seed);

// A dull body blow whose pitch falls from `from_hz` to `to_hz`.
Mono thud(double from_hz, double to_hz, double seconds);

// A short band of noise: a click, a rustle grain, a latch.
Mono noise_burst(double centre_hz, double q, double tau_s, std::uint64_t seed);

}  // namespace sound
