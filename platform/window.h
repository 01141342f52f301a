#pragma once
// The game's window: 1024 x 600 to start, resizable, F11 full screen. The 1024 x 600 game
// area is stretched to fill it exactly, each axis on its own (no borders).
#include <SDL.h>

#include <string>

#include "runtime/geometry.h"

namespace platform {

struct WindowOptions {
  std::string title = "Bramble Manor";
  int width = 1024, height = 600;
  bool fullscreen = false;
  bool vsync = true;
};

class Window {
 public:
  explicit Window(const WindowOptions& options);  // throws std::runtime_error saying why
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  uint32_t id() const { return SDL_GetWindowID(window_); }
  bool vsync() const { return vsync_; }
  void toggle_fullscreen();
  void set_hand_cursor(bool hand);

  // Window coordinates (those of mouse events) of the game area and back; a window
  // position is taken at its pixel's centre.
  rt::Point to_game(int window_x, int window_y) const;
  SDL_Point to_window(rt::Point game) const;
  // The game area in drawing pixels (larger than window coordinates on high-density screens).
  rt::Affine game_to_pixels() const;
  SDL_Point pixel_size() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool hand_shown_ = false;
  bool vsync_ = false;
};

}  // namespace platform
