// The shell's script command `expect-record`.
#include "shell/script_commands.h"

#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

// A script context needs a driver, but the command under test only compares fields of the save
// record. Each input is ignored, and the calls that return a result report success.
struct NoDriver : script::Driver {
  void move(rt::Point) override {}
  void press(rt::Point) override {}
  void release(rt::Point) override {}
  script::Result key(const std::string&) override { return script::ok(); }
  void focus_lost() override {}
  void focus_gained() override {}
  void quit() override {}
  void step(int) override {}
  void draw() override {}
  script::Result shot(const std::string&) override { return script::ok(); }
  bool running() const override { return true; }
};

TEST_F(ShellTest, ExpectRecord) {
  // A number, a bool and a text, since the value to compare arrives as text whatever the field's
  // type is.
  saved({{"score1", 19876}, {"mib", true}, {"note", "two words"}});
  start();
  script::Commands commands;
  add_script_commands(commands, *main);
  const auto* command = commands.find("expect-record");
  // ASSERT, because the loop below dereferences the pointer.
  ASSERT_NE(command, nullptr);
  NoDriver driver;
  script::Context context{stage, driver};
  // "absent" stands for a field that isn't in the record. score3 holds 0 because saved() fills in
  // all scores. A text matches with or without its quotes, but an error message prints it quoted.
  const struct {
    const char* field;
    const char* value;
    const char* error;  // "" when it holds
  } cases[] = {
      {"score1", "19876", ""},
      {"score1", "19875", "it holds 19876"},
      {"score1", "absent", "it holds 19876"},
      {"mib", "true", ""},
      {"mib", "absent", "it holds true"},
      {"score3", "0", ""},
      {"nothing", "absent", ""},
      {"nothing", "0", "it is absent"},
      {"note", "two words", ""},
      {"note", "\"two words\"", ""},
      {"note", "one", "it holds \"two words\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(command->run(context, {c.field, c.value}).error, c.error)
        << c.field << " " << c.value;
}

}  // namespace
}  // namespace shell::testing
