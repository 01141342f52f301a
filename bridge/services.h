#pragma once
// The bridge's four service objects: virtual currency (`coins`), analytics and A/B
// variables (`insights`), e-mail subscription and stat logging (`gamedata`), and the
// host's three button flags (`config`). Each call goes to the host's wrapper by function
// name; `coins` and `insights` need no bridge object.
#include <cstdint>
#include <optional>
#include <string>

#include "bridge/value.h"

namespace bridge {

class CoinsAPI {
 public:
  void init(const std::string& text, int32_t whole) const;
  bool loggedIn() const;
  std::optional<std::string> username() const;
  void grantCurrency(const std::string& a, int32_t amount, const std::string& b,
                     const std::string& c, Callable onSuccess = nullptr,
                     Callable onFailure = nullptr) const;
  void spendCurrency(const std::string& a, int32_t amount, const std::string& b,
                     const std::string& c, Callable onSuccess = nullptr,
                     Callable onFailure = nullptr) const;
};

class InsightsAPI {
 public:
  void init(const std::string& a, const std::string& b) const;
  void loadAB(const std::string& text) const;
  void recordEvent(const std::string& eventName) const;
  bool isABLoaded(const std::string& text) const;
  std::optional<std::string> getABVariable(const std::string& a, const std::string& b,
                                           const std::string& c = "") const;
};

class GamedataAPI {
 public:
  void subscribe(const std::string& email, const std::string& text = "",
                 Callable onSuccess = nullptr, Callable onFailure = nullptr) const;
  void logStat(int32_t whole, const std::string& text = "", Callable onSuccess = nullptr,
               Callable onFailure = nullptr) const;
};

// Set by the host; nothing in the game reads them.
struct ConfigAPI {
  bool showQuitButtons = false;
  bool showMoreGamesButtons = false;
  bool showLeaderboardButtons = false;
};

}  // namespace bridge
