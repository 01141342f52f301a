/*
 * Adds a room's echo to a stereo signal, one frame at a time. Input waits in a predelay ring, is
 * summed to mono and scaled down, then runs through a left and a right bank, where parallel combs
 * build the echoes and all-passes in series smear them. The two bank outputs are cross-mixed by
 * width and added to the dry signal. All state lives in the Reverb object, so frames must be fed
 * in order and a new object starts silent.
 */
#include "sound/reverb.h"

#include <algorithm>
#include <tuple>

namespace sound {

namespace {

// Delay lengths in frames: 1116 is about 25.3 ms at 44100 Hz. They all differ, so the echoes of
// the combs do not fall together.
constexpr std::size_t kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllPasses[] = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kWetScale = 3.0f;

// Adding and taking away a small normal number flushes denormals, which would otherwise
// make a decaying tail very slow to compute.
inline float flush(float x) {
  // The two steps must be rounded separately; fast-math options would let the compiler cancel
  // them.
  x += 1e-18f;
  return x - 1e-18f;
}

}  // namespace

float Reverb::Comb::process(float x, float feedback, float damp) {
  // The slot at `at` was written a full line length ago, so it must be read before it is
  // overwritten below.
  const float out = line[at];
  // A one-pole low-pass inside the feedback path: the highs lose more on each round trip.
  store = flush(out * (1 - damp) + store * damp);
  line[at] = x + store * feedback;
  if (++at == line.size()) at = 0;
  return out;
}

float Reverb::AllPass::process(float x) {
  const float delayed = line[at];
  line[at] = flush(x + delayed * 0.5f);
  if (++at == line.size()) at = 0;
  return delayed - x;
}

float Reverb::Bank::process(float x, float feedback, float damp) {
  float sum = 0;
  for (Comb& c : combs) sum += c.process(x, feedback, damp);
  for (AllPass& a : allpasses) sum = a.process(sum);
  return sum;
}

Reverb::Reverb(const ReverbSettings& settings) : settings_(settings) {
  // Room 0..1 becomes feedback 0.70..0.98, below 1 so that the combs die away; 0.85 gives 0.938.
  feedback_ = static_cast<float>(settings.room * 0.28 + 0.7);
  damp_ = static_cast<float>(settings.damping * 0.4);
  // Width 1 gives wet * 3 and 0, each bank on its own side; width 0 gives wet * 1.5 twice, the
  // same echo in both channels.
  wet1_ = static_cast<float>(settings.wet * kWetScale * (settings.width / 2 + 0.5));
  wet2_ = static_cast<float>(settings.wet * kWetScale * ((1 - settings.width) / 2));
  auto make_bank = [](std::size_t spread) {
    Bank bank;
    for (std::size_t n : kCombs) bank.combs.push_back({std::vector<float>(n + spread)});
    for (std::size_t n : kAllPasses) bank.allpasses.push_back({std::vector<float>(n + spread)});
    return bank;
  };
  left_ = make_bank(0);
  right_ = make_bank(kStereoSpread);
  // At least one slot, because tick reads the ring before it tests the index; a predelay of 0
  // still delays the echo by one frame.
  const std::size_t predelay = std::max<std::size_t>(1, frames_for(settings.predelay_s));
  predelay_l_.assign(predelay, 0);
  predelay_r_.assign(predelay, 0);
}

std::pair<float, float> Reverb::tick(float left, float right) {
  const float in_l = predelay_l_[predelay_at_];
  const float in_r = predelay_r_[predelay_at_];
  predelay_l_[predelay_at_] = left;
  predelay_r_[predelay_at_] = right;
  if (++predelay_at_ == predelay_l_.size()) predelay_at_ = 0;

  const float in = (in_l + in_r) * kInputGain;
  const float wet_l = left_.process(in, feedback_, damp_);
  const float wet_r = right_.process(in, feedback_, damp_);
  const float dry = static_cast<float>(settings_.dry);
  return {wet_l * wet1_ + wet_r * wet2_ + left * dry, wet_r * wet1_ + wet_l * wet2_ + right * dry};
}

void reverberate(Stereo& buffer, const ReverbSettings& settings) {
  Reverb reverb(settings);
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    std::tie(buffer.left[i], buffer.right[i]) = reverb.tick(buffer.left[i], buffer.right[i]);
  }
}

void reverberate_loop(Stereo& buffer, const ReverbSettings& settings) {
  Reverb reverb(settings);
  // The output is dropped and the buffer left as it was, so the second pass reads the same input.
  for (std::size_t i = 0; i < buffer.frames(); ++i) reverb.tick(buffer.left[i], buffer.right[i]);
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    std::tie(buffer.left[i], buffer.right[i]) = reverb.tick(buffer.left[i], buffer.right[i]);
  }
}

}  // namespace sound
