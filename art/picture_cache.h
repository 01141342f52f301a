#pragma once
// Pictures drawn once are kept on disk, so that a room the player enters is shown at once
// instead of being rasterized again: the pixels of a look at one pixel size, compressed,
// under a name made of the look's contents, its parameter and the size. Changed art makes
// new names; old files are pruned oldest first beyond a size budget.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "art/effects.h"

namespace art {

class PictureCache {
 public:
  // `dir` is made when missing; an unusable folder makes every lookup miss.
  explicit PictureCache(std::filesystem::path dir, std::uintmax_t budget_bytes = 256u << 20);

  // The name of a picture whose file's digest is `digest`, drawn with `param` at w x h
  // pixels; `kind` tells apart drawings of one look made for different ends (a hit mask).
  static std::string name(uint64_t digest, double param, int w, int h, const char* kind = "rgba");
  // A digest of a file's contents, for name().
  static uint64_t digest(const std::string& contents);

  std::optional<Image> load(const std::string& name, int w, int h) const;
  bool has(const std::string& name) const;
  void save(const std::string& name, const Image& img) const;  // atomically; failures ignored
  void prune() const;  // oldest files first, until the folder fits the budget

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::uintmax_t budget_;
};

}  // namespace art
