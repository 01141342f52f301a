// The host services: each operation's host function and full argument list (defaults
// included), its result kind, and its class-level twin; the four service objects.
#include <cmath>

#include "tests/bridge/bridge_fixture.h"

namespace bridge::testing {
namespace {

using Strings = std::vector<std::string>;
using Api = PZGameAPI;

struct ServiceCase {
  // Serves both as the wrapper's member name and as the name in the recorded line. It can differ
  // from the bridge's method: show3rdPartyAd() calls "showAdvertisement".
  const char* function;
  std::function<Value(Api::Bridge&)> object;  // the result as a value ("none" for nothing)
  std::function<Value()> class_level;
  std::string args;
  // Tells expected_result which conversion the bridge applies to the host's answer. For Nothing
  // the answer is dropped.
  enum Kind { Nothing, Flag, Text, StrictText } kind;
};

// The two overloads bring flags and optional texts into one type, so that a single table and a
// single comparison serve every kind of result.
Value of(bool b) {
  return Value(b);
}
Value of(const std::optional<std::string>& t) {
  // A missing text becomes the empty value and not the text "", which keeps the two apart in the
  // comparisons.
  return t ? Value(*t) : Value();
}

std::vector<ServiceCase> service_cases() {
  using K = ServiceCase;
  // Wraps a call that returns void so that it yields an empty Value, as the table's function types
  // demand. The inner lambda takes any arguments, so the same wrapper fits the object form with
  // its one parameter and the class-level form with none.
  auto nothing = [](auto f) {
    return [f](auto&&... a) {
      f(a...);
      return Value();
    };
  };
  // The argument texts include the defaults: chartBoostShowInterstitial() with nothing given must
  // send [text:], and show3rdPartyAd() two empty texts. The reportGameState row shows that an
  // unknown state is passed on as it is.
  return {
      {"isPackageInstalled", [](auto& b) { return of(b.isPackageInstalled("org.x")); },
       [] { return of(Api::isPackageInstalled("org.x")); }, "[text:org.x]", K::Flag},
      {"usingGameServices", [](auto& b) { return of(b.usingGameServices()); },
       [] { return of(Api::usingGameServices()); }, "[]", K::Flag},
      {"getGameServicesName", [](auto& b) { return of(b.getGameServicesName()); },
       [] { return of(Api::getGameServicesName()); }, "[]", K::Text},
      {"displayScoreboard", nothing([](auto& b) { b.displayScoreboard("level"); }),
       nothing([] { Api::displayScoreboard("level"); }), "[text:level]", K::Nothing},
      {"hideScoreboard", nothing([](auto& b) { b.hideScoreboard(); }),
       nothing([] { Api::hideScoreboard(); }), "[]", K::Nothing},
      {"submitScore", nothing([](auto& b) { b.submitScore("level", 19940, ""); }),
       nothing([] { Api::submitScore("level", 19940, ""); }), "[text:level, number:19940, text:]",
       K::Nothing},
      {"grantAchievement", nothing([](auto& b) { b.grantAchievement("first"); }),
       nothing([] { Api::grantAchievement("first"); }), "[text:first]", K::Nothing},
      {"showAchievements", nothing([](auto& b) { b.showAchievements(); }),
       nothing([] { Api::showAchievements(); }), "[]", K::Nothing},
      {"hasAchievement", [](auto& b) { return of(b.hasAchievement("first")); },
       [] { return of(Api::hasAchievement("first")); }, "[text:first]", K::Flag},
      {"initChartBoost", nothing([](auto& b) { b.initChartBoost("a", "b"); }),
       nothing([] { Api::initChartBoost("a", "b"); }), "[text:a, text:b]", K::Nothing},
      {"chartBoostShowInterstitial", nothing([](auto& b) { b.chartBoostShowInterstitial(); }),
       nothing([] { Api::chartBoostShowInterstitial(); }), "[text:]", K::Nothing},
      {"chartBoostShowMoreApps", nothing([](auto& b) { b.chartBoostShowMoreApps(); }),
       nothing([] { Api::chartBoostShowMoreApps(); }), "[]", K::Nothing},
      {"showAdvertisement", nothing([](auto& b) { b.show3rdPartyAd(); }),
       nothing([] { Api::show3rdPartyAd(); }), "[text:, text:]", K::Nothing},
      {"getFilePath", [](auto& b) { return of(b.getFilePath("save")); },
       [] { return of(Api::getFilePath("save")); }, "[text:save]", K::StrictText},
      {"getConfigVariable", [](auto& b) { return of(b.getConfigVariable("v")); },
       [] { return of(Api::getConfigVariable("v")); }, "[text:v]", K::StrictText},
      {"initPocketChange", nothing([](auto& b) { b.initPocketChange("k"); }),
       nothing([] { Api::initPocketChange("k"); }), "[text:k]", K::Nothing},
      {"showRewardScreen", nothing([](auto& b) { b.showRewardScreen(); }),
       nothing([] { Api::showRewardScreen(); }), "[]", K::Nothing},
      {"showShopScreen", nothing([](auto& b) { b.showShopScreen(); }),
       nothing([] { Api::showShopScreen(); }), "[]", K::Nothing},
      {"showMorePocketChangeGames", nothing([](auto& b) { b.showMorePocketChangeGames(); }),
       nothing([] { Api::showMorePocketChangeGames(); }), "[]", K::Nothing},
      {"reportGameState", nothing([](auto& b) { b.reportGameState("not a state"); }),
       nothing([] { Api::reportGameState("not a state"); }), "[text:not a state]", K::Nothing},
      {"showRewardsOverlay", nothing([](auto& b) { b.showRewardsOverlay("a", "b"); }),
       nothing([] { Api::showRewardsOverlay("a", "b"); }), "[text:a, text:b]", K::Nothing},
      {"hideRewardsOverlay", nothing([](auto& b) { b.hideRewardsOverlay(); }),
       nothing([] { Api::hideRewardsOverlay(); }), "[]", K::Nothing},
  };
}

// What each kind makes of a host answer.
Value expected_result(ServiceCase::Kind kind, const Value& answer) {
  switch (kind) {
    case ServiceCase::Flag:
      return as_flag(answer);
    case ServiceCase::Text:
      return of(as_text(answer));
    case ServiceCase::StrictText:
      return of(as_strict_text(answer));
    // Shares the return after the switch: whatever the host answered, the result is the empty
    // value.
    case ServiceCase::Nothing:
      break;
  }
  return {};
}

TEST_F(BridgeTest, EveryServiceCallReachesItsHostFunctionFromBothLevels) {
  const auto bridge = ready();
  // The answers separate the conversions. 42.0 is true as a flag, "42" as a text and nothing as a
  // strict text, while "" is false as a flag but stays "" under both text rules.
  const Value answers[] = {Value(), Value(0.0), Value(42.0), Value(""), Value("yes")};
  for (const auto& c : service_cases()) {
    for (const auto& answer : answers) {
      // A new wrapper with just the one function each time, so a call made under a wrong name
      // finds nothing and leaves its line out of heard.
      Api::wrapperAPI = std::make_shared<Wrapper>();
      Api::wrapperAPI->members[c.function] = recorder(c.function, answer);
      heard.clear();
      const Value by_object = c.object(*bridge);
      const Value by_class = c.class_level();
      const std::string call = "call " + std::string(c.function) + " " + c.args;
      // Two equal lines, one from the object and one from the class level, so both the count and
      // the arguments of the twin are checked.
      EXPECT_EQ(heard, (Strings{call, call})) << c.function;
      EXPECT_EQ(by_object, expected_result(c.kind, answer))
          << c.function << " answered " << seen(answer);
      EXPECT_EQ(by_class, by_object) << c.function;
    }
  }
}

TEST_F(BridgeTest, WithoutAWrapperFlagsAreFalseAndTextsNothing) {
  const auto bridge = ready();
  EXPECT_FALSE(bridge->hasAchievement("a"));
  EXPECT_FALSE(bridge->usingGameServices());
  EXPECT_FALSE(bridge->isPackageInstalled("p"));
  EXPECT_FALSE(Api::insights.isABLoaded("t"));
  EXPECT_FALSE(bridge->coins().loggedIn());
  // A text that cannot be had is reported as missing and not as "", so a caller can tell it from
  // an empty answer of the host.
  EXPECT_EQ(bridge->getGameServicesName(), std::nullopt);
  EXPECT_EQ(bridge->getFilePath("f"), std::nullopt);
  EXPECT_EQ(bridge->getConfigVariable("v"), std::nullopt);
  EXPECT_EQ(Api::insights.getABVariable("a", "b"), std::nullopt);
  EXPECT_EQ(Api::coins.username(), std::nullopt);
  EXPECT_TRUE(heard.empty());
}

TEST_F(BridgeTest, ResultKindsOfTheSpecialAnswers) {
  const auto bridge = ready();
  Api::wrapperAPI = std::make_shared<Wrapper>();
  // Replaces the member on the same wrapper, so the next call already gets the new answer.
  auto answer = [&](const char* fn, Value v) { Api::wrapperAPI->members[fn] = recorder(fn, v); };
  // A whole-valued number is still not a text, so the strict rule gives nothing for it, whereas
  // the looser rule used for the services name turns 12.5 into "12.5".
  answer("getFilePath", 12.0);
  answer("getGameServicesName", 12.5);
  EXPECT_EQ(bridge->getFilePath("f"), std::nullopt);
  EXPECT_EQ(bridge->getGameServicesName(), "12.5");
  for (const Value& v : {Value(""), Value(0.0), Value(0), Value(std::nan(""))}) {
    answer("hasAchievement", v);
    EXPECT_FALSE(bridge->hasAchievement("a")) << seen(v);
  }
  // Any non-empty text counts as true, even "no" and "false", and so does a negative number. A
  // host that wants to deny something has to answer with an empty text, zero, false or nothing.
  for (const Value& v : {Value("no"), Value("false"), Value(-1.0), Value(true)}) {
    answer("hasAchievement", v);
    EXPECT_TRUE(bridge->hasAchievement("a")) << seen(v);
  }
}

TEST_F(BridgeTest, TheClassLevelPackageCheckWritesItsLineAlsoWithoutAWrapper) {
  const auto bridge = ready();
  debug_lines.clear();
  bridge->isPackageInstalled("org.quiet");
  EXPECT_TRUE(debug_lines.empty()) << "the object's check writes nothing";
  // No wrapper is set, so the line cannot depend on the host's function being found. It is written
  // by the class-level form before or apart from the object's check, which was silent just above.
  Api::isPackageInstalled("org.loud");
  EXPECT_EQ(debug_lines, Strings{"[PZGameAPI] Checking if package is installed: org.loud"});
}

TEST_F(BridgeTest, ServiceObjectsPassFullListsAndTheirCallablesUntouched) {
  // An object is needed here because gamedata is null until create() makes it. The host has not
  // reported ready, and the calls go through all the same.
  create();
  Api::wrapperAPI =
      wrapper_with({"coinsInit", "coinsGetLoggedIn", "coinsGetUsername", "coinsGrant", "coinsSpend",
                    "insightsInit", "insightsLoadAB", "insightsEvent", "insightsIsABLoaded",
                    "insightsGetABVariable", "gamedataSubscribeEmail", "gamedataLogStat"});
  int called = 0;
  // Counts its calls, so the zero checked at the end shows that the callable was handed over and
  // not run. The recorded list shows it as "callable" in its own position.
  const Callable done = std::make_shared<const Function>([&](const Args&) {
    ++called;
    return Value();
  });
  Api::coins.init("key", 5);
  Api::coins.loggedIn();
  Api::coins.username();
  // Without callables the list is not shortened: two "none" entries hold their places, and the
  // spendCurrency call fills the same places with callables.
  Api::coins.grantCurrency("gold", 10, "why", "where");
  Api::coins.spendCurrency("gold", 3, "why", "where", done, done);
  Api::insights.init("a", "b");
  Api::insights.loadAB("test");
  Api::insights.recordEvent("found");
  Api::insights.isABLoaded("test");
  Api::insights.getABVariable("test", "colour");
  Api::gamedata->subscribe("a@b.c");
  Api::gamedata->logStat(7);
  // The optional arguments are filled up to a fixed length of four: logStat(7) sends an empty text
  // and two missing callables, and the next call fills the text and the first callable.
  Api::gamedata->logStat(8, "x", done);
  EXPECT_EQ(heard, (Strings{
                       "call coinsInit [text:key, whole:5]",
                       "call coinsGetLoggedIn []",
                       "call coinsGetUsername []",
                       "call coinsGrant [text:gold, whole:10, text:why, text:where, none, none]",
                       "call coinsSpend [text:gold, whole:3, text:why, text:where, callable, "
                       "callable]",
                       "call insightsInit [text:a, text:b]",
                       "call insightsLoadAB [text:test]",
                       "call insightsEvent [text:found]",
                       "call insightsIsABLoaded [text:test]",
                       "call insightsGetABVariable [text:test, text:colour, text:]",
                       "call gamedataSubscribeEmail [text:a@b.c, text:, none, none]",
                       "call gamedataLogStat [whole:7, text:, none, none]",
                       "call gamedataLogStat [whole:8, text:x, callable, none]",
                   }));
  EXPECT_EQ(called, 0) << "the bridge never calls the host's callables itself";
}

TEST_F(BridgeTest, CoinsAndInsightsNeedNoBridgeObject) {
  Api::coins.init("key", 1);
  EXPECT_TRUE(heard.empty()) << "no wrapper: nothing";
  Api::wrapperAPI = wrapper_with({"coinsInit"});
  // The same call now gets through without init having been repeated in any special way, so the
  // wrapper is looked up at the time of each call.
  Api::coins.init("key", 1);
  EXPECT_EQ(heard, (Strings{"call coinsInit [text:key, whole:1]"}));
}

TEST_F(BridgeTest, AClassLevelCommandNeedsTheObjectThenTheHost) {
  // The checks have an order. With both the object and the host missing, the error names the
  // object, and only after create() does the same call complain about the host.
  EXPECT_EQ(failure_of([] { Api::setFrameRate(30); }),
            "PZGameAPI Not initialized; call create(Stage,gameId).");
  create();
  EXPECT_EQ(failure_of([] { Api::setFrameRate(30); }),
            "API not ready; wait for PZGameEvent.CONTAINER_READY.");
  Api::host_containerReady(callback());
  Api::setFrameRate(30);
  // The integer 30 is shown as a number and not as whole, as the rate is passed on as a floating
  // value.
  EXPECT_EQ(heard, (Strings{"host: pzSetFrameRate bramble-manor [number:30]"}));
}

TEST_F(BridgeTest, ClassLevelServiceCallsNeedTheObject) {
  // The wrapper could answer, so the failure comes from the instance lookup alone, and the empty
  // list shows that it happens before the host's function is called. The coins and insights
  // objects have no such step.
  Api::wrapperAPI = wrapper_with({"hasAchievement"});
  EXPECT_EQ(failure_of([] { Api::hasAchievement("a"); }),
            "PZGameAPI Not initialized; call create(Stage,gameId).");
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace bridge::testing
