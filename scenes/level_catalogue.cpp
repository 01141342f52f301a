/*
 * Turns the JSON level list into entries ordered by level number and stops at the first broken
 * rule with a CatalogueError. Control runs from load or from_layouts into parse, which has
 * parse_entry check each list item and then files it under its number, so the order in the JSON
 * does not matter. from_layouts goes one step further: it builds each level's screen and counts
 * the object names found there, which load and parse do not do. The path is kept in the catalogue
 * so that this later check can name the same file.
 */
#include "scenes/level_catalogue.h"

#include <fstream>
#include <map>
#include <set>

#include "scenes/utility.h"

namespace scenes {

using nlohmann::json;

namespace {

// Falls back to the place in the list, counted from 1, when there is no usable number: index 2
// gives "entry 3". It tests is_object itself because parse_entry makes the label before checking
// the entry's type.
std::string level_label(int index, const json& entry) {
  if (entry.is_object() && entry.contains("number") && entry["number"].is_number_integer())
    return "level " + std::to_string(entry["number"].get<int>());
  return "entry " + std::to_string(index + 1);
}

// An absent key and an empty text both give "", so parse_entry need not tell them apart; a value
// of another type, null included, throws.
std::string text_field(const json& entry, const char* key, const std::string& where,
                       const std::string& path) {
  if (!entry.contains(key)) return "";
  if (!entry[key].is_string()) throw CatalogueError(path, where + ": '" + key + "' must be a text");
  return entry[key].get<std::string>();
}

LevelEntry parse_entry(const json& entry, int index, const std::string& path) {
  const std::string where = level_label(index, entry);
  // Always throws, so the lines after a failed check can rely on what was checked.
  auto fail = [&](const std::string& reason) { throw CatalogueError(path, where + ": " + reason); };
  if (!entry.is_object()) fail("an entry is a JSON object");
  // Both types must be checked before the assignments below convert the values. A number written
  // as 3.0 is a floating-point value in JSON and is refused.
  for (const char* key : {"number", "screen"})
    if (!entry.contains(key) || !entry[key].is_number_integer())
      fail(std::string("'") + key + "' must be a whole number");
  LevelEntry e;
  e.current_lvl = entry["number"];
  e.screen = entry["screen"];
  e.panel = text_field(entry, "panel", where, path);
  e.text = text_field(entry, "text", where, path);
  e.picture = text_field(entry, "picture", where, path);
  e.caption = text_field(entry, "caption", where, path);
  if (e.current_lvl < 1 || e.current_lvl > LevelCatalogue::kLevels)
    fail("the number must be 1 to 20");
  // by_screen depends on this fixed distance of 4. Level 7, for example, must have screen 11, and
  // its panel must be "tap7".
  if (e.screen != e.current_lvl + 4)
    fail("its screen must be " + std::to_string(e.current_lvl + 4));
  if (e.panel != "tap" + std::to_string(e.current_lvl))
    fail("its panel must be tap" + std::to_string(e.current_lvl));
  // Equal emptiness means that both are given or neither is; exactly one must be filled.
  if (e.text.empty() == e.picture.empty()) fail("the intro panel has either a text or a picture");
  if (!entry.contains("objects") || !entry["objects"].is_array())
    fail("'objects' must be a list of names");
  std::set<std::string> seen;
  for (const auto& name : entry["objects"]) {
    if (!name.is_string() || name.get<std::string>().empty())
      fail("an object name is empty or not a text");
    const std::string s = name;
    // Exact repeats are caught here, before the blank-free pass below, so they get the plainer
    // message.
    if (!seen.insert(s).second) fail("the object \"" + s + "\" is listed twice");
    e.objects.push_back(s);
  }
  if (int(e.objects.size()) != LevelCatalogue::kObjects)
    fail("it must list 12 objects, not " + std::to_string(e.objects.size()));
  // "red cup" and "redcup" are different texts but both become "redcup". Elements are looked up in
  // that form, so the two could not be told apart in the picture.
  std::set<std::string> blank_free;
  for (const auto& s : e.objects)
    if (!blank_free.insert(Utility::removeSpaces(s)).second)
      fail("two objects share the name \"" + Utility::removeSpaces(s) + "\" without blanks");
  return e;
}

// Walks the subtree and counts only names already in the map. The flag turns on for the children
// of an element named "game" and stays on all the way down, so nested objects count as inside the
// picture.
void count_names(const rt::ElementPtr& el, bool in_game,
                 std::map<std::string, std::pair<int, int>>& counts) {
  auto it = counts.find(el->name());
  if (it != counts.end()) ++(in_game ? it->second.first : it->second.second);
  for (const auto& c : el->children()) count_names(c, in_game || el->name() == "game", counts);
}

}  // namespace

LevelCatalogue LevelCatalogue::parse(const json& doc, const std::string& path) {
  if (!doc.is_object() || !doc.contains("catalogue") || !doc["catalogue"].is_array())
    throw CatalogueError(path, "the file must hold a list 'catalogue' of the twenty levels");
  LevelCatalogue cat;
  cat.path_ = path;
  // Fresh slots have current_lvl 0, a number parse_entry refuses. That makes 0 the mark of a free
  // slot, used both to detect a repeated level and to find a missing one.
  std::vector<LevelEntry> by_number(kLevels);
  int index = 0;
  for (const auto& entry : doc["catalogue"]) {
    LevelEntry e = parse_entry(entry, index++, path);
    LevelEntry& slot = by_number[size_t(e.current_lvl - 1)];
    if (slot.current_lvl != 0)
      throw CatalogueError(path, "level " + std::to_string(e.current_lvl) + " is listed twice");
    slot = std::move(e);
  }
  for (int n = 1; n <= kLevels; ++n)
    if (by_number[size_t(n - 1)].current_lvl == 0)
      throw CatalogueError(path, "level " + std::to_string(n) + " is missing");
  cat.levels_ = std::move(by_number);
  return cat;
}

LevelCatalogue LevelCatalogue::load(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw CatalogueError(path.string(), "cannot be read");
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    throw CatalogueError(path.string(), std::string("not valid JSON: ") + e.what());
  }
  return parse(doc, path.string());
}

LevelCatalogue LevelCatalogue::from_layouts(const rt::Layouts& layouts) {
  const auto* file = layouts.data("catalogue");
  if (!file)
    throw CatalogueError("levels/catalogue.json", "the level catalogue is not among the layouts");
  LevelCatalogue cat = parse(file->doc, file->path);
  cat.check_rooms(layouts);
  return cat;
}

// Screen 5 gives index 0 and screen 24 gives index 19; other screens give null. The pointer leads
// into this catalogue's own list, so it must not outlive the catalogue.
const LevelEntry* LevelCatalogue::by_screen(int screen) const {
  const int n = screen - 4;
  return n >= 1 && n <= int(levels_.size()) ? &levels_[size_t(n - 1)] : nullptr;
}

void LevelCatalogue::check_rooms(const rt::Layouts& layouts) const {
  if (!layouts.has_symbol("hint_mc"))
    throw CatalogueError(path_, "the hint marker symbol 'hint_mc' is not defined");
  for (const auto& level : levels_) {
    const std::string where = "level " + std::to_string(level.current_lvl) + " (screen " +
                              std::to_string(level.screen) + ")";
    if (!layouts.has_screen(level.screen))
      throw CatalogueError(path_, where + ": the screen is not defined");
    std::map<std::string, std::pair<int, int>> counts;  // name -> (inside game, elsewhere)
    // Starting each name at zero lets an object that is absent from the screen still show up in
    // the check below.
    for (const auto& name : level.objects) counts[Utility::removeSpaces(name)] = {0, 0};
    bool has_game = false;
    for (const auto& el : layouts.build_screen(level.screen)) {
      has_game = has_game || el->find("game") != nullptr;
      count_names(el, el->name() == "game", counts);
    }
    if (!has_game) throw CatalogueError(path_, where + ": the screen has no picture 'game'");
    for (const auto& [name, n] : counts) {
      if (n.first == 0)
        throw CatalogueError(path_, where + ": the picture has no element \"" + name + "\"");
      // A namesake outside the picture fails too: counts of (1, 1) are refused just like (2, 0).
      if (n.first > 1 || n.second > 0)
        throw CatalogueError(path_, where + ": \"" + name + "\" names more than one element");
    }
  }
}

}  // namespace scenes
