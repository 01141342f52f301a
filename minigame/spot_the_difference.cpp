#include "minigame/spot_the_difference.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "shell/elements.h"

namespace minigame {

namespace {

using shell::on_tap;

// Counters are whole numbers, shown as plain decimal text.
std::string decimal(double n) {
  return std::to_string(std::llround(n));
}

void set_text(const rt::ElementPtr& field, const std::string& text) {
  if (field) field->text = text;
}

void detach(const rt::ElementPtr& e, const char* handler) {
  if (e) e->disconnect(rt::EventType::Tap, handler);
}

// What the result screens say about the play just ended.
std::string won_line(double misses_left) {
  const auto left = std::llround(misses_left);
  if (left >= std::llround(kLives))
    return "A sharp eye, Detective: all ten, without a single mistake.";
  return "A sharp eye, Detective: all ten, with " + std::to_string(left) +
         (left == 1 ? " mistake" : " mistakes") + " to spare.";
}

std::string lost_line(uint32_t found) {
  return "Five mistakes, and " + std::to_string(found) +
         " of the ten found. Look again, more carefully.";
}

}  // namespace

void SpotTheDifference::setup(int screen) {
  if (screen == kPlayScreen) play_setup();
  if (screen == kSuccessScreen) success_setup();
  if (screen == kFailureScreen) failure_setup();
}

// --- the play screen ---

void SpotTheDifference::play_setup() {
  on_tap(main_.el("tap21"), "tap1vv", [this] { tap1vv(); });
  main_.livesCounter = kLives;
  main_.score1a = 0;
  snd6 = shell::Sound{"beep1"};
  snd7 = shell::Sound{"grunge"};
  set_text(main_.el("score_b"), "0");
  set_text(main_.el("score_l"), decimal(*main_.livesCounter));
  for (const Pair& pair : kPairs) {
    on_tap(main_.el(pair.first), pair.handler, [this, &pair] { find(pair); });
    on_tap(main_.el(pair.second), pair.handler, [this, &pair] { find(pair); });
  }
  on_tap(main_.el("wholePicture"), "showObject3", [this] { showObject3(); });
  on_tap(main_.el("home_btnM"), "tryM1", [this] { tryM1(); });
}

void SpotTheDifference::tap1vv() {
  const auto panel = main_.el("tap21");
  detach(panel, "tap1vv");
  shell::set_shown(panel, false);
}

void SpotTheDifference::find(const Pair& pair) {
  play_sound(snd7);
  const auto first = main_.el(pair.first);
  detach(first, pair.handler);
  detach(main_.el(pair.second), pair.handler);
  mark_at(first);
  main_.score1a += 1;
  set_text(main_.el("score_b"), std::to_string(main_.score1a));
  if (first) first->alpha = 1;
  if (main_.score1a >= kDifferences) {
    main_.store("mib", true);
    main_.stage.go_to("success");
    main_.score1a = 0;
  }
}

void SpotTheDifference::showObject3() {
  main_.livesCounter = main_.livesCounter.value_or(kLives) - 1;
  play_sound(snd6);
  set_text(main_.el("score_l"), decimal(*main_.livesCounter));
  if (*main_.livesCounter == 0) {
    detach_play_handlers();
    main_.stage.go_to("failure");
    main_.score1a = 0;
  }
}

void SpotTheDifference::tryM1() {
  detach_play_handlers();
  main_.stage.go_to("playmini1");
}

void SpotTheDifference::detach_play_handlers() {
  for (const Pair& pair : kPairs) {
    detach(main_.el(pair.first), pair.handler);
    detach(main_.el(pair.second), pair.handler);
  }
  detach(main_.el("wholePicture"), "showObject3");
}

// The mark goes on the root above everything, centred where the faint first element
// stands, whichever of the two was tapped.
void SpotTheDifference::mark_at(const rt::ElementPtr& first) {
  if (!first) return;
  auto mark = main_.layouts.make("crush");
  const auto* container = first->parent();
  const rt::Point at = container ? container->global_transform().apply({first->x, first->y})
                                 : rt::Point{first->x, first->y};
  mark->x = at.x;
  mark->y = at.y;
  main_.stage.root()->add_child(mark);
  marks_.push_back(mark);
}

void SpotTheDifference::clear_marks() {
  for (const auto& mark : marks_) mark->remove_from_parent();
  marks_.clear();
}

// The mini game's two sounds play whether or not the music and effects are muted.
void SpotTheDifference::play_sound(const shell::Sound& sound) {
  main_.services.audio.play_effect(sound.asset);
}

// --- the result screens ---

// A play's counters still hold its end when its result screen is entered (the count goes
// back to 0 only after the jump); without a play the screen keeps its own line.
void SpotTheDifference::success_setup() {
  if (main_.livesCounter) set_text(main_.el("success_txt"), won_line(*main_.livesCounter));
  on_tap(main_.el("resume1"), "resumeS1", [this] { resumeS1(); });
  on_tap(main_.el("try1"), "tryS1", [this] { tryS1(); });
}

void SpotTheDifference::failure_setup() {
  if (main_.livesCounter) set_text(main_.el("failure_txt"), lost_line(main_.score1a));
  on_tap(main_.el("resume2"), "resumeS2", [this] { resumeS2(); });
  on_tap(main_.el("try2"), "tryS2", [this] { tryS2(); });
}

void SpotTheDifference::resumeS1() {
  detach(main_.el("resume1"), "resumeS1");
  main_.stage.go_to("miniT");
}

void SpotTheDifference::tryS1() {
  detach(main_.el("try1"), "tryS1");
  main_.stage.go_to("minig");
}

void SpotTheDifference::resumeS2() {
  detach(main_.el("resume2"), "resumeS2");
  main_.stage.go_to("miniT");
}

void SpotTheDifference::tryS2() {
  detach(main_.el("try2"), "tryS2");
  main_.stage.go_to("minig");
}

std::shared_ptr<SpotTheDifference> install(shell::Main& main) {
  if (!main.layouts.has_symbol("crush"))
    throw std::runtime_error("the layouts have no symbol 'crush'");
  auto game = std::make_shared<SpotTheDifference>(main);
  main.mini_game_setup = [game](int screen) { game->setup(screen); };
  std::weak_ptr<SpotTheDifference> weak = game;
  // Marks are the play's own: entering any screen (before its set-up) takes them away,
  // so none is left over the result screens, the map or a new play.
  main.stage.on_screen_entered().connect("minigame_clear_marks", [weak](int) {
    if (auto g = weak.lock()) g->clear_marks();
  });
  return game;
}

}  // namespace minigame
