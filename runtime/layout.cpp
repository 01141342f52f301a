/*
 * Turns JSON layout documents into trees of Elements. load_dirs parses the files of its folders
 * and hands them to load, which validates a document and stores its JSON as a screen, a part,
 * symbols or the level catalogue. Only once all files are in does check_references follow the
 * includes and the symbol uses, since these may point from one file to another. build, behind
 * build_screen and make, merges symbols into an entry and creates new Elements on each call; it
 * converts fields with few checks of its own because validate has already tested them. The listing
 * methods share one walk over the resolved entries, each_element.
 */
#include "runtime/layout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

namespace rt {

using nlohmann::json;

namespace {

// A key not listed here makes validate refuse the file, so a new element field has to be added
// here as well as in validate and build. "comment" is accepted but build never reads it.
const std::set<std::string> kElementKeys = {
    "name",  "kind",     "use",     "x",       "y",        "w",      "h",        "anchor",
    "scale", "rotation", "alpha",   "visible", "tappable", "button", "hit_slop", "look",
    "over",  "down",     "frames",  "frame",   "play",     "text",   "style",    "tint",
    "glow",  "children", "comment", "grade",   "shadow"};
const std::set<std::string> kStyleKeys = {"font",  "size", "bold",    "color",
                                          "align", "wrap", "vcenter", "min_size"};
// "catalogue" is not in this set because load stores such a document and returns before it
// compares the keys.
const std::set<std::string> kFileKeys = {"screen",   "labels",  "include", "part",
                                         "elements", "symbols", "comment"};

// Throws and so does not return: code after a failed check can rely on the condition without a
// return of its own.
[[noreturn]] void fail(const std::string& file, const std::string& reason) {
  throw LayoutError(file, reason);
}

// Checks the form and gives the number. The length and digit tests come before std::stoul because
// that stops quietly at the first character that is no digit: "12zz34" would pass as 0x12. The
// cast to unsigned char is needed since isxdigit is undefined for negative char values.
uint32_t parse_color(const json& v, const std::string& file, const std::string& where) {
  if (!v.is_string()) fail(file, where + ": a colour is a string \"#rrggbb\"");
  const std::string s = v.get<std::string>();
  if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c));
      }))
    fail(file, where + ": bad colour \"" + s + "\" (want #rrggbb)");
  // Drops the '#' and reads the rest in base 16, so "#ff8000" gives 0xff8000: red 255, green 128,
  // blue 0.
  return uint32_t(std::stoul(s.substr(1), nullptr, 16));
}

// The condition is worked out before the call, so a test that reads a value must check its type
// first, earlier in the same && chain or in a preceding want.
void want(bool ok, const std::string& file, const std::string& where, const std::string& key,
          const char* what) {
  if (!ok) fail(file, where + ": '" + key + "' must be " + what);
}

// "grade": {"color": "#rrggbb", "strength": 0..1, "saturation": 0..1,
//           "light": [x, y] (the direction the light falls from), "shade": 0..1}
void validate_grade(const json& g, const std::string& file, const std::string& where) {
  want(g.is_object(), file, where, "grade", "an object");
  static const std::set<std::string> keys = {"color", "strength", "saturation", "light", "shade"};
  for (const auto& [key, v] : g.items())
    if (!keys.count(key)) fail(file, where + ".grade: unknown key '" + key + "'");
  // Called only for its check; the result is dropped and grade_from converts the text again when
  // an element is built.
  if (g.contains("color")) parse_color(g["color"], file, where + ".grade");
  for (const char* k : {"strength", "saturation", "shade"})
    if (g.contains(k))
      want(g[k].is_number() && g[k].get<double>() >= 0 && g[k].get<double>() <= 1, file, where,
           std::string("grade.") + k, "a number from 0 to 1");
  if (g.contains("light")) {
    const auto& l = g["light"];
    want(l.is_array() && l.size() == 2 && l[0].is_number() && l[1].is_number(), file, where,
         "grade.light", "[x, y]");
  }
}

// Expects an object that validate_grade has passed. Keys that are absent keep the defaults of
// Grade, which is why the fallbacks are read from out itself.
Grade grade_from(const json& g) {
  Grade out;
  if (g.contains("color"))
    out.color = uint32_t(std::stoul(g["color"].get<std::string>().substr(1), nullptr, 16));
  out.strength = g.value("strength", out.strength);
  out.saturation = g.value("saturation", out.saturation);
  out.shade = g.value("shade", out.shade);
  if (g.contains("light")) {
    const double x = g["light"][0].get<double>(), y = g["light"][1].get<double>();
    const double length = std::hypot(x, y);
    // Only the direction counts, so it is stored at length 1: [3, 4] has length 5 and becomes 0.6,
    // 0.8. [0, 0] stays at 0, 0, meaning no direction, and is not divided by its zero length.
    if (length > 0) out.light_x = x / length, out.light_y = y / length;
  }
  return out;
}

// A contact shadow falls a little away from the room's light, as a lamp or a window
// throws it.
ContactShadow shadow_for(const std::optional<Grade>& grade) {
  constexpr double kLean = 3;  // game units at a light level with the picture
  ContactShadow s;
  // The sign flips because the shadow falls on the side opposite the light: light_x 0.6 gives dx
  // -1.8. Without a grade, or with light from nowhere in particular, there is no sideways shift;
  // dy keeps its default either way.
  if (grade) s.dx = -grade->light_x * kLean;
  return s;
}

// Reads one item of a frame list: null is an empty frame, a string is a look with no over or down,
// and an object may add those and a param. The param goes to the up look alone.
FrameLook frame_from(const json& v) {
  if (v.is_null()) return {};
  if (v.is_string()) return {Look::parse(v.get<std::string>()), {}, {}};
  FrameLook f{Look::parse(v.value("look", "")), {}, {}};
  if (v.contains("param")) f.up.param = v["param"].get<double>();
  if (v.contains("over")) f.over = Look::parse(v["over"].get<std::string>());
  if (v.contains("down")) f.down = Look::parse(v["down"].get<std::string>());
  return f;
}

// Gives the element's frames in order, from one of four forms: no "frames", a plain list, a count
// with one parametric look, or a count with a list. When "frames" is present, the element's own
// "look", "over" and "down" are not read here.
std::vector<FrameLook> frames_from(const json& entry) {
  if (!entry.contains("frames")) {
    // Without "frames" the element still gets one frame, empty if it has no "look" either.
    FrameLook f{Look::parse(entry.value("look", "")), {}, {}};
    if (entry.contains("over")) f.over = Look::parse(entry["over"].get<std::string>());
    if (entry.contains("down")) f.down = Look::parse(entry["down"].get<std::string>());
    return {f};
  }
  const json& fr = entry["frames"];
  std::vector<FrameLook> out;
  if (fr.is_array()) {
    for (const auto& v : fr) out.push_back(frame_from(v));
    return out;
  }
  const int count = fr["count"].get<int>();
  // "look" wins over "list" if both are given.
  if (fr.contains("look")) {  // parametric: frame n gets param (n - 1) / (count - 1)
    const Look base = Look::parse(fr["look"].get<std::string>());
    for (int n = 1; n <= count; ++n) {
      FrameLook f{base, {}, {}};
      // With a count of 5 the params are 0, 0.25, 0.5, 0.75 and 1. A count of 1 would divide by
      // zero, so its only frame takes 1.
      f.up.param = count > 1 ? double(n - 1) / double(count - 1) : 1.0;
      out.push_back(f);
    }
    return out;
  }
  for (const auto& v : fr.value("list", json::array())) out.push_back(frame_from(v));
  // Pads with empty frames: a count of 4 with two looks leaves frames 3 and 4 empty. validate
  // refuses a list longer than count, so nothing is cut off here.
  out.resize(size_t(count));
  return out;
}

// Expects a validated style. Absent keys keep the TextStyle defaults, so an empty object gives the
// default style, which fonts relies on for text without one.
TextStyle style_from(const json& s) {
  TextStyle t;
  t.font = s.value("font", t.font);
  t.size = s.value("size", t.size);
  t.bold = s.value("bold", t.bold);
  if (s.contains("color"))
    t.color = uint32_t(std::stoul(s["color"].get<std::string>().substr(1), nullptr, 16));
  const std::string align = s.value("align", "left");
  t.align = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
  t.wrap = s.value("wrap", t.wrap);
  t.vcenter = s.value("vcenter", t.vcenter);
  t.min_size = s.value("min_size", t.min_size);
  return t;
}

}  // namespace

// Throws a LayoutError at the first problem and changes nothing. It runs on raw entries as load
// reads them, and again from check_references on entries with their symbols merged in. A missing
// name is not refused here, since a raw entry may get its name from the symbol it uses. `where` is
// the path to the entry inside the file, for the message.
void Layouts::validate(const json& entry, const std::string& file, const std::string& where) const {
  if (!entry.is_object()) fail(file, where + ": an element is a JSON object");
  for (const auto& [key, v] : entry.items())
    if (!kElementKeys.count(key)) fail(file, where + ": unknown key '" + key + "'");
  auto number = [&](const char* k) {
    if (entry.contains(k)) want(entry[k].is_number(), file, where, k, "a number");
  };
  auto boolean = [&](const char* k) {
    if (entry.contains(k)) want(entry[k].is_boolean(), file, where, k, "true or false");
  };
  auto string = [&](const char* k) {
    if (entry.contains(k)) want(entry[k].is_string(), file, where, k, "a string");
  };
  for (auto k : {"x", "y", "w", "h", "rotation", "alpha", "hit_slop", "frame"}) number(k);
  for (auto k : {"visible", "tappable", "button", "play"}) boolean(k);
  for (auto k : {"name", "use", "look", "over", "down", "text"}) string(k);
  // These read the value as a double, so the number checks above must already have passed. Zero is
  // allowed.
  if (entry.contains("w")) want(entry["w"].get<double>() >= 0, file, where, "w", "at least 0");
  if (entry.contains("h")) want(entry["h"].get<double>() >= 0, file, where, "h", "at least 0");
  if (entry.contains("kind")) {
    const auto& k = entry["kind"];
    // A json value of another type compares unequal to a string, so a number here ends in this
    // message and not in a json exception.
    want(k == "sprite" || k == "text", file, where, "kind", "\"sprite\" or \"text\"");
  }
  if (entry.contains("anchor")) {
    const auto& a = entry["anchor"];
    want(a == "center" || a == "topleft" ||
             (a.is_array() && a.size() == 2 && a[0].is_number() && a[1].is_number()),
         file, where, "anchor", "\"center\", \"topleft\" or [x, y]");
  }
  if (entry.contains("scale")) {
    const auto& s = entry["scale"];
    want(s.is_number() || (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number()),
         file, where, "scale", "a number or [sx, sy]");
  }
  if (entry.contains("tint")) parse_color(entry["tint"], file, where + ".tint");
  if (entry.contains("glow")) {
    const auto& g = entry["glow"];
    want(g.is_object(), file, where, "glow", "an object");
    if (g.contains("color")) parse_color(g["color"], file, where + ".glow");
  }
  if (entry.contains("grade")) validate_grade(entry["grade"], file, where);
  boolean("shadow");
  if (entry.contains("style")) {
    const auto& s = entry["style"];
    want(s.is_object(), file, where, "style", "an object");
    for (const auto& [key, v] : s.items())
      if (!kStyleKeys.count(key)) fail(file, where + ".style: unknown key '" + key + "'");
    if (s.contains("font")) want(s["font"].is_string(), file, where, "style.font", "a string");
    if (s.contains("size"))
      want(s["size"].is_number() && s["size"].get<double>() > 0, file, where, "style.size",
           "a positive number");
    if (s.contains("color")) parse_color(s["color"], file, where + ".style");
    if (s.contains("align")) {
      const auto& a = s["align"];
      want(a == "left" || a == "center" || a == "right", file, where, "style.align",
           "left, center or right");
    }
  }
  if (entry.contains("frames")) {
    const auto& fr = entry["frames"];
    // An object frame must carry a "look", while null and a plain string stand on their own.
    // Shared by the plain list and by "frames.list".
    auto frame_ok = [](const json& v) {
      return v.is_null() || v.is_string() ||
             (v.is_object() && v.contains("look") && v["look"].is_string() &&
              (!v.contains("param") || v["param"].is_number()) &&
              (!v.contains("over") || v["over"].is_string()) &&
              (!v.contains("down") || v["down"].is_string()));
    };
    if (fr.is_array()) {
      want(!fr.empty() && std::all_of(fr.begin(), fr.end(), frame_ok), file, where, "frames",
           "a non-empty list of looks");
    } else {
      // The && order matters: "count" is looked up only in an object that has it, and converted
      // only once it is known to be an integer.
      want(fr.is_object() && fr.contains("count") && fr["count"].is_number_integer() &&
               fr["count"].get<int>() >= 1,
           file, where, "frames", "a list, or an object with a whole \"count\" of at least 1");
      if (fr.contains("look")) want(fr["look"].is_string(), file, where, "frames.look", "a string");
      if (fr.contains("list")) {
        const auto& l = fr["list"];
        want(l.is_array() && std::all_of(l.begin(), l.end(), frame_ok) &&
                 int(l.size()) <= fr["count"].get<int>(),
             file, where, "frames.list", "a list of looks no longer than count");
      }
    }
  }
  if (entry.contains("children")) {
    want(entry["children"].is_array(), file, where, "children", "a list");
    int i = 0;
    // Recurses with a longer path, so a fault deep down reads like "elements[2]
    // (panel).children[0] (ring)". The name is added only if it is a string, because the child
    // itself has not been checked yet.
    for (const auto& c : entry["children"]) {
      validate(c, file,
               where + ".children[" + std::to_string(i) + "]" +
                   (c.is_object() && c.contains("name") && c["name"].is_string()
                        ? " (" + c["name"].get<std::string>() + ")"
                        : ""));
      ++i;
    }
  }
}

// Stores the document under what it declares itself to be. Symbols may stand in a file of their
// own or beside a screen or a part. Screen numbers, part names and symbol names must each be
// unique over all the files loaded. References to other files are not checked here, as their
// targets may be loaded later.
void Layouts::load(const json& doc, const std::string& path) {
  if (!doc.is_object()) fail(path, "a layout file is a JSON object");
  if (doc.contains("catalogue")) {  // the level catalogue shares assets/levels; scenes/ reads it
    if (data_.count("catalogue"))
      fail(path, "the level catalogue is also in " + data_["catalogue"].path);
    // Kept whole, with none of the layout checks applied. A second catalogue is refused above, so
    // this never overwrites one.
    data_["catalogue"] = {path, doc};
    return;
  }
  for (const auto& [key, v] : doc.items())
    if (!kFileKeys.count(key)) fail(path, "unknown key '" + key + "'");
  // Validates the entries of a list and returns a copy of it to store. Names are quoted in `where`
  // only after a type check, because validate has not yet seen the entry.
  auto elements_of = [&](const json& list) {
    if (!list.is_array()) fail(path, "'elements' must be a list");
    int i = 0;
    for (const auto& e : list) {
      std::string where = "elements[" + std::to_string(i++) + "]";
      if (e.is_object() && e.contains("name") && e["name"].is_string())
        where += " (" + e["name"].get<std::string>() + ")";
      validate(e, path, where);
    }
    return list;
  };
  if (doc.contains("symbols")) {
    if (!doc["symbols"].is_object()) fail(path, "'symbols' must be an object of name: element");
    for (const auto& [name, entry] : doc["symbols"].items()) {
      validate(entry, path, "symbols." + name);
      if (symbols_.count(name)) fail(path, "symbol '" + name + "' is defined twice");
      symbols_[name] = {path, entry};
    }
  }
  const bool is_screen = doc.contains("screen"), is_part = doc.contains("part");
  if (is_screen && is_part) fail(path, "a file is a screen or a part, not both");
  if (is_part) {
    if (!doc["part"].is_string()) fail(path, "'part' must be a name");
    const std::string name = doc["part"];
    if (parts_.count(name)) fail(path, "part '" + name + "' is defined twice");
    parts_[name] = {path, elements_of(doc.value("elements", json::array()))};
  } else if (is_screen) {
    if (!doc["screen"].is_number_integer() || doc["screen"].get<int>() < 1)
      fail(path, "'screen' must be a whole number from 1");
    const int n = doc["screen"];
    if (screens_.count(n))
      fail(path, "screen " + std::to_string(n) + " is also defined in " + screens_[n].file);
    // Labels and includes start empty and are filled by the loop below; both keys are optional and
    // share one check.
    Screen s{path, {}, {}, elements_of(doc.value("elements", json::array()))};
    for (const char* key : {"labels", "include"}) {
      if (!doc.contains(key)) continue;
      const auto& l = doc[key];
      if (!l.is_array() ||
          !std::all_of(l.begin(), l.end(), [](const json& v) { return v.is_string(); }))
        fail(path, std::string("'") + key + "' must be a list of names");
      (std::string(key) == "labels" ? s.labels : s.includes) = l.get<std::vector<std::string>>();
    }
    // Stored only after its lists have passed, so a refused screen never reaches screens_.
    screens_[n] = std::move(s);
  } else if (doc.contains("elements")) {
    fail(path, "elements belong to a screen (\"screen\": N) or a part (\"part\": name)");
  }
}

Layouts Layouts::load_dir(const std::filesystem::path& dir) {
  return load_dirs({dir});
}

// Reads the *.json files directly inside the given folders, not in their subfolders, and throws a
// LayoutError for the first one that is missing, unreadable or malformed.
Layouts Layouts::load_dirs(const std::vector<std::filesystem::path>& dirs) {
  Layouts out;
  std::vector<std::filesystem::path> files;
  for (const auto& dir : dirs) {
    std::error_code ec;
    // The error_code form returns false where the plain one would throw, so a path that cannot be
    // examined gets the same message as a missing folder.
    if (!std::filesystem::is_directory(dir, ec)) fail(dir.string(), "no such folder of layouts");
    std::vector<std::filesystem::path> here;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".json") here.push_back(entry.path());
    // directory_iterator gives no fixed order. Sorting within the folder makes loading repeatable,
    // including which of two clashing files is the one refused; the folders keep the caller's
    // order.
    std::sort(here.begin(), here.end());
    files.insert(files.end(), here.begin(), here.end());
  }
  for (const auto& f : files) {
    std::ifstream in(f);
    if (!in) fail(f.string(), "cannot be read");
    json doc;
    try {
      doc = json::parse(in);
    } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
      fail(f.string(), std::string("not valid JSON: ") + e.what());
    }
    // Only json exceptions are translated. A LayoutError from load is a std::runtime_error, so it
    // passes through with its own message.
    try {
      out.load(doc, f.string());
    } catch (const json::exception& e) {  // a field of the wrong kind the checks let through
      fail(f.string(), std::string("a field of the wrong kind: ") + e.what());
    }
  }
  // Has to wait for the last file: a screen may include a part, or an element use a symbol, from a
  // file that sorts after its own.
  out.check_references();
  return out;
}

// Returns the entry with its symbol merged in and "use" removed; an entry without "use" comes back
// as it is. Children are not resolved here: build and each_element do that when they reach them.
json Layouts::resolve(const json& entry, const std::string& where, int depth) const {
  if (!entry.contains("use")) return entry;
  const std::string name = entry["use"];
  auto it = symbols_.find(name);
  if (it == symbols_.end()) throw LayoutError(where, "uses the unknown symbol '" + name + "'");
  // Stops a circle of symbols from recursing without end. The depth starts at 0, so a chain of
  // nine uses is allowed and a tenth is refused, whether or not it is a circle.
  if (depth > 8) throw LayoutError(where, "symbol '" + name + "' uses itself");
  // The symbol is resolved first, through any symbol it uses itself, and the entry's keys are then
  // laid over it. With a symbol of w 40, h 20 and an entry of w 60, the result is w 60, h 20. Keys
  // are replaced whole: a "style" in the entry drops all of the symbol's style, and "children"
  // works the same way.
  json out = resolve(it->second.second, where, depth + 1);
  for (const auto& [k, v] : entry.items())
    if (k != "use") out[k] = v;
  return out;
}

// Calls visit for a parent before its children. A part is visited once for each time a screen
// includes it, under that screen's number but with the part's own file. An element that uses a
// symbol is reported with the file that places it, not the symbol's.
template <typename F>
void Layouts::each_element(F&& visit) const {
  // visit(file, resolved entry, screen number or 0)
  std::function<void(const std::string&, const json&, int)> walk =
      [&](const std::string& file, const json& raw, int screen) {
        const json entry = resolve(raw, file);
        visit(file, entry, screen);
        for (const auto& c : entry.value("children", json::array())) walk(file, c, screen);
      };
  for (const auto& [n, s] : screens_) {
    for (const auto& e : s.elements) walk(s.file, e, n);
    for (const auto& inc : s.includes)
      if (auto it = parts_.find(inc); it != parts_.end())
        for (const auto& e : it->second.elements) walk(it->second.file, e, n);
  }
  // Symbols are walked as entries of their own under screen 0, which load refuses as a real screen
  // number.
  for (const auto& [name, sym] : symbols_) walk(sym.first, sym.second, 0);
}

// Includes are checked first because each_element passes over unknown parts in silence. Unknown
// symbols need no check of their own: resolve throws on them during the walk.
void Layouts::check_references() const {
  for (const auto& [n, s] : screens_)
    for (const auto& inc : s.includes)
      if (!parts_.count(inc)) fail(s.file, "includes the unknown part '" + inc + "'");
  // Names are demanded on the resolved entry, so one inherited from a symbol is enough.
  each_element([&](const std::string& file, const json& entry, int) {
    if (!entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty())
      fail(file, "an element has no name");
    validate(entry, file, entry["name"].get<std::string>());
  });
}

// Makes a new Element with its whole subtree. No file path is known at this point, so an unknown
// symbol is reported under "layout".
ElementPtr Layouts::build(const json& raw) const {
  const json entry = resolve(raw, "layout");
  auto el = Element::make(entry.value("name", ""), entry.value("kind", "sprite") == "text"
                                                       ? Element::Kind::Text
                                                       : Element::Kind::Sprite);
  const double w = entry.value("w", 0.0), h = entry.value("h", 0.0);
  // The anchor is the point of the box that lies at the element's x, y. "topleft" matches neither
  // branch below and keeps 0, 0, as does a missing anchor.
  double ax = 0, ay = 0;
  if (entry.contains("anchor")) {
    const auto& a = entry["anchor"];
    if (a == "center")
      ax = w / 2, ay = h / 2;
    else if (a.is_array())
      ax = a[0].get<double>(), ay = a[1].get<double>();
  }
  // Shifts the box so that the anchor falls on the local origin: w 100, h 40 with "center" gives a
  // box from -50, -20 to 50, 20.
  el->box = {-ax, -ay, w, h};
  el->x = entry.value("x", 0.0);
  el->y = entry.value("y", 0.0);
  if (entry.contains("scale")) {
    const auto& s = entry["scale"];
    el->scale_x = s.is_number() ? s.get<double>() : s[0].get<double>();
    el->scale_y = s.is_number() ? s.get<double>() : s[1].get<double>();
  }
  el->rotation = entry.value("rotation", 0.0);
  el->alpha = entry.value("alpha", 1.0);
  el->visible = entry.value("visible", true);
  el->tappable = entry.value("tappable", true);
  el->button_mode = entry.value("button", false);
  el->hit_slop = entry.value("hit_slop", 0.0);
  // The frames must be in place before "frame" picks one, and "play" comes after it, so an entry
  // with both ends with the play call.
  el->set_frames(frames_from(entry));
  if (entry.contains("frame")) el->goto_and_stop(entry["frame"].get<int>());
  if (entry.value("play", false)) el->play();
  el->text = entry.value("text", "");
  if (entry.contains("style")) el->style = style_from(entry["style"]);
  // The tint replaces every colour of the element with this one and keeps the opacity.
  if (entry.contains("tint"))
    el->tint = ColorTransform::solid(
        uint32_t(std::stoul(entry["tint"].get<std::string>().substr(1), nullptr, 16)));
  if (entry.contains("glow")) {
    const auto& g = entry["glow"];
    Glow glow;
    if (g.contains("color"))
      glow.color = uint32_t(std::stoul(g["color"].get<std::string>().substr(1), nullptr, 16));
    glow.alpha = g.value("alpha", glow.alpha);
    glow.blur_x = g.value("blur_x", glow.blur_x);
    glow.blur_y = g.value("blur_y", glow.blur_y);
    glow.strength = g.value("strength", glow.strength);
    glow.quality = g.value("quality", glow.quality);
    glow.inner = g.value("inner", glow.inner);
    glow.knockout = g.value("knockout", glow.knockout);
    el->effects.push_back(glow);
  }
  if (entry.contains("grade")) el->grade = grade_from(entry["grade"]);
  // Reads el->grade, so it must stay after the line that sets it; before it, the shadow would lose
  // its sideways lean.
  if (entry.value("shadow", false)) el->shadow = shadow_for(el->grade);
  // Children keep their list order, and the recursive call resolves any "use" of their own.
  for (const auto& c : entry.value("children", json::array())) el->add_child(build(c));
  return el;
}

// The pointer refers into data_, so it must not outlive this Layouts. Null means no such document
// was loaded.
const Layouts::DataFile* Layouts::data(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? nullptr : &it->second;
}

// In ascending order, as the map is sorted by number.
std::vector<int> Layouts::screens() const {
  std::vector<int> out;
  for (const auto& [n, s] : screens_) out.push_back(n);
  return out;
}

// Throws std::out_of_range for an unknown screen. The elements of included parts come first, in
// include order, and then the screen's own; each_element goes the other way round, so don't match
// this list by position with names_on_screen.
std::vector<ElementPtr> Layouts::build_screen(int n) const {
  const Screen& s = screens_.at(n);
  std::vector<ElementPtr> out;
  for (const auto& inc : s.includes) {
    auto it = parts_.find(inc);
    // load_dirs has already refused unknown parts, but a Layouts filled through load alone has not
    // been through that check.
    if (it == parts_.end()) fail(s.file, "includes the unknown part '" + inc + "'");
    for (const auto& e : it->second.elements) out.push_back(build(e));
  }
  for (const auto& e : s.elements) out.push_back(build(e));
  return out;
}

ElementPtr Layouts::make(const std::string& symbol) const {
  auto it = symbols_.find(symbol);
  if (it == symbols_.end()) throw std::out_of_range("no symbol '" + symbol + "'");
  return build(it->second.second);
}

// Lists the non-empty up, over and down looks of the visited elements. Repeats are kept, so a look
// used in several places appears with each of them.
std::vector<LookUse> Layouts::looks() const {
  std::vector<LookUse> out;
  each_element([&](const std::string& file, const json& entry, int) {
    const std::string name = entry.value("name", "");
    for (const auto& f : frames_from(entry)) {
      for (const Look* l : {&f.up, f.over ? &*f.over : nullptr, f.down ? &*f.down : nullptr})
        if (l && !l->empty()) out.push_back({file, name, *l});
      // Parametric frames share one look and differ only in param, so the first one is enough.
      if (entry.contains("frames") && entry["frames"].is_object() &&
          entry["frames"].contains("look"))
        break;
    }
  });
  return out;
}

// Only text elements count; one without a "style" is listed with the default style it will be
// built with.
std::vector<FontUse> Layouts::fonts() const {
  std::vector<FontUse> out;
  each_element([&](const std::string& file, const json& entry, int) {
    if (entry.value("kind", "sprite") == "text")
      out.push_back(
          {file, entry.value("name", ""), style_from(entry.value("style", json::object()))});
  });
  return out;
}

// An unknown screen gives an empty list and no exception, unlike build_screen.
std::vector<std::string> Layouts::names_on_screen(int n) const {
  std::vector<std::string> out;
  each_element([&](const std::string&, const json& entry, int screen) {
    if (screen == n) out.push_back(entry.value("name", ""));
  });
  return out;
}

}  // namespace rt
