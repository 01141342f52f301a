/*
 * Turns typed service calls into host calls made by function name. Each method packs its
 * arguments, in order, into an Args list and hands it through call() to PZGameAPI::apiCall. The
 * queries convert the returned Value with as_flag or as_text, and the other methods drop it. The
 * classes hold no state, so nothing is remembered between calls.
 */
#include "bridge/services.h"

#include "bridge/pz_game_api.h"

namespace bridge {

namespace {

Value call(const char* function, Args args) {
  return PZGameAPI::apiCall(function, args);
}

}  // namespace

void CoinsAPI::init(const std::string& text, int32_t whole) const {
  call("coinsInit", {text, whole});
}
bool CoinsAPI::loggedIn() const {
  // No result reads as false, so a caller can't tell it from a host that answered false.
  return as_flag(call("coinsGetLoggedIn", {}));
}
std::optional<std::string> CoinsAPI::username() const {
  return as_text(call("coinsGetUsername", {}));
}
void CoinsAPI::grantCurrency(const std::string& a, int32_t amount, const std::string& b,
                             const std::string& c, Callable onSuccess, Callable onFailure) const {
  // A callback left at nullptr still takes its place, as a None value, so the list has six entries
  // whether or not callbacks are given.
  call("coinsGrant", {a, amount, b, c, onSuccess, onFailure});
}
void CoinsAPI::spendCurrency(const std::string& a, int32_t amount, const std::string& b,
                             const std::string& c, Callable onSuccess, Callable onFailure) const {
  call("coinsSpend", {a, amount, b, c, onSuccess, onFailure});
}

void InsightsAPI::init(const std::string& a, const std::string& b) const {
  call("insightsInit", {a, b});
}
void InsightsAPI::loadAB(const std::string& text) const {
  call("insightsLoadAB", {text});
}
void InsightsAPI::recordEvent(const std::string& eventName) const {
  call("insightsEvent", {eventName});
}
bool InsightsAPI::isABLoaded(const std::string& text) const {
  return as_flag(call("insightsIsABLoaded", {text}));
}
std::optional<std::string> InsightsAPI::getABVariable(const std::string& a, const std::string& b,
                                                      const std::string& c) const {
  // Only None gives nullopt; an answer of another kind comes back as its text form, so a whole 3
  // arrives as "3".
  return as_text(call("insightsGetABVariable", {a, b, c}));
}

void GamedataAPI::subscribe(const std::string& email, const std::string& text, Callable onSuccess,
                            Callable onFailure) const {
  call("gamedataSubscribeEmail", {email, text, onSuccess, onFailure});
}
void GamedataAPI::logStat(int32_t whole, const std::string& text, Callable onSuccess,
                          Callable onFailure) const {
  call("gamedataLogStat", {whole, text, onSuccess, onFailure});
}

}  // namespace bridge
