// A running level: its start, the intro panel, the score countdown, and the HUD's pause,
// mute, zoom, drag and home, with the app's deactivate and activate.
#include "shell/elements.h"
#include "shell/main.h"

namespace shell {

void Main::restart_music() {
  // The old channel is stopped before it is replaced; once the handle is overwritten, stop_music
  // could no longer reach it.
  stop_music();
  if (!ROOT.mute) ROOT.myChannel1 = services.audio.play(ROOT.music_piece.asset, 0, kMusicRepeats);
}

// --- level start ---

void Main::start_game(int level) {
  // The screen changes first, because start_inter looks up its controls on the current screen.
  stage.go_to(level_screen(level));
  start_inter();
}

void Main::level_setup(int level) {
  stage.stop_here();
  if (const auto hint = el("hint_btn")) hint->goto_and_play(1);
  show_look(el("zoom_btn"), 1);
  // home_fun leaves this flag as it was. Without the reset, a level left while zoomed would make
  // the first zoom tap here halve the picture.
  ROOT.zoom_switch = false;
  ROOT.game_play = true;
  set_shown(el("inv"), ROOT.game_mode != "text");
  lay_out_clue_slots();
  show_medals();
  on_tap(el("tap" + std::to_string(level)), tap_handler(level), [this, level] { tap_fun(level); });
  if (level_picture_setup) level_picture_setup(level);
}

// Pictures and silhouettes sit in a round well at each slot's left, the name beside it; the
// silhouettes' well is pale so the black shape reads. Names alone take the whole slot.
void Main::lay_out_clue_slots() {
  constexpr double kFirstSlotCentre = 263, kSlotPitch = 190;
  constexpr double kNameBeside = 29, kNameBesideWidth = 110, kNameAloneWidth = 164;
  const bool names_only = ROOT.game_mode == "text";
  for (int k = 1; k <= 4; ++k) {
    if (const auto well = el("well" + std::to_string(k))) {
      set_shown(well, !names_only);
      show_look(well, ROOT.game_mode2 ? 2 : 1);
    }
    const auto text = el("spot" + std::to_string(k) + "_txt");
    if (!text) continue;
    const double w = names_only ? kNameAloneWidth : kNameBesideWidth;
    // Slot 3 centres on 263 + 190 * 2 = 643; beside a picture the name moves on to 672.
    text->x = kFirstSlotCentre + kSlotPitch * (k - 1) + (names_only ? 0 : kNameBeside);
    // The box is centred on x, so a width of 110 runs from -55 to 55; its height and vertical
    // place stay as laid out.
    text->box = {-w / 2, text->box.y, w, text->box.h};
    text->style.align = names_only ? rt::Align::Center : rt::Align::Left;
  }
}

void Main::start_inter() {
  set_shown(el("inv"), ROOT.game_mode != "text");
  on_tap(el("home_btn"), "home_fun", [this] { home_fun(); });
  on_tap(el("pause_btn"), "pause_fun", [this] { pause_fun(); });
  on_tap(el("mute_btn"), "mute_fun", [this] { mute_fun(); });
  on_tap(el("zoom_btn"), "zoom_fun", [this] { zoom_fun(); });
  // Only connected here; tap_fun starts the timer when the intro panel is dismissed.
  timerr->connect("count", [this](rt::Timer&) { count(); });
  stage.on_deactivate().connect("deactivate_fun", [this] { deactivate_fun(); });
  stage.on_activate().connect("activate_fun", [this] { activate_fun(); });
  if (ROOT.mute)
    show_look(el("mute_btn"), 2);
  else
    restart_music();
  score = kStartScore;
  start_timer();
}

void Main::tap_fun(int level) {
  if (const auto panel = el("tap" + std::to_string(level))) {
    // Taken off so that the panel's tap can start the timer just once.
    panel->disconnect(rt::EventType::Tap, tap_handler(level));
    panel->visible = false;
  }
  timerr->start();
}

// --- the score ---

void Main::count() {
  const auto text = el("score_txt");
  if (ROOT.GameMode == "HI") {
    // One point per 50 ms tick is 20 a second, so 20000 lasts 1000 seconds of running time. In
    // relaxed mode the score stays untouched.
    if (score > 0) score -= 1;
    if (text) text->text = std::to_string(int64_t(score));
    // The exact comparison holds because the score falls in whole steps from a whole number, which
    // a double stores exactly.
    if (score == 0) timerr->stop();
  } else if (text) {
    text->text = "RELAXED";
  }
}

// Marks the level as in play, which the pause and activate handlers check; it does not start
// timerr.
void Main::start_timer() {
  ROOT.game_play = true;
}

void Main::stop_timer() {
  ROOT.game_play = false;
  timerr->stop();
}

// --- pause and mute ---

void Main::pause_game_switch() {
  if (!ROOT.Pause) {
    ROOT.Pause = true;
    if (!ROOT.game_play) return;
    stop_music();
    const auto button = el("pause_btn");
    show_look(button, 2);
    // Each pause makes a new overlay, and pa_s must keep hold of it so that close_pause_overlay
    // can remove it.
    pa_s = layouts.make("pause_screen");
    pa_s->x = 0;
    pa_s->y = 0;
    stage.root()->add_child(pa_s);
    timerr->stop();
    // The overlay was added last and would cover the button that has to end the pause.
    if (button) stage.root()->raise(button);
  } else {
    ROOT.Pause = false;
    if (!ROOT.game_play) return;
    restart_music();
    show_look(el("pause_btn"), 1);
    close_pause_overlay();
    timerr->start();
  }
}

// save_score also calls this when no pause is on, so pa_s must never be null; the constructor
// fills it before any level starts.
void Main::close_pause_overlay() {
  pa_s->visible = false;
  pa_s->remove_from_parent();
}

void Main::mute_game_switch() {
  if (ROOT.mute) {
    // Cleared before the call, since restart_music plays nothing while the flag is set.
    ROOT.mute = false;
    restart_music();
  } else {
    ROOT.mute = true;
    stop_music();
  }
  show_look(el("mute_btn"), ROOT.mute ? 2 : 1);
}

// --- zoom and drag ---

void Main::zoom_fun() {
  const auto picture = el("game");
  if (!picture) return;
  if (!ROOT.zoom_switch) {
    ROOT.zoom_switch = true;
    // Scaled by a factor rather than set, so halving later restores whatever scale the layout
    // gave.
    picture->scale_x *= 2;
    picture->scale_y *= 2;
    picture->connect(rt::EventType::Press, "drag_fun", [this](rt::Event&) { drag_fun(); });
    picture->connect(rt::EventType::Release, "drag_fun_stop",
                     [this](rt::Event&) { drag_fun_stop(); });
    // Leaving the picture ends the drag as a release does, since the release may then happen
    // elsewhere.
    picture->connect(rt::EventType::Leave, "drag_fun_stop",
                     [this](rt::Event&) { drag_fun_stop(); });
    show_look(el("zoom_btn"), 2);
  } else {
    // Dragging may have moved the reference point anywhere within the bounds, so it is put back
    // before the picture shrinks.
    picture->x = kPictureHomeX;
    picture->y = kPictureHomeY;
    ROOT.zoom_switch = false;
    picture->scale_x /= 2;
    picture->scale_y /= 2;
    picture->disconnect(rt::EventType::Press, "drag_fun");
    picture->disconnect(rt::EventType::Release, "drag_fun_stop");
    picture->disconnect(rt::EventType::Leave, "drag_fun_stop");
    show_look(el("zoom_btn"), 1);
  }
}

void Main::drag_fun() {
  if (const auto picture = el("game")) stage.start_drag(picture, kPictureDragBounds);
}

void Main::drag_fun_stop() {
  stage.stop_drag();
}

// --- home ---

void Main::home_fun() {
  // Later ticks must not lower the score reset below; start_inter connects the handler again for
  // the next level.
  timerr->disconnect("count");
  score = kStartScore;
  // Tested before the change of screen, because menu_setup clears game_play.
  if (ROOT.game_play) set_shown(el("pause_btn"), false);
  stage.go_to(2);
}

// --- the app leaving and regaining the foreground ---

void Main::deactivate_fun() {
  stop_music();
  timerr->stop();
}

void Main::activate_fun() {
  // A paused level stays silent and stopped on return; the pause button restarts both music and
  // timer. deactivate_fun changes neither flag, so they still tell what was going on before.
  if (!ROOT.game_play || ROOT.Pause) return;
  restart_music();
  timerr->start();
}

}  // namespace shell
