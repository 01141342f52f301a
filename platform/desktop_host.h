#pragma once
// The host app shell of the desktop build. It answers the bridge as a phone's host would:
// scores go onto local scoreboards (the ten best per board, with their days) and a
// scoreboard is shown as a panel over the game, which the player taps away; the request
// for more games opens a panel of the other games listed in a file the host ships. Every
// other command and service call is written to the debug log.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bridge/pz_game_api.h"
#include "platform/scoreboards.h"
#include "runtime/layout.h"
#include "runtime/stage.h"

namespace platform {

struct OtherGame {
  std::string title, blurb;
};

// The games listed in `file` ({"games": [{"title": ..., "blurb": ...}]}); none when the
// file is missing or not in that form (a warning says why).
std::vector<OtherGame> read_other_games(const std::filesystem::path& file, rt::Log& log);

class DesktopHost {
 public:
  static constexpr size_t kGamesShown = 4;

  struct Options {
    std::filesystem::path other_games_file;
    std::function<std::string()> today = local_date_today;
  };
  DesktopHost(rt::Stage& stage, const rt::Layouts& layouts, rt::RecordPtr boards, rt::Log& log,
              Options options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Declares the host ready to the bridge (handing over its command callback) and places
  // its wrapper of service functions.
  void connect();

  const Scoreboards& scoreboards() const { return boards_; }
  // The panel now over the game ("host_scoreboard", "host_more_games"), or null.
  const rt::ElementPtr& panel() const { return panel_; }

 private:
  bridge::Value submit_score(const bridge::Args& args);
  bridge::Value display_scoreboard(const bridge::Args& args);
  void on_command(const std::string& command, const std::string& id, const bridge::Args& args);
  void show_scoreboard(const std::string& board, std::optional<size_t> marked);
  void show_other_games();
  void show_panel(rt::ElementPtr panel);
  void close_panel();
  void tell_game(const char* message);

  rt::Stage& stage_;
  const rt::Layouts& layouts_;
  rt::Log& log_;
  Options options_;
  Scoreboards boards_;
  bridge::WrapperPtr wrapper_;
  rt::ElementPtr panel_;
  // The newest submission, marked on the next showing of its board.
  std::optional<std::pair<std::string, size_t>> fresh_;
};

}  // namespace platform
