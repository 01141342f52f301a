/*
 * Turns SDL's events into the stage's input, feeds it elapsed time and draws its frames. Each turn
 * of the loop in run() pumps events, advances the game, then draws, so a frame shows the input
 * that came before it. Event handlers do no heavy art work: a screen entry or a size change only
 * raises `prepare_due_`, and the next compose() rasterizes, draws and then does its follow-up
 * work. Touches go through one of two states, a single finger acting as the pointer or a
 * two-finger gesture, and `gesture_` decides which.
 */
#include "platform/app.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/screenshots.h"

namespace platform {

namespace {

// A figure of /proc/self/status in MB ("VmRSS", "VmHWM"); 0 where there is none.
size_t status_mb(const std::string& field) {
  // The kernel gives these figures in kB: for "VmRSS:   204800 kB", stoul skips the blanks, stops
  // at the unit, and 204800 >> 10 gives 200.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stoul(line.substr(field.size() + 1)) >> 10;
  return 0;
}

// Adding half a megabyte before the shift rounds to the nearest: 1.5 MB shows as 2, anything under
// 0.5 MB as 0.
std::string mb(size_t bytes) {
  return std::to_string((bytes + (1 << 19)) >> 20) + " MB";
}

// How far two fingers must spread (or close) before it counts as a pinch.
constexpr double kPinchStep = 1.25;

rt::Point finger_at(const SDL_TouchFingerEvent& f) {
  return {double(f.x) * rt::kGameWidth, double(f.y) * rt::kGameHeight};
}

rt::Point middle(rt::Point a, rt::Point b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double distance(rt::Point a, rt::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

App::App(Window& window, rt::Stage& stage, art::Artist& artist, rt::Log& log)
    : window_(window),
      stage_(stage),
      artist_(artist),
      log_(log),
      compositor_(window.renderer(), artist) {
  // Several entries before one frame cost a single preparation, and only the last of them is timed
  // and reported.
  stage_.on_screen_entered().connect("platform_prepare", [this](int screen) {
    prepare_due_ = true;
    entered_screen_ = screen;
    entered_at_ = std::chrono::steady_clock::now();
  });
}

// The handler captured `this` and the stage is not owned here, so it must be removed under the
// same name or a later screen entry would call into a destroyed App.
App::~App() {
  stage_.on_screen_entered().disconnect("platform_prepare");
}

// `running_` is tested again before each event, so whatever is queued behind a quit is left
// unhandled. The cursor is set last, to match what the events changed.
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
      // SDL leaves the window ID at 0 when no window has keyboard focus; such keys are accepted
      // too.
      if (e.key.windowID == window_.id() || e.key.windowID == 0) key_down(e.key);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) wheel(e.wheel);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e.tfinger);
      break;
    default:
      pointer(e);
  }
}

void App::key_down(const SDL_KeyboardEvent& e) {
  if (e.keysym.sym == SDLK_F11) {
    // A held key repeats, which would flip fullscreen back and forth; only the first press counts.
    if (!e.repeat) window_.toggle_fullscreen();
  } else if (e.keysym.sym == SDLK_F12) {
    if (!e.repeat) picture_of_the_moment();
  } else {
    stage_.key(SDL_GetKeyName(e.keysym.sym), e.repeat != 0);
  }
}

// A notch is a notch however far the wheel says it turned: the zoom only toggles.
void App::wheel(const SDL_MouseWheelEvent& e) {
  int notches = e.y;
  // With a flipped wheel direction SDL's values have the opposite sign, so negating them gives
  // both settings the same meaning.
  if (e.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (notches == 0) return;
  // The move comes first because the next line passes on the stage's own pointer position.
  stage_.pointer_move(window_.to_game(e.mouseX, e.mouseY));
  stage_.wheel(stage_.pointer(), notches);
}

void App::pointer(const SDL_Event& e) {
  auto at = [this](int x, int y) { return window_.to_game(x, y); };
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
    default:
      break;
  }
}

void App::finger(const SDL_TouchFingerEvent& f) {
  if (gesture_) return second_finger(f);
  switch (f.type) {
    case SDL_FINGERDOWN:
      if (finger_down_) {  // a second finger: what the first began is no tap and no drag
        stage_.cancel_press();
        // The first finger's position is taken from the stage, which followed it as the pointer;
        // only the second one's is in this event.
        gesture_ =
            TwoFingers{{finger_, f.fingerId}, {stage_.pointer(), finger_at(f)}, {true, true}};
        gesture_->span_from = distance(gesture_->at[0], gesture_->at[1]);
        finger_down_ = false;
        break;
      }
      finger_down_ = true;
      finger_ = f.fingerId;
      stage_.pointer_move(finger_at(f));
      stage_.pointer_down(finger_at(f));
      break;
    case SDL_FINGERMOTION:
      if (finger_down_ && f.fingerId == finger_) stage_.pointer_move(finger_at(f));
      break;
    case SDL_FINGERUP:
      if (!finger_down_ || f.fingerId != finger_) break;
      finger_down_ = false;
      stage_.pointer_up(finger_at(f));
      stage_.pointer_left_window();  // a lifted finger hovers over nothing
      break;
    default:
      break;
  }
}

// Two fingers: their middle pans, their spread pinches. Other fingers are ignored; the
// gesture lasts until both have lifted.
void App::second_finger(const SDL_TouchFingerEvent& f) {
  TwoFingers& g = *gesture_;
  const int k = f.fingerId == g.id[0] ? 0 : f.fingerId == g.id[1] ? 1 : -1;
  // A finger that has lifted stays out of the gesture, even if it touches again under the same ID
  // while the other is still down.
  if (k < 0 || !g.down[k]) return;
  if (f.type == SDL_FINGERUP) {
    g.down[k] = false;
    // The reset destroys what `g` refers to, so nothing may use `g` after it.
    if (!g.down[1 - k]) gesture_.reset();
    return;
  }
  if (f.type != SDL_FINGERMOTION || !g.down[1 - k]) return;
  const rt::Point before = middle(g.at[0], g.at[1]);
  g.at[k] = finger_at(f);
  const rt::Point now = middle(g.at[0], g.at[1]);
  // One finger moving 40 units shifts the middle, and so the pan, by 20.
  stage_.pan({now.x - before.x, now.y - before.y});
  const double span = distance(g.at[0], g.at[1]);
  // Fingers that began at the same point give no distance to divide by, so the first measured span
  // becomes the reference. Otherwise each counted pinch restarts the measure: from 200, reaching
  // 250 gives 1.25 and counts; after that it takes 312.5 or 200 to count again.
  if (g.span_from <= 0) {
    g.span_from = span;
  } else if (const double factor = span / g.span_from;
             factor >= kPinchStep || factor <= 1 / kPinchStep) {
    g.span_from = span;
    stage_.pinch(now, factor);
  }
}

void App::picture_of_the_moment() {
  const std::filesystem::path folder = pictures_folder();
  std::error_code ec;
  // create_directories returns false for a folder that already exists, so the comma discards its
  // result and the error code decides.
  if (folder.empty() || (std::filesystem::create_directories(folder, ec), ec)) {
    log_.warn("no picture of the moment: no pictures folder" +
              (folder.empty() ? std::string() : " at " + folder.string()));
    return;
  }
  const auto file = screenshot_path(folder, std::time(nullptr));
  const std::string why = screenshot(file);
  if (why.empty())
    log_.debug("picture of the moment written to " + file.string());
  else
    log_.warn("no picture of the moment: " + why);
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
  // Must be read before the flag is cleared below. After a mere size change `entered_screen_` is
  // 0, so the art is prepared but no entry is timed.
  const bool entering = prepare_due_ && entered_screen_ != 0;
  const bool prepared = prepare_due_;
  if (prepare_due_) {
    prepare_due_ = false;
    artist_.prepare(*stage_.root(), window_.game_to_pixels());
  }
  compositor_.draw(stage_, window_.game_to_pixels());
  if (entering) {
    // How long a player waits for a screen: from its entry to its first drawn frame.
    const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - entered_at_)
                        .count() /
                    1000.0;
    char line[96];
    std::snprintf(line, sizeof line, "screen %d drawn %.1f ms after its entry", entered_screen_,
                  ms);
    log_.debug(line);
    // Runs after the draw so that the entered screen does not wait for it. Coming back at an
    // unchanged scale skips it; a new scale takes effect at the next entry, not at the resize.
    if (entered_screen_ == warm_screen_ && screens_to_come_ &&
        !(window_.game_to_pixels() == warmed_for_)) {
      warmed_for_ = window_.game_to_pixels();
      artist_.warm(screens_to_come_(), warmed_for_);
    }
    entered_screen_ = 0;
  }
  if (prepared) {
    // What the screen left behind freed sits in the allocator's arenas (one per drawing
    // thread); hand the pages back, once the new screen is drawn so that it waits for none.
    malloc_trim(0);
    // Reported after the trim, so the resident figure already leaves out the pages handed back.
    log_.debug(memory_report());
  }
}

void App::draw() {
  compose();
  SDL_RenderPresent(window_.renderer());
}

std::string App::screenshot(const std::filesystem::path& png) {
  // Composed afresh and read before presenting, because SDL does not guarantee the back buffer's
  // contents after a present.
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
    // Time beyond the cap is dropped, not caught up: after a 3000 ms stall the game moves 100 ms,
    // since `last` still jumps to `now`.
    advance(int(std::min<Uint64>(now - last, kLongestStepMs)));
    last = now;
    // An event or the game itself may have called exit() in this turn; no further frame is drawn
    // then.
    if (!running_) break;
    const bool minimized = SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_MINIMIZED;
    if (!minimized) draw();
    if (minimized || !window_.vsync()) {  // no vsync to pace us: about 60 frames a second
      const Uint64 spent = SDL_GetTicks64() - now;
      // A turn that took 5 ms sleeps 11. Without this a minimized window, which presents nothing,
      // would spin at full speed.
      if (spent < 16) SDL_Delay(Uint32(16 - spent));
    }
  }
}

void App::exit() {
  running_ = false;
  if (exiting_) return;
  // Set before the stage is told, so an exit handler that calls exit() again returns at the check
  // above instead of recursing.
  exiting_ = true;
  stage_.exit();
}

}  // namespace platform
