#pragma once
// The spot-the-difference mini game behind the level map's garden door: its play screen
// (ten differences, five misses) and its two result screens. It lives beside the root
// `main`, hooked into the set-ups of screens 27 to 29, and keeps its counters in main's
// `score1a` and `livesCounter`.
#include <array>
#include <memory>
#include <vector>

#include "runtime/element.h"
#include "shell/main.h"

namespace minigame {

// One difference: the element shown faint in one half until it is found, its twin drawn
// in full at the same place in the other half, and the handler both carry.
struct Pair {
  const char* first;
  const char* second;
  const char* handler;
};

inline constexpr std::array<Pair, 10> kPairs = {{
    {"coin1", "coin2", "showObject"},
    {"bottle1", "bottle2", "showObject2"},
    {"cap1", "cap2", "showObject4"},
    {"lens1", "lens2", "showObject5"},
    {"key1", "key2", "showObject6"},
    {"hammer1", "hammer2", "showObject7"},
    {"pot1", "pot2", "showObject8"},
    {"book1", "book2", "showObject9"},
    {"boom1", "boom2", "showObject10"},
    {"bag1", "bag2", "showObject11"},
}};

inline constexpr int kPlayScreen = 27;     // "minig"
inline constexpr int kSuccessScreen = 28;  // "success"
inline constexpr int kFailureScreen = 29;  // "failure"
inline constexpr uint32_t kDifferences = 10;
inline constexpr double kLives = 5;

class SpotTheDifference {
 public:
  explicit SpotTheDifference(shell::Main& main) : main_(main) {}

  // The set-up of screen 27, 28 or 29 after the shell's medal refresh.
  void setup(int screen);

  // --- the play screen ---
  void tap1vv();                // the rules panel taps away
  void find(const Pair& pair);  // `showObject`, `showObject2`, `showObject4` … `showObject11`
  void showObject3();           // a tap on the picture that hits no difference
  void tryM1();                 // home
  // --- the result screens ---
  void resumeS1();
  void tryS1();
  void resumeS2();
  void tryS2();

  // Takes the find marks off the root (run whenever a screen is entered).
  void clear_marks();
  const std::vector<rt::ElementPtr>& marks() const { return marks_; }

  shell::Sound snd6;  // the miss sound, new at each play
  shell::Sound snd7;  // the find sound, new at each play

 private:
  void play_setup();
  void success_setup();
  void failure_setup();
  void detach_play_handlers();
  void mark_at(const rt::ElementPtr& first);
  void play_sound(const shell::Sound& sound);

  shell::Main& main_;
  std::vector<rt::ElementPtr> marks_;
};

// Hooks the mini game into `main` (its mini_game_setup and the stage's screen changes).
// The returned object lives as long as `main` keeps its hook. Throws std::runtime_error
// when the layouts have no symbol for the find mark.
std::shared_ptr<SpotTheDifference> install(shell::Main& main);

}  // namespace minigame
