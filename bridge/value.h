#pragma once
// The values that cross the bridge: argument lists and results of the host's functions
// mix nothing, flags, numbers, whole numbers, texts and callables.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bridge {

class Value;
using Args = std::vector<Value>;
using Function = std::function<Value(const Args&)>;
using Callable = std::shared_ptr<const Function>;

struct None {
  friend bool operator==(None, None) { return true; }
};

class Value {
 public:
  enum class Kind { None, Flag, Number, Whole, Text, Callable };

  Value() = default;
  Value(None) {}
  Value(bool b) : v_(b) {}
  Value(double d) : v_(d) {}
  Value(int32_t i) : v_(i) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Callable c);
  template <typename F>
  requires std::is_invocable_r_v<Value, F, const Args&>
  static Value callable(F&& fn) {
    return Value(std::make_shared<const Function>(std::forward<F>(fn)));
  }

  Kind kind() const { return Kind(v_.index()); }
  bool is_none() const { return kind() == Kind::None; }
  bool is_text() const { return kind() == Kind::Text; }
  bool is_callable() const { return kind() == Kind::Callable; }
  bool flag() const { return std::get<bool>(v_); }
  double number() const { return std::get<double>(v_); }
  int32_t whole() const { return std::get<int32_t>(v_); }
  const std::string& text() const { return std::get<std::string>(v_); }
  const Callable& function() const { return std::get<Callable>(v_); }

  // How the value reads as text: "true", "42", "0.5", "NaN", the text itself, "null".
  std::string text_form() const;

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<None, bool, double, int32_t, std::string, Callable> v_;
};

// The kinds of result a host function's value is turned into.
// flag: nothing, false, zero, not-a-number and the empty text are false; all else true.
bool as_flag(const Value& v);
// text: nothing stays nothing, a text itself, anything else its text form.
std::optional<std::string> as_text(const Value& v);
// strict text: a text itself, anything else nothing.
std::optional<std::string> as_strict_text(const Value& v);

}  // namespace bridge
