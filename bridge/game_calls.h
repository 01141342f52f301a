#pragma once
// The game's two calls to its host: a timed win sends its score to the board "level" and
// asks for that scoreboard; the more button of the "well done" screen asks for the host's
// other games. Neither looks at an answer, and a failing bridge stops inside the handler
// that called it: the player sees nothing of it.
#include "shell/main.h"

namespace bridge {

// The last step of a timed win of `level` with `score`, after the best is stored.
void submit_level_score(shell::Main& main, int level, double score);
// The more button's request, after the music is stopped.
void request_more_games(shell::Main& main);

// Hooks both into the root's completion and its more button.
void install(shell::Main& main);

}  // namespace bridge
