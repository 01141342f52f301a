#pragma once
// The root object `main`: the game's shared state (`ROOT`), its own fields and the save
// record, and every handler of the shell. Game code reads and writes these fields
// directly; the level pictures (scenes/) reach them through a reference to Main.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/clock.h"
#include "runtime/layout.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace shell {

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

class Main {
 public:
  Main(rt::Stage& stage, const rt::Layouts& layouts, rt::Services services);

  rt::Stage& stage;
  const rt::Layouts& layouts;
  rt::Services services;

  RootState ROOT;
  double score = 20000;
  rt::TimerPtr timerr;  // the 50 ms score timer
  rt::ElementPtr pa_s;  // the pause overlay
  uint32_t playerscore1 = 0;
  uint32_t score1a = 0;
  std::optional<double> livesCounter;
  rt::RecordPtr savedscore;  // "Bramble_v4"

  // The element of that name on the root (current screen and what code added), or null.
  rt::ElementPtr el(const std::string& name) const { return stage.find(name); }

  // Run by the set-up of a level screen after the shell's own steps, for the level
  // picture's hunt (scenes/ connects it).
  std::function<void(int level)> level_picture_setup;

  // --- the shell's operations (the rest live in shell/*.cpp) ---
  void start_game(int level);
  void save_score(int level);
  void show_medals();
};

}  // namespace shell
