/*
 * Puts callables on the bridge's wrapper and answers them with scoreboards and panels built from
 * layouts. After connect, service calls arrive through the wrapper's members and commands through
 * on_command. A submitted score goes into boards_, and the place it reached waits in fresh_ until
 * a scoreboard is displayed. Both kinds of panel open through show_panel and go through
 * close_panel, so at most one is up. The callables and tap handlers hold a bare pointer to the
 * host, so they must be unhooked before it dies.
 */
#include "platform/desktop_host.h"

#include <cmath>

#include "platform/file_io.h"

namespace platform {

using bridge::Args;
using bridge::PZGameAPI;
using bridge::Value;
using nlohmann::json;

namespace {

// 1,048,576 bytes: a list of exactly this size is still read, one byte more is refused.
constexpr std::uintmax_t kLongestGamesFile = 1 << 20;

// The host functions a game may call; the desktop answers two and logs the others.
const char* const kLoggedFunctions[] = {
    "isPackageInstalled",
    "usingGameServices",
    "getGameServicesName",
    "hideScoreboard",
    "grantAchievement",
    "showAchievements",
    "hasAchievement",
    "initChartBoost",
    "chartBoostShowInterstitial",
    "chartBoostShowMoreApps",
    "showAdvertisement",
    "getFilePath",
    "getConfigVariable",
    "initPocketChange",
    "showRewardScreen",
    "showShopScreen",
    "showMorePocketChangeGames",
    "reportGameState",
    "showRewardsOverlay",
    "hideRewardsOverlay",
    "coinsInit",
    "coinsGetLoggedIn",
    "coinsGetUsername",
    "coinsGrant",
    "coinsSpend",
    "insightsInit",
    "insightsLoadAB",
    "insightsEvent",
    "insightsIsABLoaded",
    "insightsGetABVariable",
    "gamedataSubscribeEmail",
    "gamedataLogStat",
};

// Texts are quoted so that the text "5" and the number 5 differ in the log; no arguments give
// "[]".
std::string listed(const Args& args) {
  std::string out = "[";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i].is_text() ? "\"" + args[i].text() + "\"" : args[i].text_form();
  }
  return out + "]";
}

// Rounds down, also below zero: 1234.9 gives "1234" and -0.5 gives "-1", where the cast alone
// would give 0.
std::string score_text(double score) {
  return std::to_string(int64_t(std::floor(score)));
}

// A name the layout lacks is passed over, so a layout may leave out any of these elements.
void set_text(const rt::ElementPtr& in, const std::string& name, const std::string& text) {
  if (const auto e = in->find(name)) e->text = text;
}
void set_shown(const rt::ElementPtr& in, const std::string& name, bool shown) {
  if (const auto e = in->find(name)) e->visible = shown;
}

}  // namespace

std::vector<OtherGame> read_other_games(const std::filesystem::path& file, rt::Log& log) {
  const FileRead read = read_whole_file(file, kLongestGamesFile);
  if (read.kind != FileRead::Read) {
    log.warn("no list of other games at " + file.string() +
             (read.why.empty() ? "" : ": " + read.why));
    return {};
  }
  // Malformed text yields a discarded value instead of an exception. The key is tested before the
  // lookup because operator[] on a const json requires it to exist.
  const json doc = json::parse(read.text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("games") ||
      !doc["games"].is_array()) {
    log.warn(file.string() + " is not a list of games ({\"games\": [...]}); none are shown");
    return {};
  }
  std::vector<OtherGame> games;
  for (const auto& g : doc["games"]) {
    // Entries without a text title are skipped silently. The blurb is first fetched as json to
    // test its type, since asking for a string throws on a number: a blurb of 5 becomes "".
    if (g.is_object() && g.contains("title") && g["title"].is_string())
      games.push_back(
          {g["title"], g.value("blurb", json("")).is_string() ? g.value("blurb", "") : ""});
  }
  return games;
}

DesktopHost::DesktopHost(rt::Stage& stage, const rt::Layouts& layouts, rt::RecordPtr boards,
                         rt::Log& log, Options options)
    : stage_(stage),
      layouts_(layouts),
      log_(log),
      options_(std::move(options)),
      boards_(std::move(boards), log) {}

// The panel closes first, while the bridge is still connected, because closing it may send the
// game a message. The wrapper is withdrawn only if it is still this host's own.
DesktopHost::~DesktopHost() {
  close_panel();
  if (wrapper_ && PZGameAPI::wrapperAPI == wrapper_) PZGameAPI::wrapperAPI.reset();
  if (wrapper_) PZGameAPI::host_containerCallback = nullptr;  // it calls into this host
}

void DesktopHost::connect() {
  wrapper_ = std::make_shared<bridge::Wrapper>();
  for (const char* name : kLoggedFunctions) {
    // The pointer is captured by value and points to a string literal, so it stays valid after the
    // loop.
    wrapper_->members[name] = Value::callable([this, name](const Args& args) {
      log_.debug(std::string("host: call ") + name + " " + listed(args));
      return Value();
    });
  }
  wrapper_->members["submitScore"] =
      Value::callable([this](const Args& args) { return submit_score(args); });
  wrapper_->members["displayScoreboard"] =
      Value::callable([this](const Args& args) { return display_scoreboard(args); });
  // This name is also in kLoggedFunctions, so the assignment has to follow the loop to replace the
  // logging callable. The name check leaves a panel of other games open.
  wrapper_->members["hideScoreboard"] = Value::callable([this](const Args&) {
    if (panel_ && panel_->name() == "host_scoreboard") close_panel();
    return Value();
  });
  // The wrapper is filled and placed before the host is declared ready, so whatever that call sets
  // off finds the functions there.
  PZGameAPI::wrapperAPI = wrapper_;
  PZGameAPI::platform = "desktop";
  PZGameAPI::host_containerReady([this](const std::string& command, const std::string& id,
                                        const Args& args) { on_command(command, id, args); });
}

// --- service functions ---

Value DesktopHost::submit_score(const Args& args) {
  // Either number kind will do, and arguments past the second are ignored.
  if (args.size() < 2 || !args[0].is_text() ||
      (args[1].kind() != Value::Kind::Number && args[1].kind() != Value::Kind::Whole))
    throw std::invalid_argument("submitScore wants a board and a score, not " + listed(args));
  const double score =
      args[1].kind() == Value::Kind::Whole ? double(args[1].whole()) : args[1].number();
  // Places count from zero: 0 is logged as place 1. No value means the score did not make the
  // board.
  const auto place = boards_.submit(args[0].text(), score, options_.today());
  log_.debug("host: score " + score_text(score) + " on board " + args[0].text() +
             (place ? ", place " + std::to_string(*place + 1) : ", not among the best"));
  // Cleared even when the score earns no place, so an older result is not marked as the newest.
  fresh_.reset();
  if (place) fresh_.emplace(args[0].text(), *place);
  return Value();
}

Value DesktopHost::display_scoreboard(const Args& args) {
  if (args.empty() || !args[0].is_text())
    throw std::invalid_argument("displayScoreboard wants a board, not " + listed(args));
  const std::string& board = args[0].text();
  std::optional<size_t> marked;
  // The mark serves one showing: it is dropped below whichever board is asked for.
  if (fresh_ && fresh_->first == board) marked = fresh_->second;
  fresh_.reset();
  show_scoreboard(board, marked);
  return Value();
}

// --- commands ---

void DesktopHost::on_command(const std::string& command, const std::string& id, const Args& args) {
  if (command == PZGameAPI::CMD_SHOW_MORE_GAMES) {
    show_other_games();
    return;
  }
  log_.debug("host: command " + command + " from " + id + " " + listed(args));
}

// --- panels ---

void DesktopHost::show_scoreboard(const std::string& board, std::optional<size_t> marked) {
  auto panel = layouts_.make("host_scoreboard");
  const auto rows = panel->find("host_rows");
  const auto entries = boards_.board(board);
  for (size_t i = 0; i < entries.size(); ++i) {
    auto row = layouts_.make("host_score_row");
    row->set_name("host_row" + std::to_string(i + 1));
    // Rows are 37 apart: the first lies at 124, the third at 124 + 2 * 37 = 198.
    row->y = 124 + double(i) * 37;
    set_text(row, "row_rank", std::to_string(i + 1) + ".");
    set_text(row, "row_score", score_text(entries[i].score));
    set_text(row, "row_date", readable_date(entries[i].date));
    // An empty optional equals no index, so without a fresh score no row is marked.
    set_shown(row, "row_mark", marked == i);
    set_shown(row, "row_new", marked == i);
    rows->add_child(row);
  }
  set_shown(panel, "host_empty", entries.empty());
  show_panel(panel);
}

void DesktopHost::show_other_games() {
  auto panel = layouts_.make("host_more_games");
  const auto rows = panel->find("host_rows");
  // Read anew at each opening, so an edited list shows without a restart.
  const auto games = read_other_games(options_.other_games_file, log_);
  for (size_t i = 0; i < games.size() && i < kGamesShown; ++i) {
    auto row = layouts_.make("host_game_row");
    row->set_name("host_game" + std::to_string(i + 1));
    // Four rows at most, at 146, 230, 314 and 398.
    row->y = 146 + double(i) * 84;
    set_text(row, "game_title", games[i].title);
    set_text(row, "game_blurb", games[i].blurb);
    rows->add_child(row);
  }
  set_shown(panel, "host_empty", games.empty());
  show_panel(panel);
  // Sent once the panel is in place; if it replaced another of its kind, the dismissal has already
  // gone out.
  tell_game("pzwMoreGamesShowing");
}

// The panel lies over everything; a tap anywhere on it (the veil or its button) closes it.
void DesktopHost::show_panel(rt::ElementPtr panel) {
  close_panel();
  panel_ = std::move(panel);
  auto close = [this](rt::Event&) { close_panel(); };
  if (const auto veil = panel_->find("host_veil"))
    veil->connect(rt::EventType::Tap, "host_close", close);
  if (const auto button = panel_->find("host_close_btn"))
    button->connect(rt::EventType::Tap, "host_close", close);
  stage_.root()->add_child(panel_);
}

void DesktopHost::close_panel() {
  if (!panel_) return;
  // panel_ is emptied before the game hears of it, so a call coming back here returns at once. The
  // local pointer keeps the element alive until the end, even when its own tap handler started
  // this.
  const auto closed = std::move(panel_);
  panel_.reset();
  closed->remove_from_parent();
  closed->release_handlers();
  if (closed->name() == "host_more_games") tell_game("pzwMoreGamesDismissed");
}

// The host tells the game what its panels do, as a phone's host would.
void DesktopHost::tell_game(const char* message) {
  // A message the bridge cannot deliver is only logged, so panels open and close regardless.
  try {
    PZGameAPI::host_onContainerMessage(message, {});
  } catch (const bridge::BridgeError& e) {
    log_.debug(std::string("host: ") + message + " not delivered: " + e.what());
  }
}

}  // namespace platform
