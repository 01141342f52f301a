/*
 * Tests the script language from its text to its effect on a live stage. The text goes through
 * parse(), which checks command names and word counts, and then through run(), which prints an ok
 * or FAIL line per command and returns a status. Commands work on a Context that pairs the stage
 * with a FakeDriver, which hands input straight to that stage and logs calls. Other tests give
 * files to platform::load_script(), which parses without running, or call find_element() directly.
 * The fixture's screen has fixed positions, so expected points and messages can be worked out by
 * hand.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/script_driver.h"
#include "script/commands.h"
#include "script/interpreter.h"
#include "tests/scratch_dir.h"

namespace script {
namespace {

using rt::Element;
using rt::ElementPtr;

// Input straight to the stage, and a log of what the app was asked to do.
struct FakeDriver : Driver {
  // Held by reference, so the stage must outlive the driver.
  rt::Stage& stage;
  std::vector<std::string> calls;
  bool up = true;
  explicit FakeDriver(rt::Stage& s) : stage(s) {}
  // Moves are not logged, so a test that compares calls sees presses and releases but not the
  // moves around them.
  void move(rt::Point p) override { stage.pointer_move(delivered(p)); }
  void press(rt::Point p) override {
    calls.push_back("press");
    stage.pointer_down(delivered(p));
  }
  void release(rt::Point p) override {
    calls.push_back("release");
    stage.pointer_up(delivered(p));
  }
  Result key(const std::string& k) override {
    calls.push_back("key " + k);
    return ok();
  }
  void focus_lost() override { stage.deactivate(); }
  void focus_gained() override { stage.activate(); }
  void quit() override {
    stage.exit();
    // running() returns this flag, which is how lines after a quit can be told that the game has
    // ended.
    up = false;
  }
  void step(int ms) override {
    calls.push_back("step " + std::to_string(ms));
    // The stage's clock really moves here; the log entry above lets a test see how a wait was
    // split into steps.
    stage.advance(ms);
  }
  void draw() override { calls.push_back("draw"); }
  Result shot(const std::string& f) override {
    calls.push_back("shot " + f);
    return ok();
  }
  bool running() const override { return up; }
  // Input lands where a window of `window_px` game units per pixel puts it: at the centre
  // of the window pixel under the point.
  double window_px = 0;
  rt::Point delivered(rt::Point p) const override {
    if (window_px <= 0) return p;
    // With window_px 2, x 401.2 falls in window pixel floor(200.6) = 200, whose centre is 200.5 *
    // 2 = 401.
    auto snap = [this](double v) { return (std::floor(v / window_px) + 0.5) * window_px; };
    return {snap(p.x), snap(p.y)};
  }
};

// The rectangle is split up: its size becomes the box, which starts at 0, 0, and its corner
// becomes the position in the parent. One frame is set, hence "frame 1 of 1" in the expected
// messages.
ElementPtr sprite(const std::string& name, rt::Rect r) {
  auto e = Element::make(name);
  e->box = {0, 0, r.w, r.h};
  e->x = r.x;
  e->y = r.y;
  e->set_frames({rt::FrameLook{rt::Look::parse("x.svg"), {}, {}}});
  return e;
}

// Screen 1: a panel holding a button and a title; screen 2 labelled "second". Two
// elements are called "icon", one in each of two containers.
struct ScriptTest : ::testing::Test {
  // Declaration order matters: members are built from the top down, the driver needs the stage,
  // and the context needs both.
  rt::Stage stage;
  FakeDriver driver{stage};
  Context context{stage, driver};
  Commands commands;
  std::vector<std::string> taps;

  void SetUp() override {
    // Screen 1 has no label and screen 2 has one, so expect-screen can be tried with a number, a
    // known label and an unknown one.
    stage.define_screen(1, {{}, [this] { return screen_one(); }, [this] { stage.stop_here(); }});
    stage.define_screen(2, {{"second"},
                            [] {
                              return std::vector<ElementPtr>{sprite("bg2", {0, 0, 1024, 600})};
                            },
                            [this] { stage.stop_here(); }});
    stage.run_on();
  }
  // Positions add up through the parents. next_btn starts at 100 + 10 = 110 both ways, so its
  // centre is 150, 130. The icon in "right" covers x 400 to 420 and y 110 to 130. Moving anything
  // here changes the numbers the tap tests rely on.
  std::vector<ElementPtr> screen_one() {
    auto panel = sprite("panel", {100, 100, 400, 300});
    auto next = sprite("next_btn", {10, 10, 80, 40});
    next->connect(rt::EventType::Tap, "go", [this](rt::Event&) { stage.go_to(2); });
    auto title = Element::make("title_txt", Element::Kind::Text);
    title->box = {0, 0, 200, 30};
    title->y = 200;
    // The two blanks tell an exact comparison from one that folds blanks together.
    title->text = "Bramble  Manor";
    auto left = sprite("left", {200, 10, 50, 50}), right = sprite("right", {300, 10, 50, 50});
    for (auto& holder : {left, right}) {
      auto icon = sprite("icon", {0, 0, 20, 20});
      // Both icons have the same name, so the handler keeps a copy of its container's name, and
      // taps shows which one was hit.
      icon->connect(rt::EventType::Tap, "rec",
                    [this, name = holder->name()](rt::Event&) { taps.push_back(name); });
      holder->add_child(icon);
      panel->add_child(holder);
    }
    panel->add_child(next);
    panel->add_child(title);
    return {panel};
  }
  // Runs one line; the printed line and the status.
  std::pair<std::string, Status> line(const std::string& text) {
    Parsed p = parse(text, commands);
    // The message is evaluated only when the check fails, so the error is dereferenced only when
    // there is one.
    EXPECT_FALSE(p.error) << *p.error;
    std::ostringstream out;
    // The context lives as long as the test, so each call builds on what earlier lines did to the
    // stage.
    const Status s = run(p.lines, context, out);
    std::string printed = out.str();
    // Only the last newline goes, so a text of several lines comes back with its output lines
    // still separated.
    if (!printed.empty() && printed.back() == '\n') printed.pop_back();
    return {printed, s};
  }
};

TEST_F(ScriptTest, ParsingSkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const Parsed p = parse(
      "# a demo\n\n  tap next_btn   # the button\nexpect-text title_txt Bramble  Manor\r\nwait "
      "10#x\n",
      commands);
  ASSERT_FALSE(p.error);
  ASSERT_EQ(p.lines.size(), 3u);
  EXPECT_EQ(p.lines[0].number, 3);
  EXPECT_EQ(p.lines[0].text, "tap next_btn");
  EXPECT_EQ(p.lines[1].args, (Args{"title_txt", "Bramble  Manor"}))
      << "the rest of the line, inner blanks kept";
  EXPECT_EQ(p.lines[2].args, (Args{"10#x"})) << "a '#' inside a word is no comment";
}

TEST_F(ScriptTest, ALineThatIsNotACommandIsRefusedNamingItsLine) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 10\ntapp next_btn\n", "line 2: unknown command 'tapp'"},
      {"tap\n", "line 1: 'tap' needs NAME (usage: tap NAME)"},
      {"\n\ntap-at 10\n", "line 3: 'tap-at' needs Y (usage: tap-at X Y)"},
      {"quit now\n", "line 1: 'quit' takes nothing after it (usage: quit)"},
      {"wait 1 2\n", "line 1: 'wait' takes only 1 word(s) after it (usage: wait MS)"},
  };
  for (const auto& c : cases) {
    const Parsed p = parse(c.script, commands);
    ASSERT_TRUE(p.error) << c.script;
    EXPECT_EQ(*p.error, c.error);
    // The first case begins with a valid "wait 10". It must not come back either, or a caller
    // could run half a script.
    EXPECT_TRUE(p.lines.empty());
  }
}

TEST_F(ScriptTest, NothingRunsWhenALaterLineIsBad) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "bramble-bad-script.txt";
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // load_script() reads it.
  std::ofstream(file) << "tap next_btn\nfly away\n";
  std::ostringstream err;
  EXPECT_FALSE(platform::load_script(file, commands, err));
  EXPECT_EQ(err.str(), "bramble: " + file.string() + ": line 2: unknown command 'fly'\n");
  EXPECT_EQ(stage.current_screen(), 1);
  std::filesystem::remove(file);
  // Empties the collected text, so that the second message can be compared alone.
  err.str("");
  EXPECT_FALSE(platform::load_script(file, commands, err));
  EXPECT_EQ(err.str(),
            "bramble: cannot read the script " + file.string() + ": it does not exist\n");
}

// A script must be a regular file of at most 64 MB: a FIFO would wait for ever, a link to
// /dev/zero would read until memory runs out.
TEST_F(ScriptTest, OnlyARegularFileOfBoundedSizeIsAScript) {
  testing_support::ScratchDir scratch{"bramble-scripts"};
  const auto dir = scratch.path();
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  // resize_file() needs a file that exists, so an empty one is made and closed first.
  std::ofstream(dir / "huge").close();
  // 64 << 20 is 67108864 bytes, so this size is one byte past the limit.
  std::filesystem::resize_file(dir / "huge", (64u << 20) + 1);  // sparse: costs no disk
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"fifo", "is not a regular file"},
      {"zero", "is not a regular file"},
      {"huge", "is larger than 64 MB"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    EXPECT_FALSE(platform::load_script(dir / c.name, commands, err)) << c.name;
    EXPECT_EQ(err.str(), "bramble: cannot read the script " + (dir / c.name).string() + ": it " +
                             c.why + "\n");
  }
}

TEST_F(ScriptTest, AByteOrderMarkIsSkipped) {
  testing_support::ScratchDir scratch{"bramble-scripts"};
  const auto file = scratch.path() / "bom.script";
  // The last escape ends at \xBF because 't' is not a hex digit; a script starting with a letter
  // from a to f would be swallowed into it. If the mark were kept, the first word would not match
  // "tap".
  std::ofstream(file) << "\xEF\xBB\xBFtap next_btn\n";
  std::ostringstream err;
  const auto lines = platform::load_script(file, commands, err);
  ASSERT_TRUE(lines) << err.str();
  EXPECT_EQ(lines->size(), 1u);
}

TEST_F(ScriptTest, NamesAreFoundAnywhereUnlessTheyAreAmbiguous) {
  // A dotted path need not start at the top: right.icon matches the end of panel.right.icon, which
  // is enough to tell the icons apart. An empty part, as in panel..icon, makes the name malformed,
  // which is reported differently from a missing element.
  const struct {
    const char* name;
    const char* found;  // path of the element, or the error
  } cases[] = {
      {"next_btn", "panel.next_btn"},
      {"panel.left.icon", "panel.left.icon"},
      {"right.icon", "panel.right.icon"},
      {"icon",
       "2 elements are called 'icon' (panel.left.icon, panel.right.icon); give its dotted path"},
      {"lamp", "no element 'lamp' on screen 1"},
      {"panel.lamp", "no element 'panel.lamp' on screen 1"},
      {"panel..icon", "'panel..icon' is not a name or a dotted path"},
  };
  for (const auto& c : cases) {
    const Found f = find_element(stage, c.name);
    // A failed search leaves element empty and puts the reason in error, so one column can hold
    // either result.
    EXPECT_EQ(f.element ? path_of(*f.element) : f.error, c.found) << c.name;
  }
  // What code put above the screen is found as well.
  stage.root()->add_child(sprite("pause_screen", {0, 0, 1024, 600}));
  EXPECT_TRUE(find_element(stage, "pause_screen").element);
}

TEST_F(ScriptTest, CommandsPassOrFailWithTheirReason) {
  // The cases share one stage, still on screen 1, and none of them changes it, so their order does
  // not matter. A label is turned into its number before comparing, which is why "second" is
  // answered with "not 2".
  const struct {
    const char* line;
    const char* printed;
  } cases[] = {
      {"expect-screen 1", "ok expect-screen 1"},
      {"expect-screen 2", "FAIL expect-screen 2: the screen is 1"},
      {"expect-screen second", "FAIL expect-screen second: the screen is 1, not 2"},
      {"expect-screen attic", "FAIL expect-screen attic: no screen is labelled \"attic\""},
      {"expect-text title_txt Bramble  Manor", "ok expect-text title_txt Bramble  Manor"},
      {"expect-text title_txt Bramble Manor",
       "FAIL expect-text title_txt Bramble Manor: its text is \"Bramble  Manor\""},
      {"expect-visible icon",
       "FAIL expect-visible icon: 2 elements are called 'icon' (panel.left.icon, "
       "panel.right.icon); give its dotted path"},
      {"expect-visible left.icon", "ok expect-visible left.icon"},
      {"expect-hidden left.icon", "FAIL expect-hidden left.icon: it is shown"},
      {"expect-frame next_btn 1", "ok expect-frame next_btn 1"},
      {"expect-frame next_btn 2", "FAIL expect-frame next_btn 2: it is at frame 1 of 1"},
      {"expect-tappable next_btn", "ok expect-tappable next_btn"},
      {"expect-untappable next_btn", "FAIL expect-untappable next_btn: it takes a tap at 150, 130"},
      {"print title_txt", "ok print title_txt: \"Bramble  Manor\", shown, alpha 1"},
      {"print next_btn", "ok print next_btn: frame 1 of 1, shown, alpha 1"},
      {"tap-at 2000 10", "FAIL tap-at 2000 10: the point is outside the 1024 x 600 game area"},
      {"wait -5", "FAIL wait -5: MS must be a whole number of milliseconds, 0 or more"},
  };
  for (const auto& c : cases) {
    const auto [printed, status] = line(c.line);
    EXPECT_EQ(printed, c.printed);
    // The expected status follows from the printed text, so a line that prints FAIL but returns
    // kAllPassed is caught too.
    EXPECT_EQ(status, std::string(c.printed).starts_with("ok") ? kAllPassed : kLineFailed)
        << c.line;
  }
}

TEST_F(ScriptTest, HiddenCountsThroughContainers) {
  // Only the container is hidden; the icon's own flag is untouched. The commands below therefore
  // have to look up the chain of parents.
  find_element(stage, "left").element->visible = false;
  EXPECT_EQ(line("expect-hidden left.icon").first, "ok expect-hidden left.icon");
  EXPECT_EQ(line("expect-visible left.icon").first,
            "FAIL expect-visible left.icon: it is hidden through a container");
  EXPECT_EQ(line("expect-untappable left.icon").first, "ok expect-untappable left.icon");
  EXPECT_EQ(line("tap left.icon").first,
            "FAIL tap left.icon: no point of 'left.icon' takes a tap now");
}

TEST_F(ScriptTest, TapReachesTheElementAroundWhatCoversIt) {
  // A sheet over the icon's centre and left part: the tap finds the uncovered part.
  auto sheet = sprite("sheet", {400, 110, 15, 20});
  // The icon spans x 400 to 420 with its centre at 410. The sheet covers 400 to 415, which leaves
  // 415 to 420 for the tap.
  stage.root()->add_child(sheet);
  EXPECT_EQ(line("tap right.icon").second, kAllPassed);
  EXPECT_EQ(taps, std::vector<std::string>{"right"});
  sheet->box.w = 40;  // covers it all now
  EXPECT_EQ(line("tap right.icon").first,
            "FAIL tap right.icon: no point of 'right.icon' takes a tap now");
}

TEST_F(ScriptTest, TapLandsWhereTheWindowDeliversItAndStillReachesTheElement) {
  // A half-size window: input lands on odd game units. Two sheets leave the icon only
  // x 401.2..403.2 open; the first open point of the icon lands on the left sheet.
  driver.window_px = 2;
  // Window pixels are 2 units wide, with centres at x 401, 403 and so on. A press at 401.2 would
  // land on 401, under the left sheet, while one between 402 and 403.2 lands on 403, which is
  // open.
  stage.root()->add_child(sprite("left_sheet", {400, 110, 1.2, 20}));
  stage.root()->add_child(sprite("right_sheet", {403.2, 110, 17, 20}));
  // The sheets record their taps as well, so a try that lands on a sheet before the right spot is
  // found does not go unnoticed.
  std::vector<std::string> sheet_taps;
  for (const char* name : {"left_sheet", "right_sheet"})
    find_element(stage, name)
        .element->connect(rt::EventType::Tap, "rec",
                          [&sheet_taps, name](rt::Event&) { sheet_taps.push_back(name); });
  EXPECT_EQ(line("tap right.icon").second, kAllPassed);
  EXPECT_EQ(taps, std::vector<std::string>{"right"});
  EXPECT_TRUE(sheet_taps.empty()) << sheet_taps.front();
  // Open only between two landing spots: no tap can reach it in this window.
  find_element(stage, "right_sheet").element->x = 402.8;
  // The gap is now x 401.6 to 402.8, and the landing spots on either side of it, 401 and 403, both
  // lie under a sheet.
  find_element(stage, "left_sheet").element->box.w = 1.6;
  EXPECT_EQ(line("tap right.icon").first,
            "FAIL tap right.icon: no point of 'right.icon' takes a tap now");
}

TEST_F(ScriptTest, InputPassesNoGameTimeAndOnlyWaitDoes) {
  EXPECT_EQ(line("tap next_btn").second, kAllPassed);
  EXPECT_EQ(stage.current_screen(), 2);
  EXPECT_EQ(stage.now(), 0);
  // No step stands between press and release, so the tap takes effect while the clock is still at
  // 0.
  EXPECT_EQ(driver.calls, (std::vector<std::string>{"press", "release"}));
  driver.calls.clear();
  line("wait 50");
  EXPECT_EQ(stage.now(), 50);
  // 50 ms is three steps of 16 and a rest of 2. The single draw comes after the last step, so it
  // shows the state at the end of the wait; a wait of 0 has no steps but still draws.
  EXPECT_EQ(driver.calls,
            (std::vector<std::string>{"step 16", "step 16", "step 16", "step 2", "draw"}));
  driver.calls.clear();
  line("wait 0");
  EXPECT_EQ(driver.calls, std::vector<std::string>{"draw"});
}

TEST_F(ScriptTest, DragPressesOnTheElementMovesInStepsAndReleases) {
  auto next = find_element(stage, "next_btn").element;
  // This handler goes to screen 2, so it is removed to keep the release from being able to leave
  // the screen.
  next->disconnect(rt::EventType::Tap, "go");
  next->connect(rt::EventType::Press, "grab", [this](rt::Event& e) {
    // The bounds are far wider than the drag, so they do not limit where the button ends up.
    stage.start_drag(e.current, {-1000, -1000, 3000, 3000});
  });
  next->connect(rt::EventType::Release, "drop", [this](rt::Event&) { stage.stop_drag(); });
  EXPECT_EQ(line("drag next_btn 40 -30").second, kAllPassed);
  // The button starts at 10, 10 in its panel: 10 + 40 = 50 and 10 - 30 = -20.
  EXPECT_DOUBLE_EQ(next->x, 50);
  EXPECT_DOUBLE_EQ(next->y, -20);
  EXPECT_EQ(stage.now(), 0);
}

TEST_F(ScriptTest, LinesAfterTheGameEndedFailAndTheStatusSaysSo) {
  int exits = 0;
  stage.on_exit().connect("count", [&] { ++exits; });
  Parsed p = parse("quit\nexpect-screen 1\n", commands);
  std::ostringstream out;
  // The quit line itself passes; the line after it decides the status.
  EXPECT_EQ(run(p.lines, context, out), kLineFailed);
  EXPECT_EQ(out.str(), "ok quit\nFAIL expect-screen 1: the game has already ended\n");
  EXPECT_EQ(exits, 1);
}

TEST_F(ScriptTest, OtherPartsAddTheirOwnCommands) {
  // The usage text also sets what the parser accepts: N is one word, while TEXT... takes the rest
  // of the line as a single argument, so "note a b" arrives as "a b" in a[0].
  commands.add("expect-taps", "N", [this](Context&, const Args& a) {
    return std::to_string(taps.size()) == a[0] ? ok() : fail(std::to_string(taps.size()) + " taps");
  });
  commands.add("note", "TEXT...", [](Context&, const Args& a) { return ok(a[0]); });
  // The tap adds one entry to taps, so the count 1 passes and 2 fails. The note still runs, which
  // shows that a failed line does not stop the script.
  EXPECT_EQ(line("tap left.icon\nexpect-taps 1\nexpect-taps 2\nnote a b").first,
            "ok tap left.icon\nok expect-taps 1\nFAIL expect-taps 2: 1 taps\nok note a b: a b");
  const auto usages = commands.usages();
  EXPECT_NE(std::find(usages.begin(), usages.end(), "note TEXT..."), usages.end());
}

}  // namespace
}  // namespace script
