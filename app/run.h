#pragma once
// The whole of `bramble`: flags, the checks at start, the window, the game, the loop or
// the script. Returns the exit status.
namespace app {

int run(int argc, char** argv);

}  // namespace app
