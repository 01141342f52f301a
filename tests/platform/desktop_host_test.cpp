// The desktop host: its scoreboards (ten best per board, written at once), the scoreboard
// and more-games panels over the game, and the log of everything else.
#include "platform/desktop_host.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/record_store.h"
#include "runtime/fakes.h"
#include "tests/scratch_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using bridge::PZGameAPI;
using nlohmann::json;

// The kit's symbols and the host's panels, as the game ships them.
rt::Layouts host_layouts() {
  rt::Layouts layouts;
  for (const char* file : {"symbols.json", "host_panels.json"}) {
    // A wrong assets folder shows up here: json::parse throws on a file that did not open, before
    // a panel is ever built.
    const fs::path path = fs::path(BRAMBLE_ASSETS_DIR) / "screens" / file;
    layouts.load(json::parse(std::ifstream(path)), path.string());
  }
  return layouts;
}

TEST(Scoreboards, KeepTheTenBestEqualOnesBelowTheOlder) {
  rt::fakes::FakeLog log;
  auto record = std::make_shared<rt::fakes::FakeRecord>();
  Scoreboards boards(record, log);
  // Ten scores in mixed order fill the board exactly. The day comes from the score, so 1000 is
  // dated 2026-01-05 and can be told from the later 1000.
  for (int s : {500, 900, 100, 700, 300, 1000, 200, 800, 400, 600})
    boards.submit("level", s, "2026-01-0" + std::to_string(s / 200));
  // Places count from 0, and no value means the score missed the board. The cases build on each
  // other: the second 1000 lands at 1 and pushes out 100, so 50 and then 100 fall short of the
  // lowest, 200. 250 goes below 300 at 9 and pushes out 200, and 20000 takes place 0 and pushes
  // out 250.
  const struct {
    double score;
    std::optional<size_t> place;
  } cases[] = {{1000, 1}, {50, std::nullopt}, {100, std::nullopt}, {250, 9}, {20000, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(boards.submit("level", c.score, "2026-12-23"), c.place) << c.score;
  std::vector<double> kept;
  for (const auto& e : boards.board("level")) kept.push_back(e.score);
  EXPECT_EQ(kept, (std::vector<double>{20000, 1000, 1000, 900, 800, 700, 600, 500, 400, 300}));
  EXPECT_EQ(boards.board("level")[1].date, "2026-01-05") << "the older 1000 stays above";
  EXPECT_TRUE(boards.board("other").empty());
  // The record holds the same order as the board, best first, each entry an object with a score
  // and a date.
  EXPECT_EQ(record->values.at("level")[0], json({{"score", 20000}, {"date", "2026-12-23"}}));
}

TEST(Scoreboards, EntriesThatAreNotAScoreAndADayAreSkipped) {
  rt::fakes::FakeLog log;
  auto record = std::make_shared<rt::fakes::FakeRecord>();
  // Two of the five entries survive: a number as score and a string as date are enough, so the
  // date "d" passes although it names no day.
  record->values["level"] = json::parse(
      R"([{"score":5,"date":"2026-01-01"}, {"score":"9"}, 7, {"date":"x"}, {"score":3,"date":"d"}])");
  record->values["broken"] = "not a list";
  Scoreboards boards(record, log);
  EXPECT_EQ(boards.board("level"), (std::vector<ScoreEntry>{{5, "2026-01-01"}, {3, "d"}}));
  EXPECT_TRUE(boards.board("broken").empty());
  // A stored value that is no list counts as an empty board, so the first score submitted takes
  // place 0.
  EXPECT_EQ(boards.submit("broken", 10, "2026-01-02"), 0u);
}

TEST(Scoreboards, DaysReadAsAPlayerWritesThem) {
  EXPECT_EQ(readable_date("2026-12-23"), "23 Dec 2026");
  EXPECT_EQ(readable_date("2027-01-05"), "5 Jan 2027");
  // A month out of range, like text that is no date, comes back unchanged.
  EXPECT_EQ(readable_date("2026-13-01"), "2026-13-01");
  EXPECT_EQ(readable_date("yesterday"), "yesterday");
}

// Runs a real host over a stage and the bridge, with its records in a scratch folder. The bridge
// keeps static state, so it is reset both before and after each test. The host is made in start(),
// not in the constructor, so that a test can choose the games file first.
struct DesktopHostTest : ::testing::Test {
  testing_support::ScratchDir scratch{"bramble-host"};
  rt::fakes::FakeLog log;
  rt::Layouts layouts = host_layouts();
  rt::Stage stage;
  JsonRecordStore records{scratch.path(), log};
  std::vector<std::string> events;
  std::unique_ptr<DesktopHost> host;

  DesktopHostTest() {
    PZGameAPI::reset_to_program_start();
    auto bridge = PZGameAPI::create(stage.root(), "bramble-manor");
    // Sent while no host is connected yet. The command has to wait for connect(), which is what
    // the first host test checks in the log.
    bridge->gameReady();
    for (const char* t : {"pzwMoreGamesShowing", "pzwMoreGamesDismissed"})
      bridge->addListener(
          t, bridge::make_listener([this](const auto& e) { events.push_back(e.type); }));
  }
  ~DesktopHostTest() override {
    // The host goes first, while the bridge it is connected to and the stage it draws on still
    // stand.
    host.reset();
    PZGameAPI::reset_to_program_start();
  }
  void start(const json& games = json::parse(R"({"games":[]})")) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host is made.
    std::ofstream(scratch.path() / "games.json") << games.dump();
    // A fixed day keeps the dates on the board predictable.
    host = std::make_unique<DesktopHost>(
        stage, layouts, records.open("Bramble_scoreboards"), log,
        DesktopHost::Options{.other_games_file = scratch.path() / "games.json",
                             .today = [] { return std::string("2026-12-23"); }});
    host->connect();
  }
  // "host_row1.row_score": the first name anywhere, the rest below it.
  rt::ElementPtr at(const std::string& path) const {
    // Rows repeat the same child names, so a bare "row_score" would be ambiguous; the part before
    // the first dot picks the row. Without a dot the whole path is looked up on the stage.
    const size_t dot = path.find('.');
    const auto first = stage.find(path.substr(0, dot));
    return first && dot != path.npos ? first->find_path(path.substr(dot + 1)) : first;
  }
  std::string text(const std::string& path) const {
    const auto e = at(path);
    // A missing element yields a text no expectation matches, so the failure names the path and
    // nothing is dereferenced.
    return e ? e->text : "<no " + path + ">";
  }
  bool shown(const std::string& path) const {
    const auto e = at(path);
    // False for a missing element as well as a hidden one, so expecting false does not prove that
    // the element exists.
    return e && e->shown();
  }
  void tap(const std::string& name) {
    const auto e = stage.find(name);
    ASSERT_NE(e, nullptr) << name;
    // The tap goes through the stage's pointer input, not straight to the element, so whatever
    // lies on top gets it. A failed assertion here leaves only this helper; the calling test goes
    // on.
    const auto at = stage.tap_point(e);
    ASSERT_TRUE(at) << name;
    stage.pointer_down(*at);
    stage.pointer_up(*at);
  }
  bool logged(const std::string& line) const {
    return std::find(log.lines.begin(), log.lines.end(), "debug: " + line) != log.lines.end();
  }
};

TEST_F(DesktopHostTest, TheHostIsReadyAtOnceAndAnswersTheGameReadyCommand) {
  start();
  EXPECT_TRUE(PZGameAPI::_isContainerReady);
  EXPECT_EQ(PZGameAPI::platform, "desktop");
  EXPECT_TRUE(logged("host: command pzGameReady from bramble-manor []"));
}

TEST_F(DesktopHostTest, AScoreGoesOnTheBoardAndIsMarkedOnItsShowing) {
  start();
  PZGameAPI::submitScore("level", 15000, "");
  // The later score is also the better one, so it takes row 1 and the older 15000 moves to row 2.
  // The mark follows the newest submission.
  PZGameAPI::submitScore("level", 19940, "");
  PZGameAPI::displayScoreboard("level");
  ASSERT_NE(host->panel(), nullptr);
  EXPECT_EQ(host->panel()->name(), "host_scoreboard");
  EXPECT_EQ(text("host_row1.row_score"), "19940");
  EXPECT_EQ(text("host_row1.row_date"), "23 Dec 2026");
  EXPECT_EQ(text("host_row2.row_rank"), "2.");
  EXPECT_TRUE(shown("host_row1.row_mark") && shown("host_row1.row_new"));
  EXPECT_FALSE(shown("host_row2.row_mark") || shown("host_row2.row_new"));
  EXPECT_EQ(stage.find("host_row3"), nullptr);
  EXPECT_FALSE(shown("host_empty"));

  // Read while the host is still running and without a flush from the test, so the submission
  // itself must have written the file.
  const auto file = json::parse(std::ifstream(scratch.path() / "Bramble_scoreboards.json"));
  EXPECT_EQ(file["level"].size(), 2u) << "written out at once";

  PZGameAPI::displayScoreboard("level");
  EXPECT_FALSE(shown("host_row1.row_mark")) << "a later showing marks nothing";
}

TEST_F(DesktopHostTest, ATapAnywhereOnThePanelClosesItAndNothingBelowHearsIt) {
  start();
  int taps_below = 0;
  auto below = rt::Element::make("below");
  // Covers the whole 1024 by 600 area, so a tap that got through the panel anywhere would be
  // counted.
  below->box = {0, 0, 1024, 600};
  below->set_frames({rt::FrameLook{rt::Look::parse("x.svg"), std::nullopt, std::nullopt}});
  below->connect(rt::EventType::Tap, "count", [&](rt::Event&) { ++taps_below; });
  stage.root()->add_child(below);
  // The panel is opened afresh for each way of closing it: the veil around it and its button.
  for (const char* tapped : {"host_veil", "host_close_btn"}) {
    PZGameAPI::displayScoreboard("level");
    EXPECT_TRUE(shown("host_empty"));
    tap(tapped);
    EXPECT_EQ(host->panel(), nullptr) << tapped;
    EXPECT_EQ(stage.find("host_scoreboard"), nullptr) << tapped;
  }
  EXPECT_EQ(taps_below, 0);
  // Proves that the listener works at all; without this, the zero above could come from an element
  // that never hears a tap.
  tap("below");
  EXPECT_EQ(taps_below, 1);
}

TEST_F(DesktopHostTest, TheMoreGamesPanelListsTheShippedGamesOrSaysThereAreNone) {
  // A title is required and a blurb is not: the first two entries become rows, while the one
  // without a title and the bare number are dropped without leaving a gap.
  start(json::parse(R"({"games":[{"title":"Thornfield Lane","blurb":"A street of secrets."},
                                 {"title":"No blurb"}, {"blurb":"no title"}, 3]})"));
  PZGameAPI::getInstance()->showMoreGames();
  ASSERT_NE(host->panel(), nullptr);
  EXPECT_EQ(host->panel()->name(), "host_more_games");
  EXPECT_EQ(text("host_game1.game_title"), "Thornfield Lane");
  EXPECT_EQ(text("host_game1.game_blurb"), "A street of secrets.");
  EXPECT_EQ(text("host_game2.game_title"), "No blurb");
  EXPECT_EQ(stage.find("host_game3"), nullptr);
  EXPECT_FALSE(shown("host_empty"));
  tap("host_close_btn");
  EXPECT_EQ(events, (std::vector<std::string>{"pzwMoreGamesShowing", "pzwMoreGamesDismissed"}));

  // The file is rewritten under a running host, so the list must be read at each showing. An empty
  // list and a file that does not parse end in the same message.
  for (const std::string& file : {std::string(R"({"games":[]})"), std::string("{broken")}) {
    std::ofstream(scratch.path() / "games.json") << file;
    PZGameAPI::getInstance()->showMoreGames();
    EXPECT_TRUE(shown("host_empty")) << file;
    EXPECT_EQ(text("host_more_games.host_empty"), "There are no other games to show just now.");
  }
}

TEST_F(DesktopHostTest, OtherCommandsAndCallsAreLoggedAndHideScoreboardCloses) {
  start();
  PZGameAPI::getInstance()->showLeaderboard("level");
  PZGameAPI::coins.grantCurrency("gold", 5, "why", "where");
  EXPECT_FALSE(PZGameAPI::hasAchievement("first"));
  EXPECT_TRUE(logged("host: command pzShowLeaderBoard from bramble-manor [\"level\"]"));
  // The call is logged with its full argument list: the two arguments not given here appear as
  // null.
  EXPECT_TRUE(logged("host: call coinsGrant [\"gold\", 5, \"why\", \"where\", null, null]"));
  EXPECT_TRUE(logged("host: call hasAchievement [\"first\"]"));
  PZGameAPI::displayScoreboard("level");
  PZGameAPI::hideScoreboard();
  EXPECT_EQ(host->panel(), nullptr);
}

TEST_F(DesktopHostTest, ASubmissionThatIsNotABoardAndAScoreIsAFailedCall) {
  start();
  // The arguments are swapped, score before board. The call does not throw to the caller; the
  // failure comes back as a pzLog command whose sender is "failed", and the board stays empty.
  PZGameAPI::apiCall("submitScore", {19940.0, "level"});
  EXPECT_TRUE(
      logged("host: command pzLog from failed [\"failed api call of:submitScore "
             "message:submitScore wants a board and a score, not [19940, \"level\"] "
             "error id:0\"]"));
  EXPECT_TRUE(host->scoreboards().board("level").empty());
}

}  // namespace
}  // namespace platform
