#pragma once
// Script files: one command a line; blank lines and comments (from a '#' that starts a
// word to the end of the line) are skipped. The whole file is checked before anything
// runs; then each line prints "ok LINE" or "FAIL LINE: why".
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/commands.h"

namespace script {

struct Line {
  int number = 0;    // in the file, from 1
  std::string text;  // the command as written, without comment and outer blanks
  const Command* command = nullptr;
  Args args;
};

struct Parsed {
  std::vector<Line> lines;
  std::optional<std::string> error;  // "line 3: unknown command 'tapp'"
};

Parsed parse(std::string_view text, const Commands& commands);

// Exit statuses of script mode.
enum Status { kAllPassed = 0, kLineFailed = 1, kBadScript = 2 };

// Runs the lines in order; lines after the app has ended fail. kAllPassed or kLineFailed.
Status run(const std::vector<Line>& lines, Context& context, std::ostream& out);

// Checks the text of a script file (a leading byte order mark is skipped); on a problem
// says so on `err`, naming `source` and the line, and gives no lines.
std::optional<std::vector<Line>> load(std::string_view text, const std::string& source,
                                      const Commands& commands, std::ostream& err);

}  // namespace script
