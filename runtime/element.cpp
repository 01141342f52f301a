/*
 * Keeps the element tree and its frames. A parent owns its children through shared pointers and
 * each child points back with a plain pointer, so adding and removing must change both sides
 * together. Transforms, visibility and containment are worked out by climbing the parent pointers,
 * while name searches go down through the children. Frame changes by playing or jumping meet in
 * enter_frame(), which runs the frame's step.
 */
#include "runtime/element.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

Affine Element::local_transform() const {
  return Affine::translate(x, y) * Affine::rotate_degrees(rotation) *
         Affine::scale(scale_x, scale_y);
}

Affine Element::global_transform() const {
  Affine m = local_transform();
  // Each container's transform goes on the left, so it applies after those inside it.
  for (const Element* p = parent_; p; p = p->parent_) m = p->local_transform() * m;
  return m;
}

bool Element::shown() const {
  for (const Element* e = this; e; e = e->parent_)
    if (!e->visible) return false;
  return true;
}

void Element::set_frames(std::vector<FrameLook> frames) {
  // There is at least one frame at all times, because frame_look() indexes frames_ without a
  // check.
  if (frames.empty()) frames.resize(1);
  frames_ = std::move(frames);
  frame_ = std::clamp(frame_, 1, frame_count());
}

// A missing look falls back: pressed without `down` shows `over`, and without that `up`.
const Look& Element::drawn_look() const {
  const FrameLook& f = frame_look();
  if (pressed && hovered && f.down) return *f.down;
  if (hovered && f.over) return *f.over;
  return f.up;
}

void Element::goto_and_stop(int frame) {
  playing_ = false;
  enter_frame(frame);
}

void Element::goto_and_play(int frame) {
  // Set before the frame is entered, so a step that calls stop() has the last word.
  playing_ = true;
  enter_frame(frame);
}

void Element::set_frame_step(int frame, std::function<void()> step) {
  if (step)
    frame_steps_[frame] = std::move(step);
  else
    frame_steps_.erase(frame);
}

void Element::release_handlers() {
  for (auto& h : handlers_) h.clear();
  frame_steps_.clear();
  for (const auto& c : children_) c->release_handlers();
}

void Element::next_frame_tick() {
  if (!playing_ || frame_count() < 2) return;
  enter_frame(frame_ == frame_count() ? 1 : frame_ + 1);
}

void Element::enter_frame(int frame) {
  frame_ = std::clamp(frame, 1, frame_count());
  auto it = frame_steps_.find(frame_);
  if (it == frame_steps_.end()) return;
  const auto keep_alive = shared_from_this();  // a step may remove this element
  // Run from a copy, as the step may replace or erase its own entry in frame_steps_.
  const auto step = it->second;
  step();
}

void Element::add_child(ElementPtr child) {
  add_child_at(std::move(child), children_.size());
}

// The index is clamped after the child has left its old parent, which may be this one. Adding the
// first of three children again asks for index 3, finds two left and puts it last.
void Element::add_child_at(ElementPtr child, size_t index) {
  if (!child || child.get() == this || child->contains(this))
    throw std::logic_error("add_child: would make a cycle");
  if (child->parent_) child->remove_from_parent();
  child->parent_ = this;
  children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
}

void Element::remove_child(const ElementPtr& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

void Element::remove_from_parent() {
  if (!parent_) return;
  // The parent may hold the last other reference, so this one keeps the element alive until the
  // call ends.
  auto self = shared_from_this();
  parent_->remove_child(self);
}

void Element::raise(const ElementPtr& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Raising a in [a, b, c] gives [b, c, a]; the others keep their order.
  std::rotate(it, it + 1, children_.end());
}

ElementPtr Element::child(const std::string& name) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name_ == name) return *it;
  return nullptr;
}

// Searches the topmost child's whole subtree before the child below it, so a deep match on top
// beats a direct child underneath.
ElementPtr Element::find(const std::string& name) const {
  if (name_ == name) return std::const_pointer_cast<Element>(shared_from_this());
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (auto hit = (*it)->find(name)) return hit;
  return nullptr;
}

// Lists a container before its contents and children from the bottom up, so the first result may
// differ from what find() returns.
std::vector<ElementPtr> Element::find_all(const std::string& name) const {
  std::vector<ElementPtr> out;
  if (name_ == name) out.push_back(std::const_pointer_cast<Element>(shared_from_this()));
  for (const auto& c : children_) {
    auto sub = c->find_all(name);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

// Each part must name a direct child of the element reached so far, starting below this one; a
// part that is not found ends the walk with null.
ElementPtr Element::find_path(const std::string& dotted) const {
  ElementPtr at = std::const_pointer_cast<Element>(shared_from_this());
  size_t start = 0;
  while (at && start <= dotted.size()) {
    const size_t dot = dotted.find('.', start);
    const std::string part =
        dotted.substr(start, dot == std::string::npos ? dotted.npos : dot - start);
    at = at->child(part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

bool Element::contains(const Element* other) const {
  for (const Element* e = other; e; e = e->parent_)
    if (e == this) return true;
  return false;
}

}  // namespace rt
