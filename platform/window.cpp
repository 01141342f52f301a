/*
 * Opens an SDL window with a renderer and maps between it and the fixed game area. The constructor
 * starts SDL's video and events, then makes the window, then the renderer, as each needs the one
 * before; when a later step fails it undoes the earlier ones before throwing. Pointer positions
 * scale by the window size and drawing by the renderer's output size, both asked of SDL at the
 * time of the call, so a resize needs no bookkeeping here.
 */
#include "platform/window.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "runtime/stage.h"

namespace platform {

namespace {

// A headless display has no graphics card: there GL is emulated on the CPU, slower and
// far heavier than drawing in software directly.
bool headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

// If no accelerated renderer can be made, drawing falls back to software, and the vsync request is
// dropped with it.
SDL_Renderer* make_renderer(SDL_Window* w, bool vsync) {
  if (headless()) return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (auto* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | sync)) return r;
  return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const WindowOptions& o) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // headless() can tell the driver only once video is started, so this must stay below
  // SDL_InitSubSystem.
  if (headless()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, flags);
  if (!window_) {
    // The text is copied first because the clean-up calls may overwrite SDL's error. The clean-up
    // is done by hand since a constructor that throws never runs the destructor.
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open the window: " + why);
  }
  SDL_SetWindowMinimumSize(window_, 256, 150);
  renderer_ = make_renderer(window_, o.vsync);
  if (!renderer_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Taken from the renderer actually made, not from the options, since the request may not have
  // been met.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::set_hand_cursor(bool hand) {
  if (hand == hand_shown_) return;
  hand_shown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

// Half a pixel is added before scaling: in a window 2048 wide, x = 0 gives 0.5 * 1024 / 2048 =
// 0.25. to_window() turns that back into 0.5 and floors it to 0.
rt::Point Window::to_game(int window_x, int window_y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return {(window_x + 0.5) * rt::kGameWidth / std::max(w, 1),
          (window_y + 0.5) * rt::kGameHeight / std::max(h, 1)};
}

SDL_Point Window::to_window(rt::Point game) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return {int(std::floor(game.x * w / rt::kGameWidth)),
          int(std::floor(game.y * h / rt::kGameHeight))};
}

SDL_Point Window::pixel_size() const {
  SDL_Point p{1, 1};
  SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
  return p;
}

rt::Affine Window::game_to_pixels() const {
  const SDL_Point p = pixel_size();
  return rt::Affine::scale(p.x / rt::kGameWidth, p.y / rt::kGameHeight);
}

}  // namespace platform
