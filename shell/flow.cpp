// Screen flow: the boot, the main menu, the mode select, the "well done" screen (25),
// the records screen (26) and the shell's steps of the mini game's screens.
#include "shell/elements.h"
#include "shell/main.h"

namespace shell {

void Main::stop_music() {
  ROOT.myChannel1->stop();
}

// --- screen 1: boot ---

void Main::boot_setup() {
  services.adverts.show_interstitial();
  // The platform stretches the 1024 x 600 game area over the whole window.
  first_start();
}

// --- screen 2: main menu ---

void Main::menu_setup() {
  stage.stop_here();
  on_tap(el("play_btn"), "play_fun", [this] { play_fun(); });
  on_tap(el("more_btn"), "more_fun1", [this] { more_fun1(); });
  on_tap(el("high_btn"), "high_fun", [this] { high_fun(); });
  on_tap(el("exit_btn"), "exit_fun1", [this] { exit_fun1(); });
  ROOT.game_play = false;
  services.adverts.report_screen("main_menu", true);
}

void Main::play_fun() {
  services.adverts.report_screen("game", false);
  stage.go_to(3);
}

void Main::more_fun1() {}  // no target until the host bridge gives it one

void Main::high_fun() {
  stage.go_to(26);
}

void Main::exit_fun1() {
  services.adverts.report_screen("game", false);
  services.app.exit();  // the app's exit writes the record
}

// --- screen 3: mode select ---

namespace {

// The caption under the mode switch says what the chosen mode means.
void caption_mode(const rt::ElementPtr& caption, const std::string& mode) {
  if (!caption) return;
  caption->text = mode == "HI"
                      ? "Timed: the score starts at 20000 and falls as you search; a best score "
                        "opens the next room."
                      : "Relaxed: no clock and no score. Search at your leisure; rooms open only "
                        "through timed play.";
}

}  // namespace

void Main::mode_select_setup() {
  stage.stop_here();
  stop_music();
  ROOT.GameMode = "HI";
  ROOT.game_play = false;
  const auto panel = el("ModeSelectPanel");
  auto button = [&](const char* name) { return panel ? panel->find(name) : nullptr; };
  on_tap(button("play_btn"), "play_fun2", [this] { play_fun2(); });
  on_tap(button("play_btn2"), "play_fun3", [this] { play_fun3(); });
  on_tap(button("play_btn3"), "play_fun4", [this] { play_fun4(); });
  on_tap(button("mode_btn"), "mode_fun", [this] { mode_fun(); });
  // The switch slides from timed (first frame) to relaxed (middle frame) and back (last
  // frame); it comes to rest wherever that matches the mode chosen by then.
  if (const auto sw = button("mode_btn"); sw && sw->frame_count() > 2) {
    const int relaxed = sw->frame_count() / 2, timed = sw->frame_count();
    sw->set_frame_step(relaxed, [this, s = sw.get()] {
      if (ROOT.GameMode == "RE") s->stop();
    });
    sw->set_frame_step(timed, [this, s = sw.get()] {
      if (ROOT.GameMode == "HI") s->stop();
    });
  }
  caption_mode(el("mode_txt"), ROOT.GameMode);
}

void Main::mode_fun() {
  ROOT.GameMode = ROOT.GameMode == "HI" ? "RE" : "HI";
  if (const auto sw = el("mode_btn")) sw->play();
  caption_mode(el("mode_txt"), ROOT.GameMode);
}

void Main::play_fun2() {
  ROOT.game_mode = "images";
  ROOT.game_mode2 = false;
  stage.run_on();
}

void Main::play_fun3() {
  ROOT.game_mode = "text";
  ROOT.game_mode2 = false;
  stage.run_on();
}

void Main::play_fun4() {
  ROOT.game_mode = "images";
  ROOT.game_mode2 = true;
  stage.run_on();
}

// --- screen 25: well done ---

void Main::well_done_setup() {
  ROOT.game_play = false;
  show_look(el("zoom_btn"), 1);
  ROOT.zoom_switch = false;
  stage.stop_here();
  if (const auto card = el("screen4")) {
    on_tap(card->find("next_btn"), "back_fun", [this] { back_fun(); });
    on_tap(card->find("more_btn"), "more_fun", [this] { more_fun(); });
  }
  stop_timer();
  show_medals();
}

void Main::back_fun() {
  stage.go_to(2);
}

void Main::more_fun() {
  stop_music();
  if (show_more_games) show_more_games();
}

// --- screen 26: records ---

void Main::records_setup() {
  ROOT.game_play = false;
  stage.stop_here();
  on_tap(el("back_btn"), "back_fun2", [this] { back_fun2(); });
  stop_music();
  if (const auto t = el("score2_txt")) t->text = std::to_string(best(1));
  // Beside it, our own addition: the other nineteen bests and their total.
  for (int n = 2; n <= kLevels; ++n)
    if (const auto t = el("rec" + std::to_string(n) + "_txt")) t->text = std::to_string(best(n));
  if (const auto t = el("total_txt")) t->text = std::to_string(total_of_bests());
  show_medals();
}

void Main::back_fun2() {
  stage.go_to(2);
}

// --- screens 27 to 29: the mini game ---

void Main::mini_setup(int screen) {
  show_medals();
  if (mini_game_setup) {
    mini_game_setup(screen);
    return;
  }
  // Until the mini game is built its screens only lead back out.
  on_tap(el("home_btnM"), "tryM1", [this] { stage.go_to("playmini1"); });
  on_tap(el("resume1"), "resumeS1", [this] { stage.go_to("miniT"); });
  on_tap(el("try1"), "tryS1", [this] { stage.go_to("minig"); });
  on_tap(el("resume2"), "resumeS2", [this] { stage.go_to("miniT"); });
  on_tap(el("try2"), "tryS2", [this] { stage.go_to("minig"); });
}

}  // namespace shell
