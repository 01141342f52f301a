#pragma once
// The fixed data of the twenty hidden-object levels, read at start from
// assets/levels/catalogue.json and checked: a broken catalogue stops the start.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/layout.h"

namespace scenes {

class CatalogueError : public std::runtime_error {
 public:
  CatalogueError(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason) {}
};

struct LevelEntry {
  int current_lvl = 0;               // 1 to 20
  int screen = 0;                    // current_lvl + 4
  std::string panel;                 // "tap1" … "tap20"
  std::vector<std::string> objects;  // twelve names in stored order (icon frames 1 to 12)
  std::string text;                  // the intro panel's story text, or "" for a picture panel
  std::string picture, caption;      // a picture panel's look and its caption
};

class LevelCatalogue {
 public:
  static constexpr int kLevels = 20;
  static constexpr int kObjects = 12;
  static constexpr int kFirstScreen = 5;

  // Reads and checks the file; throws CatalogueError "path: reason".
  static LevelCatalogue load(const std::filesystem::path& path);
  static LevelCatalogue parse(const nlohmann::json& doc, const std::string& path);
  // The catalogue read with the layouts (assets/levels/catalogue.json), checked, with
  // every room checked against it: what the game uses at start.
  static LevelCatalogue from_layouts(const rt::Layouts& layouts);

  const std::vector<LevelEntry>& levels() const { return levels_; }
  const LevelEntry& level(int number) const { return levels_.at(size_t(number - 1)); }
  const LevelEntry* by_screen(int screen) const;

  // Checks the rooms against the catalogue: on each level's screen, every object name
  // (blank-free) is the name of exactly one element, inside the picture `game`; and the
  // hint marker symbol exists. Throws CatalogueError naming the level's screen.
  void check_rooms(const rt::Layouts& layouts) const;

 private:
  std::string path_;
  std::vector<LevelEntry> levels_;
};

}  // namespace scenes
