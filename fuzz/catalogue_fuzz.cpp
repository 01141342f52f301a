// The level catalogue's document, as the layouts hand it over.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "scenes/level_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto doc = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return 0;  // the layout reader refuses it before
  try {
    const auto catalogue = scenes::LevelCatalogue::parse(doc, "catalogue.json");
    for (int screen = 0; screen < 40; ++screen) (void)catalogue.by_screen(screen);
  } catch (const scenes::CatalogueError&) {
  }
  return 0;
}
