#pragma once
// The events the bridge raises on its object for the listeners game code registers.
#include <optional>
#include <string>

namespace bridge {

class PZGameEvent {
 public:
  static constexpr const char* CONTAINER_READY = "pzwContainerReady";
  static constexpr const char* GAME_PAUSING = "pzwGamePausing";
  static constexpr const char* GAME_RESUMED = "pzwGameResumed";
  static constexpr const char* GAME_QUITTING = "pzwGameQuitting";
  static constexpr const char* MORE_GAMES_SHOWING = "pzwMoreGamesShowing";
  static constexpr const char* MORE_GAMES_DISMISSED = "pzwMoreGamesDismissed";
  static constexpr const char* SETTING_PLATFORM = "pzwSetPlatform";
  static constexpr const char* USER_PRESSED_BACK_BUTTON = "pzUserPressedBackButton";
  static constexpr const char* PROFILE_CHANGED = "pzProfileChanged";
  static constexpr const char* SCORE_SUBMIT_SUCCESS = "pzScoreSubmitSuccess";
  static constexpr const char* SCORE_SUBMIT_FAILED = "pzScoreSubmitFailed";

  // Delivery phases; the bridge delivers only at its own object.
  static constexpr int CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3;

  explicit PZGameEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}

  // A copy carries the type and the two flags only.
  PZGameEvent clone() const { return PZGameEvent(type, bubbles, cancelable); }
  // [PZGameEvent type="pzwGamePausing" bubbles=false cancelable=false eventPhase=2]
  std::string toString() const;

  std::string type;
  bool bubbles = false;
  bool cancelable = false;
  std::optional<std::string> platform;  // nothing in the bridge sets it
  int eventPhase = AT_TARGET;
};

}  // namespace bridge
