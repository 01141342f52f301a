// The app around the stage with a real (offscreen) window: SDL's events to game input and
// lifecycle, at any window size, and the pictures it draws.
#include "platform/app.h"

#include <SDL_image.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "runtime/fakes.h"
#include "runtime/layout.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The hall of the app's test layouts: a background and `next_btn` centred at (512, 530),
// 200 x 64, whose taps are counted.
struct AppTest : ::testing::Test {
  // Members are built in this order and destroyed in reverse. The artist is given the log, and the
  // app is given the window, stage, artist and log, so these must stand before their users.
  rt::fakes::FakeLog log;
  rt::Layouts layouts = rt::Layouts::load_dir(fs::path(TEST_DATA) / "screens");
  art::Artist artist{{fs::path(TEST_DATA) / "art", {}}, {.log = &log}};
  rt::Stage stage;
  Window window{{.vsync = false}};
  App app{window, stage, artist, log};
  int taps = 0, deactivations = 0, activations = 0, exits = 0;

  // The button exists once the layout is built, so its tap handler is connected in the screen's
  // own function and not here. The lifecycle counters are connected before the stage runs.
  void SetUp() override {
    stage.set_hit_masks(&artist.hit_masks());
    stage.define_screen(
        1, {{},
            [this] { return layouts.build_screen(1); },
            [this] {
              stage.stop_here();
              stage.find("next_btn")->connect(rt::EventType::Tap, "count", [this](rt::Event&) {
                ++taps;
              });
            }});
    stage.on_deactivate().connect("count", [this] { ++deactivations; });
    stage.on_activate().connect("count", [this] { ++activations; });
    stage.on_exit().connect("count", [this] { ++exits; });
    stage.run_on();
    app.pump();
  }
  // Pumps at once, so the effects of the event can be checked as soon as this returns.
  void push(SDL_Event e) {
    SDL_PushEvent(&e);
    app.pump();
  }
  // x and y are window pixels, not game units. which names the mouse; SDL_TOUCH_MOUSEID there
  // marks an event SDL made from a touch.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      // Fields in SDL's order: type, time, window, mouse, buttons held, position, relative motion.
      // Motion and button events are different members of one union, hence the two branches.
      e.motion = {type, 0, window.id(), which, 0, x, y, 0, 0};
    } else {
      e.button.type = type;
      e.button.windowID = window.id();
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    push(e);
  }
  // Moves before pressing, as a real pointer does, so the app knows the place before the button
  // goes down.
  void click(int x, int y, Uint32 which = 0) {
    mouse(SDL_MOUSEMOTION, x, y, which);
    mouse(SDL_MOUSEBUTTONDOWN, x, y, which);
    mouse(SDL_MOUSEBUTTONUP, x, y, which);
  }
  // SDL gives touch positions as fractions of the window, 0 to 1. The finger id stays the same, so
  // a down and the following up belong to one touch.
  void finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x, e.tfinger.y = y;
    push(e);
  }
  void window_event(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window.id();
    e.window.event = Uint8(what);
    push(e);
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(window.sdl(), w, h);
    app.pump();
  }
  // The window's picture as drawn now, as 0xRRGGBB at a window pixel.
  uint32_t pixel(int x, int y) {
    // The process id in the name keeps test processes running side by side from overwriting one
    // another's picture.
    const fs::path png =
        fs::temp_directory_path() / ("bramble-app-test-" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(app.screenshot(png), "");
    SDL_Surface* s = IMG_Load(png.c_str());
    fs::remove(png);
    // An unreadable picture gives 0, the same value as black, and leaves last_size as it was.
    if (!s) return 0;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // pitch is in bytes and a pixel takes four, so pitch / 4 is the step from row to row. The mask
    // drops alpha. x and y are not checked and must lie inside the window.
    const uint32_t p = static_cast<uint32_t*>(c->pixels)[y * (c->pitch / 4) + x] & 0xFFFFFF;
    last_size = {c->w, c->h};
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    return p;
  }
  SDL_Point last_size{};
};

// The sum of the three channels, 0 to 765; the floor's 0x3b2a1c gives 59 + 42 + 28 = 129.
int brightness(uint32_t rgb) {
  return int((rgb >> 16 & 255) + (rgb >> 8 & 255) + (rgb & 255));
}

// The two axes scale apart. At 700 x 900 the button spans about x 282 to 418: the first click
// falls at (410, 825), inside it, and the second at (430, 825), beside it.
TEST_F(AppTest, ClicksLandInGameUnitsAtAnyWindowSize) {
  const struct { int w, h; } sizes[] = {{1024, 600}, {512, 300}, {2048, 600}, {700, 900}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    resize(s.w, s.h);
    taps = 0;
    // The button spans x 412..612, y 498..562 of the game area.
    click(int(600 * s.w / 1024.0), int(550 * s.h / 600.0));
    EXPECT_EQ(taps, 1);
    click(int(630 * s.w / 1024.0), int(550 * s.h / 600.0));
    EXPECT_EQ(taps, 1) << "beside the button";
  }
}

// The width is doubled and the height halved, so window pixel (1024, 150) is game point (512,
// 300), within the door, and x 400 is game x 200, left of it. last_size is set by the call to
// pixel before it.
TEST_F(AppTest, TheGameAreaFillsTheWindowExactlyOnBothAxes) {
  resize(2048, 300);
  // The hall's door: game x 412..612, y 150..470; its wall at x 100.
  EXPECT_EQ(pixel(1024, 150), 0x6b4a2b);
  EXPECT_EQ(last_size.x, 2048);
  EXPECT_EQ(last_size.y, 300);
  EXPECT_NE(pixel(200 * 2, 150), 0x6b4a2b);
  EXPECT_EQ(pixel(1024, 299), 0x3b2a1c) << "the floor reaches the bottom row";
}

TEST_F(AppTest, ATouchIsATapAndTheMouseSDLMakesOfItIsSkipped) {
  finger(SDL_FINGERDOWN, 500 / 1024.f, 530 / 600.f);
  // Sent between the finger's down and up; if it were taken as well, the one touch would count as
  // more than one tap.
  click(500, 530, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERUP, 500 / 1024.f, 530 / 600.f);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(stage.hand_cursor()) << "a lifted finger hovers over nothing";
}

TEST_F(AppTest, TheHandCursorFollowsButtonsAndLeavesWithThePointer) {
  mouse(SDL_MOUSEMOTION, 512, 530);
  EXPECT_TRUE(stage.hand_cursor());
  mouse(SDL_MOUSEMOTION, 100, 100);
  EXPECT_FALSE(stage.hand_cursor());
  mouse(SDL_MOUSEMOTION, 512, 530);
  // No motion event tells the app that the pointer is outside, so the leave event itself has to
  // clear the hand.
  window_event(SDL_WINDOWEVENT_LEAVE);
  EXPECT_FALSE(stage.hand_cursor());
}

TEST_F(AppTest, AButtonWithoutPointerLooksBrightensUnderThePointerAndDarkensWhenPressed) {
  // Both are read before the pointer moves, as the look at rest. x 413 lies just inside the
  // button's left edge at 412, so even a slight shrink uncovers what is behind it.
  const uint32_t plain = pixel(460, 530), edge = pixel(413, 530);
  mouse(SDL_MOUSEMOTION, 512, 530);
  const uint32_t over = pixel(460, 530);
  mouse(SDL_MOUSEBUTTONDOWN, 512, 530);
  const uint32_t down = pixel(460, 530);
  EXPECT_GT(brightness(over), brightness(plain) + 20);
  EXPECT_LT(brightness(down), brightness(plain) - 20);
  // Pressed, it is a little smaller: its left edge moves in, baring the floor.
  EXPECT_NE(edge, 0x3b2a1c);
  EXPECT_EQ(pixel(413, 530), 0x3b2a1c);
  mouse(SDL_MOUSEBUTTONUP, 512, 530);
}

TEST_F(AppTest, TexturesOfPicturesNoLongerShownAreLetGo) {
  const auto btn = stage.find("next_btn");
  app.draw();
  // The count for the scene at rest, taken after a draw so that its textures exist.
  const size_t at_start = app.compositor().textures();
  // Thirty sizes of about a megabyte each, one after another, each shown once.
  for (int i = 0; i < 30; ++i) {
    // At four bytes a pixel the thirty sizes come to about 26 million bytes, well over the limit
    // of 14,680,064 checked below, so keeping them all would fail.
    btn->box.w = 480 - i, btn->box.h = 480 - i;
    app.draw();
  }
  EXPECT_LT(app.compositor().texture_bytes(), 14u << 20) << "unused textures pile up";
  // Once the artist lets a bitmap go, its texture goes too.
  btn->box.w = 200, btn->box.h = 64;
  // The button is back at its first size, so the scene needs as many textures as at the start; one
  // left over from the old bitmaps would raise the count.
  artist.clear();
  app.draw();
  app.draw();
  EXPECT_EQ(app.compositor().textures(), at_start);
}

// Minimising can bring two window events and coming back two more; each pair must reach the game
// as a single change.
TEST_F(AppTest, LosingFocusAndMinimisingDeactivateOnceAndComingBackActivatesOnce) {
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(deactivations, 1);
  window_event(SDL_WINDOWEVENT_RESTORED);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(activations, 1);
}

// The added handler calls exit while the exit handlers are running, so that call must not start
// them again; nor may the later call, once the loop has ended.
TEST_F(AppTest, ClosingTheWindowRunsTheExitHandlersOnceAndEndsTheLoop) {
  stage.on_exit().connect("again", [this] { app.exit(); });  // as the game's exit button does
  window_event(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(app.running());
  EXPECT_EQ(exits, 1);
  app.exit();
  EXPECT_EQ(exits, 1);
}

// The second advance comes after the exit and must leave the clock at 40, not 80.
TEST_F(AppTest, GameTimeGoesOnlyWhileRunning) {
  app.advance(40);
  EXPECT_EQ(stage.now(), 40);
  app.exit();
  app.advance(40);
  EXPECT_EQ(stage.now(), 40);
}

}  // namespace
}  // namespace platform
