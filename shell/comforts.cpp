// The comforts of a desktop game on top of the on-screen controls: keys, the mouse wheel
// and two-finger gestures. Each acts by tapping the very control a player would tap, where
// a tap reaches it now, so every rule of that control holds: under the pause overlay only
// the pause button answers, an uncharged hint button does nothing, and the zoom button's
// look keeps in step.
#include <cmath>

#include "shell/elements.h"
#include "shell/main.h"

namespace shell {

namespace {

constexpr double kArrowStep = 64;  // game units the zoomed picture moves per arrow key

bool is_level_screen(int screen) {
  return screen >= level_screen(1) && screen <= level_screen(kLevels);
}

}  // namespace

void Main::connect_comforts() {
  stage.on_key().connect("key_fun",
                         [this](const std::string& key, bool repeat) { key_fun(key, repeat); });
  stage.on_wheel().connect("wheel_fun",
                           [this](rt::Point at, int notches) { wheel_fun(at, notches); });
  stage.on_pinch().connect("pinch_fun",
                           [this](rt::Point centre, double factor) { pinch_fun(centre, factor); });
  stage.on_pan().connect("pan_fun", [this](rt::Point by) { pan_fun(by); });
}

void Main::disconnect_comforts() {
  stage.on_key().disconnect("key_fun");
  stage.on_wheel().disconnect("wheel_fun");
  stage.on_pinch().disconnect("pinch_fun");
  stage.on_pan().disconnect("pan_fun");
}

bool Main::press(const std::string& control) {
  const auto e = el(control);
  return e && stage.tap_element(e);
}

// --- the keyboard ---

void Main::key_fun(const std::string& key, bool repeat) {
  const int screen = stage.current_screen();
  if (is_level_screen(screen)) {
    level_key(key, repeat);
  } else if (!repeat && screen == 2 && (key == "Return" || key == "Keypad Enter")) {
    press("play_btn");
  } else if (!repeat && screen == 4 && key == "Escape") {
    press("home_btn3");
  }
}

void Main::level_key(const std::string& key, bool repeat) {
  // Held arrows keep moving the picture; a held toggle does not flicker.
  if (key == "Left") return pan_picture({kArrowStep, 0});
  if (key == "Right") return pan_picture({-kArrowStep, 0});
  if (key == "Up") return pan_picture({0, kArrowStep});
  if (key == "Down") return pan_picture({0, -kArrowStep});
  if (repeat) return;
  if (key == "P" || key == "Space" || key == "Escape") press("pause_btn");
  if (key == "H") press("hint_btn");
  if (key == "Z") press("zoom_btn");
  if (key == "M") press("mute_btn");
}

// --- zoom at a point, and moving the zoomed picture ---

void Main::wheel_fun(rt::Point at, int notches) {
  if (!is_level_screen(stage.current_screen())) return;
  if (notches > 0) zoom_in_at(at);
  if (notches < 0) zoom_out();
}

void Main::pinch_fun(rt::Point centre, double factor) {
  if (!is_level_screen(stage.current_screen())) return;
  if (factor > 1) zoom_in_at(centre);
  if (factor < 1) zoom_out();
}

void Main::pan_fun(rt::Point by) {
  if (is_level_screen(stage.current_screen())) pan_picture(by);
}

// The zoom button toggles: zooming in while zoomed does nothing.
void Main::zoom_in_at(rt::Point at) {
  const auto picture = el("game");
  if (!picture || ROOT.zoom_switch) return;
  const rt::Point under = picture->global_transform().inverse().apply(at);
  if (!press("zoom_btn") || !ROOT.zoom_switch) return;
  // The button doubled the picture about its reference point: bring what lay under the
  // pointer back under it, as far as the drag bounds allow.
  const rt::Point now = picture->global_transform().apply(under);
  const rt::Affine to_parent = picture->parent()->global_transform().inverse();
  const rt::Point want = to_parent.apply(at), got = to_parent.apply(now);
  place_picture(*picture, {picture->x + want.x - got.x, picture->y + want.y - got.y});
}

void Main::zoom_out() {
  if (ROOT.zoom_switch) press("zoom_btn");
}

// As a drag would move it: only while zoomed, and only where a press reaches the picture
// (not under the pause overlay).
void Main::pan_picture(rt::Point by) {
  const auto picture = el("game");
  if (!picture || !ROOT.zoom_switch || !stage.tap_point(picture, /*in_view=*/true)) return;
  place_picture(*picture, {picture->x + by.x, picture->y + by.y});
}

void Main::place_picture(rt::Element& picture, rt::Point at) {
  const rt::Point p = kPictureDragBounds.clamp(at);
  picture.x = p.x;
  picture.y = p.y;
}

}  // namespace shell
