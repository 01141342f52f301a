/*
 * Fills the {{...}} marks in an SVG text for one value of p. fill_placeholders() copies the text
 * between marks unchanged and hands each mark's body to evaluate(), which picks a text or computes
 * a number. Bad input throws, and no partly filled text is returned.
 */
#include "art/placeholders.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace art {
namespace {

constexpr std::string_view kOpen = "{{", kClose = "}}";

// The whole of `s` must be a number: "12px", " 1" and an empty text all throw. `whole` serves only
// the message.
double parse_number(std::string_view s, std::string_view whole) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw std::invalid_argument("bad number in placeholder {{" + std::string(whole) + "}}");
  return v;
}

// "%.4f" always writes a point, so only zeros after it are stripped: 100 becomes "100.0000",
// "100.", then "100". A tiny negative such as -0.00001 ends as "0".
std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// "p:A:B" or "ready:A:B" -> the value for p.
std::string evaluate(std::string_view body, double p) {
  // Without a first colon the second search starts at npos and finds nothing. Only two colons
  // split, so B may itself contain more.
  const size_t c1 = body.find(':'), c2 = body.find(':', c1 == body.npos ? c1 : c1 + 1);
  if (c1 == body.npos || c2 == body.npos)
    throw std::invalid_argument("malformed placeholder {{" + std::string(body) + "}}");
  const std::string_view kind = body.substr(0, c1);
  const std::string_view a = body.substr(c1 + 1, c2 - c1 - 1), b = body.substr(c2 + 1);
  if (kind == "ready") return std::string(p < 1 ? a : b);  // any text: numbers, colours
  if (kind == "p") {
    const double from = parse_number(a, body), to = parse_number(b, body);
    return format_number(from + (to - from) * p);
  }
  throw std::invalid_argument("unknown placeholder {{" + std::string(body) + "}}");
}

}  // namespace

bool has_placeholders(std::string_view svg) {
  return svg.find(kOpen) != svg.npos;
}

std::string fill_placeholders(std::string_view svg, double p) {
  std::string out;
  out.reserve(svg.size());
  size_t at = 0;
  // Scanning resumes after the closing braces, so inserted text is not searched for marks again.
  for (size_t open; (open = svg.find(kOpen, at)) != svg.npos;) {
    const size_t close = svg.find(kClose, open + kOpen.size());
    if (close == svg.npos) throw std::invalid_argument("unclosed placeholder {{");
    out.append(svg, at, open - at);
    out += evaluate(svg.substr(open + kOpen.size(), close - open - kOpen.size()), p);
    at = close + kClose.size();
  }
  out.append(svg, at);
  return out;
}

}  // namespace art
