/*
 * Builds callable values and converts a Value to text or to a flag. Each converter checks the kind
 * first, because the typed accessors throw when the variant holds another kind. text_form does the
 * spelling, and as_text relies on it for everything but None.
 */
#include "bridge/value.h"

#include <charconv>
#include <cmath>

namespace bridge {

Value::Value(Callable c) {
  // A null pointer leaves v_ at None, so is_callable() is false for it.
  if (c) v_ = std::move(c);
}

namespace {

std::string number_text(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == 0) return "0";  // -0 too
  char buf[32];
  // Without a precision this writes the shortest text that reads back as the same double: 0.1
  // gives "0.1", where std::to_string gives "0.100000".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(d);
}

}  // namespace

std::string Value::text_form() const {
  switch (kind()) {
    case Kind::None:
      return "null";
    case Kind::Flag:
      return flag() ? "true" : "false";
    case Kind::Number:
      return number_text(number());
    case Kind::Whole:
      return std::to_string(whole());
    case Kind::Text:
      return text();
    case Kind::Callable:
      return "function";
  }
  return {};
}

bool as_flag(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::None:
      return false;
    case Value::Kind::Flag:
      return v.flag();
    case Value::Kind::Number:
      // NaN != 0 holds, so without the second test NaN would count as true.
      return v.number() != 0 && !std::isnan(v.number());
    case Value::Kind::Whole:
      return v.whole() != 0;
    case Value::Kind::Text:
      return !v.text().empty();
    case Value::Kind::Callable:
      return true;
  }
  return false;
}

std::optional<std::string> as_text(const Value& v) {
  if (v.is_none()) return std::nullopt;
  return v.text_form();
}

std::optional<std::string> as_strict_text(const Value& v) {
  if (!v.is_text()) return std::nullopt;
  return v.text();
}

}  // namespace bridge
