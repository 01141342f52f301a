// Launch to the first drawn frame, whole process: the time from just before a program is
// spawned to the moment its stderr says "first frame drawn", for `bramble` (to its main
// menu) against the bare SDL2 program built beside it, ten runs each, taken in turns so a
// noisy machine weighs on both alike. Prints start_ratio (the medians' ratio) and start_ms.
// Usage: start_bench BARE BRAMBLE [ARGS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds to the line, or nothing when the program ended without it.
std::optional<double> time_to_first_frame(std::vector<std::string> args) {
  int err[2];
  if (::pipe(err) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(err[1]);
  std::optional<double> ms;
  std::string seen;
  char buf[4096];
  ssize_t n = 0;
  while (spawned == 0 && (n = ::read(err[0], buf, sizeof buf)) > 0) {
    seen.append(buf, size_t(n));
    if (!ms && seen.find("first frame drawn") != std::string::npos)
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  ::close(err[0]);
  int status = 0;
  if (spawned == 0) ::waitpid(pid, &status, 0);
  return ms;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: start_bench BARE BRAMBLE [ARGS...]\n");
    return 2;
  }
  const std::vector<std::string> bare{argv[1]};
  const std::vector<std::string> game(argv + 2, argv + argc);
  std::vector<double> bare_ms, game_ms;
  for (int run = 0; run < 10; ++run) {
    const auto b = time_to_first_frame(bare);
    const auto g = time_to_first_frame(game);
    if (!b || !g) {
      std::fprintf(stderr, "start_bench: %s drew no first frame\n", (!b ? bare : game)[0].c_str());
      return 1;
    }
    bare_ms.push_back(*b);
    game_ms.push_back(*g);
  }
  std::printf("bare SDL2 start: median %.1f ms\n", median(bare_ms));
  std::printf("figure: start_ratio = %.2f x (goal <= 2.0)\n", median(game_ms) / median(bare_ms));
  std::printf("figure: start_ms = %.0f ms (goal <= 250)\n", median(game_ms));
  return 0;
}
