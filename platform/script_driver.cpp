/*
 * Plays script commands on the running app by building the SDL events a real device would cause.
 * The input methods fill in an event with the app's window id and pass it to deliver(), which
 * queues it and pumps the app before returning, so commands take effect in script order. Mouse
 * positions go from game to window coordinates first, while fingers use fractions of the game
 * area. Time moves only in step(), and draw() waits for art so that shots are repeatable.
 */
#include "platform/script_driver.h"

#include <ostream>

#include "platform/file_io.h"

namespace platform {

constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;

std::optional<std::vector<script::Line>> load_script(const std::filesystem::path& file,
                                                     const script::Commands& commands,
                                                     std::ostream& err) {
  // The reader enforces the size limit; its reason is worded to follow "it" in the message below.
  const FileRead read = read_whole_file(file, kMaxScriptBytes);
  if (read.kind != FileRead::Read) {
    err << "bramble: cannot read the script " << file.string() << ": it " << read.why << std::endl;
    return std::nullopt;
  }
  return script::load(read.text, file.string(), commands, err);
}

void SdlScriptDriver::deliver(SDL_Event& e) {
  if (SDL_PushEvent(&e) < 0) app_.handle(e);  // a full queue: hand it over directly
  // Pumping here means the event has been handled before the next script command runs.
  app_.pump();
}

void SdlScriptDriver::move(rt::Point game) {
  const SDL_Point at = app_.window().to_window(game);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = app_.window().id();
  // Motion carries the held button, so a move between press() and release() looks like a drag.
  e.motion.state = button_down_ ? SDL_BUTTON_LMASK : 0;
  e.motion.x = at.x;
  e.motion.y = at.y;
  deliver(e);
}

void SdlScriptDriver::mouse_button(Uint32 type, rt::Point game) {
  const SDL_Point at = app_.window().to_window(game);
  SDL_Event e{};
  e.type = type;
  e.button.windowID = app_.window().id();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = at.x;
  e.button.y = at.y;
  // Set before delivery and kept afterwards, because move() reads it to fill in the motion state.
  button_down_ = type == SDL_MOUSEBUTTONDOWN;
  deliver(e);
}

void SdlScriptDriver::press(rt::Point game) {
  mouse_button(SDL_MOUSEBUTTONDOWN, game);
}
void SdlScriptDriver::release(rt::Point game) {
  mouse_button(SDL_MOUSEBUTTONUP, game);
}

// Sends a full press, down then up, each delivered on its own. An unknown name fails before any
// event is sent.
script::Result SdlScriptDriver::key(const std::string& key_name) {
  const SDL_Keycode code = SDL_GetKeyFromName(key_name.c_str());
  if (code == SDLK_UNKNOWN)
    return script::fail("unknown key '" + key_name + "' (SDL key names: F11, Escape, Return...)");
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = app_.window().id();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    deliver(e);
  }
  return script::ok();
}

script::Result SdlScriptDriver::wheel(rt::Point game, int notches) {
  const SDL_Point at = app_.window().to_window(game);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = app_.window().id();
  e.wheel.y = notches;
  // SDL keeps whole and fractional wheel travel in separate fields; both are filled so that a
  // handler reading either one sees the same notches.
  e.wheel.preciseY = float(notches);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  e.wheel.mouseX = at.x;
  e.wheel.mouseY = at.y;
  deliver(e);
  return script::ok();
}

// A touch screen's fingers, at the window's share of the game area (it fills the window).
script::Result SdlScriptDriver::finger(script::FingerStep step, int k, rt::Point game) {
  constexpr SDL_TouchID kScriptTouch = 1;
  SDL_Event e{};
  e.type = step == script::FingerStep::Down ? SDL_FINGERDOWN
           : step == script::FingerStep::Up ? SDL_FINGERUP
                                            : SDL_FINGERMOTION;
  e.tfinger.touchId = kScriptTouch;
  // Script fingers are told apart by k; finger 0 gets SDL id 1, and the same k must be used from
  // down to up.
  e.tfinger.fingerId = SDL_FingerID(k + 1);
  // SDL gives touch positions as fractions of the window: a point at half of kGameWidth becomes
  // 0.5.
  e.tfinger.x = float(game.x / rt::kGameWidth);
  e.tfinger.y = float(game.y / rt::kGameHeight);
  e.tfinger.pressure = step == script::FingerStep::Up ? 0 : 1;
  e.tfinger.windowID = app_.window().id();
  deliver(e);
  return script::ok();
}

void SdlScriptDriver::window_event(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = app_.window().id();
  e.window.event = Uint8(what);
  deliver(e);
}

void SdlScriptDriver::focus_lost() {
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
}
void SdlScriptDriver::focus_gained() {
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
}

void SdlScriptDriver::quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  deliver(e);
}

void SdlScriptDriver::step(int ms) {
  // Events still waiting are handled before the clock moves, so they belong to the time before
  // this step.
  app_.pump();
  app_.advance(ms);
}

// Script time is not real time: what the art draws on other threads would have landed
// during the wait, and a shot shows the settled screen, the same on every run.
void SdlScriptDriver::draw() {
  app_.draw();
  if (app_.wait_for_art()) app_.draw();
}

script::Result SdlScriptDriver::resize(int w, int h) {
  // The size event is delivered by hand, so the app handles the new size before draw() runs.
  SDL_SetWindowSize(app_.window().sdl(), w, h);
  window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
  draw();
  return script::ok();
}

script::Result SdlScriptDriver::shot(const std::string& png_file) {
  // Draws first, so the picture shows the state after the latest command and not an older frame.
  draw();
  const std::string why = app_.screenshot(png_file);
  return why.empty() ? script::ok() : script::fail(why);
}

}  // namespace platform
