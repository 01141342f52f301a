/*
 * Keeps the table of script commands and the helpers they share for reading words, finding
 * elements and tapping. A name first goes through find_element, which insists on a single match.
 * landing_point then looks for a spot where a tap would really arrive, and tap_at feeds it to the
 * driver. The helpers report failure through their return values, so a command can turn it into
 * its own message.
 */
#include "script/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace script {

bool Command::takes_rest() const {
  return !params.empty() && params.back().ends_with("...");
}

std::string Command::usage() const {
  std::string u = name;
  for (const auto& p : params) u += " " + p;
  return u;
}

void Commands::add(const std::string& name, const std::string& params, CommandFn fn) {
  Command c{name, {}, std::move(fn)};
  // Splitting at white space turns "NAME DX DY" into three words and an empty string into none.
  std::istringstream words(params);
  for (std::string w; words >> w;) c.params.push_back(w);
  table_[name] = std::move(c);
}

const Command* Commands::find(const std::string& name) const {
  auto it = table_.find(name);
  return it == table_.end() ? nullptr : &it->second;
}

std::vector<std::string> Commands::usages() const {
  std::vector<std::string> out;
  for (const auto& [name, c] : table_) out.push_back(c.usage());
  return out;
}

// --- finding elements ---

std::string path_of(const rt::Element& el) {
  std::string path = el.name();
  for (const rt::Element* p = el.parent(); p && p->parent(); p = p->parent())
    path = p->name() + "." + path;
  return path;
}

namespace {

// Empty pieces are kept: "a..b" gives "a", "" and "b", which lets find_element refuse a malformed
// path.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at; (at = s.find(sep, start)) != s.npos; start = at + 1)
    out.push_back(s.substr(start, at - start));
  out.push_back(s.substr(start));
  return out;
}

std::string where(const rt::Stage& stage) {
  return " on screen " + std::to_string(stage.current_screen());
}

}  // namespace

Found find_element(const rt::Stage& stage, const std::string& name) {
  const auto parts = split(name, '.');
  for (const auto& p : parts)
    if (p.empty()) return {nullptr, "'" + name + "' is not a name or a dotted path"};
  std::vector<rt::ElementPtr> at = stage.root()->find_all(parts[0]);
  // All candidates are carried along and narrowed at each step. Two elements named "box" are no
  // problem for "box.lid" if just one of them has a child "lid".
  for (size_t i = 1; i < parts.size() && !at.empty(); ++i) {
    std::vector<rt::ElementPtr> next;
    for (const auto& e : at)
      for (const auto& c : e->children())
        if (c->name() == parts[i]) next.push_back(c);
    at = std::move(next);
  }
  if (at.empty()) return {nullptr, "no element '" + name + "'" + where(stage)};
  if (at.size() > 1) {
    std::string paths;
    for (size_t i = 0; i < at.size() && i < 4; ++i) paths += (i ? ", " : "") + path_of(*at[i]);
    if (at.size() > 4) paths += ", ...";
    return {nullptr, std::to_string(at.size()) + " elements are called '" + name + "' (" + paths +
                         "); give its dotted path"};
  }
  return {at.front(), {}};
}

// --- words ---

std::optional<long long> parse_int(const std::string& word) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars stops at the first character it cannot use, so the end test refuses "12px".
  // Overflow sets the error code, and a leading "+" or blank is not accepted.
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return v;
}

std::optional<double> parse_number(const std::string& word) {
  double v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars also reads "inf" and "nan", which would spoil later range checks and step counts.
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// --- input ---

void tap_at(Context& c, rt::Point at) {
  c.driver.move(at);
  c.driver.press(at);
  c.driver.release(at);
}

std::optional<rt::Point> landing_point(const Context& c, const rt::ElementPtr& el,
                                       bool itself_only) {
  const auto first = c.stage.tap_point(el);
  if (!first) return std::nullopt;
  auto lands_on_it = [&](rt::Point p) {
    // Tests the point the game will receive, since rounding to a window pixel can push it off the
    // element or out of the area.
    const rt::Point at = c.driver.delivered(p);
    if (at.x < 0 || at.x >= rt::kGameWidth || at.y < 0 || at.y >= rt::kGameHeight) return false;
    const auto hit = c.stage.hit_test(at);
    return hit && (itself_only ? hit == el : el->contains(hit.get()));
  };
  if (lands_on_it(*first)) return first;
  // The window moved the point onto a neighbour: look over the element's box, finely
  // enough for a window pixel of a quarter game unit.
  const rt::Affine m = el->global_transform();
  // The box is in the element's own coordinates, widened by its tap margin; the transform turns
  // each sample into a game point.
  const rt::Rect b = el->box.grown(el->hit_slop);
  // A longest side of 20 gives 80 samples along each axis. The limit of 256 caps the search at
  // 65536 points, and the minimum of 1 still tries the middle of an empty box.
  const int steps = std::clamp(int(std::ceil(4 * std::max(b.w, b.h))), 1, 256);
  for (int j = 0; j < steps; ++j)
    for (int i = 0; i < steps; ++i) {
      const rt::Point p = c.driver.delivered(
          m.apply({b.x + b.w * (i + 0.5) / steps, b.y + b.h * (j + 0.5) / steps}));
      if (lands_on_it(p)) return p;
    }
  return std::nullopt;
}

Result tap_element(Context& c, const rt::ElementPtr& el, const std::string& name) {
  const auto at = landing_point(c, el);
  if (!at) return fail("no point of '" + name + "' takes a tap now");
  tap_at(c, *at);
  return ok();
}

}  // namespace script
