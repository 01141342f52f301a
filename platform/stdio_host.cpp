/*
 * Connects the game's bridge to a host process through lines of JSON on two file descriptors. A
 * reader thread splits the input into lines and queues them under mutex_; the game's thread takes
 * them out in pump() and acts on them in handle(). Calls from the game to the host go the other
 * way through call(), which sends a line and blocks until an answer, a timeout or the host's end.
 * Lines that arrive during such a wait go to held_, and pump() handles them before newer ones.
 * Once the host is lost, the wrapper is withdrawn from the bridge.
 */
#include "platform/stdio_host.h"

#include "platform/file_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>

namespace platform {

using bridge::Args;
using bridge::BridgeError;
using bridge::PZGameAPI;
using bridge::Value;
using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

namespace {

// A host line whose fields are not of the kinds the protocol gives them.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A line as the debug log names it: short, on one line.
std::string quoted(const std::string& line) {
  constexpr size_t kShown = 160;
  return "'" + (line.size() > kShown ? line.substr(0, kShown) + "..." : line) + "'";
}

}  // namespace

// JSON has no NaN or infinity, so those become null. A function cannot cross the pipe; the host
// gets an object holding callable_number, which is ignored for the other kinds.
json protocol_value(const Value& v, int callable_number) {
  switch (v.kind()) {
    case Value::Kind::None:
      return nullptr;
    case Value::Kind::Flag:
      return v.flag();
    case Value::Kind::Number:
      return std::isfinite(v.number()) ? json(v.number()) : json(nullptr);
    case Value::Kind::Whole:
      return v.whole();
    case Value::Kind::Text:
      return v.text();
    case Value::Kind::Callable:
      return {{"callable", callable_number}};
  }
  return nullptr;
}

// Arrays and objects have no bridge counterpart and give nullopt, which differs from a null that
// becomes an empty Value.
std::optional<Value> bridge_value(const json& j) {
  if (j.is_null()) return Value();
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) {
    // Unsigned values above INT64_MAX are clamped first, since converting them directly could turn
    // them negative.
    const auto i = j.is_number_unsigned()
                       ? int64_t(std::min<uint64_t>(j.get<uint64_t>(), INT64_MAX))
                       : j.get<int64_t>();
    // Whole numbers outside 32 bits become doubles: 3000000000 arrives as 3000000000.0.
    if (i >= INT32_MIN && i <= INT32_MAX) return Value(int32_t(i));
    return Value(double(i));
  }
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  return std::nullopt;
}

StdioHost::StdioHost(int from_host, int to_host, rt::Log& log,
                     std::chrono::milliseconds answer_within)
    : from_host_(from_host), to_host_(to_host), log_(log), answer_within_(answer_within) {
  std::signal(SIGPIPE, SIG_IGN);  // a vanished host is a failed write, not the game's end
  // The wake pipe must exist before the thread starts, because read_lines() polls it from its
  // first round.
  if (::pipe(wake_) != 0) throw std::runtime_error("no pipe to stop the host's reader with");
  reader_ = std::thread([this] { read_lines(); });
}

StdioHost::~StdioHost() {
  // The byte wakes the reader out of a poll that has no timeout. The join must come before the
  // pipe is closed, or the thread could poll a closed descriptor.
  const char stop = 0;
  (void)!::write(wake_[1], &stop, 1);
  reader_.join();
  for (int fd : wake_) ::close(fd);
  // The wrapper's functions capture this, so it must not stay in the bridge after the host object.
  // A wrapper placed by someone else is left alone.
  if (wrapper_ && PZGameAPI::wrapperAPI == wrapper_) PZGameAPI::wrapperAPI.reset();
  PZGameAPI::host_containerCallback = nullptr;
}

// --- the reader thread ---

void StdioHost::read_lines() {
  std::string partial;
  bool too_long = false;
  char buf[4096];
  for (;;) {
    pollfd fds[2] = {{from_host_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    const int ready = ::poll(fds, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    // The stop byte is checked before the host's data, so shutdown does not wait for pending input
    // to be read.
    if (ready < 0 || (fds[1].revents & POLLIN)) break;
    const ssize_t n = ::read(from_host_, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;  // the host closed its end
    std::lock_guard lock(mutex_);
    // One read may hold several lines or part of one; partial and too_long live outside the loop
    // so that a line can span reads.
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] != '\n') {
        // Past the limit the bytes are dropped but scanning goes on to the newline, so the next
        // line starts in the right place.
        if (partial.size() < kLongestLine)
          partial += buf[i];
        else
          too_long = true;
        continue;
      }
      if (!too_long)
        incoming_.lines.push_back(std::move(partial));
      else
        incoming_.lines.push_back("");  // named as not JSON by the game's thread
      partial.clear();
      too_long = false;
    }
    arrived_.notify_all();
  }
  std::lock_guard lock(mutex_);
  // Set on every way out of the loop, so a call() waiting for an answer wakes at once instead of
  // running into its timeout.
  incoming_.ended = true;
  arrived_.notify_all();
}

// The next line the reader handed over, waiting until `until` (not at all without it).
// Empty when none came in time or the host is gone.
std::optional<std::string> StdioHost::next_line(std::optional<SteadyClock::time_point> until) {
  std::unique_lock lock(mutex_);
  if (until)
    arrived_.wait_until(lock, *until,
                        [this] { return !incoming_.lines.empty() || incoming_.ended; });
  if (incoming_.lines.empty()) return std::nullopt;
  std::string line = std::move(incoming_.lines.front());
  incoming_.lines.pop_front();
  return line;
}

bool StdioHost::gone() const {
  std::lock_guard lock(mutex_);
  // An ended input still counts as present while lines are queued, so what the host sent before
  // leaving is handled.
  return write_failed_ || (incoming_.ended && incoming_.lines.empty());
}

// --- the game's thread ---

void StdioHost::pump() {
  for (;;) {
    std::optional<std::string> line;
    // Held lines are older than those in the queue. They are looked at anew each round because
    // handling a line may itself run call(): with A and B held, a call made by A that sets C aside
    // leaves B, C in order.
    if (!held_.empty()) {
      line = std::move(held_.front());
      held_.pop_front();
    } else {
      line = next_line(std::nullopt);
    }
    if (!line) break;
    handle(*line);
  }
  bool ended;
  {
    std::lock_guard lock(mutex_);
    ended = incoming_.ended && incoming_.lines.empty();
  }
  if (ended && wrapper_) lose_host();
}

void StdioHost::handle(const std::string& line) {
  const json msg = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (msg.is_discarded() || !msg.is_object() || !msg.contains("type") || !msg["type"].is_string()) {
    log_.debug("host line ignored, not a protocol message: " + quoted(line));
    return;
  }
  // Failures are caught per line, so one bad message is logged and pump() goes on to the next.
  try {
    handle(msg);
  } catch (const BridgeError& e) {
    log_.debug("host line " + quoted(line) + " failed in the bridge: " + e.what());
  } catch (const BadField& e) {
    log_.debug(std::string("host line ignored, ") + e.what() + ": " + quoted(line));
  } catch (const json::exception&) {
    log_.debug("host line ignored, a field of the wrong kind: " + quoted(line));
  }
}

void StdioHost::handle(const json& msg) {
  const std::string type = msg["type"];
  if (type == "containerReady") {
    PZGameAPI::host_containerReady([this](const std::string& command, const std::string& id,
                                          const Args& args) {
      send({{"type", "command"}, {"command", command}, {"id", id}, {"args", protocol_args(args)}});
    });
  } else if (type == "wrapper") {
    place_wrapper(msg.contains("functions") ? msg["functions"] : json());
  } else if (type == "message") {
    // All arguments are converted before the bridge is called, so one bad argument means the
    // message is not delivered at all.
    Args args;
    if (msg.contains("args")) {
      if (!msg["args"].is_array()) throw BadField("its args are not a list");
      for (const auto& a : msg["args"]) {
        const auto v = bridge_value(a);
        if (!v) throw BadField("an argument is not null, a flag, a number or a text");
        args.push_back(*v);
      }
    }
    PZGameAPI::host_onContainerMessage(msg.at("message").get<std::string>(), args);
  } else if (type == "platform") {
    const json& p = msg.at("platform");
    PZGameAPI::platform = p.is_null() ? std::nullopt : std::optional(p.get<std::string>());
  } else if (type == "config") {
    set_config(msg);
  } else if (type == "dispose") {
    PZGameAPI::host_dispose();
  } else if (type == "result" || type == "error") {
    // An answer that comes after call() has given up, and is then read by pump(), ends here.
    log_.debug("host line ignored, no call waits for it: " + quoted(msg.dump()));
  } else {
    log_.debug("host line ignored, unknown type: " + quoted(msg.dump()));
  }
}

// Null or missing functions withdraw the wrapper. Otherwise the names are checked before anything
// is built, so a malformed list leaves the present wrapper in place.
void StdioHost::place_wrapper(const json& functions) {
  if (functions.is_null()) {
    if (PZGameAPI::wrapperAPI == wrapper_) PZGameAPI::wrapperAPI.reset();
    wrapper_.reset();
    return;
  }
  if (!functions.is_array()) throw BadField("its functions are not a list of names or null");
  for (const auto& f : functions)
    if (!f.is_string()) throw BadField("a function name is not a text");
  auto wrapper = std::make_shared<bridge::Wrapper>();
  for (const auto& f : functions) {
    const std::string name = f.get<std::string>();
    // The name is captured by copy, as the loop variable is gone by the time the game calls the
    // function.
    wrapper->members[name] = Value::callable([this, name](const Args& a) { return call(name, a); });
  }
  wrapper_ = wrapper;
  PZGameAPI::wrapperAPI = wrapper;
}

void StdioHost::set_config(const json& msg) {
  if (!PZGameAPI::config) {
    log_.debug("host config ignored: the bridge is not created yet");
    return;
  }
  auto& config = *PZGameAPI::config;
  const std::pair<const char*, bool*> flags[] = {
      {"showQuitButtons", &config.showQuitButtons},
      {"showMoreGamesButtons", &config.showMoreGamesButtons},
      {"showLeaderboardButtons", &config.showLeaderboardButtons}};
  // Two passes: a flag of the wrong kind throws before any is changed, and flags the host leaves
  // out keep their values.
  for (const auto& [name, flag] : flags)
    if (msg.contains(name) && !msg[name].is_boolean())
      throw BadField("a button flag is not a flag");
  for (const auto& [name, flag] : flags)
    if (msg.contains(name)) *flag = msg[name].get<bool>();
}

// --- to the host ---

bool StdioHost::send(const json& line) {
  if (write_failed_) return false;
  // Invalid UTF-8 is replaced instead of throwing. Newlines inside texts are escaped by dump(), so
  // the one added here is the only one and ends the message.
  if (write_all(to_host_, line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n"))
    return true;
  write_failed_ = true;
  log_.debug("the host is gone: its end of the pipe is closed");
  lose_host();
  return false;
}

// Can run more than once, from pump(), send() or call(); it clears the bridge's wrapper only if it
// is the one placed here.
void StdioHost::lose_host() {
  if (PZGameAPI::wrapperAPI == wrapper_) PZGameAPI::wrapperAPI.reset();
  wrapper_.reset();
}

int StdioHost::number_of(const bridge::Callable& fn) {
  // The size is read before the insertion, so numbers run 1, 2, 3; a function seen before keeps
  // its first number.
  auto [at, added] = callables_.try_emplace(fn.get(), fn, int(callables_.size()) + 1);
  return at->second.second;
}

json StdioHost::protocol_args(const Args& args) {
  json out = json::array();
  for (const auto& a : args)
    out.push_back(protocol_value(a, a.is_callable() ? number_of(a.function()) : 0));
  return out;
}

Value StdioHost::call(const std::string& function, const Args& args) {
  // Answers are not matched to a call by any number: the loop below takes the first result or
  // error as its own, so only one call may wait at a time.
  if (calling_) throw BridgeError("a service call is already waiting for the host", 0);
  if (!send({{"type", "call"}, {"function", function}, {"args", protocol_args(args)}}))
    return Value();  // no host: as if it had placed no wrapper
  calling_ = true;
  // Clears calling_ on every way out, including the throws below; otherwise later calls would all
  // be refused.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{calling_};
  // The deadline is fixed once, so unrelated lines arriving meanwhile do not extend the wait.
  const auto until = SteadyClock::now() + answer_within_;
  for (;;) {
    const auto line = next_line(until);
    if (!line) {
      // No line means either that the host left, which acts like having no wrapper, or that time
      // ran out, which the game sees as an error.
      if (gone()) {
        lose_host();
        return Value();
      }
      throw BridgeError(bridge::message::kHostTimeout, bridge::ErrorId::HostTimeout);
    }
    const json msg = json::parse(*line, nullptr, /*allow_exceptions=*/false);
    const std::string type =
        msg.is_object() && msg.contains("type") && msg["type"].is_string() ? msg["type"] : "";
    if (type == "result") {
      if (const auto v = bridge_value(msg.value("value", json()))) return *v;
      log_.debug("host answer to " + function + " is not a value; taken as none: " + quoted(*line));
      return Value();
    }
    if (type == "error") {
      const json& id = msg.value("id", json());
      // The integer test comes first so that get() is not tried on other kinds. An id outside 32
      // bits, such as 3000000000, becomes 0.
      const int32_t number =
          id.is_number_integer() && id.get<int64_t>() >= INT32_MIN && id.get<int64_t>() <= INT32_MAX
              ? int32_t(id.get<int64_t>())
              : 0;
      const json& text = msg.value("message", json(""));
      throw BridgeError(text.is_string() ? text.get<std::string>() : text.dump(), number);
    }
    // Anything else, unparsable lines included, waits for pump(), so no host message is acted on
    // in the middle of a call.
    held_.push_back(*line);
  }
}

}  // namespace platform
