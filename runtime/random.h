#pragma once
// A seedable source of uniform numbers in [0, 1): the same seed gives the same game.
#include <cstdint>

namespace rt {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5EEDB4A3B1Eull) : state_(seed) {}
  void seed(uint64_t s) { state_ = s; }
  // splitmix64, top 53 bits as a double in [0, 1).
  double next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * (1.0 / 9007199254740992.0);
  }

 private:
  uint64_t state_;
};

}  // namespace rt
