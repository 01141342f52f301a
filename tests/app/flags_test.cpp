/*
 * Feeds argument lists straight to parse_flags, with no program name in front, and checks both
 * halves of the result: the flags and the error text, which is empty on success.
 */
#include "app/flags.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Flags, EachFlagAndItsValue) {
  // A value may be the next argument or follow an equals sign; both forms are mixed here on
  // purpose.
  const auto p = parse_flags({"--data-dir", "/tmp/save", "--seed=42", "--fullscreen", "--script",
                              "demo.txt", "--verbose", "--assets", "tests/data"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.flags.data_dir, "/tmp/save");
  EXPECT_EQ(p.flags.seed, 42u);
  EXPECT_TRUE(p.flags.fullscreen);
  EXPECT_EQ(p.flags.script, "demo.txt");
  EXPECT_TRUE(p.flags.verbose);
  EXPECT_EQ(p.flags.assets, "tests/data");
  EXPECT_FALSE(p.flags.help);
  EXPECT_TRUE(parse_flags({"--help"}).flags.help);
  EXPECT_TRUE(parse_flags({"--version"}).flags.version);
  // The largest unsigned 64-bit number, 2^64 - 1: a signed or floating-point step on the way would
  // lose it.
  EXPECT_EQ(parse_flags({"--seed", "18446744073709551615"}).flags.seed, 18446744073709551615u);
}

TEST(Flags, TheHostIsTheDesktopUnlessNamed) {
  EXPECT_EQ(parse_flags({}).flags.host, HostKind::Desktop);
  EXPECT_EQ(parse_flags({"--host", "none"}).flags.host, HostKind::None);
  EXPECT_EQ(parse_flags({"--host=stdio"}).flags.host, HostKind::Stdio);
  EXPECT_EQ(parse_flags({"--host", "desktop"}).flags.host, HostKind::Desktop);
}

TEST(Flags, BadCommandLinesSayWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"game.txt"}, "unknown option 'game.txt'"},
      {{"--script"}, "--script needs a value"},
      {{"--data-dir="}, "--data-dir needs a value"},
      {{"--seed", "-3"}, "--seed wants a whole number from 0, not '-3'"},
      {{"--seed", "12ab"}, "--seed wants a whole number from 0, not '12ab'"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--host", "Stdio"}, "--host wants desktop, none or stdio, not 'Stdio'"},
      {{"--host"}, "--host needs a value"},
  };
  // Host names are case-sensitive, so 'Stdio' is refused. The first argument labels a failure,
  // which means a case with an empty list cannot be added here.
  for (const auto& c : cases) EXPECT_EQ(parse_flags(c.args).error, c.error) << c.args[0];
}

}  // namespace
}  // namespace app
