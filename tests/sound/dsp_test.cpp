/*
 * Checks the building blocks of the sound synthesis by feeding them simple signals and measuring
 * what comes out. Mixer, limiter and envelopes are compared with values that can be worked out by
 * hand. Oscillators, filters and instruments are judged by the power at chosen frequencies, taken
 * with tone_power and turned into decibels by db. The reverb tests send an impulse through and
 * look at the energy in windows of time. Oscillators, filters and noise keep state from sample to
 * sample, so the order and number of calls matter within a test; the tests share nothing with each
 * other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "sound/envelope.h"
#include "sound/filters.h"
#include "sound/instruments.h"
#include "sound/master.h"
#include "sound/oscillators.h"
#include "sound/reverb.h"
#include "sound/stereo.h"
#include "tests/sound/measure.h"

namespace sound {
namespace {

using test::to_vector;
using test::tone_power;

// The factor is 10 because the argument is a ratio of powers; amplitudes would take 20. A ratio of
// 1/10000 gives -40.
double db(double power_ratio) {
  return 10 * std::log10(power_ratio);
}

TEST(Mixer, ClipDropsAndWrapContinuesFromTheStart) {
  // Five samples from frame 8 would fill frames 8 to 12 of a buffer of 10. Clipping keeps 8 and 9;
  // wrapping also puts the other three into frames 0 to 2.
  const Mono five(5, 1.0f);
  Stereo clipped(10), wrapped(10);
  mix_into(clipped, five, 8, 1.0f, 0.0f, Edge::clip);
  mix_into(wrapped, five, 8, 1.0f, 0.0f, Edge::wrap);
  // Pan 0 gives both sides cos(45°), about 0.707, so that their powers add up to 1.
  const float c = std::cos(std::numbers::pi / 4);
  for (std::size_t i = 0; i < 10; ++i) {
    const bool in_clip = i >= 8;
    const bool in_wrap = i >= 8 || i <= 2;
    EXPECT_FLOAT_EQ(clipped.left[i], in_clip ? c : 0.0f) << i;
    EXPECT_FLOAT_EQ(wrapped.right[i], in_wrap ? c : 0.0f) << i;
  }
  Stereo far(10);
  mix_into(far, five, 23, 1.0f, 0.0f, Edge::wrap);  // starts at 23 mod 10
  // 23 mod 10 is 3, so frames 3 to 7 are filled and frame 2 stays silent.
  EXPECT_FLOAT_EQ(far.left[3], c);
  EXPECT_FLOAT_EQ(far.left[2], 0.0f);
}

TEST(Mixer, PanningKeepsThePower) {
  for (float pan : {-1.0f, -0.4f, 0.0f, 0.7f, 1.0f}) {
    Stereo out(1);
    mix_into(out, Mono{1.0f}, 0, 1.0f, pan);
    EXPECT_NEAR(out.left[0] * out.left[0] + out.right[0] * out.right[0], 1.0, 1e-6) << pan;
  }
  Stereo hard_left(1);
  mix_into(hard_left, Mono{1.0f}, 0, 1.0f, -1.0f);
  // Compared with a tolerance, as the cosine of a right angle doesn't come out as exactly 0 in
  // floating point.
  EXPECT_NEAR(hard_left.right[0], 0.0f, 1e-7);
}

TEST(Mixer, FadeEndsStartsAndStopsOnZero) {
  Stereo s(1000);
  std::fill(s.left.begin(), s.left.end(), 0.5f);
  // The fades are given in seconds. At 44.1 kHz they cover about 44 frames at the start and 88 at
  // the end, so frame 500 lies well outside both and must keep its value.
  fade_ends(s, 0.001, 0.002);
  EXPECT_EQ(s.left.front(), 0.0f);
  EXPECT_EQ(s.left.back(), 0.0f);
  EXPECT_FLOAT_EQ(s.left[500], 0.5f);
}

TEST(Limiter, BendsBelowTheCeilingAndLeavesQuietSamplesAlone) {
  const float knee = 0.5f, ceiling = 0.8f;
  EXPECT_EQ(soft_limit(0.3f, knee, ceiling), 0.3f);
  // The knee itself still belongs to the untouched range, hence the exact comparison.
  EXPECT_EQ(soft_limit(-0.5f, knee, ceiling), -0.5f);
  float previous = 0;
  // The sweep goes far past the ceiling to check three rules: the output stays at or below the
  // ceiling, it does not fall as the input rises, and negative input mirrors positive.
  for (float x = 0; x < 50; x += 0.01f) {
    const float y = soft_limit(x, knee, ceiling);
    EXPECT_LE(y, ceiling) << x;
    EXPECT_GE(y, previous) << x;
    EXPECT_NEAR(soft_limit(-x, knee, ceiling), -y, 1e-7) << x;
    previous = y;
  }
  EXPECT_NEAR(soft_limit(0.5001f, knee, ceiling), 0.5001f, 1e-4);  // no corner at the knee
}

TEST(Noise, SeededAndInRange) {
  Noise a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.next();
    EXPECT_EQ(x, b.next());
    // `|=` doesn't short-circuit, so c is advanced on each pass and stays in step with a and b
    // even after a difference is found.
    differs |= x != c.next();
    ASSERT_GE(x, -1.0f);
    // The range is half-open: -1 may occur, 1 may not.
    ASSERT_LT(x, 1.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(Oscillators, SawAndPulseFoldBackFarLessThanPlainOnes) {
  // At 3 kHz, harmonic 14 (42 kHz) would fold down to 2.1 kHz and harmonic 13 to 5.1 kHz.
  constexpr double hz = 3000;
  const std::size_t n = frames_for(0.5);
  // `smooth` keeps its own phase inside the oscillator, while `plain` is a bare formula that is
  // handed the phase.
  struct Case {
    const char* what;
    std::function<float()> smooth;
    std::function<double(double phase)> plain;
  };
  // Held by shared_ptr because std::function copies its callable; a copied lambda then still
  // advances the same oscillator.
  auto saw = std::make_shared<Saw>(hz);
  auto pulse = std::make_shared<Pulse>(hz, 0.3);
  const Case cases[] = {
      {"saw", [saw] { return saw->next(); }, [](double p) { return 2 * p - 1; }},
      {"pulse", [pulse] { return pulse->next(); }, [](double p) { return p < 0.3 ? 1.0 : -1.0; }},
  };
  for (const Case& c : cases) {
    std::vector<double> smooth(n), plain(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
      smooth[i] = c.smooth();
      plain[i] = c.plain(phase);
      // Wrapped into 0 to 1, one unit being a full cycle. At 3 kHz a sample moves it by about
      // 0.068.
      phase = std::fmod(phase + hz / kSampleRate, 1.0);
    }
    // Both versions are measured against this one fundamental, so their alias levels can be
    // compared directly.
    const double fundamental = tone_power(smooth, 0, n, hz);
    for (double alias : {2100.0, 5100.0}) {
      const double smooth_alias = db(tone_power(smooth, 0, n, alias) / fundamental);
      const double plain_alias = db(tone_power(plain, 0, n, alias) / fundamental);
      EXPECT_LT(smooth_alias, -40) << c.what << " at " << alias;
      // The first limit is absolute. This one asks for a gain of at least 10 dB over the plain
      // waveform, so the test would notice if the smoothing did nothing.
      EXPECT_LT(smooth_alias, plain_alias - 10) << c.what << " at " << alias;
    }
  }
}

TEST(Oscillators, SineAndTriangleHoldTheirPitch) {
  const std::size_t n = frames_for(2.0);
  Sine sine(440.0);
  Triangle triangle(440.0);
  std::vector<double> s(n), t(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = sine.next(), t[i] = triangle.next();
  for (const auto* x : {&s, &t}) {
    // Over two seconds, 440 and 442 Hz drift apart by four whole cycles, so a steady tone leaves
    // next to nothing at 442. A pitch that is slightly off would raise that power and lower the
    // one at 440.
    EXPECT_GT(db(tone_power(*x, 0, n, 440) / tone_power(*x, 0, n, 442)), 30);
  }
  // Two seconds of rotation later the phasor is still on the unit circle.
  double top = 0;
  // A cycle of 440 Hz takes about 100 samples, so the last 200 are sure to hold a peak.
  for (std::size_t i = n - 200; i < n; ++i) top = std::max(top, std::abs(s[i]));
  EXPECT_NEAR(top, 1.0, 1e-3);
  EXPECT_DOUBLE_EQ(midi_to_hz(69), 440.0);
  // Note 62 lies seven semitones below 69: 440 * 2^(-7/12) is about 293.665.
  EXPECT_NEAR(midi_to_hz(62), 293.665, 1e-3);
}

struct FilterCase {
  const char* what;
  std::function<float(float)> filter;
  double pass_hz, stop_hz;
};

TEST(Filters, PassTheirBandAndStopTheRest) {
  auto lp = std::make_shared<Biquad>(Biquad::lowpass(1000));
  auto hp = std::make_shared<Biquad>(Biquad::highpass(1000));
  auto bp = std::make_shared<Biquad>(Biquad::bandpass(2000, 4));
  auto svf = std::make_shared<Svf>(1000, 0.7);
  auto one = std::make_shared<OnePole>(300);
  const FilterCase cases[] = {
      {"biquad low-pass", [lp](float x) { return lp->process(x); }, 200, 8000},
      {"biquad high-pass", [hp](float x) { return hp->process(x); }, 8000, 200},
      {"biquad band-pass", [bp](float x) { return bp->process(x); }, 2000, 300},
      {"state-variable low-pass", [svf](float x) { return svf->process(x).low; }, 200, 8000},
      {"one-pole low-pass", [one](float x) { return one->lowpass(x); }, 50, 10000},
  };
  for (const FilterCase& c : cases) {
    // The skipped first third, 0.1 s, lets the filter settle. That matters twice, because both
    // calls for a case run the same filter object and the second one starts with the state the
    // first left behind.
    auto gain_db = [&](double hz) {
      const std::size_t n = frames_for(0.3);
      std::vector<double> in(n), out(n);
      Sine osc(hz);
      // The inner assignment stores the input sample and passes the same value on to the filter,
      // so `in` and `out` line up.
      for (std::size_t i = 0; i < n; ++i) out[i] = c.filter(static_cast<float>(in[i] = osc.next()));
      return db(tone_power(out, n / 3, n / 2, hz) / tone_power(in, n / 3, n / 2, hz));
    };
    EXPECT_NEAR(gain_db(c.pass_hz), 0.0, 1.5) << c.what;
    EXPECT_LT(gain_db(c.stop_hz), -20.0) << c.what;
  }
}

TEST(Envelopes, AdsrIsContinuousAndEndsOnZero) {
  // Attack 0.1 s, decay 0.2 s, sustain level 0.6, release 0.5 s. The second argument of level() is
  // how long the note is held: with 1.0, the time 0.9 falls into the sustain.
  const Adsr env{0.1, 0.2, 0.6, 0.5};
  EXPECT_EQ(env.level(0, 1.0), 0.0);
  EXPECT_NEAR(env.level(0.1, 1.0), 1.0, 1e-6);
  EXPECT_NEAR(env.level(0.9, 1.0), 0.6, 1e-6);
  EXPECT_NEAR(env.level(1.0 - 1e-9, 1.0), env.level(1.0, 1.0), 1e-6);  // into the release
  EXPECT_EQ(env.level(env.length(1.0), 1.0), 0.0);
  // Just before the end the level must already be close to 0; otherwise the exact 0 above would be
  // a jump, heard as a click.
  EXPECT_NEAR(env.level(env.length(1.0) - 1e-4, 1.0), 0.0, 1e-3);
  // Let go during the attack, it releases from where it got to.
  EXPECT_NEAR(env.level(0.05, 0.05), std::sin(std::numbers::pi / 4), 1e-6);
  // After one time constant of 0.5 s the strike has fallen to 1/e, about 0.368.
  EXPECT_NEAR(strike(0.5, 0.001, 0.5), std::exp(-1.0), 1e-9);
}

TEST(Instruments, SoundAtTheirPitch) {
  struct Case {
    const char* what;
    Mono voice;
    double hz;
  };
  const Case cases[] = {
      {"celesta A4", celesta(440.0, 0.7, 1), 440.0},
      {"celesta D6", celesta(1174.66, 0.7, 2), 1174.66},
      {"pad D3", pad_voice(146.83, 1.0, 3), 146.83},
  };
  const double semitone = std::pow(2.0, 1.0 / 12.0);
  for (const Case& c : cases) {
    const auto x = to_vector(c.voice);
    // Some voices may be shorter than 0.8 s, so the window is cut to what there is.
    const std::size_t n = std::min<std::size_t>(x.size(), frames_for(0.8));
    const double at_pitch = tone_power(x, 0, n, c.hz);
    // The neighbours of 440 Hz are about 466.2 and 415.3 Hz. Being 20 dB stronger than both means
    // the voice sits on its own note.
    EXPECT_GT(db(at_pitch / tone_power(x, 0, n, c.hz * semitone)), 20) << c.what;
    EXPECT_GT(db(at_pitch / tone_power(x, 0, n, c.hz / semitone)), 20) << c.what;
    // NaN is unequal to itself, so this fails for NaN alone.
    EXPECT_EQ(c.voice.back(), c.voice.back());  // no NaN at the tail
    EXPECT_LT(std::abs(c.voice.back()), 2e-3) << c.what << " is cut off while still sounding";
  }
}

Stereo impulse(std::size_t frames) {
  Stereo s(frames);
  s.left[0] = s.right[0] = 1.0f;
  return s;
}

double energy(const Stereo& s, double from_s, double to_s) {
  double sum = 0;
  // The end is limited to the buffer, so a window reaching past it counts just the frames that
  // exist.
  for (std::size_t i = frames_for(from_s); i < std::min(s.frames(), frames_for(to_s)); ++i) {
    sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
  }
  return sum;
}

TEST(Reverb, TailRingsOnThenDiesAway) {
  Stereo s = impulse(frames_for(4.0));
  // With `dry` at 0 the impulse itself is left out. Otherwise it would sit in frame 0 and break
  // the check for silence below.
  reverberate(s, {.room = 0.8, .wet = 1.0, .dry = 0.0});
  EXPECT_EQ(energy(s, 0, 0.015), 0.0) << "the predelay holds the tail back";
  const double early = energy(s, 0.05, 0.5);
  EXPECT_GT(early, 1e-4);
  // A factor of 1e-4 in energy is a fall of 40 dB.
  EXPECT_LT(energy(s, 3.0, 3.5), early * 1e-4);
  EXPECT_NE(s.left[frames_for(0.2)], s.right[frames_for(0.2)]) << "the tail is stereo";
}

TEST(Reverb, LoopedTailWrapsIntoTheStart) {
  // A periodic input reverberated as a loop equals the steady state of a long run.
  const std::size_t period = frames_for(2.5);
  const ReverbSettings room{.room = 0.8, .wet = 1.0, .dry = 0.0};
  Stereo loop = impulse(period);
  // Only 100 frames follow this note, so nearly its whole tail has to wrap round to the start.
  loop.left[period - 100] = loop.right[period - 100] = 0.8f;  // a note just before the end
  Stereo long_run(4 * period);
  // Must run before reverberate_loop, which changes `loop` in place; the long run needs the dry
  // signal.
  for (int k = 0; k < 4; ++k) mix_into(long_run, loop, k * period, 1.0f);
  reverberate_loop(loop, room);
  reverberate(long_run, room);
  double worst = 0, scale = 0;
  for (std::size_t i = 0; i < period; ++i) {
    // The fourth period is compared, since by then the tails of the three before it have built up
    // and the sound repeats from period to period.
    worst = std::max(worst, double(std::abs(loop.left[i] - long_run.left[3 * period + i])));
    scale = std::max(scale, double(std::abs(long_run.left[3 * period + i])));
  }
  // The limit is relative to the peak, 0.1 percent of it, because the tails older than three
  // periods are missing from the long run.
  EXPECT_LT(worst, 1e-3 * scale);
  EXPECT_GT(std::abs(loop.left[frames_for(0.05)]), 0.0f) << "the end's tail reaches the start";
}

}  // namespace
}  // namespace sound
