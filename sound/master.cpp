/*
 * Sets a buffer's level, effects by peak and music by average, then bends what rises past the
 * knee. Scaling comes first, because the limiter's knee is a fixed level.
 */
#include "sound/master.h"

#include <cmath>

namespace sound {

float soft_limit(float x, float knee, float ceiling) {
  const float magnitude = std::abs(x);
  if (magnitude <= knee) return x;
  const float room = ceiling - knee;
  // The slope is 1 at the knee, so there is no corner: with knee 0.5 and ceiling 1, an input of 1
  // gives 0.88.
  const float bent = knee + room * std::tanh((magnitude - knee) / room);
  return std::copysign(bent, x);
}

void soft_limit(Stereo& buffer, double knee_db, double ceiling_db) {
  const float knee = static_cast<float>(db_to_gain(knee_db));
  const float ceiling = static_cast<float>(db_to_gain(ceiling_db));
  for (float& s : buffer.left) s = soft_limit(s, knee, ceiling);
  for (float& s : buffer.right) s = soft_limit(s, knee, ceiling);
}

void master_effect(Stereo& buffer) {
  const float p = peak(buffer);
  // Silence has no peak to divide by and stays as it is.
  if (p > 0) scale(buffer, static_cast<float>(db_to_gain(kEffectPeakDb) / p));
  soft_limit(buffer, kEffectPeakDb - 1.0, -1.5);
}

void master_music(Stereo& buffer) {
  const double level = rms(buffer);
  if (level > 0) scale(buffer, static_cast<float>(db_to_gain(kMusicRmsDb) / level));
  soft_limit(buffer, kMusicCeilingDb - 4.0, kMusicCeilingDb);
}

}  // namespace sound
