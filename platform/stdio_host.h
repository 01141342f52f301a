#pragma once
// A host app shell outside the game: a launcher in any language that speaks the
// container protocol as JSON lines, the game's standard output to it and its standard
// input from it (README "The stdio host protocol").
//
// Lines from the host are read on a thread of their own and handed to the game's thread
// by pump(), in the order they came; nothing the game does waits on them, except a
// service call, which waits for its answer for at most two seconds. Lines that come while
// a call waits are held and handled after it. A host that closes its end is a host whose
// wrapper is gone; a vanished host never ends the game.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "bridge/pz_game_api.h"
#include "runtime/services.h"

namespace platform {

// A value of the bridge as the protocol writes it; a callable goes out as {"callable": N}.
nlohmann::json protocol_value(const bridge::Value& v, int callable_number);
// The bridge's value of a protocol value: null, a flag, a number or a text; nothing else.
std::optional<bridge::Value> bridge_value(const nlohmann::json& j);

class StdioHost {
 public:
  static constexpr std::chrono::milliseconds kAnswerWithin{2000};
  static constexpr size_t kLongestLine = 1 << 20;  // longer lines are dropped

  StdioHost(int from_host, int to_host, rt::Log& log,
            std::chrono::milliseconds answer_within = kAnswerWithin);
  ~StdioHost();
  StdioHost(const StdioHost&) = delete;
  StdioHost& operator=(const StdioHost&) = delete;

  // Handles every host line that has come, in order. Never waits.
  void pump();
  // The host closed its end (or a write to it failed).
  bool gone() const;
  // One line from the host, as pump() hands it on: for tests and the fuzz target.
  void handle_line(const std::string& line) { handle(line); }

 private:
  struct Incoming {
    std::deque<std::string> lines;
    bool ended = false;
  };
  void read_lines();
  std::optional<std::string> next_line(std::optional<std::chrono::steady_clock::time_point> until);
  void handle(const std::string& line);
  void handle(const nlohmann::json& msg);
  bool send(const nlohmann::json& line);
  bridge::Value call(const std::string& function, const bridge::Args& args);
  void place_wrapper(const nlohmann::json& functions);
  void set_config(const nlohmann::json& msg);
  void lose_host();
  int number_of(const bridge::Callable& fn);
  nlohmann::json protocol_args(const bridge::Args& args);

  int from_host_, to_host_;
  int wake_[2] = {-1, -1};  // tells the reader to stop
  rt::Log& log_;
  std::chrono::milliseconds answer_within_;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  Incoming incoming_;             // guarded by mutex_
  std::deque<std::string> held_;  // came while a call waited; the game's thread only
  bool write_failed_ = false;
  bool calling_ = false;
  bridge::WrapperPtr wrapper_;
  std::map<const void*, std::pair<bridge::Callable, int>> callables_;
};

}  // namespace platform
