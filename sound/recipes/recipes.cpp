/*
 * Pairs each recipe's name with the function that renders it, in one fixed table that serves
 * lookup by name and the parallel rendering of every recipe to its own WAV file.
 */
#include <future>
#include <string>

#include "sound/recipes.h"
#include "sound/wav.h"

namespace sound {

namespace {

constexpr Recipe kRecipes[] = {
    {"song1", recipe::song1}, {"CS", recipe::CS},       {"FS", recipe::FS},
    {"HS", recipe::HS},       {"beep1", recipe::beep1}, {"grunge", recipe::grunge},
};

}  // namespace

std::span<const Recipe> recipes() {
  return kRecipes;
}

const Recipe* find_recipe(std::string_view name) {
  for (const Recipe& r : kRecipes) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

std::vector<std::filesystem::path> render_all(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  std::vector<std::future<std::filesystem::path>> jobs;
  for (const Recipe& r : kRecipes) {
    // The references stay good: r points into the static table, and futures from std::async wait
    // in their destructors, so no job outlives dir even when an earlier get() throws.
    jobs.push_back(std::async(std::launch::async, [&dir, &r] {
      auto path = dir / (std::string(r.name) + ".wav");
      write_wav(path, to_pcm16(r.render()));
      return path;
    }));
  }
  std::vector<std::filesystem::path> written;
  for (auto& job : jobs) written.push_back(job.get());  // rethrows a job's failure
  return written;
}

}  // namespace sound
