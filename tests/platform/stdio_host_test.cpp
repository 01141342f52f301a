// The stdio host: the container protocol as JSON lines over two pipes, with a launcher
// played by a thread of the test that writes down every line the game sends and answers
// calls as each test tells it to.
#include "platform/stdio_host.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "runtime/fakes.h"

namespace platform {
namespace {

using bridge::Args;
using bridge::PZGameAPI;
using bridge::PZGameEvent;
using bridge::Value;
using nlohmann::json;
using namespace std::chrono_literals;

// The launcher's side of the pipes.
class Launcher {
 public:
  // Given each call line, the lines to answer with (none: let it wait).
  using Answer = std::function<std::vector<json>(const json& call)>;

  // A pipe has its read end at [0] and its write end at [1]. The game gets to_game_[0] and
  // from_game_[1]; the launcher keeps the other two.
  Launcher() {
    EXPECT_EQ(::pipe(to_game_), 0);
    EXPECT_EQ(::pipe(from_game_), 0);
  }
  // The order matters. The reader thread leaves its loop at the end of input, which comes only
  // when the game's write end is closed, so joining before that close could wait for ever. The end
  // it reads from is closed after the join, when nothing uses it any more.
  ~Launcher() {
    close_writing();
    if (from_game_[1] >= 0) ::close(from_game_[1]);
    if (reader_.joinable()) reader_.join();
    if (from_game_[0] >= 0) ::close(from_game_[0]);
    ::close(to_game_[0]);
  }
  int game_reads() const { return to_game_[0]; }
  int game_writes() const { return from_game_[1]; }

  // A launcher that reads nothing, when `a` is empty.
  void answer_with(Answer a) {
    // Stored before the thread starts, so the thread can use it without a lock.
    answer_ = std::move(a);
    if (answer_) reader_ = std::thread([this] { read(); });
  }
  void write(const std::string& line) {
    // The test and the reader thread both write to this pipe. POSIX keeps a write of up to
    // PIPE_BUF bytes in one piece, so sending the line and its newline in one call keeps short
    // lines from mixing.
    const std::string out = line + "\n";
    ASSERT_EQ(::write(to_game_[1], out.data(), out.size()), ssize_t(out.size()));
  }
  void write(const json& line) { write(line.dump()); }
  void close_writing() {
    if (to_game_[1] >= 0) ::close(to_game_[1]);
    // Marks the end as closed. The destructor calls this method again, and must not close a number
    // that may by then belong to another file.
    to_game_[1] = -1;
  }
  // Must not be called while the reader thread runs, since that thread reads from this descriptor.
  // The test that uses it starts without an answer, so it has no such thread.
  void close_reading() {
    ::close(from_game_[0]);
    from_game_[0] = -1;
  }
  // Returns a copy, because the reader thread may add a line as soon as the lock is released.
  std::vector<json> heard() {
    std::lock_guard lock(mutex_);
    return heard_;
  }

 private:
  void read() {
    std::string partial;
    char c;
    while (::read(from_game_[0], &c, 1) == 1) {
      if (c != '\n') {
        partial += c;
        continue;
      }
      // With exceptions turned off, bad JSON gives a discarded value. A throw would end the whole
      // test program, since nothing in this thread catches it.
      const json line = json::parse(partial, nullptr, false);
      partial.clear();
      {
        // The line is recorded before it is answered, so once a call has returned, its line is
        // already in heard(). The lock ends with this block and is not held while the answer is
        // made and written.
        std::lock_guard lock(mutex_);
        heard_.push_back(line);
      }
      // is_object() has to come first, because value() throws on anything else. Commands are
      // recorded but get no answer.
      if (line.is_object() && line.value("type", "") == "call")
        for (const auto& a : answer_(line)) write(a);
    }
  }
  int to_game_[2] = {-1, -1}, from_game_[2] = {-1, -1};
  Answer answer_;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<json> heard_;
};

json result(json v) {
  return {{"type", "result"}, {"value", v}};
}

struct StdioHostTest : ::testing::Test {
  Launcher launcher;
  rt::fakes::FakeLog log;
  std::unique_ptr<StdioHost> host;
  std::vector<std::string> events;

  // The bridge keeps its state in static members, so it is reset before and after each test;
  // otherwise a wrapper or an instance would carry over into the next one.
  StdioHostTest() { PZGameAPI::reset_to_program_start(); }
  ~StdioHostTest() override {
    // The host goes first, while the launcher's pipes are still there; members such as launcher
    // are destroyed after this body.
    host.reset();
    PZGameAPI::reset_to_program_start();
  }
  // The bridge made and the game ready, as the app does; the launcher answers calls.
  void start(
      Launcher::Answer answer = [](const json&) { return std::vector{result(nullptr)}; },
      std::chrono::milliseconds within = 2000ms) {
    launcher.answer_with(std::move(answer));
    host = std::make_unique<StdioHost>(launcher.game_reads(), launcher.game_writes(), log, within);
    auto bridge = PZGameAPI::create(nullptr, "bramble-manor");
    // This sends the pzGameReady command, so heard()[0] is taken and the lines a test causes start
    // at index 1.
    bridge->gameReady();
    for (const char* type : {PZGameEvent::CONTAINER_READY, PZGameEvent::GAME_PAUSING})
      bridge->addListener(
          type, bridge::make_listener([this](const PZGameEvent& e) { events.push_back(e.type); }));
  }
  // Frames pass until `done` holds (or a second has gone).
  bool pump_until(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < until) {
      // Host lines take effect in pump(), so a wait that only slept would not see them arrive.
      host->pump();
      if (done()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }
  // Waits for the second line, the wrapper. The containerReady line before it leaves an entry in
  // events, which is why tests that check events afterwards clear it first.
  bool pumped_to_ready_with(std::vector<std::string> functions) {
    launcher.write(json{{"type", "containerReady"}});
    launcher.write(json{{"type", "wrapper"}, {"functions", functions}});
    return pump_until([&] { return PZGameAPI::wrapperAPI != nullptr; });
  }
  // Waits for the reader thread rather than the host: a command has no answer, so nothing else
  // tells the test that it has arrived.
  bool launcher_heard(size_t n) {
    const auto until = std::chrono::steady_clock::now() + 1s;
    while (launcher.heard().size() < n && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(1ms);
    return launcher.heard().size() >= n;
  }
  // Compares only the start of a log line, so expected texts may stop before the part that does
  // not matter.
  bool logged(const std::string& start) const {
    for (const auto& l : log.lines)
      if (l.starts_with("debug: " + start)) return true;
    return false;
  }
};

TEST_F(StdioHostTest, TheHandshakeAndEveryCommandGoOutAsCommandLines) {
  start();
  launcher.write(json{{"type", "containerReady"}});
  ASSERT_TRUE(pump_until([] { return PZGameAPI::_isContainerReady; }));
  EXPECT_EQ(events, std::vector<std::string>{"pzwContainerReady"});
  PZGameAPI::getInstance()->submitStat("finds", 8, false, "min");
  ASSERT_TRUE(launcher_heard(2));
  // JSON objects compare by content, so key order and spacing in the expected text do not matter.
  EXPECT_EQ(
      launcher.heard()[0],
      json::parse(R"({"type":"command","command":"pzGameReady","id":"bramble-manor","args":[]})"));
  EXPECT_EQ(launcher.heard()[1],
            json::parse(R"({"type":"command","command":"pzReceiveStat","id":"bramble-manor",
                            "args":["finds",8,false,"min"]})"));
}

TEST_F(StdioHostTest, AServiceCallWaitsForItsAnswerAndTurnsItIntoAValue) {
  const std::vector<std::pair<json, Value>> answers = {
      {nullptr, Value()},
      {true, Value(true)},
      {7, Value(7)},
      {2.5, Value(2.5)},
      {"Game Hub", Value("Game Hub")},
      {json::array({1}), Value()},
  };
  // Atomic because the launcher's thread reads it to choose an answer while the test's thread
  // moves it on.
  std::atomic<size_t> next = 0;
  start([&](const json&) { return std::vector{result(answers[next].first)}; });
  ASSERT_TRUE(pumped_to_ready_with({"getGameServicesName"}));
  // Each call has returned before the index moves, so answer and expected value stay in step. An
  // array has no counterpart in the bridge and arrives as an empty value.
  for (; next < answers.size(); ++next)
    EXPECT_EQ(PZGameAPI::apiCall("getGameServicesName", {}), answers[next].second)
        << answers[next].first.dump();
  const auto heard = launcher.heard();
  EXPECT_EQ(heard[1], json::parse(R"({"type":"call","function":"getGameServicesName","args":[]})"));
}

TEST_F(StdioHostTest, ArgumentsGoOutAsJsonAndCallablesByNumber) {
  start();
  ASSERT_TRUE(pumped_to_ready_with({"coinsGrant"}));
  const bridge::Callable ok =
      std::make_shared<const bridge::Function>([](const Args&) { return Value(); });
  // The same callable keeps number 1, whether it is sent again in another call or twice in the
  // same one, and a null callable goes out as null.
  PZGameAPI::coins.grantCurrency("gold", 5, "why", "", ok, nullptr);
  PZGameAPI::coins.grantCurrency("gold", 5, "why", "", ok, ok);
  ASSERT_TRUE(launcher_heard(3));
  EXPECT_EQ(launcher.heard()[1]["args"], json::parse(R"(["gold",5,"why","",{"callable":1},null])"));
  EXPECT_EQ(launcher.heard()[2]["args"],
            json::parse(R"(["gold",5,"why","",{"callable":1},{"callable":1}])"));
}

TEST_F(StdioHostTest, AnErrorAnswerIsTheWrapperFunctionRaisingIt) {
  start([](const json&) {
    return std::vector<json>{{{"type", "error"}, {"message", "no such board"}, {"id", 404}}};
  });
  ASSERT_TRUE(pumped_to_ready_with({"displayScoreboard"}));
  // The error does not come out of this call as an exception. It goes back to the launcher as a
  // pzLog command, the third line after pzGameReady and the call.
  PZGameAPI::displayScoreboard("level");
  ASSERT_TRUE(launcher_heard(3));
  EXPECT_EQ(launcher.heard()[2], json::parse(R"({"type":"command","command":"pzLog","id":"failed",
              "args":["failed api call of:displayScoreboard message:no such board error id:404"]})"));
}

TEST_F(StdioHostTest, NoAnswerInTimeIsAnErrorOfItsOwn) {
  // An empty list means that the call is read but not answered, so the host's own limit of 50 ms
  // has to end the wait.
  start([](const json&) { return std::vector<json>{}; }, 50ms);
  ASSERT_TRUE(pumped_to_ready_with({"submitScore"}));
  const auto before = std::chrono::steady_clock::now();
  PZGameAPI::submitScore("level", 19940, "");
  // Only a lower bound is checked, since a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - before, 50ms);
  ASSERT_TRUE(launcher_heard(3));
  EXPECT_EQ(launcher.heard()[2]["args"][0],
            "failed api call of:submitScore message:the host did not answer within 2 seconds "
            "error id:7");
}

TEST_F(StdioHostTest, LinesThatComeDuringACallAreHandledAfterItInOrder) {
  start([](const json&) {
    // The result is written last, so the host has to read past the other two lines to reach it and
    // keep them for later.
    return std::vector<json>{{{"type", "message"}, {"message", "pzwGamePausing"}, {"args", {1}}},
                             {{"type", "platform"}, {"platform", "tv"}},
                             result("done")};
  });
  ASSERT_TRUE(pumped_to_ready_with({"getFilePath"}));
  events.clear();
  EXPECT_EQ(PZGameAPI::getFilePath("x"), "done");
  EXPECT_TRUE(events.empty()) << "nothing runs inside the call";
  EXPECT_NE(PZGameAPI::platform, "tv");
  // A single pump() handles both kept lines.
  host->pump();
  EXPECT_EQ(events, std::vector<std::string>{"pzwGamePausing"});
  EXPECT_EQ(PZGameAPI::platform, "tv");
}

TEST_F(StdioHostTest, TheHostSetsPlatformConfigWrapperAndDisposes) {
  start();
  ASSERT_TRUE(pumped_to_ready_with({"a", "b"}));
  EXPECT_EQ(PZGameAPI::wrapperAPI->members.size(), 2u);
  // showMoreGamesButtons is left out of the line and is expected to be false below.
  launcher.write(
      json{{"type", "config"}, {"showQuitButtons", true}, {"showLeaderboardButtons", true}});
  launcher.write(json{{"type", "platform"}, {"platform", "tv"}});
  launcher.write(json{{"type", "wrapper"}, {"functions", nullptr}});
  launcher.write(json{{"type", "dispose"}});
  // Lines are handled in order, so once the dispose has taken effect, the lines before it have
  // too.
  ASSERT_TRUE(pump_until([] { return PZGameAPI::_instance == nullptr; }));
  EXPECT_TRUE(PZGameAPI::config->showQuitButtons);
  EXPECT_FALSE(PZGameAPI::config->showMoreGamesButtons);
  EXPECT_TRUE(PZGameAPI::config->showLeaderboardButtons);
  EXPECT_EQ(PZGameAPI::platform, "tv");
  EXPECT_EQ(PZGameAPI::wrapperAPI, nullptr);
}

TEST_F(StdioHostTest, LinesThatAreNotTheProtocolAreIgnoredAndNamed) {
  start();
  ASSERT_TRUE(pumped_to_ready_with({"keep"}));
  // The config line pairs a bad flag with a good one: skipping just the bad flag would turn the
  // other on, which the last check of this test would show.
  const struct {
    const char* line;
    const char* logged;
  } cases[] = {
      {"not json", "host line ignored, not a protocol message: 'not json'"},
      {"[1,2]", "host line ignored, not a protocol message"},
      {R"({"kind":"message"})", "host line ignored, not a protocol message"},
      {R"({"type":"launch","command":"rm -rf /"})", "host line ignored, unknown type"},
      {R"({"type":"result","value":1})", "host line ignored, no call waits for it"},
      {R"({"type":"wrapper","functions":"keep"})", "host line ignored, its functions are not"},
      {R"({"type":"wrapper","functions":["a",2]})", "host line ignored, a function name is not"},
      {R"({"type":"config","showQuitButtons":"yes","showMoreGamesButtons":true})",
       "host line ignored, a button flag is not a flag"},
      {R"({"type":"message","message":"pzwGamePausing","args":[[1]]})",
       "host line ignored, an argument is not"},
      {R"({"type":"message","message":7})", "host line ignored, a field of the wrong kind"},
      {R"({"type":"platform","platform":{"x":1}})", "host line ignored, a field of the wrong kind"},
  };
  events.clear();
  for (const auto& c : cases) {
    // Cleared for each case, so a match can only come from the line just written.
    log.lines.clear();
    // The explicit string picks the overload that sends the text as it is. A plain const char*
    // converts to json as well, which would make the call ambiguous.
    launcher.write(std::string(c.line));
    EXPECT_TRUE(pump_until([&] { return logged(c.logged); })) << c.line;
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(PZGameAPI::wrapperAPI->members.count("keep"), 1u) << "the wrapper is untouched";
  EXPECT_FALSE(PZGameAPI::config->showMoreGamesButtons) << "a bad line changes nothing";
}

TEST_F(StdioHostTest, ABridgeErrorOfAHostLineIsLoggedAndTheGameGoesOn) {
  start();
  // With the bridge disposed, the next containerReady makes it raise an error, which has to end up
  // in the log and not escape from pump().
  PZGameAPI::host_dispose();
  launcher.write(json{{"type", "containerReady"}});
  EXPECT_TRUE(pump_until([&] {
    return logged("host line '{\"type\":\"containerReady\"}' failed in the bridge: PZGameAPI Not");
  }));
}

TEST_F(StdioHostTest, AHostThatClosesItsEndTakesItsWrapperWithIt) {
  start();
  ASSERT_TRUE(pumped_to_ready_with({"hasAchievement"}));
  // Closing the launcher's write end gives the game an end of input on its side of the pipe.
  launcher.close_writing();
  ASSERT_TRUE(pump_until([] { return PZGameAPI::wrapperAPI == nullptr; }));
  EXPECT_TRUE(host->gone());
  EXPECT_FALSE(PZGameAPI::hasAchievement("a"));
}

TEST_F(StdioHostTest, AHostThatStopsReadingNeverEndsTheGame) {
  // Passing nullptr starts no reader thread, so close_reading() leaves the pipe without a reader.
  // Writing to such a pipe raises SIGPIPE, which by default ends the process, so getting through
  // the loop is itself part of the check.
  start(nullptr, 50ms);
  ASSERT_TRUE(pumped_to_ready_with({"hasAchievement"}));
  launcher.close_reading();
  // The first round meets the broken pipe; the later ones show that calls and log lines stay
  // harmless once the wrapper is gone.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(PZGameAPI::hasAchievement("a"));  // the write fails: no wrapper any more
    PZGameAPI::log("still here");
  }
  EXPECT_EQ(PZGameAPI::wrapperAPI, nullptr);
  EXPECT_TRUE(host->gone());
}

TEST(ProtocolValues, EachKindMapsToJsonAndBack) {
  EXPECT_EQ(protocol_value(Value(), 0), json(nullptr));
  EXPECT_EQ(protocol_value(Value(false), 0), json(false));
  EXPECT_EQ(protocol_value(Value(19940.0), 0), json(19940.0));
  // JSON has no NaN, so it goes out as null.
  EXPECT_EQ(protocol_value(Value(std::nan("")), 0), json(nullptr));
  EXPECT_EQ(protocol_value(Value(-3), 0), json(-3));
  EXPECT_EQ(protocol_value(Value("t"), 0), json("t"));
  EXPECT_EQ(bridge_value(json(5000000000LL)), Value(5e9)) << "past a whole number's range";
  EXPECT_EQ(bridge_value(json(-1)), Value(-1));
  // nullopt says that there is no bridge value at all, which the caller can tell from an empty
  // Value.
  EXPECT_EQ(bridge_value(json::object()), std::nullopt);
}

}  // namespace
}  // namespace platform
