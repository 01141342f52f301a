/*
 * Tests timers, tweens and the frame callback by moving a Clock forward by hand, so results depend
 * on the milliseconds passed to advance() and not on real time. Timers and tweens are made through
 * the clock, and their handlers and changes happen inside advance(). Several tests cover one span
 * in steps of different sizes, because the outcome must not depend on how time is cut up.
 */
#include "runtime/clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

struct TimerCase {
  const char* what;
  std::function<void(Clock&, Timer&)> script;
  int expected_count;
  bool expected_running;
};

TEST(Timer, TickCounts) {
  const TimerCase cases[] = {
      {"not started: no ticks", [](Clock& c, Timer&) { c.advance(1000); }, 0, false},
      {"50 ms for 1 s: 20 ticks",
       [](Clock& c, Timer& t) {
         t.start();
         c.advance(1000);
       },
       20, true},
      {"just before the first tick",
       [](Clock& c, Timer& t) {
         t.start();
         c.advance(49);
       },
       0, true},
      {"many small steps",
       [](Clock& c, Timer& t) {
         t.start();
         // 60 * 17 = 1020 ms, so the 20th tick at 1000 has passed and the next is due at 1050.
         for (int i = 0; i < 60; ++i) c.advance(17);
       },
       20, true},
      {"stop keeps the count",
       [](Clock& c, Timer& t) {
         t.start();
         c.advance(120);
         t.stop();
         c.advance(500);
       },
       2, false},
      {"reset stops and zeroes",
       [](Clock& c, Timer& t) {
         t.start();
         c.advance(120);
         t.reset();
         c.advance(500);
       },
       0, false},
      {"restart waits a whole period",
       [](Clock& c, Timer& t) {
         // The first tick comes at 50. The 20 ms run since then are dropped by the stop, so the
         // next is due at 70 + 50 = 120, and time ends at 119.
         t.start();
         c.advance(70);
         t.stop();
         t.start();
         c.advance(49);
       },
       1, true},
      {"starting a running timer changes nothing",
       [](Clock& c, Timer& t) {
         t.start();
         c.advance(40);
         // If this began a new period, the tick due at 50 would not come and the count would be 0.
         t.start();
         c.advance(10);
       },
       1, true},
  };
  for (const auto& tc : cases) {
    Clock clock;
    auto timer = clock.make_timer(50);
    tc.script(clock, *timer);
    EXPECT_EQ(timer->count(), tc.expected_count) << tc.what;
    EXPECT_EQ(timer->running(), tc.expected_running) << tc.what;
  }
}

TEST(Timer, RepeatLimitStopsIt) {
  Clock clock;
  auto t = clock.make_timer(1000, 2);
  int ticks = 0;
  t->connect("countdown", [&](Timer&) { ++ticks; });
  t->start();
  // Five periods fit in here, but the limit of 2 ends the timer at 2000 ms.
  clock.advance(5000);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(t->running());
}

TEST(Timer, SeveralHandlersAndTheSameInstantInStartOrder) {
  Clock clock;
  auto a = clock.make_timer(100), b = clock.make_timer(100);
  std::vector<std::string> order;
  b->connect("b1", [&](Timer&) { order.push_back("b1"); });
  b->connect("b2", [&](Timer&) { order.push_back("b2"); });
  a->connect("a", [&](Timer&) { order.push_back("a"); });
  // b starts first although a was made first, so start order decides between timers, and
  // connection order within one.
  b->start();
  a->start();
  clock.advance(100);
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "a"}));
}

TEST(Timer, AHandlerMayStopItsTimerOrMakeNewOnes) {
  Clock clock;
  auto t = clock.make_timer(10);
  std::vector<TimerPtr> made;
  t->connect("h", [&](Timer& self) {
    // count() already includes the current tick, so the third tick is the last.
    if (self.count() == 3) self.stop();
    made.push_back(clock.make_timer(5));
  });
  t->start();
  clock.advance(1000);
  EXPECT_EQ(t->count(), 3);
  EXPECT_EQ(made.size(), 3u);
}

TEST(Timer, ATimerWhoseOwnerLetGoNeverTicks) {
  Clock clock;
  int ticks = 0;
  {
    auto t = clock.make_timer(10);
    t->connect("h", [&](Timer&) { ++ticks; });
    t->start();
  }
  // The only pointer to the timer went with the block; the clock does not keep it running.
  clock.advance(100);
  EXPECT_EQ(ticks, 0);
}

TEST(Tween, ElasticFadeFollowsTheCurve) {
  Clock clock;
  auto e = Element::make("lamp");
  const double o = 0.8;
  e->alpha = o;
  clock.tween(e, TweenProperty::Alpha, o, 0, 2000, Ease::ElasticOut);
  for (int ms : {0, 50, 150, 300, 450, 700, 1000, 1500, 1999}) {
    Clock c2;
    auto f = Element::make("f");
    c2.tween(f, TweenProperty::Alpha, o, 0, 2000, Ease::ElasticOut);
    c2.advance(ms);
    const double tau = ms / 1000.0;
    // At 300 ms this is 0.8 * 2^-1.5 * cos(pi) = -0.283, so alpha may swing below 0 and is not
    // clamped.
    EXPECT_NEAR(f->alpha, o * std::pow(2, -5 * tau) * std::cos(2 * M_PI * tau / 0.6), 1e-9) << ms;
  }
  clock.advance(2000);
  // The formula would still give about -0.0004 here, so the tween has to set its end value
  // exactly.
  EXPECT_EQ(e->alpha, 0);
  EXPECT_FALSE(clock.tweening(e.get()));
  clock.advance(500);
  EXPECT_EQ(e->alpha, 0);
}

TEST(FrameClock, ThirtyFramesASecondWhateverTheSteps) {
  for (int step : {1, 7, 16, 17, 33, 100, 1000}) {
    Clock clock;
    int frames = 0;
    clock.on_frame = [&] { ++frames; };
    // The last step is cut to end at 3000: with step 7 it is 4 ms. With step 1000, one advance has
    // to call on_frame many times.
    for (int t = 0; t < 3000; t += step) clock.advance(std::min(step, 3000 - t));
    EXPECT_EQ(frames, 90) << "step " << step;
  }
}

}  // namespace
}  // namespace rt
