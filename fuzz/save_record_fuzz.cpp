// The save file as the game finds it on disk: read, its fields looked at as the shell
// does, then changed and written back (which moves a broken file aside).
#include <cstddef>
#include <cstdint>

#include "fuzz/scratch.h"
#include "platform/record_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::empty_folder("save");
  fuzz::write_file(folder / "Bramble_v4.json", data, size);
  fuzz::QuietLog log;
  platform::JsonRecordStore store(folder, log);
  auto record = store.open("Bramble_v4");
  for (const char* field : {"score1", "score20", "lvl_num", "mib"}) (void)record->get(field);
  record->set("score1", 12345);
  record->flush();
  platform::JsonRecordStore again(folder, log);
  if (again.open("Bramble_v4")->get("score1") != nlohmann::json(12345)) __builtin_trap();
  return 0;
}
