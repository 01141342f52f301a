// A service call's round trip over the stdio host: the game writes the call line, a
// launcher in another process reads it and answers, the game reads the answer. The
// launcher is this program, forked, answering as fast as it can.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bridge/pz_game_api.h"
#include "platform/stdio_host.h"
#include "runtime/fakes.h"

namespace {

using bridge::PZGameAPI;

// The launcher: places a wrapper of one function, then answers every line with a result.
[[noreturn]] void launch(int from_game, int to_game) {
  FILE* in = fdopen(from_game, "r");
  const std::string wrapper = R"({"type":"wrapper","functions":["submitScore"]})"
                              "\n";
  const std::string answer = R"({"type":"result","value":null})"
                             "\n";
  (void)!write(to_game, wrapper.data(), wrapper.size());
  char line[4096];
  while (fgets(line, sizeof line, in)) (void)!write(to_game, answer.data(), answer.size());
  _exit(0);
}

struct Launcher {
  int to_launcher[2], from_launcher[2];
  pid_t pid;
  Launcher() {
    if (pipe(to_launcher) != 0 || pipe(from_launcher) != 0) std::abort();
    pid = fork();
    if (pid == 0) {
      close(to_launcher[1]);
      close(from_launcher[0]);
      launch(to_launcher[0], from_launcher[1]);
    }
    close(to_launcher[0]);
    close(from_launcher[1]);
  }
  ~Launcher() {
    close(to_launcher[1]);
    waitpid(pid, nullptr, 0);
    close(from_launcher[0]);
  }
};

void BM_StdioServiceCallRoundTrip(benchmark::State& state) {
  Launcher launcher;
  rt::fakes::FakeLog log;
  PZGameAPI::reset_to_program_start();
  {
    platform::StdioHost host(launcher.from_launcher[0], launcher.to_launcher[1], log);
    while (!PZGameAPI::wrapperAPI) {
      host.pump();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::vector<double> us;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(PZGameAPI::apiCall("submitScore", {"level", 19940.0, ""}));
      us.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::nth_element(us.begin(), us.begin() + long(us.size() / 2), us.end());
    state.counters["median_us"] = us[us.size() / 2];
  }
  PZGameAPI::reset_to_program_start();
}
BENCHMARK(BM_StdioServiceCallRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
