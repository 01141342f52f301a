// song1, the music loop: a slow waltz in D minor at 84 beats a minute, forty bars
// (85.7 s) that run back into their own start. A celesta sings over a soft string pad
// whose low voice creeps down by semitones (D, C#, C, B), a drone on D and A, and a
// clock ticking somewhere in the house.
//
// Form: intro (4 bars), A (8), A' (8), B in the relative major with a Neapolitan turn
// (8), A an octave higher (8), outro (4) ending on A7, which leads back into the intro.

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sound/instruments.h"
#include "sound/master.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"
#include "sound/reverb.h"
#include "sound/score.h"

namespace sound::recipe {

namespace {

constexpr std::size_t kBeatFrames = 31500;  // 84 beats a minute, a whole number of frames
constexpr int kBeatsPerBar = 3;
constexpr double kStepBeats = 0.5;  // the tune is written in quavers

struct Bar {
  std::string_view chord;
  std::string_view tune;
  double dynamic;  // 0..1
};

constexpr Bar kPiece[] = {
    // Intro: the house at night.
    {"Dm", "r:6", 0.40},
    {"Dm", "A5:2 r:4", 0.40},
    {"Bb", "r:6", 0.42},
    {"A", "E5:2 C#5:2 r:2", 0.45},
    // A
    {"Dm", "A4:2 D5:1 E5:1 F5:2", 0.60},
    {"DmM7", "E5:3 D5:1 C#5:2", 0.60},
    {"Dm7", "D5:2 A4:2 C5:2", 0.58},
    {"Dm6", "B4:4 r:2", 0.55},
    {"Bb", "F5:2 D5:1 F5:1 Bb5:2", 0.62},
    {"Gm", "A5:2 G5:1 F5:1 D5:2", 0.62},
    {"Edim", "G5:2 F5:1 E5:1 Bb4:2", 0.60},
    {"A7", "C#5:4 A4:2", 0.55},
    // A'
    {"Dm", "A4:2 D5:1 E5:1 F5:2", 0.66},
    {"DmM7", "E5:3 D5:1 C#5:2", 0.68},
    {"Dm7", "D5:2 F5:2 A5:2", 0.70},
    {"Dm6", "G#5:1 A5:1 B5:2 A5:2", 0.72},
    {"Bb", "D6:2 Bb5:1 A5:1 G5:2", 0.74},
    {"Gm", "Bb5:2 A5:1 G5:1 F5:1 E5:1", 0.70},
    {"A7", "F5:2 E5:2 C#5:2", 0.66},
    {"Dm", "D5:6", 0.60},
    // B
    {"F", "C6:2 A5:1 F5:1 A5:2", 0.72},
    {"C", "G5:2 E5:1 C5:1 E5:2", 0.74},
    {"Bb", "F5:2 D5:1 Bb4:1 D5:2", 0.78},
    {"A7", "C#5:2 E5:1 G5:1 Bb5:2", 0.82},
    {"Gm", "A5:2 Bb5:1 A5:1 G5:2", 0.85},
    {"Dm/F", "F5:2 E5:1 D5:1 A4:2", 0.78},
    {"Eb", "Bb5:2 G5:1 Eb5:1 G5:2", 0.75},
    {"A7", "A5:2 G5:1 F5:1 E5:1 C#5:1", 0.70},
    // A, an octave up, quieter
    {"Dm", "A5:2 D6:1 E6:1 F6:2", 0.52},
    {"DmM7", "E6:3 D6:1 C#6:2", 0.52},
    {"Dm7", "D6:2 A5:2 C6:2", 0.50},
    {"Dm6", "B5:4 r:2", 0.48},
    {"Bb", "F5:2 D5:1 F5:1 Bb5:2", 0.55},
    {"Gm", "A5:2 G5:1 F5:1 D5:2", 0.55},
    {"A7", "G5:2 E5:2 C#5:2", 0.52},
    {"Dm", "D5:4 r:2", 0.48},
    // Outro, thinning out towards the start again.
    {"Dm", "A4:2 r:4", 0.45},
    {"Bb", "F5:2 r:4", 0.43},
    {"Gm", "D5:2 r:2 Bb4:2", 0.42},
    {"A7", "C#5:4 r:2", 0.42},
};

constexpr int kBars = sizeof(kPiece) / sizeof(kPiece[0]);
constexpr std::size_t kBarFrames = kBeatsPerBar * kBeatFrames;
constexpr std::size_t kLoopFrames = kBars * kBarFrames;

struct Chord {
  std::string_view name, notes;
};

// Close voicings around the octave below middle C.
constexpr Chord kChords[] = {
    {"Dm", "D3:1 F3:1 A3:1"},    {"DmM7", "C#3:1 F3:1 A3:1"}, {"Dm7", "C3:1 F3:1 A3:1"},
    {"Dm6", "B2:1 F3:1 A3:1"},   {"Bb", "Bb2:1 D3:1 F3:1"},   {"Gm", "Bb2:1 D3:1 G3:1"},
    {"Edim", "Bb2:1 E3:1 G3:1"}, {"A", "A2:1 C#3:1 E3:1"},    {"A7", "A2:1 C#3:1 E3:1 G3:1"},
    {"F", "A2:1 C3:1 F3:1"},     {"C", "G2:1 C3:1 E3:1"},     {"Eb", "Bb2:1 Eb3:1 G3:1"},
    {"Dm/F", "F2:1 A2:1 D3:1"},
};

std::vector<Note> chord_notes(std::string_view name) {
  for (const Chord& c : kChords) {
    if (c.name == name) return parse_line(c.notes, 0, 1);
  }
  throw std::logic_error("song1: no chord " + std::string(name));
}

std::size_t frame_of_beat(double beat) {
  return static_cast<std::size_t>(std::llround(beat * kBeatFrames));
}

// The piece is mixed into a dry bus and a reverb send; both wrap at the loop's end.
struct Buses {
  Stereo dry{kLoopFrames}, send{kLoopFrames};

  void add(const Mono& voice, std::size_t at, double gain, double pan, double send_level) {
    mix_into(dry, voice, at, static_cast<float>(gain), static_cast<float>(pan), Edge::wrap);
    mix_into(send, voice, at, static_cast<float>(gain * send_level), static_cast<float>(pan),
             Edge::wrap);
  }
};

void play_tune(Buses& buses) {
  Noise human(1887);
  for (int b = 0; b < kBars; ++b) {
    const Bar& bar = kPiece[b];
    if (line_steps(bar.tune) * kStepBeats != kBeatsPerBar) {
      throw std::logic_error("song1: bar " + std::to_string(b + 1) + " is not a whole bar");
    }
    for (const Note& n : parse_line(bar.tune, b * kBeatsPerBar, kStepBeats)) {
      const bool downbeat = std::fmod(n.beat, kBeatsPerBar) == 0;
      const double velocity = bar.dynamic * (downbeat ? 1.0 : 0.86) * human.between(0.92, 1.0);
      const double nudge_s = human.between(-0.006, 0.006);
      const std::size_t at = frame_of_beat(n.beat) + frames_for(0.01 + nudge_s);
      const Mono voice = celesta(midi_to_hz(n.pitch), velocity, 500 + at);
      buses.add(voice, at, 0.5, -0.2 + human.between(-0.1, 0.1), 0.45);
    }
  }
}

void play_pads(Buses& buses) {
  const double held_s = seconds_of(kBarFrames) + 0.2;
  for (int b = 0; b < kBars; ++b) {
    const std::vector<Note> notes = chord_notes(kPiece[b].chord);
    const double gain = 0.07 * (0.6 + 0.5 * kPiece[b].dynamic);
    for (std::size_t v = 0; v < notes.size(); ++v) {
      const double pan = notes.size() > 1 ? -0.5 + double(v) / (notes.size() - 1) : 0.0;
      const Mono voice = pad_voice(midi_to_hz(notes[v].pitch), held_s, 90 + 7 * b + v);
      buses.add(voice, b * kBarFrames, gain, pan, 0.3);
    }
  }
}

// A frequency nudged so that a whole number of its cycles fills the loop exactly.
double loop_periodic(double hz) {
  const double loop_s = seconds_of(kLoopFrames);
  return std::round(hz * loop_s) / loop_s;
}

// D2 and A2 with a faint D3, breathing slowly: five swells a loop.
void play_drone(Buses& buses) {
  struct Tone {
    double hz, level;
  };
  constexpr Tone tones[] = {{73.42, 0.05}, {110.0, 0.025}, {146.83, 0.012}};
  Mono drone(kLoopFrames);
  for (const Tone& t : tones) {
    Sine osc(loop_periodic(t.hz));
    for (float& s : drone) s += static_cast<float>(t.level) * osc.next();
  }
  Sine breath(loop_periodic(5.0 / seconds_of(kLoopFrames)), 0.75);
  for (float& s : drone) s *= 0.75f + 0.25f * breath.next();
  buses.add(drone, 0, 1.0, 0.0, 0.15);
}

void play_clock(Buses& buses) {
  for (int beat = 0; beat < kBars * kBeatsPerBar; ++beat) {
    const bool tock = beat % 2 == 1;
    buses.add(clock_tick(tock, 3000 + beat), frame_of_beat(beat), 0.035, 0.55, 0.8);
  }
}

}  // namespace

Stereo song1() {
  Buses buses;
  play_tune(buses);
  play_pads(buses);
  play_drone(buses);
  play_clock(buses);
  reverberate_loop(buses.send,
                   {.room = 0.82, .damping = 0.45, .wet = 1.0, .dry = 0.0, .predelay_s = 0.03});
  mix_into(buses.dry, buses.send, 0, 0.35f);
  master_music(buses.dry);
  return std::move(buses.dry);
}

}  // namespace sound::recipe
