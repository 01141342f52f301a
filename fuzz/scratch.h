#pragma once
// What the fuzz targets share: a scratch folder of this process, and a log that keeps
// nothing (a reader's complaints are what it is fed, not findings).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/services.h"

namespace fuzz {

inline const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    auto f =
        std::filesystem::temp_directory_path() / ("bramble-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  static const bool removed_at_exit = std::atexit([] {
                                        std::error_code ignored;
                                        std::filesystem::remove_all(folder, ignored);
                                      }) == 0;
  (void)removed_at_exit;
  return folder;
}

// A fresh, empty folder inside the scratch folder.
inline std::filesystem::path empty_folder(const std::string& name) {
  const auto folder = scratch_folder() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void write_file(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

struct QuietLog : rt::Log {
  void debug(const std::string&) override {}
  void warn(const std::string&) override {}
};

}  // namespace fuzz
