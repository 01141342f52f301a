#pragma once
// A tiny notation for writing tunes in code: "A4:2 D5:1 r:2", pitch (or r for a rest)
// and length in steps.

#include <string_view>
#include <vector>

namespace sound {

struct Note {
  double beat;   // start, in beats from the start of the piece
  double pitch;  // MIDI note number
  double beats;  // written length
};

// "C#5" -> 73, "Bb3" -> 58. Throws std::invalid_argument on anything else.
double note_number(std::string_view name);

// Reads a line of notes starting at `start_beat`, each step lasting `step_beats`.
// Throws std::invalid_argument naming the bad token.
std::vector<Note> parse_line(std::string_view line, double start_beat, double step_beats);

// The length of a line in steps.
double line_steps(std::string_view line);

}  // namespace sound
