#pragma once
// The command line of `bramble`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Who answers the game's host bridge.
enum class HostKind { Desktop, None, Stdio };

struct Flags {
  bool help = false, version = false, fullscreen = false, verbose = false;
  std::optional<std::filesystem::path> data_dir, script, assets;
  std::optional<uint64_t> seed;
  HostKind host = HostKind::Desktop;
};

struct ParsedFlags {
  Flags flags;
  std::string error;  // empty when the command line is good
};

// `args` without the program name. "--flag VALUE" and "--flag=VALUE" both work.
ParsedFlags parse_flags(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
