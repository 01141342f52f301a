/*
 * Renders single notes, each into a fresh mono buffer, by shaping oscillators or filtered noise
 * with an envelope sample by sample. Random phases and noise come from a generator built from the
 * caller's seed, so a note repeats exactly, and the order of draws is part of its sound.
 */
#include "sound/instruments.h"

#include <algorithm>
#include <cmath>

#include "sound/envelope.h"
#include "sound/filters.h"
#include "sound/oscillators.h"

namespace sound {

namespace {

double time_of(std::size_t i) {
  return seconds_of(i);
}

struct Partial {
  double ratio, level, decay;  // decay: share of the fundamental's time constant
};

}  // namespace

Mono celesta(double hz, double velocity, std::uint64_t seed) {
  constexpr Partial partials[] = {{1.0, 1.0, 1.0},
                                  {2.0, 0.30, 0.45},
                                  {3.0, 0.10, 0.28},
                                  {4.17, 0.06, 0.12},
                                  {6.1, 0.025, 0.06}};
  // Higher notes die sooner: 1.1 s at 440 Hz, 0.55 s at 1760 Hz.
  const double tau = std::clamp(1.1 * std::sqrt(440.0 / hz), 0.25, 2.2);
  // After 6.9 time constants the tone is down to a thousandth, about -60 dB; 440 Hz would need 7.6
  // s and is cut at 4.
  Mono out(frames_for(std::min(6.9 * tau, 4.0)));
  const double brightness = std::sqrt(std::clamp(velocity, 0.05, 1.0));
  Noise noise(seed);
  const double first_phase = noise.uniform();
  for (const Partial& p : partials) {
    // A partial beyond half the sample rate would fold back as a false tone; this stops a little
    // short of that.
    if (hz * p.ratio > 0.45 * kSampleRate) continue;
    Sine osc(hz * p.ratio, first_phase * p.ratio);
    const double partial_tau = tau * p.decay;
    const std::size_t life = std::min(out.size(), frames_for(7.0 * partial_tau));
    const std::size_t rise = frames_for(0.0015);
    // The decay as a running product: one multiply a sample instead of an exp().
    const double fall = std::exp(-1.0 / (partial_tau * kSampleRate));
    // Velocity 0.25 gives the fundamental 0.25 of its level but upper partials 0.125, so soft
    // notes are duller.
    double level = p.level * (p.ratio > 1 ? brightness : 1.0) * velocity;
    for (std::size_t i = 0; i < life; ++i, level *= fall) {
      const double onset = i < rise ? std::sin(1.5707963267948966 * double(i) / rise) : 1.0;
      out[i] += static_cast<float>(level * onset) * osc.next();
    }
  }
  // The damper comes down on the last few hundred milliseconds of a long note.
  const std::size_t damp = std::min(out.size(), frames_for(0.3));
  // Counts back from the end: the last sample becomes 0, earlier ones keep more.
  for (std::size_t i = 0; i < damp; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(double(i) / damp);
  }
  // The hammer: a soft felt knock under the tone.
  Biquad felt = Biquad::lowpass(2500);
  const std::size_t knock = std::min(out.size(), frames_for(0.03));
  for (std::size_t i = 0; i < knock; ++i) {
    out[i] += static_cast<float>(0.06 * velocity * strike(time_of(i), 0.0005, 0.004)) *
              felt.process(noise.next());
  }
  return out;
}

Mono pad_voice(double hz, double held_s, std::uint64_t seed) {
  const Adsr env{0.9, 0.6, 0.75, 1.5};
  Mono out(frames_for(env.length(held_s)));
  Noise noise(seed);
  const double detune = std::pow(2.0, 7.0 / 1200.0);
  Saw a(hz * detune, noise.uniform()), b(hz / detune, noise.uniform());
  Triangle body(hz, noise.uniform());
  Svf filter(800, 0.8);
  // The envelope and the filter move slowly: both are worked out every 16 frames.
  double level = 0, next_level = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % 16 == 0) {
      level = next_level;
      // Looks 16 frames ahead, so that level can glide there instead of jumping once a block.
      next_level = env.level(time_of(i + 16), held_s);
      filter.set(350 + 900 * level + hz, 0.8);
    } else {
      // Frame 1 of a block covers 1/16 of the gap, frame 2 covers 1/15 of the rest, and so on: a
      // straight line that meets next_level as the next block starts.
      level += (next_level - level) / double(17 - i % 16);
    }
    const float raw = 0.35f * (a.next() + b.next()) + 0.5f * body.next();
    out[i] = static_cast<float>(level) * filter.process(raw).low;
  }
  return out;
}

Mono clock_tick(bool tock, std::uint64_t seed) {
  Mono out(frames_for(0.08));
  Noise noise(seed);
  Biquad wood = Biquad::bandpass(tock ? 2100 : 3100, 5);
  Sine ring(tock ? 1750 : 2450);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = time_of(i);
    out[i] = static_cast<float>(strike(t, 0.0003, 0.005)) * wood.process(noise.next()) * 2.0f +
             static_cast<float>(0.25 * strike(t, 0.0005, 0.012)) * ring.next();
  }
  return out;
}

Mono thud(double from_hz, double to_hz, double seconds) {
  Mono out(frames_for(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = double(i) / out.size();
    const double hz = to_hz + (from_hz - to_hz) * std::exp(-6.0 * u);
    // Phase is summed because the pitch moves; multiplying the current hz by the time would
    // distort the glide.
    phase += hz / kSampleRate;
    // The strike still has e^-5, about 0.7 %, left at the end; (1 - u) takes that to almost
    // nothing, avoiding a click.
    const double shape = strike(time_of(i), 0.002, seconds / 5) * (1 - u);
    out[i] = static_cast<float>(shape * std::sin(6.283185307179586 * phase));
  }
  return out;
}

Mono noise_burst(double centre_hz, double q, double tau_s, std::uint64_t seed) {
  // At 7 time constants about 0.1 % is left, so the burst can stop without a fade.
  Mono out(frames_for(7 * tau_s));
  Noise noise(seed);
  Biquad band = Biquad::bandpass(centre_hz, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(strike(time_of(i), 0.0005, tau_s)) * band.process(noise.next());
  }
  return out;
}

}  // namespace sound
