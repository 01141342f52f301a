// The --host stdio reader: each line of the input as a host line, against a created
// bridge, with the game's side written to nowhere.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bridge/pz_game_api.h"
#include "fuzz/scratch.h"
#include "platform/stdio_host.h"
#include "runtime/stage.h"

namespace {

// The host pipe's write end stays open and silent: every line comes through handle_line.
struct Host {
  rt::Stage stage;
  fuzz::QuietLog log;
  int pipe_ends[2] = {-1, -1};
  std::unique_ptr<platform::StdioHost> host;
  Host() {
    if (::pipe(pipe_ends) != 0) __builtin_trap();
    const int nowhere = ::open("/dev/null", O_WRONLY);
    host = std::make_unique<platform::StdioHost>(pipe_ends[0], nowhere, log,
                                                 std::chrono::milliseconds(1));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Host h;
  using bridge::PZGameAPI;
  PZGameAPI::reset_to_program_start();
  const auto bridge = PZGameAPI::create(h.stage.root(), "bramble-manor");
  PZGameAPI::gameReady();
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    h.host->handle_line(text.substr(start, end - start));
    start = end + 1;
  }
  PZGameAPI::host_dispose();
  PZGameAPI::reset_to_program_start();
  return 0;
}
