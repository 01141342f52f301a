// The commands every script has: input, game time, checks and pictures.
#include <cmath>
#include <cstdio>

#include "script/commands.h"

namespace script {

namespace {

constexpr int kFrameMs = 1000 / 60;  // a wait's longest step of game time
constexpr double kDragStep = 8;      // game units per pointer move of a drag

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A command whose first word names an element.
using ElementFn = std::function<Result(Context&, const rt::ElementPtr&, const Args&)>;
CommandFn on_element(ElementFn fn) {
  return [fn = std::move(fn)](Context& c, const Args& a) {
    const Found f = find_element(c.stage, a[0]);
    return f.element ? fn(c, f.element, a) : fail(f.error);
  };
}

std::string shown_text(const rt::Element& el) {
  if (el.shown()) return "shown";
  return el.visible ? "hidden through a container" : "hidden";
}

Result wait(Context& c, const Args& a) {
  const auto ms = parse_int(a[0]);
  if (!ms || *ms < 0) return fail("MS must be a whole number of milliseconds, 0 or more");
  for (long long left = *ms; left > 0 && c.driver.running(); left -= kFrameMs)
    c.driver.step(int(std::min<long long>(left, kFrameMs)));
  if (c.driver.running()) c.driver.draw();
  return ok();
}

Result tap_at_command(Context& c, const Args& a) {
  const auto x = parse_number(a[0]), y = parse_number(a[1]);
  if (!x || !y) return fail("X and Y must be numbers");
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
  const int steps = std::max(1, int(std::ceil(std::hypot(*dx, *dy) / kDragStep)));
  c.driver.move(*from);
  c.driver.press(*from);
  rt::Point at = *from;
  for (int i = 1; i <= steps; ++i) {
    at = {from->x + *dx * i / steps, from->y + *dy * i / steps};
    c.driver.move(at);
  }
  c.driver.release(at);
  return ok();
}

Result expect_screen(Context& c, const Args& a) {
  const int now = c.stage.current_screen();
  if (const auto n = parse_int(a[0])) {
    if (now == *n) return ok();
    return fail("the screen is " + std::to_string(now));
  }
  const auto labelled = c.stage.screen_of_label(a[0]);
  if (!labelled) return fail("no screen is labelled " + quoted(a[0]));
  if (*labelled == now) return ok();
  return fail("the screen is " + std::to_string(now) + ", not " + std::to_string(*labelled));
}

Result print(Context&, const rt::ElementPtr& el, const Args&) {
  const std::string state = shown_text(*el) + ", alpha " + number_text(el->alpha);
  if (el->kind() == rt::Element::Kind::Text) return ok(quoted(el->text) + ", " + state);
  return ok("frame " + std::to_string(el->current_frame()) + " of " +
            std::to_string(el->frame_count()) + ", " + state);
}

}  // namespace

Commands::Commands() {
  add("tap", "NAME", on_element([](Context& c, const rt::ElementPtr& el, const Args& a) {
        return tap_element(c, el, a[0]);
      }));
  add("tap-at", "X Y", tap_at_command);
  add("drag", "NAME DX DY", on_element(drag));
  add("wait", "MS", wait);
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
  add("expect-text", "NAME TEXT...",
      on_element([](Context&, const rt::ElementPtr& el, const Args& a) {
        return el->text == a[1] ? ok() : fail("its text is " + quoted(el->text));
      }));
  add("expect-visible", "NAME", on_element([](Context&, const rt::ElementPtr& el, const Args&) {
        return el->shown() ? ok() : fail("it is " + shown_text(*el));
      }));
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
    if (!w || !h || *w < 256 || *h < 150) return fail("a window size is two whole numbers, at least 256 150");
    return c.driver.resize(*w, *h);
  });
}

}  // namespace script
