#pragma once
// The bridge as a host sees it: every test starts from program start, with a host that
// writes down each command it receives, each call to its wrapper and each debug line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/pz_game_api.h"

namespace bridge::testing {

// How a value was seen: its kind and text form ("text:level", "number:19940", "none").
inline std::string seen(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::None:
      return "none";
    case Value::Kind::Flag:
      return "flag:" + v.text_form();
    case Value::Kind::Number:
      return "number:" + v.text_form();
    case Value::Kind::Whole:
      return "whole:" + v.text_form();
    case Value::Kind::Text:
      return "text:" + v.text();
    case Value::Kind::Callable:
      return "callable";
  }
  return "?";
}

inline std::string seen(const Args& args) {
  std::string out = "[";
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + seen(args[i]);
  return out + "]";
}

struct HostRecorder {
  std::vector<std::string> heard;  // commands, calls and events, in the order they came
  std::vector<std::string> debug_lines;

  HostRecorder() {
    PZGameAPI::reset_to_program_start();
    PZGameAPI::debug_log = [this](const std::string& line) { debug_lines.push_back(line); };
  }
  ~HostRecorder() {
    PZGameAPI::reset_to_program_start();
    PZGameAPI::debug_log = nullptr;
  }

  // A command callback that writes "command id [args]" under `tag`.
  CommandCallback callback(const std::string& tag = "host") {
    return [this, tag](const std::string& command, const std::string& id, const Args& args) {
      heard.push_back(tag + ": " + command + " " + id + " " + seen(args));
    };
  }
  // A wrapper member that writes "call name [args]" and gives back `result`.
  Value recorder(const std::string& name, Value result = {}) {
    return Value::callable([this, name, result](const Args& args) {
      heard.push_back("call " + name + " " + seen(args));
      return result;
    });
  }
  WrapperPtr wrapper_with(const std::vector<std::string>& names) {
    auto w = std::make_shared<Wrapper>();
    for (const auto& n : names) w->members[n] = recorder(n);
    return w;
  }
  Listener hearer(const std::string& tag) {
    return make_listener(
        [this, tag](const PZGameEvent& e) { heard.push_back(tag + " heard " + e.type); });
  }
  PZGameAPI::Instance create() { return PZGameAPI::create(nullptr, "bramble-manor"); }
  // Both sides ready, the game first; what that sent is forgotten.
  PZGameAPI::Instance ready() {
    auto bridge = create();
    bridge->gameReady();
    PZGameAPI::host_containerReady(callback());
    heard.clear();
    return bridge;
  }
};

struct BridgeTest : ::testing::Test, HostRecorder {};

// The error's message, or "no error".
template <typename F>
std::string failure_of(F&& f) {
  try {
    f();
  } catch (const BridgeError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace bridge::testing
