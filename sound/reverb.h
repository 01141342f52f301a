#pragma once
// A small room reverb: eight damped comb filters into four all-passes per channel, the
// right bank slightly longer than the left for width.

#include <utility>
#include <vector>

#include "sound/stereo.h"

namespace sound {

struct ReverbSettings {
  double room = 0.8;     // 0..1, the length of the tail
  double damping = 0.4;  // 0..1, how fast the highs die away
  double width = 1.0;    // 0 mono .. 1 full stereo
  double wet = 0.3;
  double dry = 1.0;
  double predelay_s = 0.02;
};

class Reverb {
 public:
  explicit Reverb(const ReverbSettings& settings);
  std::pair<float, float> tick(float left, float right);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0;
    float process(float x, float feedback, float damp);
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
    float process(float x);
  };
  struct Bank {
    std::vector<Comb> combs;
    std::vector<AllPass> allpasses;
    float process(float x, float feedback, float damp);
  };

  ReverbSettings settings_;
  float feedback_, damp_, wet1_, wet2_;
  Bank left_, right_;
  std::vector<float> predelay_l_, predelay_r_;
  std::size_t predelay_at_ = 0;
};

// In place, for a sound whose buffer already has room for the tail.
void reverberate(Stereo& buffer, const ReverbSettings& settings);

// In place, for a loop: one silent pass over the buffer fills the reverb with the end of
// the piece, so the kept pass starts with the tail that the loop's end leaves ringing.
void reverberate_loop(Stereo& buffer, const ReverbSettings& settings);

}  // namespace sound
