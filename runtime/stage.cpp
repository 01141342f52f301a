/*
 * Keeps one tree of elements under a root and works on it in four ways: swapping numbered screens
 * in and out, turning pointer positions into bubbling events, stepping playing elements on each
 * clock frame, and flattening the tree into a draw list. Pointer calls go through hit_test(), then
 * update_hover() and dispatch(). Handlers and screen set-ups may change the tree or call back in,
 * so loops that run them work on lists taken beforehand.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

// How far (game units) the pointer may move while dragging before the press stops
// counting as a tap.
constexpr double kDragSlop = 6;

Stage::Stage() : root_(Element::make("main")) {
  root_->box = {0, 0, kGameWidth, kGameHeight};
  clock_.on_frame = [this] { advance_frames(); };
}

Stage::~Stage() {
  root_->release_handlers();
}

// --- screens ---

void Stage::define_screen(int number, ScreenDef def) {
  if (number < 1) throw std::invalid_argument("screen numbers start at 1");
  screens_[number] = std::move(def);
}

// The map is ordered, so when two screens share a label the lowest number wins.
std::optional<int> Stage::screen_of_label(const std::string& label) const {
  for (const auto& [n, def] : screens_)
    if (std::find(def.labels.begin(), def.labels.end(), label) != def.labels.end()) return n;
  return std::nullopt;
}

// Clearing the flag first means a set-up that calls this during run_on() also ends that run.
void Stage::go_to(int number) {
  running_on_ = false;
  enter(number);
}

void Stage::go_to(const std::string& label) {
  if (auto n = screen_of_label(label)) go_to(*n);
}

// From screen 2 of 5 this enters 3, 4 and 5, or ends on 3 if that set-up calls stop_here().
// screen_count() is the highest number defined, so a gap in the numbers ahead makes enter() throw.
void Stage::run_on() {
  running_on_ = true;
  while (running_on_ && current_ < screen_count()) {
    const uint64_t before = entries_;
    enter(current_ + 1);
    // A set-up that jumped elsewhere ends the run-on; so does one that stopped here.
    if (entries_ != before + 1) break;
  }
  running_on_ = false;
}

void Stage::enter(int number) {
  // Looked up before anything changes, so an unknown number throws with the current screen still
  // in place.
  auto it = screens_.find(number);
  if (it == screens_.end()) throw std::out_of_range("no screen " + std::to_string(number));
  // Counted before the set-up runs: a nested enter() raises it by more than one, which is how
  // run_on() notices a jump.
  ++entries_;
  stop_drag();
  // Leave: the placed elements of the screen go; what code added stays.
  std::vector<ElementPtr> leaving;
  // Gathered first because remove_child() changes the list being walked.
  for (const auto& c : root_->children())
    if (c->placed_on != 0) leaving.push_back(c);
  for (const auto& c : leaving) {
    root_->remove_child(c);
    c->release_handlers();
  }
  // Enter: the new screen's elements, as placed, below anything code added.
  current_ = number;
  size_t index = 0;
  if (it->second.build)
    for (auto& el : it->second.build()) {
      el->placed_on = number;
      root_->add_child_at(el, index++);
    }
  screen_entered_.emit(number);
  if (it->second.setup) {
    const auto setup = it->second.setup;  // the set-up may redefine screens
    setup();
  }
}

// --- input ---

ElementPtr Stage::hit(const ElementPtr& el, Point in_parent) const {
  if (!el->visible || !el->tappable) return nullptr;
  // Each level converts the point into its own units. Children are tried even when the point is
  // outside this element's box, last one first, since later children are drawn on top.
  const Point local = el->local_transform().inverse().apply(in_parent);
  const auto& kids = el->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto h = hit(*it, local)) return h;
  if (el->kind() == Element::Kind::Text)
    return el->box.grown(el->hit_slop).contains(local) ? el : nullptr;
  return masks_->covers(el->drawn_look(), el->box, local, el->hit_slop) ? el : nullptr;
}

// A root with nothing drawn does not count as hit, so a tap on empty ground gives null.
ElementPtr Stage::hit_test(Point p) const {
  auto h = hit(root_, p);
  return h == root_ && root_->drawn_look().empty() ? nullptr : h;
}

// Each candidate goes through the real hit test, so an element covered by another yields no point
// there. The grid samples cell middles: a box 240 wide is tried at 5, 15, up to 235.
std::optional<Point> Stage::tap_point(const ElementPtr& el, bool in_view) const {
  if (!el || !root_->contains(el.get())) return std::nullopt;
  const Affine m = el->global_transform();
  auto reaches = [&](Point p) {
    if (in_view && !Rect{0, 0, kGameWidth, kGameHeight}.contains(p)) return false;
    auto h = hit_test(p);
    return h && el->contains(h.get());
  };
  // The centre first, then a grid over the box, then the children's boxes.
  const Rect b = el->box.grown(el->hit_slop);
  const Point centre = m.apply({b.x + b.w / 2, b.y + b.h / 2});
  if (reaches(centre)) return centre;
  constexpr int kSteps = 24;
  for (int j = 0; j < kSteps; ++j)
    for (int i = 0; i < kSteps; ++i) {
      const Point p = m.apply({b.x + b.w * (i + 0.5) / kSteps, b.y + b.h * (j + 0.5) / kSteps});
      if (reaches(p)) return p;
    }
  for (auto it = el->children().rbegin(); it != el->children().rend(); ++it)
    if (auto p = tap_point(*it, in_view); p && reaches(*p)) return p;
  return std::nullopt;
}

void Stage::dispatch(EventType type, const ElementPtr& target, Point p) {
  if (!target) return;
  // The path is taken first: handlers may change the tree while the event bubbles.
  std::vector<ElementPtr> path;
  // Shared pointers keep the path alive even if a handler removes its elements.
  for (Element* e = target.get(); e; e = e->parent()) path.push_back(e->shared_from_this());
  Event ev{type, target, nullptr, p};
  for (const auto& e : path) {
    ev.current = e;
    e->on(type).emit(ev);
  }
}

// Flags and chain are brought up to date before Leave handlers run, so these see the new state.
// Leave does not bubble: moving from a button to the panel around it notifies the button alone.
// Weak pointers let hovered elements be destroyed.
void Stage::update_hover(const ElementPtr& target) {
  std::vector<std::weak_ptr<Element>> chain;
  for (Element* e = target.get(); e; e = e->parent()) chain.push_back(e->weak_from_this());
  auto in_chain = [&](const std::vector<std::weak_ptr<Element>>& c, const ElementPtr& el) {
    return std::any_of(c.begin(), c.end(), [&](const auto& w) { return w.lock() == el; });
  };
  std::vector<ElementPtr> left;
  for (const auto& w : hover_chain_)
    if (auto el = w.lock(); el && !in_chain(chain, el)) {
      el->hovered = false;
      left.push_back(el);
    }
  for (const auto& w : chain)
    if (auto el = w.lock()) el->hovered = true;
  hover_chain_ = std::move(chain);
  for (const auto& el : left) {
    Event ev{EventType::Leave, el, el, pointer_};
    el->on(EventType::Leave).emit(ev);
  }
}

void Stage::pointer_down(Point p) {
  pointer_ = p;
  auto target = hit_test(p);
  update_hover(target);
  // Stored before Press is dispatched, so a handler can already call cancel_press() or
  // start_drag().
  press_target_ = target;
  press_point_ = p;
  dragged_since_press_ = false;
  for (Element* e = target.get(); e; e = e->parent()) e->pressed = true;
  dispatch(EventType::Press, target, p);
}

void Stage::pointer_move(Point p) {
  pointer_ = p;
  if (drag_) {
    if (auto el = drag_->el.lock(); el && el->parent()) {
      const Point in_parent = el->parent()->global_transform().inverse().apply(p);
      const Point at =
          drag_->bounds.clamp({in_parent.x + drag_->offset.x, in_parent.y + drag_->offset.y});
      el->x = at.x;
      el->y = at.y;
      // Once past the slop it stays set, even if the pointer returns: a move of (4, 4) is 5.7
      // units and still a tap, (5, 4) is 6.4 and a drag.
      dragged_since_press_ |= std::hypot(p.x - press_point_.x, p.y - press_point_.y) > kDragSlop;
    } else {
      drag_.reset();
    }
  }
  update_hover(hit_test(p));
}

// Release comes before Tap, and a tap needs the same innermost element at both ends. The drag is
// not ended here; that takes stop_drag(), cancel_press() or a screen change. Hover is tested
// afresh at the end because handlers may have changed the tree.
void Stage::pointer_up(Point p) {
  pointer_ = p;
  auto target = hit_test(p);
  auto pressed = press_target_.lock();
  press_target_.reset();
  for (Element* e = pressed.get(); e; e = e->parent()) e->pressed = false;
  dispatch(EventType::Release, target, p);
  // A press that dragged something is a drag, not a tap on what it grabbed.
  if (target && target == pressed && !dragged_since_press_) dispatch(EventType::Tap, target, p);
  dragged_since_press_ = false;
  update_hover(hit_test(p));
}

// Drops the press, so a release after coming back taps nothing, but leaves a drag running.
void Stage::pointer_left_window() {
  if (auto pressed = press_target_.lock())
    for (Element* e = pressed.get(); e; e = e->parent()) e->pressed = false;
  press_target_.reset();
  update_hover(nullptr);
}

void Stage::cancel_press() {
  if (auto pressed = press_target_.lock())
    for (Element* e = pressed.get(); e; e = e->parent()) e->pressed = false;
  press_target_.reset();
  stop_drag();
}

// Sends Tap alone, without Press or Release.
bool Stage::tap_element(const ElementPtr& el) {
  const auto at = tap_point(el, /*in_view=*/true);
  if (!at) return false;
  dispatch(EventType::Tap, hit_test(*at), *at);
  return true;
}

bool Stage::hand_cursor() const {
  return std::any_of(hover_chain_.begin(), hover_chain_.end(), [](const auto& w) {
    auto el = w.lock();
    return el && el->button_mode;
  });
}

// The offset is taken in the container's units: an element at x 100 grabbed at 110 keeps -10, so a
// pointer at 150 puts it at 140, before clamping.
void Stage::start_drag(const ElementPtr& el, Rect bounds) {
  if (!el || !el->parent()) return;
  const Point in_parent = el->parent()->global_transform().inverse().apply(pointer_);
  drag_ = Drag{el, {el->x - in_parent.x, el->y - in_parent.y}, bounds};
}

// --- frames ---

void Stage::advance_frames() {
  // Collected before stepping, as a frame step may add or remove elements. Hidden elements are
  // stepped too.
  std::vector<ElementPtr> playing;
  std::vector<const Element*> stack{root_.get()};
  while (!stack.empty()) {
    const Element* e = stack.back();
    stack.pop_back();
    if (e->playing() && e->frame_count() > 1)
      playing.push_back(std::const_pointer_cast<Element>(e->shared_from_this()));
    for (const auto& c : e->children()) stack.push_back(c.get());
  }
  for (const auto& el : playing)
    if (root_->contains(el.get())) el->next_frame_tick();  // a step may have removed it
}

// --- drawing ---

void Stage::collect(const Element& el, const Inherited& parent, std::vector<DrawItem>& out) const {
  if (!el.visible) return;
  // Alpha multiplies down the tree (0.5 inside 0.5 gives 0.25), while an element's own tint
  // replaces the inherited one.
  const Inherited mine{
      parent.transform * el.local_transform(), parent.alpha * std::clamp(el.alpha, 0.0, 1.0),
      el.tint ? el.tint : parent.tint,
      parent.moving || (el.playing() && el.frame_count() > 1) || clock_.tweening(&el)};
  // Children multiply this alpha, so nothing below could show either.
  if (mine.alpha <= 0) return;
  const bool draws = el.kind() == Element::Kind::Text ? !el.text.empty() : !el.drawn_look().empty();
  // Holds a raw pointer, so the list is valid only while the elements live.
  const DrawItem item{&el, mine.transform, mine.alpha, mine.tint, false, mine.moving};
  if (draws && el.shadow && el.kind() == Element::Kind::Sprite) {
    out.push_back(item);
    out.back().shadow = true;
  }
  if (draws) out.push_back(item);
  for (const auto& c : el.children()) collect(*c, mine, out);
}

void Stage::collect_draw_list(std::vector<DrawItem>& out) const {
  out.clear();
  collect(*root_, {Affine{}, 1, std::nullopt, false}, out);
}

}  // namespace rt
