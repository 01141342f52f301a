/*
 * Pins down the text notation for music: note names become MIDI-style numbers, and a line of
 * name:steps tokens becomes timed notes. Bad text has to throw std::invalid_argument at either
 * level.
 */
#include "sound/score.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sound {
namespace {

TEST(Score, NoteNames) {
  struct Case {
    const char* name;
    double number;
  };
  const Case cases[] = {{"A4", 69}, {"C4", 60},  {"C#5", 73}, {"Bb3", 58},
                        {"B2", 47}, {"Eb3", 51}, {"G#5", 80}, {"C-1", 0}};
  for (const Case& c : cases) EXPECT_EQ(note_number(c.name), c.number) << c.name;
}

TEST(Score, BadNoteNamesAreRefused) {
  for (const char* bad : {"", "H4", "A", "Ab", "A4x", "a4", "C##4"}) {
    EXPECT_THROW(note_number(bad), std::invalid_argument) << bad;
  }
}

TEST(Score, LineTimesNotesAndSkipsRests) {
  // Starts at beat 3 with half a beat a step: A4 fills 3 to 4, the rest 4 to 4.5, D5 4.5 to 5,
  // then F5 starts at 5.
  const auto notes = parse_line("A4:2 r:1 D5:1  F5:2", 3.0, 0.5);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].beat, 3.0);
  EXPECT_EQ(notes[0].beats, 1.0);
  EXPECT_EQ(notes[1].beat, 4.5);
  EXPECT_EQ(notes[1].pitch, 74);
  EXPECT_EQ(notes[2].beat, 5.0);
  EXPECT_EQ(notes[2].beats, 1.0);
  // Rests count towards the length: 2 + 1 + 1 + 2 = 6.
  EXPECT_EQ(line_steps("A4:2 r:1 D5:1  F5:2"), 6.0);
}

TEST(Score, BadTokensAreRefused) {
  for (const char* bad : {"A4", "A4:", "A4:0", "A4:-1", "A4:x", "Q4:1", "r:1 A4:2:1"}) {
    EXPECT_THROW(parse_line(bad, 0, 1), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace sound
