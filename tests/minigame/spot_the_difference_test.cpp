// The spot-the-difference play: finds, misses, the three ends of a play, the marks, the
// sounds and the medal, driven by taps on the real play screen.
#include "tests/minigame/mini_fixture.h"

namespace minigame::testing {
namespace {

// An element's x and y count in its parent's space, so the parent's transform, not the element's
// own, carries them to the screen. The element must have a parent, which the root may lack.
rt::Point position_on_screen(const rt::ElementPtr& e) {
  return e->parent()->global_transform().apply({e->x, e->y});
}

// The labels and the shell's own counters are checked side by side, since a play keeps both. snd6
// is the miss sound and snd7 the find sound, as the counts in BothSoundsPlayWhileMuted show.
TEST_F(MiniGameTest, APlayStartsAtZeroWithFiveMistakesLeft) {
  start_with();
  open();
  EXPECT_EQ(text("score_b"), "0");
  EXPECT_EQ(text("score_l"), "5");
  EXPECT_EQ(main->score1a, 0u);
  EXPECT_EQ(main->livesCounter, 5.0);
  EXPECT_TRUE(shown("tap21"));
  EXPECT_EQ(mini->snd6.asset, "beep1");
  EXPECT_EQ(mini->snd7.asset, "grunge");
}

// Either element of every pair makes the find; the mark and full opacity go to the first.
TEST_F(MiniGameTest, AFindByEitherElementCountsThePairOnceAtItsFirstElement) {
  for (const bool by_second : {false, true}) {
    SCOPED_TRACE(by_second ? "by the second element" : "by the first element");
    for (int k = 0; k < int(kPairs.size()); ++k) {
      SCOPED_TRACE(pair(k).first);
      // A fresh game for each pair and each way of tapping, so the score must read exactly 1 and
      // the root must hold exactly one mark. The fixture's own game is not started here.
      MiniGame g;
      g.start_with();
      g.open();
      g.dismiss_rules();
      const auto first = g.find(pair(k).first);
      ASSERT_LT(first->alpha, 1) << "the first element is faint before the find";
      ASSERT_TRUE(g.find_pair(k, by_second));
      EXPECT_EQ(g.text("score_b"), "1");
      EXPECT_EQ(g.main->score1a, 1u);
      EXPECT_EQ(first->alpha, 1);
      const auto marks = g.stage.root()->find_all("crush");
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_EQ(marks[0]->parent(), g.stage.root().get()) << "the mark lies on the root";
      EXPECT_EQ(g.stage.root()->children().back(), marks[0]) << "above everything";
      // The mark is a child of the root while the first element may have another parent, so the
      // two are compared in screen coordinates. This holds for a tap on the second element too.
      const rt::Point at = position_on_screen(first);
      EXPECT_DOUBLE_EQ(marks[0]->x, at.x);
      EXPECT_DOUBLE_EQ(marks[0]->y, at.y);
      EXPECT_EQ(g.text("score_l"), "5");
    }
  }
}

// A tap that fell through to the picture would count as a miss, so the mistakes left and the beep1
// count are checked along with the finds.
TEST_F(MiniGameTest, ASecondTapOnAFoundPairOrOnAMarkIsNeitherAFindNorAMiss) {
  start_with();
  open();
  dismiss_rules();
  ASSERT_TRUE(find_pair(0));
  // Taken after the first find as the baseline: the two later taps must not add to it.
  const int find_sounds = platform.audio.count("grunge");
  ASSERT_TRUE(find_pair(0, /*by_second=*/true)) << "the twin still takes the tap";
  const auto mark = stage.root()->find_all("crush").at(0);
  tap_at({mark->x, mark->y});  // the mark covers the first element
  // Shows that the tap above did land on the mark and did not reach what lies under it.
  EXPECT_EQ(stage.hit_test({mark->x, mark->y}), mark);
  EXPECT_EQ(text("score_b"), "1");
  EXPECT_EQ(text("score_l"), "5");
  EXPECT_EQ(marks_on_root(), 1u);
  EXPECT_EQ(platform.audio.count("grunge"), find_sounds);
  EXPECT_EQ(platform.audio.count("beep1"), 0);
}

// Four misses are the most a win can bear: 5 - 4 leaves 1, the number the label and the success
// text must both give.
TEST_F(MiniGameTest, TenFindsWithFourMissesWin) {
  start_with();
  open();
  dismiss_rules();
  // The tenth find leaves the play screen, so both labels are held from here and read after the
  // change of screen.
  const auto found = find("score_b");
  const auto lives = find("score_l");
  for (int i = 0; i < 4; ++i) miss();
  // Even pairs are tapped by their first element and odd ones by their second, so a win does not
  // depend on which twin is used.
  for (int k = 0; k < 10; ++k) ASSERT_TRUE(find_pair(k, k % 2 == 1)) << pair(k).first;
  EXPECT_EQ(stage.current_screen(), stage.screen_of_label("success"));
  EXPECT_EQ(found->text, "10");
  EXPECT_EQ(lives->text, "1");
  EXPECT_EQ(mib(), "true");
  // mib() asks the record for its present value; this looks at what has been written out, without
  // a flush by the test.
  EXPECT_EQ(record().stored.at("mib"), true) << "the win is written out at once";
  EXPECT_EQ(main->score1a, 0u);
  EXPECT_EQ(text("success_txt"), "A sharp eye, Detective: all ten, with 1 mistake to spare.");
}

// The loss closest to a win, one find short. It runs once without a stored medal and once with
// one, as a loss must neither write mib nor take away a medal won earlier.
TEST_F(MiniGameTest, NineFindsThenAFifthMissLoseAndLeaveMibAsItWas) {
  for (const json& before : {json::object(), json{{"mib", true}}}) {
    SCOPED_TRACE(before.dump());
    MiniGame g;
    g.start_with(before);
    const std::string mib_before = g.mib();
    g.open();
    g.dismiss_rules();
    const auto lives = g.find("score_l");
    for (int k = 0; k < 9; ++k) ASSERT_TRUE(g.find_pair(k));
    for (int i = 0; i < 5; ++i) g.miss();
    EXPECT_EQ(g.stage.current_screen(), g.stage.screen_of_label("failure"));
    EXPECT_EQ(lives->text, "0");
    EXPECT_EQ(g.mib(), mib_before);
    EXPECT_EQ(g.main->score1a, 0u);
    EXPECT_EQ(g.text("failure_txt"),
              "Five mistakes, and 9 of the ten found. Look again, more carefully.");
  }
}

// Finds from the abandoned play must not count in the next. Had the three been carried over, the
// seventh find of the new play would have made ten and left the screen early, so the check after
// nine would fail.
TEST_F(MiniGameTest, HomeMidPlayThenANewPlayStartsOver) {
  start_with();
  open();
  dismiss_rules();
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(find_pair(k));
  miss();
  ASSERT_TRUE(tap("home_btnM"));
  EXPECT_EQ(stage.current_screen(), stage.screen_of_label("playmini1"));
  EXPECT_EQ(mib(), "absent");
  ASSERT_TRUE(tap("minib"));
  EXPECT_EQ(text("score_b"), "0");
  EXPECT_EQ(text("score_l"), "5");
  dismiss_rules();
  ASSERT_TRUE(find_pair(0));
  EXPECT_EQ(text("score_b"), "1");
  for (int k = 1; k < 9; ++k) ASSERT_TRUE(find_pair(k));
  EXPECT_EQ(stage.current_screen(), kPlayScreen) << "nine finds do not win";
  ASSERT_TRUE(find_pair(9));
  EXPECT_EQ(stage.current_screen(), stage.screen_of_label("success"));
}

TEST_F(MiniGameTest, TryAgainFromEitherResultScreenIsAFullNewPlay) {
  const struct {
    const char* result;
    const char* try_button;
  } cases[] = {{"success", "try1"}, {"failure", "try2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    MiniGame g;
    g.start_with();
    g.open();
    g.dismiss_rules();
    if (std::string(c.result) == "success") {
      for (int k = 0; k < 10; ++k) ASSERT_TRUE(g.find_pair(k));
    } else {
      // One pair is found before the loss, so the replay below also shows that a found pair can be
      // found again after a failure.
      ASSERT_TRUE(g.find_pair(0));
      for (int i = 0; i < 5; ++i) g.miss();
    }
    ASSERT_EQ(g.stage.current_screen(), g.stage.screen_of_label(c.result));
    ASSERT_TRUE(g.tap(c.try_button));
    ASSERT_EQ(g.stage.current_screen(), kPlayScreen);
    EXPECT_EQ(g.text("score_b"), "0");
    EXPECT_EQ(g.text("score_l"), "5");
    EXPECT_TRUE(g.shown("tap21"));
    g.dismiss_rules();
    for (int k = 0; k < 10; ++k) {
      ASSERT_TRUE(g.find_pair(k, /*by_second=*/true)) << "pair " << k << " is findable again";
      // The tenth find moves on to the success screen, so the score is read after the first nine
      // finds, where it runs from 1 to 9.
      if (k < 9) {
        EXPECT_EQ(g.text("score_b"), std::to_string(k + 1));
      }
    }
    EXPECT_EQ(g.stage.current_screen(), g.stage.screen_of_label("success"));
  }
}

TEST_F(MiniGameTest, ResumeFromEitherResultScreenLeavesTheMiniGame) {
  for (const auto& [result, resume] : {std::pair{"success", "resume1"}, {"failure", "resume2"}}) {
    SCOPED_TRACE(result);
    MiniGame g;
    g.start_with();
    g.open();
    // Jumps straight to the result screen without a play, as the resume button must work there
    // whatever came before.
    g.stage.go_to(result);
    ASSERT_TRUE(g.tap(resume));
    EXPECT_EQ(g.stage.current_screen(), g.stage.screen_of_label("miniT"));
  }
}

TEST_F(MiniGameTest, BothSoundsPlayWhileMuted) {
  start_with();
  // Set before the play screen opens, so the whole play runs muted.
  main->ROOT.mute = true;
  open();
  dismiss_rules();
  ASSERT_TRUE(find_pair(0));
  miss();
  EXPECT_EQ(platform.audio.count("grunge"), 1);
  EXPECT_EQ(platform.audio.count("beep1"), 1);
  EXPECT_EQ(music_playing(), 0) << "the mini game starts no music";
}

// Marks hang on the root, which stays when the screen changes, so they have to be taken off at
// each of the three ends of a play.
TEST_F(MiniGameTest, NoMarkOutlastsThePlay) {
  const char* const ends[] = {"win", "loss", "home"};
  // A std::string and not a const char*, so that the comparisons below look at the text and not at
  // addresses.
  for (const std::string end : ends) {
    SCOPED_TRACE(end);
    MiniGame g;
    g.start_with();
    g.open();
    g.dismiss_rules();
    const int finds = end == "win" ? 10 : 3;
    for (int k = 0; k < finds; ++k) ASSERT_TRUE(g.find_pair(k));
    // The tenth find has already ended the play and cleared its marks, while the other two cases
    // are still in play with one mark for each of three finds.
    ASSERT_EQ(g.marks_on_root(), end == "win" ? 0u : 3u);
    if (end == "loss") {
      for (int i = 0; i < 5; ++i) g.miss();
    }
    if (end == "home") {
      ASSERT_TRUE(g.tap("home_btnM"));
    }
    EXPECT_NE(g.stage.current_screen(), kPlayScreen);
    EXPECT_EQ(g.marks_on_root(), 0u) << "on the screen after the play";
    g.stage.go_to("minig");
    EXPECT_EQ(g.marks_on_root(), 0u) << "on the next play";
    g.stage.go_to(2);
    EXPECT_EQ(g.marks_on_root(), 0u) << "on the main menu";
  }
}

TEST_F(MiniGameTest, TheRulesPanelTakesItsTapAndFindsCountWhileItIsUp) {
  start_with();
  open();
  ASSERT_TRUE(shown("tap21"));
  // A pair clear of the panel is found while it is up, and a miss beside it counts.
  int clear = -1;
  // Stops at the first pair whose second element has a point that can be tapped; clear stays -1 if
  // there is none, and the next check then ends the test.
  for (int k = 0; k < int(kPairs.size()) && clear < 0; ++k)
    if (stage.tap_point(find(pair(k).second))) clear = k;
  ASSERT_GE(clear, 0) << "some difference must lie clear of the rules panel";
  ASSERT_TRUE(find_pair(clear, /*by_second=*/true));
  EXPECT_EQ(text("score_b"), "1");
  miss();
  EXPECT_EQ(text("score_l"), "4");
  EXPECT_TRUE(shown("tap21"));
  dismiss_rules();
  EXPECT_FALSE(shown("tap21"));
  EXPECT_EQ(text("score_b"), "1");
  EXPECT_EQ(text("score_l"), "4");
  // The one beep1 comes from the miss above; had closing the panel counted as a miss, there would
  // be two.
  EXPECT_EQ(platform.audio.count("beep1"), 1) << "the panel's tap is no miss";
}

// minind1 stands for a medal not yet earned and minid1 for one earned; just one of them shows at a
// time. The save starts without mib, so the play opens with the first.
TEST_F(MiniGameTest, TheSuccessScreenShowsTheMedalEarned) {
  start_with();
  open();
  EXPECT_TRUE(shown("minind1"));
  EXPECT_FALSE(shown("minid1"));
  dismiss_rules();
  for (int k = 0; k < 10; ++k) ASSERT_TRUE(find_pair(k));
  ASSERT_EQ(stage.current_screen(), stage.screen_of_label("success"));
  EXPECT_TRUE(shown("minid1"));
  EXPECT_FALSE(shown("minind1"));
}

TEST_F(MiniGameTest, AWinIsKeptForTheNextRunOfTheApp) {
  start_with();
  open();
  dismiss_rules();
  for (int k = 0; k < 10; ++k) ASSERT_TRUE(find_pair(k));
  // Takes what was written out, not the values in memory, so a win that had not reached storage
  // would be missing in the second game.
  const auto kept = record().stored;
  MiniGame next;
  next.start_on(kept);
  next.open();
  EXPECT_TRUE(next.shown("minid1"));
}

}  // namespace
}  // namespace minigame::testing
