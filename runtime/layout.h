#pragma once
// Screen layouts are data: assets/screens/*.json. A file is either a screen (its number,
// labels, the parts it includes and its own elements), a part (elements several screens
// share, such as the level HUD), or a set of symbols (elements code makes at run time,
// such as the pause overlay). Files are checked when loaded; a malformed one is refused
// with its path and the reason.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/element.h"

namespace rt {

class LayoutError : public std::runtime_error {
 public:
  LayoutError(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Where a look or a font is used, for checks at start ("screens/04_map.json: lvl3").
struct LookUse {
  std::string file;
  std::string element;
  Look look;
};
struct FontUse {
  std::string file;
  std::string element;
  TextStyle style;
};

class Layouts {
 public:
  // Reads every *.json file of `dir` (sorted by name).
  static Layouts load_dir(const std::filesystem::path& dir);
  // Several folders (screens, level rooms), each read in name order; references across
  // them (parts, symbols) are checked once all are read.
  static Layouts load_dirs(const std::vector<std::filesystem::path>& dirs);
  // Adds one file's contents; `path` is used in messages.
  void load(const nlohmann::json& doc, const std::string& path);

  bool has_screen(int n) const { return screens_.count(n) != 0; }
  std::vector<int> screens() const;
  const std::vector<std::string>& labels(int n) const { return screens_.at(n).labels; }
  std::vector<ElementPtr> build_screen(int n) const;  // new elements, as placed

  bool has_symbol(const std::string& name) const { return symbols_.count(name) != 0; }
  ElementPtr make(const std::string& symbol) const;  // a new element from a symbol

  // A data file read with the layouts rather than a layout (the level catalogue, by its
  // key "catalogue"): its path and whole document, or null.
  struct DataFile {
    std::string path;
    nlohmann::json doc;
  };
  const DataFile* data(const std::string& key) const;

  std::vector<LookUse> looks() const;
  std::vector<FontUse> fonts() const;
  // Every element name a screen places, parts and children included.
  std::vector<std::string> names_on_screen(int n) const;

 private:
  struct Screen {
    std::string file;
    std::vector<std::string> labels;
    std::vector<std::string> includes;
    nlohmann::json elements;
  };
  struct Part {
    std::string file;
    nlohmann::json elements;
  };
  nlohmann::json resolve(const nlohmann::json& entry, const std::string& where,
                         int depth = 0) const;
  ElementPtr build(const nlohmann::json& entry) const;
  void validate(const nlohmann::json& entry, const std::string& file,
                const std::string& where) const;
  void check_references() const;
  template <typename F>
  void each_element(F&& visit) const;

  std::map<int, Screen> screens_;
  std::map<std::string, Part> parts_;
  std::map<std::string, std::pair<std::string, nlohmann::json>> symbols_;  // file, entry
  std::map<std::string, DataFile> data_;
};

}  // namespace rt
