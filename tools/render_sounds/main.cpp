// render_sounds OUT_DIR: writes the game's music and effects as NAME.wav into OUT_DIR.

#include <exception>
#include <iostream>

#include "sound/recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_sounds OUT_DIR\n";
    return 2;
  }
  try {
    sound::render_all(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "render_sounds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
