#pragma once
// `PZGameAPI`: the game's one point of contact with the host app shell around it. Its
// class-level state is one copy per process (static members here); the bridge object that
// `create` returns is `PZGameAPI::Bridge`. Where an operation exists at both levels, the
// static one reaches the object through getInstance() and forwards its arguments.
//
// Four channels: a readiness handshake either side may open; commands to the host through
// the callback it hands over; service calls by function name on the wrapper it places;
// and messages from the host, raised as PZGameEvents to the listeners on the object.
//
// The host-only operations of the protocol (__containerReady, __onContainerMessage,
// __dispose) are spelled host_containerReady, host_onContainerMessage and host_dispose.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/bridge_error.h"
#include "bridge/event_source.h"
#include "bridge/pz_game_event.h"
#include "bridge/services.h"
#include "bridge/value.h"
#include "runtime/element.h"

namespace bridge {

// The host's command sink: (command text, id text, argument list); its result is ignored.
using CommandCallback =
    std::function<void(const std::string& command, const std::string& id, const Args& args)>;

// The host's object of named service functions. A member may hold anything; only a
// callable member answers a call.
struct Wrapper {
  std::map<std::string, Value> members;
};
using WrapperPtr = std::shared_ptr<Wrapper>;

class PZGameAPI {
 public:
  class Bridge;
  using Instance = std::shared_ptr<Bridge>;

  static constexpr const char* VERSION = "0.2";
  static constexpr const char* STAT_TYPE_MIN = "min";
  static constexpr const char* STAT_TYPE_MAX = "max";
  static constexpr const char* STAT_TYPE_REPLACE = "replace";

  static constexpr const char* CMD_GAME_READY = "pzGameReady";
  static constexpr const char* CMD_LOG = "pzLog";
  static constexpr const char* CMD_SHOW_MORE_GAMES = "pzRequestShowMoreGames";
  static constexpr const char* CMD_QUIT_GAME = "pzRequestQuitGame";
  static constexpr const char* CMD_PAUSE_GAME = "pzRequestPauseGame";
  static constexpr const char* CMD_RESUME_GAME = "pzRequestResumeGame";
  static constexpr const char* CMD_RECEIVE_STAT = "pzReceiveStat";
  static constexpr const char* CMD_SET_FRAME_RATE = "pzSetFrameRate";
  static constexpr const char* CMD_SET_STAGE_QUALITY = "pzSetStageQuality";
  static constexpr const char* CMD_SHOW_LEADERBOARD = "pzShowLeaderBoard";
  static constexpr const char* CMD_SHOW_AD = "pzShowAd";
  static constexpr const char* CMD_REMOVE_AD = "pzRemoveAd";
  static constexpr const char* CMD_SHOW_NEXT_AD = "pzShowNextAd";
  static constexpr const char* CMD_CHANGE_PROFILE = "pzChangeProfile";
  static constexpr const char* CMD_SET_PLATFORM = "pzSetPlatform";  // a message; never sent
  static constexpr const char* CMD_CUSTOM = "customCommand";

  static constexpr const char* GAMESTATE_MAIN_MENU = "main_menu";
  static constexpr const char* GAMESTATE_LEVEL_SELECT = "level_select";
  static constexpr const char* GAMESTATE_PLAYING = "playing";
  static constexpr const char* GAMESTATE_LEVEL_END = "level_end";
  static constexpr const char* GAMESTATE_GAME_END = "game_end";

  static constexpr const char* PLATFORM_UNTIL_READY = "willBeSetAfterAPIReadyEvent";

  // --- class-level state ---
  static Instance _instance;
  static bool _isCreating;
  static bool _isGameReady;       // never cleared
  static bool _isContainerReady;  // never cleared
  static CommandCallback host_containerCallback;
  static WrapperPtr wrapperAPI;  // written by the host only
  static std::optional<std::string> platform;
  static std::shared_ptr<GamedataAPI> gamedata;  // made by create
  static std::shared_ptr<ConfigAPI> config;      // made by create
  static CoinsAPI coins;
  static InsightsAPI insights;
  static bool gameHandlesBackButton;
  static std::string playerName;

  // Where the bridge's debug lines go (the app's debug log); nowhere when empty.
  static std::function<void(const std::string&)> debug_log;
  // Everything back as at program start (the debug log stays). For tests.
  static void reset_to_program_start();

  // --- called by the app ---
  static Instance create(rt::ElementPtr displayRoot, const std::string& gameId);
  static Instance getInstance();

  // --- called by the host ---
  static void host_containerReady(CommandCallback callback);
  static void host_onContainerMessage(const std::string& message, const Args& args);
  static void host_dispose();

  // --- the two channels ---
  static Value apiCall(const std::string& name, const Args& args);
  static void containerDispatch(const std::string& command, const std::string& id, Args args);

  // --- class-level twins of the object's operations ---
  static void gameReady();
  static void log(const std::string& text);
  static void showMoreGames();
  static void requestQuit();
  static void requestPause();
  static void requestResume();
  static void submitScore(const std::string& board, double score, const std::string& extra);
  static void displayScoreboard(const std::string& board);
  static void addListener(const std::string& type, const Listener& listener,
                          bool useCapture = false, int32_t priority = 0,
                          bool useWeakReference = false);

  static bool isPackageInstalled(const std::string& package);
  static bool usingGameServices();
  static std::optional<std::string> getGameServicesName();
  static void hideScoreboard();
  static void grantAchievement(const std::string& achievement);
  static void showAchievements();
  static bool hasAchievement(const std::string& achievement);
  static void initChartBoost(const std::string& a, const std::string& b);
  static void chartBoostShowInterstitial(const std::string& location = "");
  static void chartBoostShowMoreApps();
  static void show3rdPartyAd(const std::string& a = "", const std::string& b = "");
  static std::optional<std::string> getFilePath(const std::string& name);
  static std::optional<std::string> getConfigVariable(const std::string& name);
  static void initPocketChange(const std::string& text);
  static void showRewardScreen();
  static void showShopScreen();
  static void showMorePocketChangeGames();
  static void reportGameState(const std::string& state);
  static void showRewardsOverlay(const std::string& a, const std::string& b);
  static void hideRewardsOverlay();

  static void setFrameRate(double rate);
  static void setStageQuality(const std::string& quality);
  static void showAd(double first, double second);
  static void removeAd();
  static void showNextAd();
  static void changeProfile();
  static void customCommand(const std::string& text);

  static void debug(const std::string& line);
};

// The bridge's record of one listener registration.
class ListenerContainer {
 public:
  ListenerContainer(PZGameAPI::Bridge* target, std::string type, Listener listener, bool useCapture)
      : type(std::move(type)),
        listener(std::move(listener)),
        useCapture(useCapture),
        target(target) {}
  bool equals(const std::string& t, const Listener& l, bool capture) const {
    return t == type && l == listener && capture == useCapture;
  }
  // Takes the registration off its bridge object, then forgets everything it held.
  void dispose();

  std::string type;
  Listener listener;
  bool useCapture;
  PZGameAPI::Bridge* target;
};
using ListenerRecords = std::vector<std::shared_ptr<ListenerContainer>>;

class PZGameAPI::Bridge : public EventSource, public std::enable_shared_from_this<Bridge> {
 public:
  // Only create may build one; anything else fails with the not-through-create error.
  Bridge(rt::ElementPtr displayRoot, std::string gameId);

  const std::string& gameId() const { return gameId_; }
  const rt::ElementPtr& displayRoot() const { return displayRoot_; }
  // Empty once the object is disposed.
  const std::optional<ListenerRecords>& activeListeners() const { return activeListeners_; }
  const CoinsAPI& coins() const { return PZGameAPI::coins; }

  void gameReady();
  bool isContainerReady() const { return PZGameAPI::_isContainerReady; }
  void log(const std::string& text);
  void showMoreGames();
  void requestQuit();
  void requestPause();
  void requestResume();
  void submitScore(const std::string& board, double score, const std::string& extra);
  void displayScoreboard(const std::string& board);
  void submitStat(const std::string& name, int32_t value, bool flag = true,
                  const std::string& statType = STAT_TYPE_MAX);

  void addListener(const std::string& type, const Listener& listener, bool useCapture = false,
                   int32_t priority = 0, bool useWeakReference = false);
  void removeListener(const std::string& type, const Listener& listener, bool useCapture = false);
  void removeSuperListener(const std::string& type, const Listener& listener,
                           bool useCapture = false);
  void dispose();

  bool isPackageInstalled(const std::string& package);
  bool usingGameServices();
  std::optional<std::string> getGameServicesName();
  void hideScoreboard();
  void grantAchievement(const std::string& achievement);
  void showAchievements();
  bool hasAchievement(const std::string& achievement);
  void initChartBoost(const std::string& a, const std::string& b);
  void chartBoostShowInterstitial(const std::string& location = "");
  void chartBoostShowMoreApps();
  void show3rdPartyAd(const std::string& a = "", const std::string& b = "");
  std::optional<std::string> getFilePath(const std::string& name);
  std::optional<std::string> getConfigVariable(const std::string& name);
  void initPocketChange(const std::string& text);
  void showRewardScreen();
  void showShopScreen();
  void showMorePocketChangeGames();
  void reportGameState(const std::string& state);
  void showRewardsOverlay(const std::string& a, const std::string& b);
  void hideRewardsOverlay();

  void setFrameRate(double rate);
  void setStageQuality(const std::string& quality);
  void showAd(double first, double second);
  void removeAd();
  void showNextAd();
  void changeProfile();
  void customCommand(const std::string& text);
  void showLeaderboard(const std::string& board);

 private:
  void send(const char* command, Args args = {}) {
    PZGameAPI::containerDispatch(command, gameId_, std::move(args));
  }

  rt::ElementPtr displayRoot_;  // held for the object's life; nothing reads it
  std::string gameId_;
  std::optional<ListenerRecords> activeListeners_;
};

}  // namespace bridge
