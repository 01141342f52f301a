// A layout file as the start-up check reads it from a folder, then every screen it
// describes built and every look and font it names listed.
#include <cstddef>
#include <cstdint>

#include "fuzz/scratch.h"
#include "runtime/layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::empty_folder("layouts");
  fuzz::write_file(folder / "fuzz.json", data, size);
  try {
    const auto layouts = rt::Layouts::load_dirs({folder});
    for (int n : layouts.screens()) {
      (void)layouts.build_screen(n);
      (void)layouts.names_on_screen(n);
    }
    (void)layouts.looks();
    (void)layouts.fonts();
  } catch (const rt::LayoutError&) {
    // refused with its reason: what the reader is for
  }
  return 0;
}
