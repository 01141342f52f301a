// A script file, read from disk and checked line by line against the built-in commands.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "fuzz/scratch.h"
#include "platform/script_driver.h"
#include "script/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const script::Commands commands;
  const auto file = fuzz::scratch_folder() / "fuzz.script";
  fuzz::write_file(file, data, size);
  std::ostringstream err;
  (void)platform::load_script(file, commands, err);
  (void)script::parse(std::string_view(reinterpret_cast<const char*>(data), size), commands);
  return 0;
}
