#pragma once
// The bridge's one error type: a fixed message and a numeric id. The ids are part of what
// a host sees (in the "failed" log line), so they never change once given.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace bridge {

enum class ErrorId : int32_t {
  Unknown = 0,             // a host function failed without an id of its own
  AlreadyInitialized = 1,  // create while a bridge object exists
  NotThroughCreate = 2,    // a bridge object built other than through create
  NotInitialized = 3,      // no bridge object
  NotReady = 4,            // a command before the host is ready
  InvalidStatType = 5,     // submitStat with a stat type other than the three
  NotAFunction = 6,        // a wrapper member that holds no function
  HostTimeout = 7,         // an external host left a service call unanswered
};

namespace message {
inline constexpr const char* kAlreadyInitialized = "PZGameAPI Already Initialized.";
inline constexpr const char* kNotThroughCreate =
    "Initialize PZGameAPI with PZGameAPI.create(Stage,gameId).";
inline constexpr const char* kNotInitialized =
    "PZGameAPI Not initialized; call create(Stage,gameId).";
inline constexpr const char* kNotReady = "API not ready; wait for PZGameEvent.CONTAINER_READY.";
inline constexpr const char* kInvalidStatType =
    "Invalid stat type.  Valid types are PZGameAPI.STAT_TYPE_MIN, PZGameAPI.STAT_TYPE_MAX, "
    "PZGameAPI.STAT_TYPE_REPLACE";
inline constexpr const char* kHostTimeout = "the host did not answer within 2 seconds";
}  // namespace message

class BridgeError : public std::runtime_error {
 public:
  BridgeError(const std::string& message, ErrorId id) : BridgeError(message, int32_t(id)) {}
  BridgeError(const std::string& message, int32_t id) : std::runtime_error(message), id_(id) {}
  int32_t id() const { return id_; }

 private:
  int32_t id_;
};

}  // namespace bridge
