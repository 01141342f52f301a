/*
 * Sets up the root object and ties it to the stage. The constructor prepares the timer, the pause
 * overlay and the save record, registers the screens, and connects the handlers that last as long
 * as the object. For each screen the stage receives its labels, a builder and the set-up step
 * chosen by setup_of. boot must come after all this, as it sets the stage running through those
 * screens.
 */
#include "shell/main.h"

#include <stdexcept>

namespace shell {

Main::Main(rt::Stage& stage, const rt::Layouts& layouts, rt::Services services)
    : stage(stage), layouts(layouts), services(services) {
  timerr = stage.clock().make_timer(kScoreTickMs);
  if (!layouts.has_symbol("pause_screen"))
    throw std::runtime_error("the layouts have no symbol 'pause_screen'");
  pa_s = layouts.make("pause_screen");
  savedscore = services.records.open("Bramble_v4");
  if (!savedscore) throw std::runtime_error("the save record 'Bramble_v4' cannot be opened");
  // Comes before the handlers below are connected because it can throw, and the destructor that
  // disconnects them does not run for a half-built object.
  define_screens();
  // Whatever the player has achieved goes to storage when the app leaves the foreground
  // or ends, whichever screen is shown.
  stage.on_deactivate().connect("write_record", [this] { write_record(); });
  stage.on_exit().connect("write_record", [this] { write_record(); });
  connect_comforts();
}

// These handlers capture `this`, so none may stay on a stage that outlives the object. The
// "deactivate_fun" and "activate_fun" pair comes from start_inter, not from the constructor.
Main::~Main() {
  stage.on_deactivate().disconnect("write_record");
  stage.on_deactivate().disconnect("deactivate_fun");
  stage.on_activate().disconnect("activate_fun");
  stage.on_exit().disconnect("write_record");
  disconnect_comforts();
}

void Main::boot() {
  stage.run_on();
}

void Main::define_screens() {
  for (int n = 1; n <= kScreens; ++n) {
    if (!layouts.has_screen(n))
      throw std::runtime_error("the layouts have no screen " + std::to_string(n));
    // The labels are read now, but the elements are built only when the stage calls the builder.
    stage.define_screen(
        n, {layouts.labels(n), [this, n] { return layouts.build_screen(n); }, setup_of(n)});
  }
}

std::function<void()> Main::setup_of(int screen) {
  switch (screen) {
    case 1:
      return [this] { boot_setup(); };
    case 2:
      return [this] { menu_setup(); };
    case 3:
      return [this] { mode_select_setup(); };
    case 4:
      return [this] { map_setup(); };
    case 25:
      return [this] { well_done_setup(); };
    case 26:
      return [this] { records_setup(); };
    case 27:
    case 28:
    case 29:
      return [this, screen] { mini_setup(screen); };
    // What remains of 1 to 29 is 5 to 24, the inverse of level_screen: screen 7 sets up level 3.
    default:
      return [this, screen] { level_setup(screen - 4); };
  }
}

std::string Main::lvl_handler(int level) {
  return "lvl" + std::to_string(level) + "_fun";
}

std::string Main::tap_handler(int level) {
  // Levels 1 to 17 end in a to q; 18 to 20 in x, y and z.
  static const char kEndings[] = "abcdefghijklmnopqxyz";
  // Guards the index below; level 18 reads index 17, 'x', and gives "tap1x".
  if (level < 1 || level > kLevels) throw std::out_of_range("no level " + std::to_string(level));
  return std::string("tap1") + kEndings[level - 1];
}

}  // namespace shell
