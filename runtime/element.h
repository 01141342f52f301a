#pragma once
// The retained display list: named elements with looks or text, numbered frames, a
// transform, opacity, visibility, tappability and children in z-order (last on top).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/look.h"
#include "runtime/signal.h"

namespace rt {

class Element;
using ElementPtr = std::shared_ptr<Element>;

enum class EventType { Tap, Press, Release, Leave };
constexpr int kEventTypes = 4;

struct Event {
  EventType type;
  ElementPtr target;   // the innermost tappable element under the pointer
  ElementPtr current;  // the element whose handler runs (target or one of its containers)
  Point point;         // game-area coordinates
};

class Element : public std::enable_shared_from_this<Element> {
 public:
  enum class Kind { Sprite, Text };

  static ElementPtr make(std::string name, Kind kind = Kind::Sprite) {
    return ElementPtr(new Element(std::move(name), kind));
  }
  virtual ~Element() = default;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  Kind kind() const { return kind_; }

  // --- transform: the reference point (x, y) in the container, scale about it ---
  double x = 0, y = 0;
  double scale_x = 1, scale_y = 1;
  double rotation = 0;  // degrees, clockwise on screen
  // The drawn box around the reference point, in the element's own units.
  Rect box;

  double width() const { return box.w * std::abs(scale_x); }
  double height() const { return box.h * std::abs(scale_y); }
  void set_width(double w) {
    if (box.w > 0) scale_x = w / box.w;
  }
  void set_height(double h) {
    if (box.h > 0) scale_y = h / box.h;
  }
  Affine local_transform() const;   // own units -> container units
  Affine global_transform() const;  // own units -> game area
  bool shown() const;               // visible itself and through every container

  // --- drawing state ---
  double alpha = 1;  // may go below 0 during a tween; drawn as transparent
  bool visible = true;
  std::vector<Glow> effects;
  std::optional<ColorTransform> tint;
  std::optional<Grade> grade;           // the room's light on the picture
  std::optional<ContactShadow> shadow;  // drawn beneath it; takes no taps

  // --- input ---
  bool tappable = true;                   // false: neither it nor its children take taps
  bool button_mode = false;               // hand pointer over it
  double hit_slop = 0;                    // widen the hit area of its look by this many units
  bool hovered = false, pressed = false;  // kept up to date by the stage

  Signal<Event&>& on(EventType type) { return handlers_[int(type)]; }
  void connect(EventType type, const std::string& handler, std::function<void(Event&)> fn) {
    on(type).connect(handler, std::move(fn));
  }
  void disconnect(EventType type, const std::string& handler) { on(type).disconnect(handler); }

  // --- frames, counted from 1 ---
  void set_frames(std::vector<FrameLook> frames);
  int frame_count() const { return int(frames_.size()); }
  int current_frame() const { return frame_; }
  bool playing() const { return playing_; }
  const FrameLook& frame_look() const { return frames_[frame_ - 1]; }
  const FrameLook& frame_look(int n) const { return frames_[n - 1]; }
  const Look& drawn_look() const;  // by frame and pointer state
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void goto_and_stop(int frame);
  void goto_and_play(int frame);
  // A step run each time the element enters frame n (by playing or by a jump).
  void set_frame_step(int frame, std::function<void()> step);
  // Drops every handler and frame step of this element and everything inside it. Run
  // when elements leave the stage for good, so handlers that hold their own element
  // cannot keep a whole screen alive.
  void release_handlers();
  void next_frame_tick();  // the frame clock's tick while playing: next frame, wrapping

  // --- text fields ---
  std::string text;
  TextStyle style;

  // --- children ---
  Element* parent() const { return parent_; }
  const std::vector<ElementPtr>& children() const { return children_; }
  void add_child(ElementPtr child);
  void add_child_at(ElementPtr child, size_t index);
  void remove_child(const ElementPtr& child);
  void remove_from_parent();
  void raise(const ElementPtr& child);              // to the top of this element's children
  ElementPtr child(const std::string& name) const;  // a direct child, topmost first
  ElementPtr find(const std::string& name) const;   // depth-first, this element included
  std::vector<ElementPtr> find_all(const std::string& name) const;
  ElementPtr find_path(const std::string& dotted) const;  // "screen4.next_btn"
  bool contains(const Element* other) const;              // other is this or inside it

  // The screen whose entry placed this element (0: added by code).
  int placed_on = 0;

 protected:
  Element(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) { frames_.resize(1); }

 private:
  void enter_frame(int frame);

  std::string name_;
  Kind kind_;
  std::vector<FrameLook> frames_;
  int frame_ = 1;
  bool playing_ = false;
  std::map<int, std::function<void()>> frame_steps_;
  std::array<Signal<Event&>, kEventTypes> handlers_;
  Element* parent_ = nullptr;
  std::vector<ElementPtr> children_;
};

}  // namespace rt
