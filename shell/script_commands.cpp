/*
 * Lets a script check one field of the save record held by Main, failing with the value found.
 */
#include "shell/script_commands.h"

namespace shell {

namespace {

nlohmann::json expected_value(const std::string& word) {
  auto value = nlohmann::json::parse(word, nullptr, /*allow_exceptions=*/false);
  return value.is_discarded() ? nlohmann::json(word) : value;
}

script::Result expect_record(const Main& main, const script::Args& a) {
  const auto value = main.savedscore->get(a[0]);
  // Tested before parsing, so this word asks for a missing field and never compares as text.
  if (a[1] == "absent") return value ? script::fail("it holds " + value->dump()) : script::ok();
  if (!value) return script::fail("it is absent");
  if (*value != expected_value(a[1])) return script::fail("it holds " + value->dump());
  return script::ok();
}

}  // namespace

void add_script_commands(script::Commands& commands, Main& main) {
  // Main is captured by reference and must outlive the command.
  commands.add("expect-record", "FIELD VALUE...",
               [&main](script::Context&, const script::Args& a) { return expect_record(main, a); });
}

}  // namespace shell
