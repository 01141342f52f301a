/*
 * Runs one picture of hidden objects. The level's names are shuffled into a queue whose first
 * entries fill the clue slots; a tap on a listed object fades it, empties its slot, drops it from
 * the queue and brings in the next name, until enough finds start a short countdown to saving the
 * score. Hints pick a filled slot, mark its object and, while the view is zoomed, point an arrow
 * at it. Slot names tie these parts together: an object counts as listed, findable and hinted only
 * while a slot holds its name.
 */
#include "scenes/hidden_object_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/utility.h"

namespace scenes {

namespace {

constexpr uint32_t kGlowColor = 0x00CC99;
constexpr int kEmptyIconOffset = 1;  // the empty icon is frame object_count + 1
// One frame's length, rounded down to whole milliseconds.
constexpr int64_t kArrowStepMs = 1000 / rt::Clock::kFramesPerSecond;
constexpr double kArrowInset = 36;  // from the view's edge to the arrow's middle

rt::Glow hint_glow() {
  rt::Glow g;
  g.color = kGlowColor;
  g.alpha = 1;
  g.blur_x = g.blur_y = 15;
  g.strength = 2;
  g.quality = 1;
  g.inner = false;
  g.knockout = false;
  return g;
}

}  // namespace

// The picture must be owned by a shared_ptr before setup() runs: guarded() relies on
// weak_from_this(), which would give handlers that do nothing otherwise.
std::shared_ptr<HiddenObjectScene> HiddenObjectScene::make(shell::Main& main,
                                                           const LevelEntry& level) {
  return std::shared_ptr<HiddenObjectScene>(new HiddenObjectScene(main, level));
}

// The arrow is the root's, above the picture: it goes with the picture.
HiddenObjectScene::~HiddenObjectScene() {
  if (hint_arrow_) hint_arrow_->remove_from_parent();
}

// Wraps a member function as a handler that does nothing once the picture is gone and keeps it
// alive during the call. Args are named by the caller, since they cannot be deduced from the
// member pointer.
template <typename... Args, typename F>
auto HiddenObjectScene::guarded(F member) {
  return [weak = weak_from_this(), member](Args... args) {
    if (auto self = weak.lock()) ((*self).*member)(args...);
  };
}

// Slots count from 1. The flag and name refer to the picture's own fields, so writing through the
// result changes them; slot 2 goes with the elements spot2_txt and i2.
HiddenObjectScene::Slot HiddenObjectScene::slot(int k) {
  bool* const flags[] = {&spot1, &spot2, &spot3, &spot4};
  std::string* const names[] = {&spot1_var, &spot2_var, &spot3_var, &spot4_var};
  const std::string n = std::to_string(k);
  return {*flags[k - 1], *names[k - 1], "spot" + n + "_txt", "i" + n};
}

const std::string& HiddenObjectScene::slot_name(int k) const {
  const std::string* const names[] = {&spot1_var, &spot2_var, &spot3_var, &spot4_var};
  return *names[k - 1];
}

// The order matters: randomize() needs the queue sized with blank places, assign_text() needs it
// shuffled, and the slots must be cleared before show_txt() looks for a free one.
void HiddenObjectScene::setup() {
  objects = level_.objects;
  shuffled_objects.assign(objects.size(), "");
  randomPos = 0;
  text_numbers = 4;
  for (int k = 1; k <= kSlots; ++k) {
    slot(k).filled = false;
    slot(k).name.clear();
  }
  object_count = 25;
  objects_found = 0;
  if (const auto game = main_.el("game"))
    for (const auto& name : objects)
      if (auto el = game->find(Utility::removeSpaces(name))) object_elements.push_back(el);
  tint_icons_black();
  randomize();
  assign_text();
  find_objects();
  // Only made here; finish_level() connects and starts it.
  timerr = main_.stage.clock().make_timer(1000, 0);
  current_lvl = level_.current_lvl;
  install_hint_steps();
  filt = hint_glow();
  number_picked = false;
}

void HiddenObjectScene::randomize() {
  auto& random = main_.stage.random();
  for (const auto& name : objects) {
    // Draws again until it lands on a free place. next() stays below 1, so the index stays in
    // range: 0.99 of 25 names gives 24. There is one place per name, so a free one is left for
    // each.
    do randomPos = std::floor(random.next() * double(objects.size()));
    while (!shuffled_objects[size_t(randomPos)].empty());
    shuffled_objects[size_t(randomPos)] = name;
  }
}

void HiddenObjectScene::assign_text() {
  for (int i = 0; i < int(text_numbers) && i < int(shuffled_objects.size()); ++i) {
    // Turns a queue entry into its place in the level's own order, counted from 1, because that
    // number also picks the icon's frame: the name at index 6 is shown with frame 7.
    const auto j =
        std::find(objects.begin(), objects.end(), shuffled_objects[size_t(i)]) - objects.begin();
    show_txt(double(j + 1));
  }
}

// Fills the first free slot and does nothing when all are taken. The number must lie between 1 and
// the count of objects.
void HiddenObjectScene::show_txt(double n) {
  for (int k = 1; k <= kSlots; ++k) {
    Slot s = slot(k);
    if (s.filled) continue;
    const std::string& name = objects[size_t(n) - 1];
    s.filled = true;
    if (auto text = main_.el(s.text_field)) text->text = name;
    s.name = Utility::removeSpaces(name);
    show_icon(s.icon, int(n));
    return;
  }
}

void HiddenObjectScene::show_icon(const std::string& icon, int frame) {
  if (auto el = main_.el(icon)) el->goto_and_stop(frame);
}

// One handler on the picture serves the objects inside it, as taps bubble up to it with the tapped
// element still as target.
void HiddenObjectScene::find_objects() {
  if (auto game = main_.el("game"))
    game->connect(rt::EventType::Tap, "find_by_name",
                  guarded<rt::Event&>(&HiddenObjectScene::find_by_name));
}

// The name must be both in a slot and in the queue. A second tap on an object that is still fading
// finds neither, so it cannot count twice.
void HiddenObjectScene::find_by_name(const rt::Event& tap) {
  const std::string& x = tap.target->name();
  const bool listed = x == spot1_var || x == spot2_var || x == spot3_var || x == spot4_var;
  for (size_t i = 0; i < shuffled_objects.size(); ++i) {
    const std::string s = Utility::removeSpaces(shuffled_objects[i]);
    if (x != s || !listed) continue;
    const auto& el = tap.target;
    main_.stage.clock().tween(el, rt::TweenProperty::Alpha, el->alpha, 0, kFadeMs,
                              rt::Ease::ElasticOut);
    if (!main_.ROOT.mute) main_.services.audio.play_effect(main_.ROOT.click_sound.asset);
    // Comes before replace_txt(), which clears the slot name that the flash is looked up by.
    celebrate_find(el, s);
    replace_txt(s);
    // Must precede reload_txt(), which expects the found name to be gone from the queue.
    shuffled_objects.erase(shuffled_objects.begin() + long(i));
    reload_txt();
    return;  // names are distinct: one tap makes at most one find
  }
}

// A find shows itself: a short sparkle where the object fades and a flash on its clue slot.
// Neither takes taps nor holds up the slot's emptying and refill.
void HiddenObjectScene::celebrate_find(const rt::ElementPtr& found, const std::string& name) {
  for (int k = 1; k <= kSlots; ++k)
    if (slot(k).name == name)
      if (auto flash = main_.el("flash" + std::to_string(k)))
        main_.stage.clock().tween(flash, rt::TweenProperty::Alpha, 1, 0, kFlashMs,
                                  rt::Ease::Linear);
  // The sparkle is placed beside the object, not inside it, because alpha passes down to children
  // and it would fade along with the find.
  rt::Element* picture = found->parent();
  if (!picture || !main_.layouts.has_symbol("sparkle")) return;
  auto sparkle = main_.layouts.make("sparkle");
  const double size = kSparkleSpan * std::max(found->width(), found->height());
  sparkle->box = {-size / 2, -size / 2, size, size};
  sparkle->x = found->x;
  sparkle->y = found->y;
  sparkle->tappable = false;
  // A plain pointer, because the step is stored in the sparkle itself and a shared one would keep
  // it alive for good.
  rt::Element* s = sparkle.get();
  sparkle->set_frame_step(sparkle->frame_count(), [s] {
    s->stop();
    s->remove_from_parent();
  });
  picture->add_child(sparkle);
  sparkle->goto_and_play(1);
}

void HiddenObjectScene::replace_txt(const std::string& s) {
  for (int k = 1; k <= kSlots; ++k) {
    Slot slot_k = slot(k);
    if (slot_k.name != s) continue;
    slot_k.name.clear();
    slot_k.filled = false;
    if (auto text = main_.el(slot_k.text_field)) text->text = "";
    // With 25 objects this is frame 26.
    show_icon(slot_k.icon, int(object_count) + kEmptyIconOffset);
  }
}

// With one name erased, the three still listed sit at 0 to 2 and index 3 is the next one not yet
// shown: finding B in A, B, C, D, E leaves A, C, D, E and brings in E. This happens for the first
// four finds, so a level needs at least eight names; later finds leave their slot empty.
void HiddenObjectScene::reload_txt() {
  objects_found += 1;
  if (objects_found < 5) {
    const auto j = std::find(objects.begin(), objects.end(), shuffled_objects[3]) - objects.begin();
    show_txt(double(j + 1));
  } else if (objects_found == kFindsToWin) {
    finish_level();
  }
}

// The reset makes the ticks count from 1 for countdown(). Hints are switched off, so a tap on the
// button during the wait is ignored by hint_fun().
void HiddenObjectScene::finish_level() {
  timerr->connect("countdown", guarded<rt::Timer&>(&HiddenObjectScene::countdown));
  timerr->reset();
  timerr->start();
  if (auto hint = main_.el("hint_btn")) hint->goto_and_stop(1);
  main_.ROOT.hint_available = false;
}

// With a tick each second, the sound comes one second after the last find and the score is saved
// after two.
void HiddenObjectScene::countdown(const rt::Timer& tick) {
  if (tick.count() == 1 && !main_.ROOT.mute)
    main_.services.audio.play_effect(main_.ROOT.paper_sound.asset);
  if (tick.count() == 2) {
    // Stopped before the hand-over: the completion step leaves the screen, and this
    // picture with it.
    timerr->stop();
    timerr->disconnect("countdown");
    main_.save_score(current_lvl);
  }
}

// --- hints ---

void HiddenObjectScene::install_hint_steps() {
  auto hint = main_.el("hint_btn");
  if (!hint) return;
  auto& root = main_.ROOT;
  rt::Element* button = hint.get();  // the steps live in the button itself
  hint->set_frame_step(1, [&root] { root.hint_available = false; });
  // The button's own animation is the recharge: frame 1 makes hints unavailable, and reaching this
  // frame makes them available again and halts it. The steps hold a reference to ROOT, which must
  // outlive the button.
  hint->set_frame_step(kHintFrames, [&root, button] {
    button->stop();
    root.hint_available = true;
  });
  // The button was set playing from frame 1 before these steps existed: a new level
  // screen starts recharging.
  if (hint->current_frame() == 1) root.hint_available = false;
  hint->connect(rt::EventType::Tap, "hint_fun", guarded<rt::Event&>(&HiddenObjectScene::hint_fun));
}

void HiddenObjectScene::hint_fun(const rt::Event& /*tap*/) {
  number_picked = false;
  if (!main_.ROOT.hint_available) return;
  const bool any =
      !spot1_var.empty() || !spot2_var.empty() || !spot3_var.empty() || !spot4_var.empty();
  if (!any) return;  // nothing listed to hint at: drawing a slot would never end
  auto& random = main_.stage.random();
  int k;
  // Draws until it meets a filled slot; with four slots, 0.6 gives 3.
  do k = 1 + int(std::floor(random.next() * kSlots));
  while (slot(k).name.empty());
  number_picked = true;
  show_hint(slot(k).name);
}

void HiddenObjectScene::show_hint(const std::string& name) {
  auto& root = main_.ROOT;
  if (!root.mute) main_.services.audio.play_effect(root.hint_sound.asset);
  // Playing the button starts the recharge, and the flag is cleared at once so that a second tap
  // gives no further hint meanwhile.
  if (auto hint = main_.el("hint_btn")) hint->play();
  root.hint_available = false;
  auto game = main_.el("game");
  auto el = game ? game->find(name) : nullptr;
  if (!el) return;
  el->effects = {filt};
  auto marker = main_.layouts.make("hint_mc");
  marker->x = marker->y = 0;
  // Sized to its object: the rings close in from outside and never cover the object.
  const double span = kMarkerSpan * std::max(el->box.w, el->box.h);
  marker->box = {-span / 2, -span / 2, span, span};
  rt::Element* m = marker.get();
  marker->set_frame_step(kMarkerFrames, [m] {
    m->stop();
    m->remove_from_parent();
  });
  el->add_child(marker);
  marker->goto_and_play(1);
  follow_hint(el);
}

// --- the arrow toward a hinted object out of the zoomed view ---

void HiddenObjectScene::follow_hint(const rt::ElementPtr& hinted) {
  // The arrow and its timer are made on the first hint and reused; a later hint just changes the
  // object they follow.
  const auto picture = main_.el("game");
  if (!picture || !picture->parent() || !main_.layouts.has_symbol("hint_arrow")) return;
  hinted_ = hinted;
  if (!hint_arrow_) {
    hint_arrow_ = main_.layouts.make("hint_arrow");
    hint_arrow_->tappable = false;
    hint_arrow_->visible = false;
    arrow_timer_ = main_.stage.clock().make_timer(kArrowStepMs);
    arrow_timer_->connect("point_hint_arrow", [weak = weak_from_this()](rt::Timer&) {
      if (auto self = weak.lock()) self->point_hint_arrow();
    });
  }
  // Just above the picture: the HUD and the pause overlay cover it.
  if (!hint_arrow_->parent()) {
    rt::Element* root = picture->parent();
    const auto& kids = root->children();
    // Inserted right after the picture: with the picture at 2 the arrow takes 3 and what was above
    // moves up.
    const auto at = std::find(kids.begin(), kids.end(), picture) - kids.begin();
    root->add_child_at(hint_arrow_, size_t(at + 1));
  }
  // Placed at once, without waiting for the first tick.
  point_hint_arrow();
  arrow_timer_->start();
}

// The view is the game area above the HUD's bar.
rt::Rect HiddenObjectScene::view() const {
  const auto bar = main_.el("bar");
  const double bottom = bar && bar->shown() ? bar->y : rt::kGameHeight;
  return {0, 0, rt::kGameWidth, bottom};
}

// Runs on each tick, as zooming or panning can move the object in or out of view.
void HiddenObjectScene::point_hint_arrow() {
  const auto hinted = hinted_.lock();
  // The glow lasts while the object is listed: a find fades it out with its object.
  // Zoomed out, the whole room is in view.
  const bool glows = hinted && [&] {
    for (int k = 1; k <= kSlots; ++k)
      if (slot_name(k) == hinted->name()) return true;
    return false;
  }();
  const rt::Rect v = view();
  const rt::Point at = hinted
                           ? hinted->global_transform().apply({hinted->box.x + hinted->box.w / 2,
                                                               hinted->box.y + hinted->box.h / 2})
                           : rt::Point{};
  if (!glows || !main_.ROOT.zoom_switch || v.contains(at)) {
    hint_arrow_->visible = false;
    // While the object is still listed the timer keeps running with the arrow hidden, so the arrow
    // can come back. Otherwise it stops until follow_hint() starts it again.
    if (!glows) arrow_timer_->stop();
    return;
  }
  // On the line from the view's middle toward the object, just inside the view's edge.
  const rt::Point mid{v.x + v.w / 2, v.y + v.h / 2};
  const double dx = at.x - mid.x, dy = at.y - mid.y;
  // The share of the way to the object at which the first edge is met. In a view of 1024 by 600,
  // an object 952 right and 132 below the middle gives 0.5 across and 2 down; the smaller puts the
  // arrow at (988, 366). The large value stands in for an axis with no distance, avoiding a
  // division by zero.
  const double reach = std::min(std::abs(dx) > 0 ? (v.w / 2 - kArrowInset) / std::abs(dx) : 1e9,
                                std::abs(dy) > 0 ? (v.h / 2 - kArrowInset) / std::abs(dy) : 1e9);
  hint_arrow_->x = mid.x + dx * reach;
  hint_arrow_->y = mid.y + dy * reach;
  // In degrees: 0 for an object straight to the right, 90 for one straight below.
  hint_arrow_->rotation = std::atan2(dy, dx) * 180 / std::numbers::pi;
  hint_arrow_->visible = true;
}

// In this mode the clue icons are tinted black. The tint is set on the icon elements once, and
// show_icon() only changes their frame.
void HiddenObjectScene::tint_icons_black() {
  if (!main_.ROOT.game_mode2) return;
  const rt::ColorTransform black{0, 0, 0, 1, 0, 0, 0, 0};
  for (int k = 1; k <= kSlots; ++k)
    if (auto icon = main_.el(slot(k).icon)) icon->tint = black;
}

}  // namespace scenes
