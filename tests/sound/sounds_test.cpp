/*
 * Renders the game's real recipes and listens to the result by measurement: length, loudness,
 * clicks, the music's loop and its key. Most checks share one cached rendering per sound, while
 * the repeatability test renders again and compares with that cache. The loop tests look at the
 * join between the last and first frames, and one of them cuts the music short to prove that the
 * join check can fail. The last test writes the files out and reads them back against the same
 * cached samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "sound/recipes.h"
#include "sound/wav.h"
#include "tests/scratch_dir.h"
#include "tests/sound/measure.h"

namespace sound {
namespace {

using test::channel;
using test::peak_db;
using test::rms_db;

// Each sound is rendered once per test process, when first asked for: the music takes a
// second or two.
const Pcm16& sound(const std::string& name) {
  // References handed out stay valid while later sounds are added, because std::map never moves
  // its elements. A container that relocates them would break tests holding one sound while asking
  // for another.
  static std::map<std::string, Pcm16> rendered;
  auto found = rendered.find(name);
  if (found == rendered.end()) {
    const Recipe* recipe = find_recipe(name);
    if (!recipe) throw std::invalid_argument("no sound " + name);
    found = rendered.emplace(name, to_pcm16(recipe->render())).first;
  }
  return found->second;
}

double length_s(const Pcm16& pcm) {
  return seconds_of(pcm.frames());
}

// Every recipe but the music; a new effect has to be added here to get the loudness and click
// checks.
const char* const kEffects[] = {"CS", "FS", "HS", "beep1", "grunge"};

TEST(Sounds, TheSixAreThere) {
  std::vector<std::string> names;
  for (const Recipe& r : recipes()) names.emplace_back(r.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CS", "FS", "HS", "beep1", "grunge", "song1"}));
  EXPECT_NE(find_recipe("grunge"), nullptr);
  EXPECT_EQ(find_recipe("missing"), nullptr);
}

TEST(Sounds, LengthsFitTheirRoles) {
  struct Case {
    const char* name;
    double min_s, max_s;
  };
  const Case cases[] = {
      {"CS", 0.1, 0.4},    {"FS", 0.4, 1.2},     {"HS", 0.4, 2.0},
      {"beep1", 0.1, 0.5}, {"grunge", 0.2, 1.2}, {"song1", 60.0, 120.0},
  };
  for (const Case& c : cases) {
    const Pcm16& pcm = sound(c.name);
    EXPECT_EQ(pcm.channels, 2) << c.name;
    EXPECT_EQ(pcm.sample_rate, kSampleRate) << c.name;
    EXPECT_GE(length_s(pcm), c.min_s) << c.name;
    EXPECT_LT(length_s(pcm), c.max_s) << c.name;
  }
}

TEST(Sounds, PeakBelowMinusOneDbAndAudible) {
  for (const Recipe& r : recipes()) {
    const Pcm16& pcm = sound(std::string(r.name));
    // -1 dB is a sample value of about 29204 out of 32767.
    EXPECT_LT(peak_db(pcm), -1.0) << r.name;
    const auto full_scale = std::count_if(pcm.samples.begin(), pcm.samples.end(),
                                          [](std::int16_t s) { return s <= -32767 || s >= 32767; });
    EXPECT_EQ(full_scale, 0) << r.name;
    EXPECT_GT(rms_db(pcm), -40.0) << r.name << " is next to silent";
  }
}

TEST(Sounds, MusicSitsWellUnderEveryEffect) {
  const double music = rms_db(sound("song1"));
  for (const char* name : kEffects) {
    // 8 dB under means the music's RMS level is at most about 0.4 of the effect's.
    EXPECT_LT(music, rms_db(sound(name)) - 8.0) << name;
  }
  EXPECT_LT(peak_db(sound("song1")), -6.0);
}

TEST(Sounds, EffectsStartAndEndOnSilence) {
  for (const char* name : kEffects) {
    const Pcm16& pcm = sound(name);
    for (int c = 0; c < 2; ++c) {
      const auto x = channel(pcm, c);
      // Out of 32767, 64 is about -54 dB and 8 about -72 dB. The start gets more room than the
      // end, since an attack may already be rising in its first frame.
      EXPECT_LE(std::abs(x.front()), 64) << name << " starts with a click";
      EXPECT_LE(std::abs(x.back()), 8) << name << " ends with a click";
    }
  }
}

// The jump from the last frame back to the first, against the slopes on either side: a
// seamless loop crosses its seam like any other pair of neighbouring frames.
struct Seam {
  // A bend is the change of slope on entering or leaving the seam; zero means the line runs
  // straight on.
  double jump, bend_before, bend_after;
};

// Needs at least two samples. If x ends 10, 12 and starts 15, 16, the jump is 3, bend_before is 3
// - 2 = 1 and bend_after is 1 - 3 = -2.
Seam seam_of(const std::vector<double>& x) {
  const std::size_t n = x.size();
  const double jump = x[0] - x[n - 1];
  return {jump, jump - (x[n - 1] - x[n - 2]), (x[1] - x[0]) - jump};
}

// A click worth hearing is far larger than this; 16 bits of quiet music step by a few
// dozen at most where it is smooth.
constexpr double kSeamTolerance = 48;

bool seamless(const std::vector<double>& x) {
  const Seam s = seam_of(x);
  // The jump may reach 192 because a steep wave rightly moves far in one frame; the bends are held
  // to 48, since a smooth wave keeps nearly the same slope from one frame to the next.
  return std::abs(s.jump) <= 4 * kSeamTolerance && std::abs(s.bend_before) <= kSeamTolerance &&
         std::abs(s.bend_after) <= kSeamTolerance;
}

TEST(MusicLoop, EndJoinsStartWithoutAJump) {
  const Pcm16& music = sound("song1");
  for (int c = 0; c < 2; ++c) {
    const auto x = channel(music, c);
    const Seam s = seam_of(x);
    EXPECT_TRUE(seamless(x)) << "channel " << c << ": last " << x.back() << " first " << x.front()
                             << " jump " << s.jump << " bend " << s.bend_before << "/"
                             << s.bend_after;
  }
}

TEST(MusicLoop, SeamCheckCatchesALoopCutShort) {
  // The same music cut a few milliseconds early no longer joins its start.
  const Pcm16& music = sound("song1");
  // Three of four is enough: a cut can land by chance where the wave happens to meet its start. At
  // 44100 frames a second the cuts run from about 2 to 27 ms.
  int caught = 0;
  for (std::size_t cut : {97u, 211u, 389u, 1201u}) {
    auto x = channel(music, 0);
    x.resize(x.size() - cut);
    caught += !seamless(x);
  }
  EXPECT_GE(caught, 3);
}

TEST(MusicLoop, NoGapAtTheSeam) {
  // Music plays on across the join: neither end fades into silence.
  const Pcm16& music = sound("song1");
  const std::size_t quarter = frames_for(0.25);
  const double whole = rms_db(music);
  EXPECT_GT(rms_db(music, 0, quarter), whole - 15) << "the start is near silent";
  EXPECT_GT(rms_db(music, music.frames() - quarter), whole - 15) << "the end is near silent";
}

// Pearson correlation of two twelve-step profiles, the second turned by `shift` steps.
double correlation(const std::array<double, 12>& a, const std::array<double, 12>& b, int shift) {
  double ma = 0, mb = 0;
  // Dividing inside the sum leaves the means in ma and mb.
  for (int i = 0; i < 12; ++i) ma += a[i] / 12, mb += b[i] / 12;
  double ab = 0, aa = 0, bb = 0;
  for (int i = 0; i < 12; ++i) {
    // Adding 12 keeps the index from going negative for shifts 0 to 11. With shift 2, step 2 of
    // `a` meets b[0], so the profile's tonic lands on D.
    const double x = a[i] - ma, y = b[(i - shift + 12) % 12] - mb;
    ab += x * y, aa += x * x, bb += y * y;
  }
  return ab / std::sqrt(aa * bb);
}

TEST(MusicLoop, IsInDMinor) {
  // The pitch-class profile of the music, from half-second windows over the octaves it
  // lives in, matched against the standard key profiles of listening studies.
  const Pcm16& music = sound("song1");
  auto mono = channel(music, 0);
  const auto right = channel(music, 1);
  // Both sides are added so that a note panned to one of them still counts.
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] += right[i];
  // Half a second separates frequencies finely enough for the lowest notes: a Hann window this
  // long reaches about 4 Hz to either side, and the first two semitones scanned lie 4.4 Hz apart.
  // A shorter window would blur them together.
  const std::size_t window = frames_for(0.5);
  std::array<double, 12> chroma{};
  for (std::size_t from = 0; from + window <= mono.size(); from += window) {
    for (int midi = 38; midi <= 96; ++midi) {
      // Equal temperament from A4 = 69 = 440 Hz, so the scan runs from about 73 Hz to 2093 Hz.
      const double hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
      // The root turns power into amplitude, so that a few loud notes do not swamp the profile.
      // Octaves fold together: 38, 50 and 62 all add to step 2, D.
      chroma[midi % 12] += std::sqrt(test::tone_power(mono, from, window, hz));
    }
  }
  constexpr std::array<double, 12> major = {6.35, 2.23, 3.48, 2.33, 4.38, 4.09,
                                            2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
  constexpr std::array<double, 12> minor = {6.33, 2.68, 3.52, 5.38, 2.60, 3.53,
                                            2.54, 4.75, 3.98, 2.69, 3.34, 3.17};
  const char* const names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  std::string best;
  // Below the lowest possible correlation, -1, so the first candidate replaces it.
  double best_r = -2;
  for (int tonic = 0; tonic < 12; ++tonic) {
    for (const auto& [profile, mode] : {std::pair{&major, " major"}, std::pair{&minor, " minor"}}) {
      // Twelve tonics in two modes make 24 candidates, and the best match names the key.
      const double r = correlation(chroma, *profile, tonic);
      if (r > best_r) best_r = r, best = std::string(names[tonic]) + mode;
    }
  }
  EXPECT_EQ(best, "D minor") << "correlation " << best_r;
  EXPECT_GT(best_r, 0.7);
}

TEST(Sounds, RenderTheSameEveryTime) {
  for (const Recipe& r : recipes()) {
    // Compares a fresh rendering with the cached one, so random numbers or state carried over
    // between renderings would show up here.
    EXPECT_EQ(to_pcm16(r.render()).samples, sound(std::string(r.name)).samples) << r.name;
  }
}

TEST(Sounds, RenderAllWritesEveryWav) {
  const testing_support::ScratchDir scratch("bramble-sounds");
  const auto& dir = scratch.path();
  const auto written = render_all(dir);
  EXPECT_EQ(written.size(), recipes().size());
  for (const Recipe& r : recipes()) {
    const auto path = dir / (std::string(r.name) + ".wav");
    // ASSERT leaves the test here, before read_wav is asked for a file that is not there.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(read_wav(path).samples, sound(std::string(r.name)).samples) << r.name;
    // No half-written file may stay behind next to the finished one.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
  }
}

}  // namespace
}  // namespace sound
