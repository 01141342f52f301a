#pragma once
#include <array>
// The root object `main`: the game's shared state (`ROOT`), its own fields and the save
// record, and every handler of the shell. Game code reads and writes these fields
// directly; the level pictures (scenes/) reach them through a reference to Main.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/clock.h"
#include "runtime/layout.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace shell {

// The order in which the chain opens the rooms, by level number.
inline constexpr std::array<int, 20> kOrderOfPlay = {1, 15, 16, 17, 4,  5,  6,  7,  8,  9,
                                                     3, 2,  13, 14, 11, 12, 10, 18, 19, 20};

// A sound asset by name (rendered by the game's synthesizer).
struct Sound {
  std::string asset;
};

// `ROOT`: one per app run, never saved. Fields in the order they get their values.
struct RootState {
  rt::ChannelPtr myChannel1 = std::make_shared<rt::Channel>();  // plays nothing
  Sound music_piece{"song1"};
  bool Pause = false;
  bool mute = false;
  bool game_play = false;
  bool zoom_switch = false;
  bool hint_available = false;
  std::string game_mode = "text";  // "text" or "images"
  bool game_mode2 = false;         // with "images": black silhouettes
  std::string GameMode = "HI";     // "HI" timed, "RE" relaxed
  Sound click_sound{"CS"};
  Sound paper_sound{"FS"};
  Sound hint_sound{"HS"};
  int level_num = 20;
};

constexpr int kLevels = 20;
constexpr int kScreens = 29;
constexpr double kStartScore = 20000;
constexpr int kMusicRepeats = 9999;
constexpr int64_t kScoreTickMs = 50;
// Where the picture's reference point goes when it is zoomed out again.
constexpr double kPictureHomeX = 512, kPictureHomeY = 308.6;
// Where the zoomed picture's reference point may be dragged.
constexpr rt::Rect kPictureDragBounds{0, 0, rt::kGameWidth, rt::kGameHeight};

// The screen that shows level n.
constexpr int level_screen(int level) {
  return level + 4;
}

class Main {
 public:
  // Defines screens 1 to 29 on the stage from the layouts (each must be there, and the
  // symbol `pause_screen`) and opens the save record. Throws std::runtime_error naming
  // what is missing.
  Main(rt::Stage& stage, const rt::Layouts& layouts, rt::Services services);
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // Starts the game: the boot screen runs on to the main menu.
  void boot();

  rt::Stage& stage;
  const rt::Layouts& layouts;
  rt::Services services;

  RootState ROOT;
  double score = kStartScore;
  rt::TimerPtr timerr;  // the 50 ms score timer
  rt::ElementPtr pa_s;  // the pause overlay
  uint32_t playerscore1 = 0;
  uint32_t score1a = 0;
  std::optional<double> livesCounter;
  rt::RecordPtr savedscore;  // "Bramble_v4"

  // The element of that name on the root (current screen and what code added), or null.
  rt::ElementPtr el(const std::string& name) const { return stage.find(name); }

  // --- hooks for the other subsystems; each may stay empty ---
  // Run by the set-up of a level screen after the shell's own steps, for the level
  // picture's hunt (scenes/ connects it).
  std::function<void(int level)> level_picture_setup;
  // Run by the set-ups of screens 27 to 29 after the medal refresh (the mini game).
  std::function<void(int screen)> mini_game_setup;
  // The last step of a timed win: hands the level and its score to the host.
  std::function<void(int level, double score)> submit_score;
  // The more button of the "well done" screen, after the music is stopped.
  std::function<void()> show_more_games;

  // --- the save record ---
  // A field that must hold a number, as a whole value; absent when it is missing or
  // holds anything but a finite number.
  std::optional<int64_t> whole_field(const std::string& field) const;
  // The stored best of a level, 0 when absent.
  int64_t best(int level) const;
  // The sum of the twenty stored bests (a best below 0 counts as 0).
  uint32_t total_of_bests() const;
  // Writes a field and puts the record out to storage at once, so nothing the player
  // achieved is lost if the app is killed.
  void store(const std::string& field, nlohmann::json value);
  void write_record();

  // --- screen flow ---
  void play_fun();
  void more_fun1();
  void high_fun();
  void exit_fun1();
  void play_fun2();
  void play_fun3();
  void play_fun4();
  void mode_fun();
  void back_fun();
  void more_fun();
  void back_fun2();

  // --- level map ---
  void lvl_fun(int level);  // `lvl1_fun` … `lvl20_fun`
  void play_mini();
  void start_highscore();

  // --- level HUD and score timer ---
  void start_game(int level);
  void start_inter();
  void tap_fun(int level);  // `tap1a` … `tap1z`: dismisses the level's intro panel
  void count();
  void start_timer();
  void stop_timer();
  void pause_fun() { pause_game_switch(); }
  void pause_game_switch();
  void mute_fun() { mute_game_switch(); }
  void mute_game_switch();
  void zoom_fun();
  void drag_fun();
  void drag_fun_stop();
  void home_fun();
  void deactivate_fun();
  void activate_fun();

  // --- keys, the wheel and two-finger gestures: each taps the control a player would ---
  void key_fun(const std::string& key, bool repeat);
  void wheel_fun(rt::Point at, int notches);
  void pinch_fun(rt::Point centre, double factor);
  void pan_fun(rt::Point by);

  // --- completion and medals ---
  void save_score(int level);
  void show_medals();

  // Handler names as the controls carry them.
  static std::string lvl_handler(int level);  // "lvl7_fun"
  static std::string tap_handler(int level);  // "tap1g"

 private:
  void define_screens();
  std::function<void()> setup_of(int screen);
  void boot_setup();
  void first_start();
  void menu_setup();
  void mode_select_setup();
  void map_setup();
  void level_setup(int level);
  void well_done_setup();
  void records_setup();
  void mini_setup(int screen);
  void open_levels();
  void mark_next_room();
  void lay_out_clue_slots();
  void restart_music();
  void stop_music();
  void close_pause_overlay();
  void connect_comforts();
  void disconnect_comforts();
  // Taps the named control where a tap reaches it now; false when none does.
  bool press(const std::string& control);
  void level_key(const std::string& key, bool repeat);
  void zoom_in_at(rt::Point at);
  void zoom_out();
  void pan_picture(rt::Point by);
  void place_picture(rt::Element& picture, rt::Point at);
};

}  // namespace shell
