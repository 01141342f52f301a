#include "platform/app.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// A figure of /proc/self/status in MB ("VmRSS", "VmHWM"); 0 where there is none.
size_t status_mb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stoul(line.substr(field.size() + 1)) >> 10;
  return 0;
}

std::string mb(size_t bytes) {
  return std::to_string((bytes + (1 << 19)) >> 20) + " MB";
}

}  // namespace

App::App(Window& window, rt::Stage& stage, art::Artist& artist, rt::Log& log)
    : window_(window),
      stage_(stage),
      artist_(artist),
      log_(log),
      compositor_(window.renderer(), artist) {
  stage_.on_screen_entered().connect("platform_prepare", [this](int) { prepare_due_ = true; });
}

App::~App() {
  stage_.on_screen_entered().disconnect("platform_prepare");
}

void App::pump() {
  if (on_pump_ && running_) on_pump_();
  SDL_Event e;
  while (running_ && SDL_PollEvent(&e)) handle(e);
  window_.set_hand_cursor(stage_.hand_cursor());
}

void App::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      exit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID == window_.id()) window_event(e.window);
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_.toggle_fullscreen();
      break;
    default:
      pointer(e);
  }
}

void App::pointer(const SDL_Event& e) {
  auto at = [this](int x, int y) { return window_.to_game(x, y); };
  auto finger_at = [](const SDL_TouchFingerEvent& f) {
    return rt::Point{double(f.x) * rt::kGameWidth, double(f.y) * rt::kGameHeight};
  };
  switch (e.type) {
    // Mouse events SDL makes up from touches are skipped: the touches come themselves.
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) stage_.pointer_move(at(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        stage_.pointer_down(at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        stage_.pointer_up(at(e.button.x, e.button.y));
      break;
    // One finger is the pointer; others are ignored until it lifts.
    case SDL_FINGERDOWN:
      if (finger_down_) break;
      finger_down_ = true;
      finger_ = e.tfinger.fingerId;
      stage_.pointer_move(finger_at(e.tfinger));
      stage_.pointer_down(finger_at(e.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (finger_down_ && e.tfinger.fingerId == finger_) stage_.pointer_move(finger_at(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.fingerId != finger_) break;
      finger_down_ = false;
      stage_.pointer_up(finger_at(e.tfinger));
      stage_.pointer_left_window();  // a lifted finger hovers over nothing
      break;
    default:
      break;
  }
}

void App::window_event(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_LEAVE:
      stage_.pointer_left_window();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      set_active(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      set_active(true);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      prepare_due_ = true;  // the art's pixel scale changed
      break;
    case SDL_WINDOWEVENT_CLOSE:
      exit();
      break;
    default:
      break;
  }
}

// Losing focus and being minimised often come together; the game hears of it once.
void App::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  log_.debug(active ? "app activated" : "app deactivated");
  active ? stage_.activate() : stage_.deactivate();
}

void App::advance(int ms) {
  if (running_ && ms > 0) stage_.advance(ms);
}

std::string App::memory_report() const {
  const art::Artist::Holdings h = artist_.holdings();
  std::ostringstream out;
  out << "memory: resident " << status_mb("VmRSS") << " MB (peak " << status_mb("VmHWM")
      << " MB); art cache " << h.bitmaps << " bitmaps, " << mb(h.bitmap_bytes) << "; " << h.drawing
      << " being drawn; parsed pictures " << h.pictures << "; hit masks " << h.masks << ", "
      << mb(h.mask_bytes) << "; fonts " << h.fonts << "; textures " << compositor_.textures()
      << ", " << mb(compositor_.texture_bytes());
  return out.str();
}

void App::compose() {
  if (prepare_due_) {
    prepare_due_ = false;
    const Uint64 started = SDL_GetTicks64();
    artist_.prepare(*stage_.root(), window_.game_to_pixels());
    log_.debug("art prepared in " + std::to_string(SDL_GetTicks64() - started) + " ms");
    // What the screen left behind freed sits in the allocator's arenas (one per drawing
    // thread); hand the pages back.
    malloc_trim(0);
    log_.debug(memory_report());
  }
  compositor_.draw(stage_, window_.game_to_pixels());
}

void App::draw() {
  compose();
  SDL_RenderPresent(window_.renderer());
}

std::string App::screenshot(const std::filesystem::path& png) {
  compose();
  const SDL_Point size = window_.pixel_size();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return std::string("no memory for the picture: ") + SDL_GetError();
  std::string why;
  if (SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                           s->pitch) != 0)
    why = std::string("cannot read the window: ") + SDL_GetError();
  else if (IMG_SavePNG(s, png.c_str()) != 0)
    why = "cannot write " + png.string() + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  SDL_RenderPresent(window_.renderer());
  return why;
}

void App::run() {
  Uint64 last = SDL_GetTicks64();
  while (running_) {
    pump();
    const Uint64 now = SDL_GetTicks64();
    advance(int(std::min<Uint64>(now - last, kLongestStepMs)));
    last = now;
    if (!running_) break;
    const bool minimized = SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_MINIMIZED;
    if (!minimized) draw();
    if (minimized || !window_.vsync()) {  // no vsync to pace us: about 60 frames a second
      const Uint64 spent = SDL_GetTicks64() - now;
      if (spent < 16) SDL_Delay(Uint32(16 - spent));
    }
  }
}

void App::exit() {
  running_ = false;
  if (exiting_) return;
  exiting_ = true;
  stage_.exit();
}

}  // namespace platform
