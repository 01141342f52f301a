#pragma once
// The level picture's hunt: four object names listed at a time, finds by tapping the named
// objects, the refill of the clue slots, the completion countdown after the eighth find,
// and the hints that mark a listed object. One scene lives while its level screen shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/element.h"
#include "scenes/level_catalogue.h"
#include "shell/main.h"

namespace scenes {

class HiddenObjectScene : public std::enable_shared_from_this<HiddenObjectScene> {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kFindsToWin = 8;
  static constexpr int kHintFrames = 498;
  static constexpr int kMarkerFrames = 35;
  static constexpr int64_t kFadeMs = 2000;
  static constexpr int64_t kFlashMs = 450;     // a found object's clue slot lights up
  static constexpr double kSparkleSpan = 1.8;  // the find's sparkle, against its object
  static constexpr double kMarkerSpan = 2.4;   // the hint's rings, against their object

  static std::shared_ptr<HiddenObjectScene> make(shell::Main& main, const LevelEntry& level);
  ~HiddenObjectScene();

  // The set-up, run once when the picture is shown on its screen.
  void setup();

  // --- the hunt's state, in the order it is set up ---
  std::vector<rt::ElementPtr> object_elements;  // the twelve objects of the picture
  std::vector<std::string> objects;             // the names in stored order
  std::vector<std::string> shuffled_objects;    // a random order; found names removed
  double randomPos = 0;
  double text_numbers = 4;
  bool spot1 = false, spot2 = false, spot3 = false, spot4 = false;
  std::string spot1_var, spot2_var, spot3_var, spot4_var;
  double object_count = 25;
  double objects_found = 0;
  rt::TimerPtr timerr;  // the completion countdown
  int32_t current_lvl = 0;
  rt::Glow filt;
  bool number_picked = false;

  // --- operations ---
  void randomize();
  void assign_text();
  void show_txt(double n);
  void find_objects();
  void find_by_name(const rt::Event& tap);
  void replace_txt(const std::string& s);
  void reload_txt();
  void finish_level();
  void countdown(const rt::Timer& tick);
  void hint_fun(const rt::Event& tap);
  void show_hint(const std::string& name);

  // The name slot k (1 to 4) holds, "" when empty.
  const std::string& slot_name(int k) const;

  // The arrow at the edge of the zoomed view toward the hinted object while it is out of
  // sight and still glows; null until the first hint.
  const rt::ElementPtr& hint_arrow() const { return hint_arrow_; }

 private:
  HiddenObjectScene(shell::Main& main, LevelEntry level) : main_(main), level_(std::move(level)) {}

  struct Slot {
    bool& filled;
    std::string& name;
    std::string text_field, icon;
  };
  Slot slot(int k);
  void show_icon(const std::string& icon, int frame);
  void celebrate_find(const rt::ElementPtr& found, const std::string& name);
  void install_hint_steps();
  void tint_icons_black();
  void follow_hint(const rt::ElementPtr& hinted);
  void point_hint_arrow();
  rt::Rect view() const;
  // Wraps a handler so that it runs only while this scene is alive.
  template <typename... Args, typename F>
  auto guarded(F member);

  shell::Main& main_;
  LevelEntry level_;
  std::weak_ptr<rt::Element> hinted_;
  rt::ElementPtr hint_arrow_;
  rt::TimerPtr arrow_timer_;
};

}  // namespace scenes
