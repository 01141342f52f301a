#pragma once
// Script mode's commands. A script line is a command name and its words; each command
// checks the game through the stage and feeds input through a Driver, so the same
// commands run against the real window (platform/) and in headless tests.
//
// Other parts of the game add their own commands to the table given to them, e.g.
//   commands.add("expect-record", "FIELD VALUE", [&](script::Context& c, const script::Args& a) {
//     ...; return script::ok();
//   });
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace script {

// What a command made of its line: nothing wrong (an optional note printed after "ok
// LINE: "), or why it failed.
struct Result {
  std::string error;
  std::string note;
  bool ok() const { return error.empty(); }
};
inline Result ok(std::string note = {}) {
  return {{}, std::move(note)};
}
inline Result fail(std::string why) {
  return {why.empty() ? "failed" : std::move(why), {}};
}

enum class FingerStep { Down, Move, Up };

// How a script reaches the running game. Input is delivered and handled at once, with no
// game time passing; only step() lets time pass.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual void move(rt::Point game) = 0;  // game-area coordinates
  virtual void press(rt::Point game) = 0;
  virtual void release(rt::Point game) = 0;
  virtual Result key(const std::string& key_name) = 0;
  virtual void focus_lost() = 0;
  virtual void focus_gained() = 0;
  virtual void quit() = 0;        // the app's normal exit, as when the window is closed
  virtual void step(int ms) = 0;  // one frame of game time, not drawn
  virtual void draw() = 0;
  virtual Result shot(const std::string& png_file) = 0;
  // The mouse wheel turned by `notches` at a point (positive: away from the player).
  virtual Result wheel(rt::Point /*game*/, int /*notches*/) {
    return fail("this driver has no wheel");
  }
  // Finger k (0, 1...) of a touch screen touches, moves to or lifts at a point.
  virtual Result finger(FingerStep /*step*/, int /*k*/, rt::Point /*game*/) {
    return fail("this driver has no touch screen");
  }
  // Resizes the window to w x h pixels, as a player dragging its corner would.
  virtual Result resize(int /*w*/, int /*h*/) { return fail("this driver has no window"); }
  virtual bool running() const = 0;  // false once the app has ended
  // Where input sent at `game` reaches the game: windows deliver whole window pixels.
  virtual rt::Point delivered(rt::Point game) const { return game; }
};

struct Context {
  rt::Stage& stage;
  Driver& driver;
};

using Args = std::vector<std::string>;
using CommandFn = std::function<Result(Context&, const Args&)>;

struct Command {
  std::string name;
  std::vector<std::string> params;  // "NAME", "DX"...; a last one ending in "..." takes the rest
  CommandFn run;
  bool takes_rest() const;
  std::string usage() const;  // "expect-text NAME TEXT..."
};

class Commands {
 public:
  Commands();  // the built-in commands
  // `params` names the words after the command, e.g. "NAME DX DY"; a last word ending in
  // "..." takes the rest of the line, blanks included (it may be empty). A name given
  // again replaces the command.
  void add(const std::string& name, const std::string& params, CommandFn fn);
  const Command* find(const std::string& name) const;
  std::vector<std::string> usages() const;

 private:
  std::map<std::string, Command> table_;
};

// --- helpers for commands ---

// The element a script means by `name`: a name anywhere in the tree of the current screen
// and of what code put above it, or a dotted path ("screen4.next_btn") that goes child
// by child from an element of its first name. Fails when there is none, or more than one.
struct Found {
  rt::ElementPtr element;
  std::string error;
};
Found find_element(const rt::Stage& stage, const std::string& name);
std::string path_of(const rt::Element& el);  // "screen4.next_btn" (below the root)

// A whole number from a script word.
std::optional<long long> parse_int(const std::string& word);
std::optional<double> parse_number(const std::string& word);

// Moves to `at`, presses and releases there.
void tap_at(Context& c, rt::Point at);
// A point of the game area where a tap, as the window delivers it, reaches the element
// (with `itself_only`, the element itself and not something inside it, such as a marker
// over a hidden object); none if there is no such point.
std::optional<rt::Point> landing_point(const Context& c, const rt::ElementPtr& el,
                                       bool itself_only = false);
// Taps the element at a point where a tap reaches it; fails if there is no such point.
Result tap_element(Context& c, const rt::ElementPtr& el, const std::string& name);

}  // namespace script
