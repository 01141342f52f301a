// The bridge's core: creation, the handshake from either side, commands, messages,
// listeners, service calls and disposal, as a host and a game see them.
#include <cmath>

#include "tests/bridge/bridge_fixture.h"

namespace bridge::testing {
namespace {

using Strings = std::vector<std::string>;
using Api = PZGameAPI;

// --- creation ---

TEST_F(BridgeTest, CreateMakesTheOneObjectWithFreshServiceObjects) {
  // Both statics are checked before create() runs, so the checks after it show that creation
  // filled them and did not just find something left behind.
  EXPECT_EQ(Api::gamedata, nullptr);
  EXPECT_EQ(Api::config, nullptr);
  const auto bridge = create();
  EXPECT_EQ(Api::getInstance(), bridge);
  EXPECT_EQ(bridge->gameId(), "bramble-manor");
  EXPECT_EQ(Api::platform, "willBeSetAfterAPIReadyEvent");
  // An ASSERT, because the next check dereferences config and a null pointer has to end the test
  // here.
  ASSERT_NE(Api::config, nullptr);
  EXPECT_FALSE(Api::config->showQuitButtons || Api::config->showMoreGamesButtons ||
               Api::config->showLeaderboardButtons);
  EXPECT_NE(Api::gamedata, nullptr);
  // A live object has a list, even when it is empty. Disposal takes the list away altogether, so
  // presence is tested before the arrow is used.
  EXPECT_TRUE(bridge->activeListeners() && bridge->activeListeners()->empty());
  EXPECT_FALSE(Api::_isCreating);
  EXPECT_EQ(std::string(Api::VERSION), "0.2");
  EXPECT_EQ(Api::playerName, "NotSet");
}

TEST_F(BridgeTest, ASecondCreateFailsAndLeavesTheFirstInPlace) {
  const auto first = create();
  // The handles are kept so that the checks after the failed call compare identity. A second
  // service object with equal contents would still count as a change.
  const auto gamedata = Api::gamedata;
  const auto config = Api::config;
  // failure_of runs the callable and gives back the text of the error it raised, or "no error"
  // when it returns normally, so matching the message also proves that the call failed.
  EXPECT_EQ(failure_of([&] { create(); }), "PZGameAPI Already Initialized.");
  EXPECT_EQ(Api::getInstance(), first);
  EXPECT_EQ(Api::gamedata, gamedata);
  EXPECT_EQ(Api::config, config);
}

TEST_F(BridgeTest, AnObjectBuiltOtherThanThroughCreateIsRefused) {
  // This differs from the text that create() puts into platform, so a constructor that reset the
  // static before refusing would be noticed.
  Api::platform = "desktop";
  EXPECT_EQ(failure_of([] { Api::Bridge(nullptr, "x"); }),
            "Initialize PZGameAPI with PZGameAPI.create(Stage,gameId).");
  EXPECT_EQ(Api::platform, "desktop") << "a refused construction changes nothing";
  // The refused construction must not have registered itself either: the lookup still fails as if
  // nothing had been tried.
  EXPECT_EQ(failure_of([] { Api::getInstance(); }),
            "PZGameAPI Not initialized; call create(Stage,gameId).");
}

// --- the handshake ---

TEST_F(BridgeTest, HandshakeFromEitherSideRaisesTheEventThenSendsGameReady) {
  for (const bool game_first : {true, false}) {
    // The ready flags and the instance are static. Without the reset the second round would start
    // with both sides ready and an object already in place, and create() would fail.
    Api::reset_to_program_start();
    heard.clear();
    const auto bridge = create();
    // The listener goes on before either side reports, since the event is raised inside whichever
    // of the two calls comes second.
    bridge->addListener(PZGameEvent::CONTAINER_READY, hearer("game"));
    if (game_first) {
      bridge->gameReady();
      EXPECT_TRUE(heard.empty()) << "the game alone raises and sends nothing";
      Api::host_containerReady(callback());
    } else {
      Api::host_containerReady(callback());
      EXPECT_TRUE(heard.empty()) << "the host alone raises and sends nothing";
      bridge->gameReady();
    }
    // The listener and the host callback write into the same list, so this one comparison also
    // fixes their order: first the event inside the game, then the command to the host.
    EXPECT_EQ(heard,
              (Strings{"game heard pzwContainerReady", "host: pzGameReady bramble-manor []"}))
        << (game_first ? "game first" : "host first");
    EXPECT_TRUE(bridge->isContainerReady());
  }
}

TEST_F(BridgeTest, ASecondGameReadyDoesNothing) {
  const auto bridge = ready();
  // ready() has finished the handshake and left heard empty, so anything this listener or the host
  // callback adds from here on would be a repeat.
  bridge->addListener(PZGameEvent::CONTAINER_READY, hearer("game"));
  bridge->gameReady();
  Api::gameReady();
  EXPECT_TRUE(heard.empty());
}

TEST_F(BridgeTest, ASecondContainerReadyRepeatsTheHandshakeThroughTheNewCallbackOnly) {
  const auto bridge = ready();
  bridge->addListener(PZGameEvent::CONTAINER_READY, hearer("game"));
  // The label tells the callbacks apart. A line starting with "host:" would mean the replaced
  // callback was still in use, and the exact list below rules that out.
  Api::host_containerReady(callback("new host"));
  EXPECT_EQ(heard,
            (Strings{"game heard pzwContainerReady", "new host: pzGameReady bramble-manor []"}));
}

TEST_F(BridgeTest, AListenerOfContainerReadyThatSendsACommandReachesTheHostFirst) {
  const auto bridge = create();
  // The log call runs while the event is being delivered. It succeeds only if the host already
  // counts as ready and its callback is stored before the event is raised, and pzGameReady must
  // wait until the listeners have returned.
  bridge->addListener(PZGameEvent::CONTAINER_READY,
                      make_listener([&](const PZGameEvent&) { bridge->log("hello"); }));
  bridge->gameReady();
  Api::host_containerReady(callback());
  EXPECT_EQ(heard, (Strings{"host: pzLog bramble-manor [text:hello]",
                            "host: pzGameReady bramble-manor []"}));
}

TEST_F(BridgeTest, TheHostReadyBeforeAnyObjectRaisesNothingAndCountsForTheLaterOne) {
  // With no object there is no one to raise the event and no game id to send, but the callback and
  // the ready flag have to be kept for the object created next.
  Api::host_containerReady(callback());
  EXPECT_TRUE(heard.empty());
  const auto bridge = create();
  // Logging works before gameReady(): a command asks only whether the host is ready. The handshake
  // is still open at this point and is completed by the next call.
  bridge->log("early");
  bridge->gameReady();
  EXPECT_EQ(heard, (Strings{"host: pzLog bramble-manor [text:early]",
                            "host: pzGameReady bramble-manor []"}));
}

// --- commands ---

struct CommandCase {
  const char* what;
  std::function<void(Api::Bridge&)> object;
  std::function<void()> class_level;  // null where the operation is the object's only
  // The host prefix and the game id are left out. The sending test inserts the id at the first
  // space, so every text needs that space, even with an empty argument list.
  std::string expected;               // "command [args]"
};

// The expected texts spell out defaults and number kinds. submitStat("finds", 12) must arrive with
// flag:true and text:max added, and its 12 stays whole, while showAd(1, 2.5) arrives with number:1
// because the integer is passed on as a floating value.
std::vector<CommandCase> command_cases() {
  return {
      {"log", [](auto& b) { b.log("a line"); }, [] { Api::log("a line"); }, "pzLog [text:a line]"},
      {"showMoreGames", [](auto& b) { b.showMoreGames(); }, [] { Api::showMoreGames(); },
       "pzRequestShowMoreGames []"},
      {"requestQuit", [](auto& b) { b.requestQuit(); }, [] { Api::requestQuit(); },
       "pzRequestQuitGame []"},
      {"requestPause", [](auto& b) { b.requestPause(); }, [] { Api::requestPause(); },
       "pzRequestPauseGame []"},
      {"requestResume", [](auto& b) { b.requestResume(); }, [] { Api::requestResume(); },
       "pzRequestResumeGame []"},
      {"submitStat", [](auto& b) { b.submitStat("finds", 12); }, nullptr,
       "pzReceiveStat [text:finds, whole:12, flag:true, text:max]"},
      {"submitStat min", [](auto& b) { b.submitStat("time", -3, false, "min"); }, nullptr,
       "pzReceiveStat [text:time, whole:-3, flag:false, text:min]"},
      {"submitStat replace", [](auto& b) { b.submitStat("x", 1, true, Api::STAT_TYPE_REPLACE); },
       nullptr, "pzReceiveStat [text:x, whole:1, flag:true, text:replace]"},
      {"setFrameRate", [](auto& b) { b.setFrameRate(29.5); }, [] { Api::setFrameRate(29.5); },
       "pzSetFrameRate [number:29.5]"},
      {"setStageQuality", [](auto& b) { b.setStageQuality("best"); },
       [] { Api::setStageQuality("best"); }, "pzSetStageQuality [text:best]"},
      {"showAd", [](auto& b) { b.showAd(1, 2.5); }, [] { Api::showAd(1, 2.5); },
       "pzShowAd [number:1, number:2.5]"},
      {"removeAd", [](auto& b) { b.removeAd(); }, [] { Api::removeAd(); }, "pzRemoveAd []"},
      {"showNextAd", [](auto& b) { b.showNextAd(); }, [] { Api::showNextAd(); }, "pzShowNextAd []"},
      {"changeProfile", [](auto& b) { b.changeProfile(); }, [] { Api::changeProfile(); },
       "pzChangeProfile []"},
      {"customCommand", [](auto& b) { b.customCommand("wave"); },
       [] { Api::customCommand("wave"); }, "customCommand [text:wave]"},
      {"showLeaderboard", [](auto& b) { b.showLeaderboard("level"); }, nullptr,
       "pzShowLeaderBoard [text:level]"},
  };
}

TEST_F(BridgeTest, EveryCommandFailsUntilTheHostIsReadyAndIsNotKeptForLater) {
  const auto bridge = create();
  // The game's side is done first, so the host is the one thing missing while the commands are
  // tried.
  bridge->gameReady();
  for (const auto& c : command_cases()) {
    EXPECT_EQ(failure_of([&] { c.object(*bridge); }),
              "API not ready; wait for PZGameEvent.CONTAINER_READY.")
        << c.what;
    // An empty std::function tests false. Calling it would raise an error of its own, with a
    // different text from the one expected here.
    if (c.class_level) {
      EXPECT_EQ(failure_of(c.class_level), "API not ready; wait for PZGameEvent.CONTAINER_READY.")
          << c.what;
    }
  }
  // The host's arrival completes the handshake. Had a refused command been queued, it would turn
  // up in heard beside pzGameReady and break the exact comparison.
  Api::host_containerReady(callback());
  EXPECT_EQ(heard, (Strings{"host: pzGameReady bramble-manor []"}));
}

TEST_F(BridgeTest, EveryCommandReachesTheHostWithTheGameIdAlsoWithoutGameReady) {
  const auto bridge = create();
  // gameReady() is left out on purpose, so the list stays free of handshake lines and the commands
  // have to pass on the host's flag alone.
  Api::host_containerReady(callback());
  for (const auto& c : command_cases()) {
    heard.clear();
    c.object(*bridge);
    // For "pzLog [text:a line]" the first space is at index 5, and inserting " bramble-manor"
    // there gives "pzLog bramble-manor [text:a line]". The text is copied first because insert
    // changes its string and the row is const.
    EXPECT_EQ(
        heard,
        Strings{"host: " + std::string(c.expected).insert(c.expected.find(' '), " bramble-manor")})
        << c.what;
    if (!c.class_level) continue;
    // The object's line is copied before the clear and serves as the model for the class-level
    // call, which must produce exactly the same line.
    const auto by_object = heard;
    heard.clear();
    c.class_level();
    EXPECT_EQ(heard, by_object) << c.what << " at class level";
  }
  // A search and not a comparison of the whole list, since whatever else the calls above wrote is
  // in there too.
  EXPECT_TRUE(std::find(debug_lines.begin(), debug_lines.end(), "**dispatch internal: pzLog") !=
              debug_lines.end());
}

TEST_F(BridgeTest, SubmitStatWithAnotherStatTypeFailsAndSendsNothing) {
  const auto bridge = ready();
  // The match is exact: another case, an empty text, an unknown word and a trailing blank are each
  // refused.
  for (const char* type : {"MAX", "", "sum", "max "}) {
    EXPECT_EQ(failure_of([&] { bridge->submitStat("finds", 3, true, type); }),
              "Invalid stat type.  Valid types are PZGameAPI.STAT_TYPE_MIN, "
              "PZGameAPI.STAT_TYPE_MAX, PZGameAPI.STAT_TYPE_REPLACE")
        << type;
  }
  // The host is ready here, so an empty list means the type is checked before anything is sent.
  EXPECT_TRUE(heard.empty());
}

TEST_F(BridgeTest, ErrorsOfTheCommandCallbackReachTheCaller) {
  const auto bridge = create();
  Api::host_containerReady(
      [](const std::string&, const std::string&, const Args&) { throw BridgeError("full", 42); });
  // Written out instead of using failure_of because the id is what matters: the same error
  // object's data has to come through, not just some failure.
  try {
    bridge->log("x");
    FAIL() << "the callback's error was swallowed";
  } catch (const BridgeError& e) {
    EXPECT_EQ(e.id(), 42);
  }
}

// --- messages ---

TEST_F(BridgeTest, MessagesBeforeGameReadyAreIgnoredWithTwoDebugLines) {
  const auto bridge = create();
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("game"));
  Api::host_containerReady(callback());
  // Whatever creation and the host's arrival wrote is dropped, so the list below can be compared
  // exactly.
  debug_lines.clear();
  Api::host_onContainerMessage("pzwGamePausing", {1, "x"});
  EXPECT_TRUE(heard.empty());
  // The incoming message is noted before it is turned away, and the "/ 2" agrees with the two
  // arguments passed, 1 and "x".
  EXPECT_EQ(debug_lines, (Strings{"on container message: pzwGamePausing / 2",
                                  "container msg ignored, game not ready."}));
}

TEST_F(BridgeTest, EachMessageOfTheTableRaisesItsEventAndNoOtherTextDoes) {
  // Message texts and event types are not interchangeable. "pzSetPlatform" raises
  // "pzwSetPlatform", but sending "pzwSetPlatform" itself raises nothing, and "pzwgamepausing"
  // shows that case counts. Passing the text straight through as the event type would fail these
  // rows.
  const struct {
    const char* message;
    const char* event;  // null: nothing raised
  } cases[] = {
      {"pzSetPlatform", "pzwSetPlatform"},
      {"pzProfileChanged", "pzProfileChanged"},
      {"pzUserPressedBackButton", "pzUserPressedBackButton"},
      {"pzwGamePausing", "pzwGamePausing"},
      {"pzwGameResumed", "pzwGameResumed"},
      {"pzwMoreGamesShowing", "pzwMoreGamesShowing"},
      {"pzwMoreGamesDismissed", "pzwMoreGamesDismissed"},
      {"pzwGameQuitting", "pzwGameQuitting"},
      {"pzwContainerReady", nullptr},
      {"pzwSetPlatform", nullptr},
      {"pzScoreSubmitSuccess", nullptr},
      {"pzwgamepausing", nullptr},
      {"", nullptr},
  };
  const auto bridge = ready();
  // Listening to all these types at once means that a row raising a wrong or an additional event
  // is caught too. A new event type has to be added here, or a message that raises it by mistake
  // would go unnoticed.
  const char* every_type[] = {
      PZGameEvent::CONTAINER_READY,     PZGameEvent::GAME_PAUSING,
      PZGameEvent::GAME_RESUMED,        PZGameEvent::GAME_QUITTING,
      PZGameEvent::MORE_GAMES_SHOWING,  PZGameEvent::MORE_GAMES_DISMISSED,
      PZGameEvent::SETTING_PLATFORM,    PZGameEvent::USER_PRESSED_BACK_BUTTON,
      PZGameEvent::PROFILE_CHANGED,     PZGameEvent::SCORE_SUBMIT_SUCCESS,
      PZGameEvent::SCORE_SUBMIT_FAILED,
  };
  const auto listener = hearer("game");
  for (const char* type : every_type) bridge->addListener(type, listener);
  // A value that creation does not set, so any write to platform by the messages in the loop shows
  // in the check after it.
  Api::platform = "linux";
  for (const auto& c : cases) {
    heard.clear();
    Api::host_onContainerMessage(c.message, {"ignored"});
    EXPECT_EQ(heard, c.event ? Strings{"game heard " + std::string(c.event)} : Strings{})
        << c.message;
  }
  EXPECT_EQ(Api::platform, "linux") << "pzSetPlatform leaves the platform to the host";
}

TEST_F(BridgeTest, EventsAreDeliveredAtTheBridgeObjectAsTheirTextFormSays) {
  const auto bridge = ready();
  std::string text;
  int phase = 0;
  // The listener copies the values out and the checks follow afterwards. If it were not called,
  // the empty text and phase 0 would fail them, whereas checks placed inside the listener would be
  // skipped silently.
  bridge->addListener(PZGameEvent::GAME_RESUMED, make_listener([&](const PZGameEvent& e) {
                        text = e.toString();
                        phase = e.eventPhase;
                      }));
  Api::host_onContainerMessage("pzwGameResumed", {});
  EXPECT_EQ(text,
            "[PZGameEvent type=\"pzwGameResumed\" bubbles=false cancelable=false "
            "eventPhase=2]");
  EXPECT_EQ(phase, PZGameEvent::AT_TARGET);
  PZGameEvent e("x", true, true);
  // Set on the original after construction to show that clone() carries over the type and the two
  // flags but leaves platform without a value.
  e.platform = "p";
  const PZGameEvent copy = e.clone();
  EXPECT_EQ(copy.type, "x");
  EXPECT_TRUE(copy.bubbles && copy.cancelable);
  EXPECT_FALSE(copy.platform.has_value());
}

// --- listeners ---

TEST_F(BridgeTest, CaptureListenersAreNeverCalled) {
  const auto bridge = ready();
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("capture"), true);
  Api::addListener(PZGameEvent::GAME_PAUSING, hearer("class capture"), true, 5);
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_TRUE(heard.empty());
  // Not being called does not mean not being recorded: both capture registrations, from the object
  // and from the class level, are in the list.
  EXPECT_EQ(bridge->activeListeners()->size(), 2u);
}

TEST_F(BridgeTest, ListenersRunByPriorityThenInRegistrationOrder) {
  const auto bridge = ready();
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("a"), false, 0);
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("b"), false, 10);
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("c"), false, 0);
  // Registered before "e" but run last, since -1 ranks below 0. The order is 10 (b, e), then 0 (a,
  // c), then -1 (d), with equal priorities kept in the order of registration.
  Api::addListener(PZGameEvent::GAME_PAUSING, hearer("d"), false, -1);
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("e"), false, 10);
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_EQ(heard,
            (Strings{"b heard pzwGamePausing", "e heard pzwGamePausing", "a heard pzwGamePausing",
                     "c heard pzwGamePausing", "d heard pzwGamePausing"}));
}

TEST_F(BridgeTest, TheSameListenerTwiceIsCalledOnceAndOneRemovalTakesBothRecords) {
  const auto bridge = ready();
  const auto twice = hearer("twice");
  const auto other = hearer("other");
  bridge->addListener(PZGameEvent::GAME_PAUSING, twice);
  bridge->addListener(PZGameEvent::GAME_PAUSING, other);
  // The repeated call adds a third record but no second delivery. It does not move the listener
  // either: "twice" still runs before "other".
  bridge->addListener(PZGameEvent::GAME_PAUSING, twice);
  EXPECT_EQ(bridge->activeListeners()->size(), 3u);
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_EQ(heard, (Strings{"twice heard pzwGamePausing", "other heard pzwGamePausing"}));

  // One call has to take off both records of "twice", leaving 3 - 2 = 1. A removal that stopped at
  // the first match would leave a record behind.
  bridge->removeListener(PZGameEvent::GAME_PAUSING, twice);
  ASSERT_EQ(bridge->activeListeners()->size(), 1u);
  EXPECT_EQ(bridge->activeListeners()->front()->listener, other);
  heard.clear();
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_EQ(heard, (Strings{"other heard pzwGamePausing"}));
}

TEST_F(BridgeTest, RemovalMatchesTypeListenerAndCaptureFlag) {
  const auto bridge = ready();
  // Listeners are compared by identity. The hearer("l") made for the third removal has the same
  // label but is another object, so it must not take this one off.
  const auto l = hearer("l");
  bridge->addListener(PZGameEvent::GAME_PAUSING, l);
  bridge->removeListener(PZGameEvent::GAME_PAUSING, l, true);      // another capture flag
  bridge->removeListener(PZGameEvent::GAME_RESUMED, l);            // another type
  bridge->removeListener(PZGameEvent::GAME_PAUSING, hearer("l"));  // another listener
  // The record list and the delivery are checked separately, because a listener can be gone from
  // one and still be present in the other.
  EXPECT_EQ(bridge->activeListeners()->size(), 1u);
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_EQ(heard, (Strings{"l heard pzwGamePausing"}));
}

TEST_F(BridgeTest, RemoveSuperListenerLeavesTheRecords) {
  const auto bridge = ready();
  const auto l = hearer("l");
  bridge->addListener(PZGameEvent::GAME_PAUSING, l);
  // This takes the listener off the event source without touching the bridge's own list, so the
  // two disagree from here on: nothing is delivered, yet the record still matches type, listener
  // and capture flag.
  bridge->removeSuperListener(PZGameEvent::GAME_PAUSING, l);
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_TRUE(heard.empty());
  ASSERT_EQ(bridge->activeListeners()->size(), 1u);
  EXPECT_TRUE(bridge->activeListeners()->front()->equals(PZGameEvent::GAME_PAUSING, l, false));
}

TEST_F(BridgeTest, AListenerMayRemoveALaterOneWhileAnEventRuns) {
  const auto bridge = ready();
  const auto later = hearer("later");
  // Both listeners have priority 0, so this one runs first because it was registered first.
  // Delivery must notice the removal in the middle of the event: going through a copy of the list
  // without checking again would still call "later".
  bridge->addListener(PZGameEvent::GAME_PAUSING, make_listener([&](const PZGameEvent&) {
                        bridge->removeListener(PZGameEvent::GAME_PAUSING, later);
                      }));
  bridge->addListener(PZGameEvent::GAME_PAUSING, later);
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_TRUE(heard.empty());
}

TEST(EventSourceWeakHold, AWeaklyHeldListenerGoesWhenNothingElseKeepsIt) {
  // A bare event source, because the bridge's records hold their listeners strongly and a weak
  // hold could not be seen to end through them.
  EventSource source;
  int calls = 0;
  auto strong = make_listener([&](const PZGameEvent&) { ++calls; });
  // Adding 100 instead of 1 makes the sum tell who ran: 1 for the first listener alone, 100 for
  // this one alone, 101 for both.
  auto weak = make_listener([&](const PZGameEvent&) { calls += 100; });
  source.addEventListener("t", strong, false, 0, true);
  source.addEventListener("t", weak, false, 0, true);
  // This was the last owner, so the source must skip the entry at the next event. If the source
  // held on to it, calls would end at 101.
  weak.reset();
  source.dispatchEvent(PZGameEvent("t"));
  EXPECT_EQ(calls, 1);
  // No event runs between this and the check, so the lookup itself has to disregard an entry whose
  // listener is gone.
  strong.reset();
  EXPECT_FALSE(source.hasEventListener("t"));
}

TEST_F(BridgeTest, TheRecordKeepsAWeaklyHeldListenerUntilDisposal) {
  const auto bridge = ready();
  auto listener = hearer("weak");
  bridge->addListener(PZGameEvent::GAME_PAUSING, listener, false, 0, true);
  // The test gives up its own handle, and the event still arrives, so the record must be an owner.
  // Asking for a weak hold has no effect as long as that record exists.
  listener.reset();
  Api::host_onContainerMessage("pzwGamePausing", {});
  EXPECT_EQ(heard, (Strings{"weak heard pzwGamePausing"}));
}

// --- service calls ---

TEST_F(BridgeTest, ServiceCallsTheWrapperCannotAnswerGiveNothingQuietly) {
  const auto bridge = ready();
  EXPECT_TRUE(Api::apiCall("submitScore", {"level", 1.0, ""}).is_none()) << "no wrapper";
  bridge->submitScore("level", 5, "");
  bridge->displayScoreboard("level");
  Api::wrapperAPI = wrapper_with({"submitScore"});
  // A member that exists but holds no value counts as a missing function and stays quiet. A text
  // or a number in the same place is reported as "not a function".
  Api::wrapperAPI->members["displayScoreboard"] = Value();  // an empty member
  bridge->displayScoreboard("level");
  EXPECT_TRUE(Api::apiCall("hideScoreboard", {}).is_none()) << "a function it lacks";
  // With the host ready, a failure would have been reported to it as a pzLog line, so the empty
  // list also shows that none of these calls counted as a failure.
  EXPECT_TRUE(heard.empty());
}

TEST_F(BridgeTest, AWrapperFunctionGetsTheListAndItsResultComesBackUnchanged) {
  Api::wrapperAPI = std::make_shared<Wrapper>();
  Api::wrapperAPI->members["echo"] = recorder("echo", Value(2.5));
  // One value of each plain kind: the whole 7 must not become a floating number on the way, nor
  // the missing value be dropped from the list.
  const Value got = Api::apiCall("echo", {None{}, true, 1.5, 7, "t"});
  EXPECT_EQ(got, Value(2.5));
  EXPECT_EQ(heard, (Strings{"call echo [none, flag:true, number:1.5, whole:7, text:t]"}))
      << "no bridge object and no ready flag needed";
}

TEST_F(BridgeTest, AFailingWrapperMemberIsReportedToTheHostAndGivesNothing) {
  // The number at the end of each logged text depends on the failure: the bridge's own error
  // brings its id (17), another exception gives 0, and a member that cannot be called gives 6.
  const struct {
    const char* what;
    Value member;
    std::string logged;
  } cases[] = {
      {"raises the bridge's error",
       Value::callable([](const Args&) -> Value { throw BridgeError("no board", 17); }),
       "failed api call of:displayScoreboard message:no board error id:17"},
      {"raises another error",
       Value::callable([](const Args&) -> Value { throw std::runtime_error("disk full"); }),
       "failed api call of:displayScoreboard message:disk full error id:0"},
      {"is a text", Value("a text"),
       "failed api call of:displayScoreboard message:displayScoreboard is not a function error "
       "id:6"},
      {"is a number", Value(3.0),
       "failed api call of:displayScoreboard message:displayScoreboard is not a function error "
       "id:6"},
  };
  for (const auto& c : cases) {
    // Each row needs the host not ready again. With the flag left up by the row before, the first
    // call would be reported to the host instead of raising.
    Api::reset_to_program_start();
    Api::wrapperAPI = std::make_shared<Wrapper>();
    Api::wrapperAPI->members["displayScoreboard"] = c.member;
    const auto bridge = create();
    // The failure is reported by a command, and commands are refused until the host is ready, so
    // the caller sees that refusal and not the member's own error.
    EXPECT_EQ(failure_of([&] { bridge->displayScoreboard("level"); }),
              "API not ready; wait for PZGameEvent.CONTAINER_READY.")
        << c.what << ", before the host is ready";
    Api::host_containerReady(callback());
    heard.clear();
    EXPECT_TRUE(Api::apiCall("displayScoreboard", {"level"}).is_none()) << c.what;
    // The word "failed" stands where other commands carry the game id. The caller itself gets no
    // error, only the empty result.
    EXPECT_EQ(heard, Strings{"host: pzLog failed [text:" + c.logged + "]"}) << c.what;
  }
}

// --- disposal ---

TEST_F(BridgeTest, DisposeWithNoObjectDoesNothing) {
  Api::host_dispose();
  EXPECT_EQ(Api::_instance, nullptr);
  // Creating afterwards shows that the idle disposal left nothing behind that would make creation
  // fail.
  const auto bridge = create();
  EXPECT_EQ(Api::getInstance(), bridge);
}

TEST_F(BridgeTest, DisposalTakesEveryListenerOffLastFirstAndDropsTheList) {
  const auto bridge = ready();
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("a"));
  bridge->addListener(PZGameEvent::GAME_RESUMED, hearer("b"));
  bridge->addListener(PZGameEvent::GAME_PAUSING, hearer("c"), true);
  // The list is copied because disposal drops it. The copy holds pointers to the same records, so
  // the loop below can see that they were emptied too.
  const ListenerRecords records = *bridge->activeListeners();
  Api::host_dispose();
  EXPECT_FALSE(bridge->activeListeners().has_value());
  EXPECT_FALSE(bridge->hasEventListener(PZGameEvent::GAME_PAUSING));
  EXPECT_FALSE(bridge->hasEventListener(PZGameEvent::GAME_RESUMED));
  for (const auto& r : records) {
    EXPECT_TRUE(r->type.empty());
    EXPECT_EQ(r->listener, nullptr);
    EXPECT_EQ(r->target, nullptr);
  }
  // The event goes straight to the object, which the test's own handle still reaches after
  // disposal. A container message would fail at the instance lookup before it got to any listener.
  bridge->dispatchEvent(PZGameEvent(PZGameEvent::GAME_PAUSING));
  EXPECT_TRUE(heard.empty());
}

TEST_F(BridgeTest, AfterDisposalForwardersFailWhileFlagsCallbackAndWrapperStay) {
  ready();
  Api::wrapperAPI = wrapper_with({"coinsInit", "insightsEvent"});
  Api::host_dispose();
  // Readiness belongs to the class and not to the object, so it outlives disposal, as do the
  // callback and the wrapper.
  EXPECT_TRUE(Api::_isGameReady && Api::_isContainerReady);
  const char* not_initialized = "PZGameAPI Not initialized; call create(Stage,gameId).";
  EXPECT_EQ(failure_of([] { Api::getInstance(); }), not_initialized);
  EXPECT_EQ(failure_of([] { Api::log("x"); }), not_initialized);
  EXPECT_EQ(failure_of([] { Api::submitScore("level", 1, ""); }), not_initialized);
  EXPECT_EQ(failure_of([] { Api::gameReady(); }), not_initialized);
  EXPECT_EQ(failure_of([] { Api::host_onContainerMessage("pzwGamePausing", {}); }),
            not_initialized);
  // This text is not among the known messages, so the call returns before it needs the object.
  // "pzwGamePausing" fails because an object is required to raise its event.
  EXPECT_EQ(failure_of([] { Api::host_onContainerMessage("hello", {}); }), "no error");
  // coins and insights call the wrapper directly and need no instance. The last check makes sure
  // that using them did not bring one back.
  Api::coins.init("key", 3);
  Api::insights.recordEvent("found");
  EXPECT_EQ(heard,
            (Strings{"call coinsInit [text:key, whole:3]", "call insightsEvent [text:found]"}));
  EXPECT_EQ(failure_of([] { Api::log("x"); }), not_initialized) << "still";
}

TEST_F(BridgeTest, TheHostReadyAgainAfterDisposalKeepsItsCallbackAndFails) {
  ready();
  Api::host_dispose();
  // The game still counts as ready, so the host's arrival tries to finish the handshake at once
  // and fails for want of an object. The new callback is stored before that, as the log line at
  // the end shows.
  EXPECT_EQ(failure_of([&] { Api::host_containerReady(callback("new host")); }),
            "PZGameAPI Not initialized; call create(Stage,gameId).");
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Api::_isContainerReady);
  const auto bridge = create();
  bridge->log("kept");
  EXPECT_EQ(heard, (Strings{"new host: pzLog bramble-manor [text:kept]"}));
}

TEST_F(BridgeTest, ANewObjectAfterDisposalStartsFreshButTheGameStaysReady) {
  ready();
  // platform and config are changed first, so that their starting values after the second create()
  // prove a real reset.
  Api::platform = "linux";
  Api::config->showQuitButtons = true;
  const auto old_gamedata = Api::gamedata;
  Api::host_dispose();
  const auto bridge = create();
  EXPECT_EQ(Api::platform, "willBeSetAfterAPIReadyEvent");
  EXPECT_FALSE(Api::config->showQuitButtons);
  EXPECT_NE(Api::gamedata, old_gamedata);
  EXPECT_TRUE(bridge->activeListeners()->empty());
  bridge->addListener(PZGameEvent::CONTAINER_READY, hearer("game"));
  // The game's flag survived disposal, so this returns at once, and the new object's handshake
  // waits for the host to report again.
  bridge->gameReady();
  EXPECT_TRUE(heard.empty()) << "the game was ready already";
  Api::host_containerReady(callback());
  EXPECT_EQ(heard, (Strings{"game heard pzwContainerReady", "host: pzGameReady bramble-manor []"}));
}

// --- result kinds ---

TEST(ResultKinds, EachKindTurnsEveryValueAsItsRuleSays) {
  const auto fn = Value::callable([](const Args&) { return Value(); });
  // The rules part at the edges. The number 0 is false but the text "0" is true, the empty text is
  // false yet still a text, -0.0 reads "0", and 19940.0 reads "19940" with no fraction. The strict
  // rule gives a text only for values that are texts already.
  const struct {
    const char* what;
    Value value;
    bool flag;
    std::optional<std::string> text, strict;
  } cases[] = {
      {"nothing", Value(), false, std::nullopt, std::nullopt},
      {"false", false, false, "false", std::nullopt},
      {"true", true, true, "true", std::nullopt},
      {"zero", 0.0, false, "0", std::nullopt},
      {"negative zero", -0.0, false, "0", std::nullopt},
      {"whole zero", 0, false, "0", std::nullopt},
      {"not a number", std::nan(""), false, "NaN", std::nullopt},
      {"a number", 19940.0, true, "19940", std::nullopt},
      {"a fraction", 0.25, true, "0.25", std::nullopt},
      {"infinity", HUGE_VAL, true, "Infinity", std::nullopt},
      {"a whole number", -7, true, "-7", std::nullopt},
      {"the empty text", "", false, "", ""},
      {"a text", "0", true, "0", "0"},
      {"a callable", fn, true, "function", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(as_flag(c.value), c.flag) << c.what;
    EXPECT_EQ(as_text(c.value), c.text) << c.what;
    EXPECT_EQ(as_strict_text(c.value), c.strict) << c.what;
  }
}

}  // namespace
}  // namespace bridge::testing
