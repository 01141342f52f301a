#pragma once
// The stage: the root element `main` with its numbered screens, the pointer's input
// (taps to the innermost tappable element by drawn pixels, bubbling up), dragging, the
// app's lifecycle events, game time and what is drawn.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/element.h"
#include "runtime/hit_masks.h"
#include "runtime/random.h"
#include "runtime/signal.h"

namespace rt {

constexpr double kGameWidth = 1024, kGameHeight = 600;

struct ScreenDef {
  std::vector<std::string> labels;
  std::function<std::vector<ElementPtr>()> build;  // the screen's placed elements, new
  std::function<void()> setup;                     // runs once on every entry
};

// One thing to draw, in painter's order.
struct DrawItem {
  const Element* element;
  Affine transform;                    // element units -> game area
  double alpha;                        // accumulated through the containers, clamped to 0..1
  std::optional<ColorTransform> tint;  // the nearest one on the element or a container
  bool shadow = false;                 // the element's contact shadow, drawn just before it
  // It, or a container, plays its frames or is being tweened: it changes as time passes.
  bool moving = false;
};

class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const ElementPtr& root() const { return root_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }

  // --- screens ---
  void define_screen(int number, ScreenDef def);
  int screen_count() const { return screens_.empty() ? 0 : screens_.rbegin()->first; }
  int current_screen() const { return current_; }
  std::optional<int> screen_of_label(const std::string& label) const;
  // Leaves the current screen (its placed elements go), shows the new one as placed, and
  // runs its set-up; the root stays there.
  void go_to(int number);
  void go_to(const std::string& label);
  // Advances to the next screen and keeps going while the set-ups let it.
  void run_on();
  void stop_here() { running_on_ = false; }
  Signal<int>& on_screen_entered() { return screen_entered_; }  // before the set-up runs

  // Game code's look-up of an element by name anywhere on the root, topmost first.
  ElementPtr find(const std::string& name) const { return root_->find(name); }

  // --- time ---
  void advance(int64_t ms) { clock_.advance(ms); }
  int64_t now() const { return clock_.now(); }

  // --- input, in game-area coordinates ---
  void set_hit_masks(const HitMasks* masks) { masks_ = masks ? masks : &box_masks_; }
  ElementPtr hit_test(Point p) const;  // innermost tappable element, or null
  // A point where a tap now reaches `el` (itself or a child), if any; with `in_view`, only
  // a point of the game area, where a player can tap.
  std::optional<Point> tap_point(const ElementPtr& el, bool in_view = false) const;
  void pointer_down(Point p);
  void pointer_move(Point p);
  void pointer_up(Point p);
  void pointer_left_window();
  bool hand_cursor() const;
  Point pointer() const { return pointer_; }

  // A press that stops counting, as when a second finger comes down: its release taps
  // nothing and a drag it began ends.
  void cancel_press();
  // Taps `el` at a point of the game area where a tap now reaches it, as the pointer
  // would, so that the same handlers run (bubbling up from what is hit there); false when
  // no point does.
  bool tap_element(const ElementPtr& el);

  // --- the keyboard, the wheel and two-finger gestures, handed over by the platform ---
  // What they mean is up to the game; the runtime only passes them on.
  // A key pressed, by name ("P", "Space", "Escape"); `repeat` when it is held down.
  Signal<const std::string&, bool>& on_key() { return key_; }
  Signal<Point, int>& on_wheel() { return wheel_; }     // where, notches (positive: turned away)
  Signal<Point, double>& on_pinch() { return pinch_; }  // centre, factor (above 1: apart)
  Signal<Point>& on_pan() { return pan_; }              // two fingers moved by (dx, dy)
  void key(const std::string& name, bool repeat = false) { key_.emit(name, repeat); }
  void wheel(Point at, int notches) { wheel_.emit(at, notches); }
  void pinch(Point centre, double factor) { pinch_.emit(centre, factor); }
  void pan(Point by) { pan_.emit(by); }

  // Drags `el` with the pointer, keeping the grab offset; its reference point stays
  // inside `bounds` (in its container's coordinates).
  void start_drag(const ElementPtr& el, Rect bounds);
  void stop_drag() { drag_.reset(); }
  bool dragging() const { return drag_.has_value(); }

  // --- the app's lifecycle ---
  Signal<>& on_deactivate() { return deactivate_; }
  Signal<>& on_activate() { return activate_; }
  Signal<>& on_exit() { return exit_; }
  void deactivate() { deactivate_.emit(); }
  void activate() { activate_.emit(); }
  void exit() { exit_.emit(); }

  // --- drawing ---
  void collect_draw_list(std::vector<DrawItem>& out) const;

 private:
  void enter(int number);
  ElementPtr hit(const ElementPtr& el, Point in_parent) const;
  void dispatch(EventType type, const ElementPtr& target, Point p);
  void update_hover(const ElementPtr& target);
  void advance_frames();
  // What a container hands down to its children's draw items.
  struct Inherited {
    Affine transform;
    double alpha;
    std::optional<ColorTransform> tint;
    bool moving;
  };
  void collect(const Element& el, const Inherited& parent, std::vector<DrawItem>& out) const;

  ElementPtr root_;
  Clock clock_;
  Random random_;
  std::map<int, ScreenDef> screens_;
  int current_ = 0;
  bool running_on_ = false;
  uint64_t entries_ = 0;
  Signal<int> screen_entered_;
  BoxHitMasks box_masks_;
  const HitMasks* masks_ = &box_masks_;
  Point pointer_;
  std::weak_ptr<Element> press_target_;
  Point press_point_;
  bool dragged_since_press_ = false;
  std::vector<std::weak_ptr<Element>> hover_chain_;
  struct Drag {
    std::weak_ptr<Element> el;
    Point offset;
    Rect bounds;
  };
  std::optional<Drag> drag_;
  Signal<> deactivate_, activate_, exit_;
  Signal<const std::string&, bool> key_;
  Signal<Point, int> wheel_;
  Signal<Point, double> pinch_;
  Signal<Point> pan_;
};

}  // namespace rt
