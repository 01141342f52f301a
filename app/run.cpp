#include "app/run.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/flags.h"
#include "app/game.h"
#include "art/artist.h"
#include "bridge/pz_game_api.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/desktop_host.h"
#include "platform/desktop_services.h"
#include "platform/log.h"
#include "platform/record_store.h"
#include "platform/script_driver.h"
#include "platform/stdio_host.h"
#include "script/interpreter.h"
#include "shell/main.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kMapOnItsOwnBytes = 256 << 10;

using Clock = std::chrono::steady_clock;

fs::path exe_dir() {
  char* base = SDL_GetBasePath();
  fs::path dir = base ? fs::path(base) : fs::current_path();
  SDL_free(base);
  return dir;
}

// The first of `candidates` that is a folder, else the last.
fs::path first_folder(std::initializer_list<fs::path> candidates) {
  std::error_code ec;
  for (const auto& c : candidates)
    if (fs::is_directory(c, ec)) return c;
  return *(candidates.end() - 1);
}

fs::path save_folder(const Flags& flags, rt::Log& log) {
  if (flags.data_dir) return *flags.data_dir;
  char* pref = SDL_GetPrefPath("Bramble", "Bramble Manor");
  if (!pref) {
    log.warn(std::string("no folder for the save file (") + SDL_GetError() +
             "); using the current folder");
    return fs::current_path();
  }
  fs::path dir = pref;
  SDL_free(pref);
  return dir;
}

// Drawn rooms are kept in the user's cache folder; a run with its own data folder (a test,
// a demo) keeps them there instead, so it leaves nothing behind elsewhere.
fs::path picture_cache_folder(const Flags& flags) {
  if (flags.data_dir) return *flags.data_dir / "pictures";
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return fs::path(xdg) / "bramble" / "pictures";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".cache" / "bramble" / "pictures";
  return fs::temp_directory_path() / "bramble-pictures";
}

// The layouts and art are checked before any window opens; a problem names its file.
std::optional<rt::Layouts> load_layouts(const fs::path& assets) {
  std::vector<fs::path> dirs{assets / "screens"};
  std::error_code ec;
  if (fs::is_directory(assets / "levels", ec)) dirs.push_back(assets / "levels");
  try {
    return rt::Layouts::load_dirs(dirs);
  } catch (const rt::LayoutError& e) {
    std::cerr << "bramble: " << e.what() << std::endl;
    return std::nullopt;
  }
}

double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

uint64_t seed_from_time() {
  return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

constexpr const char* kGameId = "bramble-manor";

// The host app shell around the game. The app, not the game, creates the bridge and
// declares the game ready; the chosen host then answers it. Without a host no bridge is
// made, and the game's calls fail quietly inside their handlers.
class Hosting {
 public:
  Hosting(const Flags& flags, rt::Stage& stage, const rt::Layouts& layouts,
          platform::JsonRecordStore& records, const fs::path& assets, rt::Log& log) {
    using bridge::PZGameAPI;
    if (flags.host == HostKind::None) return;
    PZGameAPI::debug_log = [&log](const std::string& line) { log.debug(line); };
    PZGameAPI::create(stage.root(), kGameId);
    PZGameAPI::gameReady();
    if (flags.host == HostKind::Stdio) {
      stdio_.emplace(STDIN_FILENO, STDOUT_FILENO, log);
      return;
    }
    desktop_.emplace(
        stage, layouts, records.open("Bramble_scoreboards"), log,
        platform::DesktopHost::Options{.other_games_file = assets / "host" / "more_games.json"});
    desktop_->connect();
  }
  ~Hosting() {
    desktop_.reset();
    stdio_.reset();
    bridge::PZGameAPI::host_dispose();
    bridge::PZGameAPI::debug_log = nullptr;
  }
  // Each frame: what an external host sent since the last one.
  void pump() {
    if (stdio_) stdio_->pump();
  }

 private:
  std::optional<platform::DesktopHost> desktop_;
  std::optional<platform::StdioHost> stdio_;
};

struct Started {
  Clock::time_point at = Clock::now();
  long long ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - at).count();
  }
};

int play(const Flags& flags, Started started) {
  platform::ConsoleLog log(flags.verbose);
  const fs::path here = exe_dir();
  // An installed game keeps its data in <prefix>/share/bramble beside <prefix>/bin; a build
  // finds the repo's folders.
  const fs::path shared = here / "../share/bramble";
  const fs::path assets =
      flags.assets ? *flags.assets
                   : first_folder({shared / "assets", BRAMBLE_ASSETS_DIR, here / "../assets"});
  log.debug("assets from " + assets.lexically_normal().string());
  auto layouts = load_layouts(assets);
  if (!layouts) return 1;
  log.debug("layouts read " + std::to_string(started.ms()) + " ms after start");
  art::Artist artist(
      {assets / "art", first_folder({shared / "emoji", BRAMBLE_EMOJI_DIR, here / "../emoji"})},
      {.log = &log, .picture_cache = picture_cache_folder(flags)});
  if (const auto problems = artist.check(*layouts); !problems.empty()) {
    for (const auto& p : problems) std::cerr << "bramble: " << p << std::endl;
    return 1;
  }
  log.debug("art checked " + std::to_string(started.ms()) + " ms after start");

  rt::Stage stage;
  stage.random().seed(flags.seed ? *flags.seed : seed_from_time());
  stage.set_hit_masks(&artist.hit_masks());
  platform::JsonRecordStore records(save_folder(flags, log), log);
  platform::MixerAudio audio(first_folder({shared / "sounds", here / "sounds", BRAMBLE_SOUNDS_DIR}),
                             log);
  platform::LoggedAdverts adverts(log);
  platform::App* running_app = nullptr;
  platform::LoopExit app_exit([&running_app] {
    if (running_app) running_app->exit();
  });
  std::unique_ptr<Game> game;
  try {
    game = make_game(stage, *layouts, {audio, records, adverts, app_exit, log});
  } catch (const std::exception& e) {  // the game's own data refused (the level catalogue…)
    std::cerr << "bramble: " << e.what() << std::endl;
    return 1;
  }

  script::Commands commands;
  game->add_script_commands(commands);
  std::optional<std::vector<script::Line>> lines;
  if (flags.script) {
    lines = platform::load_script(*flags.script, commands, std::cerr);
    if (!lines) return script::kBadScript;
  }

  std::optional<platform::Window> window;
  try {
    window.emplace(platform::WindowOptions{.fullscreen = flags.fullscreen, .vsync = !flags.script});
  } catch (const std::exception& e) {
    std::cerr << "bramble: " << e.what() << std::endl;
    return 1;
  }
  log.debug("window open " + std::to_string(started.ms()) + " ms after start");
  platform::App app(*window, stage, artist, log);
  running_app = &app;
  // While the player looks at the level map, the rooms are drawn ahead for their entry, in
  // the order of play (those drawn on an earlier day are on disk already and cost nothing).
  app.draw_ahead_on_entry(4, [&layouts] {
    std::vector<rt::ElementPtr> rooms;
    for (int level : shell::kOrderOfPlay)
      if (layouts->has_screen(level + 4))
        for (auto& el : layouts->build_screen(level + 4)) rooms.push_back(std::move(el));
    return rooms;
  });
  std::optional<Hosting> hosting;
  try {
    hosting.emplace(flags, stage, *layouts, records, assets, log);
  } catch (const std::exception& e) {
    std::cerr << "bramble: the host could not be started: " << e.what() << std::endl;
    return 1;
  }
  app.on_pump([&hosting] { hosting->pump(); });
  game->start();
  if (app.running()) app.draw();
  log.debug("first frame drawn " + std::to_string(started.ms()) + " ms after start");
  audio.preload();

  int status = 0;
  if (lines) {
    platform::SdlScriptDriver driver(app);
    script::Context context{stage, driver};
    // Under a host on standard output, that stream carries protocol lines only.
    status = script::run(*lines, context, flags.host == HostKind::Stdio ? std::cerr : std::cout);
    if (app.running()) app.exit();  // the end of the script closes the window
  } else {
    app.run();
  }
  log.debug(app.memory_report());
  running_app = nullptr;
  app.on_pump(nullptr);
  hosting.reset();
  records.flush_changed();
  log.debug("peak memory " + std::to_string(int(peak_memory_mb())) + " MB");
  return status;
}

}  // namespace

int run(int argc, char** argv) {
  const Started started;
  // Bitmaps of rooms come and go by the megabyte. Left to itself the allocator raises the
  // size it maps on its own to the largest block freed, and then keeps such blocks in its
  // arenas, fragmented, long after they are freed; a fixed threshold returns them at once.
  mallopt(M_MMAP_THRESHOLD, kMapOnItsOwnBytes);
  const ParsedFlags parsed = parse_flags(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "bramble: " << parsed.error << "\n" << usage();
    return kBadCommandLine;
  }
  if (parsed.flags.help) {
    std::cout << usage();
    return 0;
  }
  if (parsed.flags.version) {
    std::cout << "bramble " << BRAMBLE_VERSION << std::endl;
    return 0;
  }
  try {
    return play(parsed.flags, started);
  } catch (const std::exception& e) {
    std::cerr << "bramble: stopped by an internal error: " << e.what() << std::endl;
    return 1;
  }
}

}  // namespace app

// Builds with LeakSanitizer: fontconfig keeps the font caches that SVG text loads for the
// life of the process, by design; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
