#include "bridge/game_calls.h"

#include "bridge/pz_game_api.h"

namespace bridge {

namespace {

constexpr const char* kBoard = "level";

}  // namespace

void submit_level_score(shell::Main& main, int level, double score) {
  try {
    // The best is already stored, so it equals the score exactly when the score was at
    // least the best before this win.
    if (score >= double(main.best(level))) PZGameAPI::submitScore(kBoard, score, "");
    PZGameAPI::displayScoreboard(kBoard);
  } catch (const std::exception& e) {
    main.services.log.debug(std::string("score not sent to the host: ") + e.what());
  }
}

void request_more_games(shell::Main& main) {
  try {
    PZGameAPI::showMoreGames();
  } catch (const std::exception& e) {
    main.services.log.debug(std::string("more games not asked for: ") + e.what());
  }
}

void install(shell::Main& main) {
  main.submit_score = [&main](int level, double score) { submit_level_score(main, level, score); };
  main.show_more_games = [&main] { request_more_games(main); };
}

}  // namespace bridge
