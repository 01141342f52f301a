// The commands every script has: input, game time, checks and pictures.
#include <cmath>
#include <cstdio>

#include "script/commands.h"

namespace script {

namespace {

// Whole-number division makes this 16, not 16.67.
constexpr int kFrameMs = 1000 / 60;  // a wait's longest step of game time
constexpr double kDragStep = 8;      // game units per pointer move of a drag
constexpr double kFingerGap = 60;    // game units from a two-finger gesture's middle to a finger

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// %g drops trailing zeros and keeps six significant digits: 1.0 prints as "1" and 0.5 as "0.5".
std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A command whose first word names an element.
using ElementFn = std::function<Result(Context&, const rt::ElementPtr&, const Args&)>;
// Looks the element up anew on each run, so the name is resolved on the screen shown at that
// moment. The handler gets the whole word list, the name included, so its own words start at a[1].
CommandFn on_element(ElementFn fn) {
  return [fn = std::move(fn)](Context& c, const Args& a) {
    const Found f = find_element(c.stage, a[0]);
    return f.element ? fn(c, f.element, a) : fail(f.error);
  };
}

// The second wording tells the script's writer that the element's own flag is set and that the
// cause lies further up the tree.
std::string shown_text(const rt::Element& el) {
  if (el.shown()) return "shown";
  return el.visible ? "hidden through a container" : "hidden";
}

Result wait(Context& c, const Args& a) {
  const auto ms = parse_int(a[0]);
  if (!ms || *ms < 0) return fail("MS must be a whole number of milliseconds, 0 or more");
  // A wait of 40 takes steps of 16, 16 and 8 ms. The app may end during a step, so running() is
  // asked before each one.
  for (long long left = *ms; left > 0 && c.driver.running(); left -= kFrameMs)
    c.driver.step(int(std::min<long long>(left, kFrameMs)));
  // Steps do not draw, so one picture is drawn at the end; a wait of 0 only draws.
  if (c.driver.running()) c.driver.draw();
  return ok();
}

Result tap_at_command(Context& c, const Args& a) {
  const auto x = parse_number(a[0]), y = parse_number(a[1]);
  if (!x || !y) return fail("X and Y must be numbers");
  // The right and bottom edges are outside: x 1023.5 is accepted, 1024 is not.
  if (*x < 0 || *x >= rt::kGameWidth || *y < 0 || *y >= rt::kGameHeight)
    return fail("the point is outside the 1024 x 600 game area");
  tap_at(c, {*x, *y});
  return ok();
}

Result drag(Context& c, const rt::ElementPtr& el, const Args& a) {
  const auto dx = parse_number(a[1]), dy = parse_number(a[2]);
  if (!dx || !dy) return fail("DX and DY must be numbers");
  const auto from = landing_point(c, el);
  if (!from) return fail("no point of '" + a[0] + "' takes a tap now");
  // A drag of 30 by 40 is 50 units long, and 50 / 8 rounds up to 7 moves. The minimum of 1 keeps
  // the division below valid for a drag of 0 by 0.
  const int steps = std::max(1, int(std::ceil(std::hypot(*dx, *dy) / kDragStep)));
  c.driver.move(*from);
  c.driver.press(*from);
  rt::Point at = *from;
  for (int i = 1; i <= steps; ++i) {
    // Each point is worked out from the start, not from the previous point, so rounding errors do
    // not add up along the way.
    at = {from->x + *dx * i / steps, from->y + *dy * i / steps};
    c.driver.move(at);
  }
  c.driver.release(at);
  return ok();
}

Result wheel(Context& c, const Args& a) {
  const auto x = parse_number(a[0]), y = parse_number(a[1]);
  const auto notches = parse_int(a[2]);
  if (!x || !y || !notches) return fail("X and Y must be numbers, NOTCHES a whole number");
  if (*notches == 0 || std::abs(*notches) > 100) return fail("NOTCHES must be -100 to 100, not 0");
  if (!rt::Rect{0, 0, rt::kGameWidth, rt::kGameHeight}.contains({*x, *y}))
    return fail("the point is outside the 1024 x 600 game area");
  // The pointer goes to the spot first, as a real mouse would already be there when its wheel
  // turns.
  c.driver.move({*x, *y});
  return c.driver.wheel({*x, *y}, int(*notches));
}

// Two fingers from `from` to `to` (each finger's start and end), moved in small steps
// one finger after the other, as a hand does, then lifted.
Result two_fingers(Context& c, const rt::Point (&from)[2], const rt::Point (&to)[2]) {
  // The finger with the longer way sets the number of steps, so neither moves more than 8 units at
  // a time and both arrive together.
  const double far = std::max(std::hypot(to[0].x - from[0].x, to[0].y - from[0].y),
                              std::hypot(to[1].x - from[1].x, to[1].y - from[1].y));
  const int steps = std::max(1, int(std::ceil(far / kDragStep)));
  // A driver without a touch screen refuses the first touch, and the gesture ends here with that
  // message.
  for (int k = 0; k < 2; ++k)
    if (Result r = c.driver.finger(FingerStep::Down, k, from[k]); !r.ok()) return r;
  rt::Point at[2] = {from[0], from[1]};
  for (int i = 1; i <= steps; ++i)
    for (int k = 0; k < 2; ++k) {
      at[k] = {from[k].x + (to[k].x - from[k].x) * i / steps,
               from[k].y + (to[k].y - from[k].y) * i / steps};
      // Between the two moves of a step only one finger has advanced, so the game briefly sees an
      // uneven gesture.
      c.driver.finger(FingerStep::Move, k, at[k]);
    }
  for (int k = 0; k < 2; ++k) c.driver.finger(FingerStep::Up, k, at[k]);
  return ok();
}

bool in_game_area(rt::Point p) {
  return rt::Rect{0, 0, rt::kGameWidth, rt::kGameHeight}.contains(p);
}

Result pinch(Context& c, const Args& a) {
  const auto x = parse_number(a[0]), y = parse_number(a[1]), factor = parse_number(a[2]);
  if (!x || !y || !factor) return fail("X, Y and FACTOR must be numbers");
  if (*factor < 0.1 || *factor > 10) return fail("FACTOR must be 0.1 to 10");
  // The smaller of the two distances is always 60. Factor 2 spreads the fingers from 60 to 120 on
  // each side of the middle; factor 0.5 closes them from 120 to 60.
  const double gap = kFingerGap * std::max(1.0, 1 / *factor), wide = gap * *factor;
  const rt::Point from[2] = {{*x - gap, *y}, {*x + gap, *y}};
  const rt::Point to[2] = {{*x - wide, *y}, {*x + wide, *y}};
  // The start needs checking as well as the end, since a factor below 1 starts wide. In the middle
  // of the area, 512 units to each side limit the factor to about 8.5.
  for (const auto& p : {from[0], from[1], to[0], to[1]})
    if (!in_game_area(p)) return fail("the fingers would leave the 1024 x 600 game area");
  return two_fingers(c, from, to);
}

// Two fingers side by side in the middle of the picture, moved together.
Result pan2(Context& c, const Args& a) {
  const auto dx = parse_number(a[0]), dy = parse_number(a[1]);
  if (!dx || !dy) return fail("DX and DY must be numbers");
  const rt::Point mid{rt::kGameWidth / 2, rt::kGameHeight / 2};
  // The fingers start at x 452 and 572, y 300. These points are fixed and inside the area, so only
  // the end points are checked below.
  const rt::Point from[2] = {{mid.x - kFingerGap, mid.y}, {mid.x + kFingerGap, mid.y}};
  const rt::Point to[2] = {{from[0].x + *dx, from[0].y + *dy}, {from[1].x + *dx, from[1].y + *dy}};
  for (const auto& p : to)
    if (!in_game_area(p)) return fail("the fingers would leave the 1024 x 600 game area");
  return two_fingers(c, from, to);
}

Result expect_screen(Context& c, const Args& a) {
  const int now = c.stage.current_screen();
  // A word that reads as a whole number is taken as a screen number and never looked up as a
  // label.
  if (const auto n = parse_int(a[0])) {
    if (now == *n) return ok();
    return fail("the screen is " + std::to_string(now));
  }
  const auto labelled = c.stage.screen_of_label(a[0]);
  if (!labelled) return fail("no screen is labelled " + quoted(a[0]));
  if (*labelled == now) return ok();
  return fail("the screen is " + std::to_string(now) + ", not " + std::to_string(*labelled));
}

// Text elements report their text and the others their frame, for example "frame 2 of 35, shown,
// alpha 1".
Result print(Context&, const rt::ElementPtr& el, const Args&) {
  const std::string state = shown_text(*el) + ", alpha " + number_text(el->alpha);
  if (el->kind() == rt::Element::Kind::Text) return ok(quoted(el->text) + ", " + state);
  return ok("frame " + std::to_string(el->current_frame()) + " of " +
            std::to_string(el->frame_count()) + ", " + state);
}

}  // namespace

// The handlers read their words by position, so the word list in the second string and the indexes
// in the handler must change together.
Commands::Commands() {
  add("tap", "NAME", on_element([](Context& c, const rt::ElementPtr& el, const Args& a) {
        return tap_element(c, el, a[0]);
      }));
  add("tap-at", "X Y", tap_at_command);
  add("drag", "NAME DX DY", on_element(drag));
  add("wheel", "X Y NOTCHES", wheel);
  add("pinch", "X Y FACTOR", pinch);
  add("pan2", "DX DY", pan2);
  add("wait", "MS", wait);
  // The three dots let a key name hold blanks, such as "Left Shift", but also let it be empty,
  // hence the test.
  add("key", "KEY...", [](Context& c, const Args& a) {
    return a[0].empty() ? fail("which key? (an SDL key name such as F11 or Escape)")
                        : c.driver.key(a[0]);
  });
  add("focus-lost", "", [](Context& c, const Args&) {
    c.driver.focus_lost();
    return ok();
  });
  add("focus-gained", "", [](Context& c, const Args&) {
    c.driver.focus_gained();
    return ok();
  });
  add("quit", "", [](Context& c, const Args&) {
    c.driver.quit();
    return ok();
  });
  add("expect-screen", "SCREEN", expect_screen);
  // The rest of the line arrives as one word in a[1], so the comparison covers blanks and an empty
  // text can be expected.
  add("expect-text", "NAME TEXT...",
      on_element([](Context&, const rt::ElementPtr& el, const Args& a) {
        return el->text == a[1] ? ok() : fail("its text is " + quoted(el->text));
      }));
  add("expect-visible", "NAME", on_element([](Context&, const rt::ElementPtr& el, const Args&) {
        return el->shown() ? ok() : fail("it is " + shown_text(*el));
      }));
  // An element that does not exist fails in on_element, so this cannot pass on a misspelt name.
  add("expect-hidden", "NAME", on_element([](Context&, const rt::ElementPtr& el, const Args&) {
        return el->shown() ? fail("it is shown") : ok();
      }));
  add("expect-frame", "NAME N", on_element([](Context&, const rt::ElementPtr& el, const Args& a) {
        const auto n = parse_int(a[1]);
        if (!n) return fail("N must be a whole number");
        if (el->current_frame() == *n) return ok();
        return fail("it is at frame " + std::to_string(el->current_frame()) + " of " +
                    std::to_string(el->frame_count()));
      }));
  add("expect-tappable", "NAME", on_element([](Context& c, const rt::ElementPtr& el, const Args&) {
        return landing_point(c, el) ? ok() : fail("no point of it takes a tap");
      }));
  // A tap that lands on something inside the element counts as reaching it, as in expect-tappable.
  // The failure gives the point, to show which part is still open.
  add("expect-untappable", "NAME",
      on_element([](Context& c, const rt::ElementPtr& el, const Args&) {
        const auto at = landing_point(c, el);
        if (!at) return ok();
        return fail("it takes a tap at " + number_text(at->x) + ", " + number_text(at->y));
      }));
  add("print", "NAME", on_element(print));
  add("shot", "FILE", [](Context& c, const Args& a) { return c.driver.shot(a[0]); });
  add("window", "W H", [](Context& c, const Args& a) {
    const auto w = parse_int(a[0]), h = parse_int(a[1]);
    if (!w || !h || *w < 256 || *h < 150)
      return fail("a window size is two whole numbers, at least 256 150");
    return c.driver.resize(*w, *h);
  });
}

}  // namespace script
