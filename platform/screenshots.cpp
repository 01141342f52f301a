/*
 * Picks the folder for pictures and a free file name in it. pictures_folder() tries its sources in
 * order and takes the first usable absolute path; screenshot_path() only builds a name and creates
 * nothing.
 */
#include "platform/screenshots.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to callers.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The folder xdg-user-dir names; it answers the home folder itself when none is set.
fs::path xdg_user_dir_pictures() {
  FILE* out = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (!out) return {};
  std::string line;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, out)) line += buf;
  pclose(out);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  const fs::path dir = line;
  if (!dir.is_absolute() || dir == fs::path(env("HOME"))) return {};
  return dir;
}

}  // namespace

fs::path pictures_folder() {
  // An empty or relative value fails is_absolute() and falls through to the next source.
  if (const fs::path dir = env("XDG_PICTURES_DIR"); dir.is_absolute()) return dir;
  if (fs::path dir = xdg_user_dir_pictures(); !dir.empty()) return dir;
  if (const fs::path home = env("HOME"); home.is_absolute()) return home / "Pictures";
  return {};
}

fs::path screenshot_path(const fs::path& folder, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &local);
  const std::string base = std::string("Bramble Manor ") + stamp;
  fs::path file = folder / (base + ".png");
  std::error_code ec;
  // Counting starts at 2, so a second picture ends in " (2).png"; an error from exists() reads as
  // false and ends the search.
  for (int n = 2; fs::exists(file, ec); ++n)
    file = folder / (base + " (" + std::to_string(n) + ").png");
  return file;
}

}  // namespace platform
