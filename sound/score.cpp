/*
 * Turns the tune notation into timed notes. A line is cut at spaces into tokens, each token is
 * split at its colon into pitch and length, and the pitch becomes a MIDI number. Reading notes and
 * counting steps share the same cutting and splitting, so they agree on lengths. Malformed text
 * ends in a std::invalid_argument that quotes it.
 */
#include "sound/score.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace sound {

namespace {

[[noreturn]] void bad(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(token) + "\"");
}

template <typename F>
void for_each_token(std::string_view line, F&& f) {
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) return;
    // The last token has no space after it, so find gives npos and min turns that into the line's
    // end.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    f(line.substr(start, end - start));
    at = end;
  }
}

struct Token {
  std::string_view pitch;
  double steps;
};

Token split(std::string_view token) {
  const std::size_t colon = token.find(':');
  if (colon == std::string_view::npos) bad("a note needs :length", token);
  double steps = 0;
  const std::string_view length = token.substr(colon + 1);
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), steps);
  // The number must use up the whole length: "1.5" passes, "2x" does not.
  if (error != std::errc() || end != length.data() + length.size() || steps <= 0) {
    bad("bad note length", token);
  }
  return {token.substr(0, colon), steps};
}

}  // namespace

double note_number(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') bad("bad pitch", name);
  int note = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    note += name[at] == '#' ? 1 : -1;
    ++at;
  }
  int octave = 0;
  const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size() || at == name.size()) {
    bad("bad octave", name);
  }
  // C#5 is 12 * 6 + 0 + 1 = 73. The octave goes with the letter, so Cb4 is 59, the same key as B3.
  return 12.0 * (octave + 1) + note;
}

std::vector<Note> parse_line(std::string_view line, double start_beat, double step_beats) {
  std::vector<Note> notes;
  double beat = start_beat;
  for_each_token(line, [&](std::string_view token) {
    const Token t = split(token);
    // A rest adds no note but still moves the beat: "A4:2 r:1 D5:1" from beat 3 in half-beat steps
    // puts notes at 3 and 4.5.
    if (t.pitch != "r") notes.push_back({beat, note_number(t.pitch), t.steps * step_beats});
    beat += t.steps * step_beats;
  });
  return notes;
}

// Pitches are not checked here, only lengths; a wrong pitch first shows up in parse_line.
double line_steps(std::string_view line) {
  double steps = 0;
  for_each_token(line, [&](std::string_view token) { steps += split(token).steps; });
  return steps;
}

}  // namespace sound
