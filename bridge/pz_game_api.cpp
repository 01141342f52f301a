/*
 * Carries the talk between game and host over static state and one current bridge object, which
 * create builds. Once gameReady and host_containerReady have both been called, in either order,
 * the handshake raises CONTAINER_READY and sends the game-ready command. Commands leave through
 * send and containerDispatch to the host's callback; service calls go by name through apiCall to
 * the wrapper and bring a value back. Host messages enter at host_onContainerMessage and become
 * events on the object. host_dispose takes the recorded listeners off and lets the object go.
 */
#include "bridge/pz_game_api.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bridge {

using Api = PZGameAPI;

PZGameAPI::Instance PZGameAPI::_instance;
bool PZGameAPI::_isCreating = false;
// Both flags belong to the process, not to one bridge object: host_dispose leaves them as they
// are.
bool PZGameAPI::_isGameReady = false;
bool PZGameAPI::_isContainerReady = false;
CommandCallback PZGameAPI::host_containerCallback;
WrapperPtr PZGameAPI::wrapperAPI;
std::optional<std::string> PZGameAPI::platform;
std::shared_ptr<GamedataAPI> PZGameAPI::gamedata;
std::shared_ptr<ConfigAPI> PZGameAPI::config;
CoinsAPI PZGameAPI::coins;
InsightsAPI PZGameAPI::insights;
bool PZGameAPI::gameHandlesBackButton = false;
std::string PZGameAPI::playerName = "NotSet";
std::function<void(const std::string&)> PZGameAPI::debug_log;

namespace {

// Messages of the host and the events they raise; any other message raises nothing.
constexpr std::array<std::pair<const char*, const char*>, 8> kMessageEvents{{
    {"pzSetPlatform", PZGameEvent::SETTING_PLATFORM},
    {"pzProfileChanged", PZGameEvent::PROFILE_CHANGED},
    {"pzUserPressedBackButton", PZGameEvent::USER_PRESSED_BACK_BUTTON},
    {"pzwGamePausing", PZGameEvent::GAME_PAUSING},
    {"pzwGameResumed", PZGameEvent::GAME_RESUMED},
    {"pzwMoreGamesShowing", PZGameEvent::MORE_GAMES_SHOWING},
    {"pzwMoreGamesDismissed", PZGameEvent::MORE_GAMES_DISMISSED},
    {"pzwGameQuitting", PZGameEvent::GAME_QUITTING},
}};

const char* event_of_message(const std::string& message) {
  for (const auto& [text, event] : kMessageEvents)
    if (message == text) return event;
  return nullptr;
}

bool valid_stat_type(const std::string& t) {
  return t == Api::STAT_TYPE_MAX || t == Api::STAT_TYPE_MIN || t == Api::STAT_TYPE_REPLACE;
}

// Both sides are ready: the event first, then the command, both from this object.
void complete_handshake(PZGameAPI::Bridge& bridge) {
  // Listeners of this event can already send commands, since containerDispatch asks only for the
  // host's readiness; those reach the host before the game-ready command.
  bridge.dispatchEvent(PZGameEvent(PZGameEvent::CONTAINER_READY));
  Api::containerDispatch(Api::CMD_GAME_READY, bridge.gameId(), {});
}

}  // namespace

void PZGameAPI::debug(const std::string& line) {
  if (debug_log) debug_log(line);
}

void PZGameAPI::reset_to_program_start() {
  _instance.reset();
  _isCreating = _isGameReady = _isContainerReady = false;
  host_containerCallback = nullptr;
  wrapperAPI.reset();
  platform.reset();
  gamedata.reset();
  config.reset();
  gameHandlesBackButton = false;
  playerName = "NotSet";
}

// --- creation ---

PZGameAPI::Instance PZGameAPI::create(rt::ElementPtr displayRoot, const std::string& gameId) {
  if (_instance) throw BridgeError(message::kAlreadyInitialized, ErrorId::AlreadyInitialized);
  // Opens the constructor's guard for the make_shared below. The catch closes it again, or a
  // Bridge could afterwards be built directly.
  _isCreating = true;
  Instance made;
  try {
    made = std::make_shared<Bridge>(std::move(displayRoot), gameId);
  } catch (...) {
    _isCreating = false;
    throw;
  }
  _instance = made;
  gamedata = std::make_shared<GamedataAPI>();
  config = std::make_shared<ConfigAPI>();
  _isCreating = false;
  return made;
}

// Returns an owning copy: in getInstance()->log(text) the temporary keeps the object alive to the
// end of the statement, even if the host disposes the bridge during the call.
PZGameAPI::Instance PZGameAPI::getInstance() {
  if (!_instance) throw BridgeError(message::kNotInitialized, ErrorId::NotInitialized);
  return _instance;
}

// make_shared needs a public constructor, so the _isCreating flag stands in for access control. It
// is checked first, so a refused construction changes no static state.
PZGameAPI::Bridge::Bridge(rt::ElementPtr displayRoot, std::string gameId) {
  if (!PZGameAPI::_isCreating)
    throw BridgeError(message::kNotThroughCreate, ErrorId::NotThroughCreate);
  PZGameAPI::platform = PLATFORM_UNTIL_READY;
  gameId_ = std::move(gameId);
  displayRoot_ = std::move(displayRoot);
  activeListeners_.emplace();
}

// --- handshake ---

void PZGameAPI::Bridge::gameReady() {
  // Only the first call counts. The flag is raised before the handshake, so a CONTAINER_READY
  // listener that calls gameReady again returns here instead of starting a second one.
  if (PZGameAPI::_isGameReady) return;
  PZGameAPI::_isGameReady = true;
  if (PZGameAPI::_isContainerReady) complete_handshake(*this);
}

// Callback and flag are set before the handshake because containerDispatch reads both. If the game
// is not ready yet, gameReady completes the handshake later. A further call replaces the callback
// and, with the game ready, runs the handshake again.
void PZGameAPI::host_containerReady(CommandCallback callback) {
  host_containerCallback = std::move(callback);
  _isContainerReady = true;
  if (_isGameReady) complete_handshake(*getInstance());
}

// --- commands ---

void PZGameAPI::containerDispatch(const std::string& command, const std::string& id, Args args) {
  // Sending needs the host's readiness, but neither the game's nor a bridge object, so the id
  // comes in as an argument.
  if (!_isContainerReady) throw BridgeError(message::kNotReady, ErrorId::NotReady);
  debug("**dispatch internal: " + command);
  // A copy: the callback may hand over a new callback while it runs.
  const CommandCallback sink = host_containerCallback;
  if (sink) sink(command, id, args);
}

// --- messages ---

void PZGameAPI::host_onContainerMessage(const std::string& message, const Args& args) {
  debug("on container message: " + message + " / " + std::to_string(args.size()));
  if (!_isGameReady) {
    debug("container msg ignored, game not ready.");
    return;
  }
  // An unknown message ends here without an error, bridge object or not. A known one needs the
  // object: without it getInstance throws NotInitialized.
  if (const char* event = event_of_message(message))
    getInstance()->dispatchEvent(PZGameEvent(event));
}

// --- service calls ---

Value PZGameAPI::apiCall(const std::string& name, const Args& args) {
  // A missing wrapper, a missing member and a none member each give an empty Value in silence. A
  // call that fails with a standard exception is reported to the host as a log command and gives
  // an empty Value too, so callers cannot tell these cases apart.
  const WrapperPtr wrapper = wrapperAPI;  // kept alive while its function runs
  if (!wrapper) return {};
  const auto member = wrapper->members.find(name);
  if (member == wrapper->members.end() || member->second.is_none()) return {};
  std::string failure;
  try {
    // Thrown to reach the handlers below, so a member that is no function is logged like a failing
    // one: for getFilePath the message reads "getFilePath is not a function error id:6".
    if (!member->second.is_callable())
      throw BridgeError(name + " is not a function", ErrorId::NotAFunction);
    const Callable fn = member->second.function();
    return (*fn)(args);
  } catch (const BridgeError& e) {
    // This handler must stay ahead of the std::exception one, which would also catch a BridgeError
    // and log id 0 in place of its own.
    failure = std::string(e.what()) + " error id:" + std::to_string(e.id());
  } catch (const std::exception& e) {
    failure = std::string(e.what()) + " error id:" + std::to_string(int32_t(ErrorId::Unknown));
  }
  // The id text is "failed", not the game's id. Before the host is ready containerDispatch throws
  // NotReady, so a failed service call can still throw from here.
  containerDispatch(CMD_LOG, "failed", {"failed api call of:" + name + " message:" + failure});
  return {};
}

// --- disposal ---

void PZGameAPI::host_dispose() {
  if (!_instance) return;
  // Listeners come off first, while _instance still points to the object; clearing it then allows
  // a new create. The host's callback and wrapper stay in place.
  _instance->dispose();
  _instance.reset();
}

// Works from the newest record back, popping each before disposing it. The record takes its
// registration off through removeSuperListener, which leaves activeListeners_ alone and so does
// not disturb the loop.
void PZGameAPI::Bridge::dispose() {
  if (!activeListeners_) return;
  while (!activeListeners_->empty()) {
    const auto record = activeListeners_->back();
    activeListeners_->pop_back();
    record->dispose();
  }
  // The empty optional marks the object as disposed: a second dispose returns at once, and
  // listeners added later get no record.
  activeListeners_.reset();
}

// hasEventListener looks at the type alone, so this registration may already be gone; removing it
// then changes nothing. Clearing target makes a second dispose skip the removal.
void ListenerContainer::dispose() {
  if (target && target->hasEventListener(type))
    target->removeSuperListener(type, listener, useCapture);
  type.clear();
  listener.reset();
  target = nullptr;
}

// --- listeners ---

void PZGameAPI::Bridge::addListener(const std::string& type, const Listener& listener,
                                    bool useCapture, int32_t priority, bool useWeakReference) {
  addEventListener(type, listener, useCapture, priority, useWeakReference);
  if (activeListeners_)
    activeListeners_->push_back(
        std::make_shared<ListenerContainer>(this, type, listener, useCapture));
}

// Matches registration and records by the same three values. A listener added twice has one
// registration but two records, and both records go here.
void PZGameAPI::Bridge::removeListener(const std::string& type, const Listener& listener,
                                       bool useCapture) {
  removeEventListener(type, listener, useCapture);
  if (activeListeners_)
    std::erase_if(*activeListeners_,
                  [&](const auto& record) { return record->equals(type, listener, useCapture); });
}

void PZGameAPI::Bridge::removeSuperListener(const std::string& type, const Listener& listener,
                                            bool useCapture) {
  removeEventListener(type, listener, useCapture);
}

// --- the object's commands and service calls ---

void PZGameAPI::Bridge::log(const std::string& text) {
  // Like the commands after it, this goes through send, which adds gameId_, and fails with
  // NotReady before the host is ready. For game id "g" and text "hi" the host gets "pzLog", "g"
  // and {"hi"}.
  send(CMD_LOG, {text});
}
void PZGameAPI::Bridge::showMoreGames() {
  send(CMD_SHOW_MORE_GAMES);
}
void PZGameAPI::Bridge::requestQuit() {
  send(CMD_QUIT_GAME);
}
void PZGameAPI::Bridge::requestPause() {
  send(CMD_PAUSE_GAME);
}
void PZGameAPI::Bridge::requestResume() {
  send(CMD_RESUME_GAME);
}
void PZGameAPI::Bridge::submitStat(const std::string& name, int32_t value, bool flag,
                                   const std::string& statType) {
  // Checked before sending, so a wrong type fails with InvalidStatType even while the host is not
  // ready, and nothing goes out.
  if (!valid_stat_type(statType))
    throw BridgeError(message::kInvalidStatType, ErrorId::InvalidStatType);
  send(CMD_RECEIVE_STAT, {name, value, flag, statType});
}
void PZGameAPI::Bridge::setFrameRate(double rate) {
  send(CMD_SET_FRAME_RATE, {rate});
}
void PZGameAPI::Bridge::setStageQuality(const std::string& quality) {
  send(CMD_SET_STAGE_QUALITY, {quality});
}
void PZGameAPI::Bridge::showAd(double first, double second) {
  send(CMD_SHOW_AD, {first, second});
}
void PZGameAPI::Bridge::removeAd() {
  send(CMD_REMOVE_AD);
}
void PZGameAPI::Bridge::showNextAd() {
  send(CMD_SHOW_NEXT_AD);
}
void PZGameAPI::Bridge::changeProfile() {
  send(CMD_CHANGE_PROFILE);
}
void PZGameAPI::Bridge::customCommand(const std::string& text) {
  send(CMD_CUSTOM, {text});
}
void PZGameAPI::Bridge::showLeaderboard(const std::string& board) {
  send(CMD_SHOW_LEADERBOARD, {board});
}

// From here on the object's operations use apiCall instead of send: they need no finished
// handshake, and without a wrapper nothing is called.
void PZGameAPI::Bridge::submitScore(const std::string& board, double score,
                                    const std::string& extra) {
  apiCall("submitScore", {board, score, extra});
}
void PZGameAPI::Bridge::displayScoreboard(const std::string& board) {
  apiCall("displayScoreboard", {board});
}
bool PZGameAPI::Bridge::isPackageInstalled(const std::string& package) {
  return as_flag(apiCall("isPackageInstalled", {package}));
}
bool PZGameAPI::Bridge::usingGameServices() {
  return as_flag(apiCall("usingGameServices", {}));
}
std::optional<std::string> PZGameAPI::Bridge::getGameServicesName() {
  return as_text(apiCall("getGameServicesName", {}));
}
void PZGameAPI::Bridge::hideScoreboard() {
  apiCall("hideScoreboard", {});
}
void PZGameAPI::Bridge::grantAchievement(const std::string& achievement) {
  apiCall("grantAchievement", {achievement});
}
void PZGameAPI::Bridge::showAchievements() {
  apiCall("showAchievements", {});
}
bool PZGameAPI::Bridge::hasAchievement(const std::string& achievement) {
  return as_flag(apiCall("hasAchievement", {achievement}));
}
void PZGameAPI::Bridge::initChartBoost(const std::string& a, const std::string& b) {
  apiCall("initChartBoost", {a, b});
}
void PZGameAPI::Bridge::chartBoostShowInterstitial(const std::string& location) {
  apiCall("chartBoostShowInterstitial", {location});
}
void PZGameAPI::Bridge::chartBoostShowMoreApps() {
  apiCall("chartBoostShowMoreApps", {});
}
void PZGameAPI::Bridge::show3rdPartyAd(const std::string& a, const std::string& b) {
  // The wrapper member is named showAdvertisement, unlike this method; the host has to offer it
  // under that name.
  apiCall("showAdvertisement", {a, b});
}
std::optional<std::string> PZGameAPI::Bridge::getFilePath(const std::string& name) {
  return as_strict_text(apiCall("getFilePath", {name}));
}
std::optional<std::string> PZGameAPI::Bridge::getConfigVariable(const std::string& name) {
  return as_strict_text(apiCall("getConfigVariable", {name}));
}
void PZGameAPI::Bridge::initPocketChange(const std::string& text) {
  apiCall("initPocketChange", {text});
}
void PZGameAPI::Bridge::showRewardScreen() {
  apiCall("showRewardScreen", {});
}
void PZGameAPI::Bridge::showShopScreen() {
  apiCall("showShopScreen", {});
}
void PZGameAPI::Bridge::showMorePocketChangeGames() {
  apiCall("showMorePocketChangeGames", {});
}
void PZGameAPI::Bridge::reportGameState(const std::string& state) {
  // The text goes out unchecked, unlike submitStat's type, so a state outside the GAMESTATE
  // constants is passed on too.
  apiCall("reportGameState", {state});
}
void PZGameAPI::Bridge::showRewardsOverlay(const std::string& a, const std::string& b) {
  apiCall("showRewardsOverlay", {a, b});
}
void PZGameAPI::Bridge::hideRewardsOverlay() {
  apiCall("hideRewardsOverlay", {});
}

// --- class-level twins: the same operation on getInstance() ---

void PZGameAPI::gameReady() {
  // Without a bridge object getInstance throws NotInitialized, so even the twins of service calls
  // need create first, although apiCall itself does not.
  getInstance()->gameReady();
}
void PZGameAPI::log(const std::string& text) {
  getInstance()->log(text);
}
void PZGameAPI::showMoreGames() {
  getInstance()->showMoreGames();
}
void PZGameAPI::requestQuit() {
  getInstance()->requestQuit();
}
void PZGameAPI::requestPause() {
  getInstance()->requestPause();
}
void PZGameAPI::requestResume() {
  getInstance()->requestResume();
}
void PZGameAPI::submitScore(const std::string& board, double score, const std::string& extra) {
  getInstance()->submitScore(board, score, extra);
}
void PZGameAPI::displayScoreboard(const std::string& board) {
  getInstance()->displayScoreboard(board);
}
void PZGameAPI::addListener(const std::string& type, const Listener& listener, bool useCapture,
                            int32_t priority, bool useWeakReference) {
  getInstance()->addListener(type, listener, useCapture, priority, useWeakReference);
}
bool PZGameAPI::isPackageInstalled(const std::string& package) {
  // Written before the lookup, so the line appears even when there is no bridge object and the
  // call throws.
  debug("[PZGameAPI] Checking if package is installed: " + package);
  return getInstance()->isPackageInstalled(package);
}
bool PZGameAPI::usingGameServices() {
  return getInstance()->usingGameServices();
}
std::optional<std::string> PZGameAPI::getGameServicesName() {
  return getInstance()->getGameServicesName();
}
void PZGameAPI::hideScoreboard() {
  getInstance()->hideScoreboard();
}
void PZGameAPI::grantAchievement(const std::string& achievement) {
  getInstance()->grantAchievement(achievement);
}
void PZGameAPI::showAchievements() {
  getInstance()->showAchievements();
}
bool PZGameAPI::hasAchievement(const std::string& achievement) {
  return getInstance()->hasAchievement(achievement);
}
void PZGameAPI::initChartBoost(const std::string& a, const std::string& b) {
  getInstance()->initChartBoost(a, b);
}
void PZGameAPI::chartBoostShowInterstitial(const std::string& location) {
  getInstance()->chartBoostShowInterstitial(location);
}
void PZGameAPI::chartBoostShowMoreApps() {
  getInstance()->chartBoostShowMoreApps();
}
void PZGameAPI::show3rdPartyAd(const std::string& a, const std::string& b) {
  getInstance()->show3rdPartyAd(a, b);
}
std::optional<std::string> PZGameAPI::getFilePath(const std::string& name) {
  return getInstance()->getFilePath(name);
}
std::optional<std::string> PZGameAPI::getConfigVariable(const std::string& name) {
  return getInstance()->getConfigVariable(name);
}
void PZGameAPI::initPocketChange(const std::string& text) {
  getInstance()->initPocketChange(text);
}
void PZGameAPI::showRewardScreen() {
  getInstance()->showRewardScreen();
}
void PZGameAPI::showShopScreen() {
  getInstance()->showShopScreen();
}
void PZGameAPI::showMorePocketChangeGames() {
  getInstance()->showMorePocketChangeGames();
}
void PZGameAPI::reportGameState(const std::string& state) {
  getInstance()->reportGameState(state);
}
void PZGameAPI::showRewardsOverlay(const std::string& a, const std::string& b) {
  getInstance()->showRewardsOverlay(a, b);
}
void PZGameAPI::hideRewardsOverlay() {
  getInstance()->hideRewardsOverlay();
}
// The twins from here down send commands again, so besides a bridge object they need a ready host
// and otherwise fail with NotReady.
void PZGameAPI::setFrameRate(double rate) {
  getInstance()->setFrameRate(rate);
}
void PZGameAPI::setStageQuality(const std::string& quality) {
  getInstance()->setStageQuality(quality);
}
void PZGameAPI::showAd(double first, double second) {
  getInstance()->showAd(first, second);
}
void PZGameAPI::removeAd() {
  getInstance()->removeAd();
}
void PZGameAPI::showNextAd() {
  getInstance()->showNextAd();
}
void PZGameAPI::changeProfile() {
  getInstance()->changeProfile();
}
void PZGameAPI::customCommand(const std::string& text) {
  getInstance()->customCommand(text);
}

}  // namespace bridge
