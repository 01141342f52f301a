// beep1, a wrong tap in the mini game: a short, dull, slightly beating buzz over a thud.

#include "sound/envelope.h"
#include "sound/filters.h"
#include "sound/instruments.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"
#include "sound/recipes/kit.h"

namespace sound::recipe {

Stereo beep1() {
  Stereo out(frames_for(0.3));
  const Adsr env{0.006, 0.05, 0.6, 0.08};
  const double held = 0.2;
  Mono buzz(frames_for(env.length(held)));
  Pulse low(98.0, 0.3), beat(103.5, 0.4);
  Biquad muffle = Biquad::lowpass(650, 0.9);
  for (std::size_t i = 0; i < buzz.size(); ++i) {
    const float raw = 0.5f * (low.next() + beat.next());
    buzz[i] = static_cast<float>(env.level(seconds_of(i), held)) * muffle.process(raw);
  }
  place(out, buzz, 0.0, 0.6);
  place(out, thud(150, 70, 0.18), 0.0, 0.7);
  return finished_effect(std::move(out), 0.03);
}

}  // namespace sound::recipe
