// The desktop host's scoreboards file: read, shown, a score put on it and read again.
#include <cstddef>
#include <cstdint>

#include "fuzz/scratch.h"
#include "platform/record_store.h"
#include "platform/scoreboards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::empty_folder("boards");
  fuzz::write_file(folder / "Bramble_scoreboards.json", data, size);
  fuzz::QuietLog log;
  platform::JsonRecordStore store(folder, log);
  platform::Scoreboards boards(store.open("Bramble_scoreboards"), log);
  // The texts are dropped: this only runs readable_date on whatever dates the file yielded.
  for (const auto& entry : boards.board("level")) (void)platform::readable_date(entry.date);
  const auto place = boards.submit("level", 15000, "2026-12-23");
  const auto after = boards.board("level");
  // An empty place passes. Otherwise it must be a zero-based index into the board read afterwards,
  // at the new score: place 0 needs at least one entry, with 15000 first.
  if (place && (*place >= after.size() || after[*place].score != 15000)) __builtin_trap();
  return 0;
}
