/*
 * Turns script text into commands and runs them against a context. load hands the text to parse,
 * which looks up the first word of each line as a command and lets split_args cut the remainder
 * into its arguments; run then calls those commands in order. Each Line keeps a bare pointer to
 * its Command, so the commands given to parse must outlive the lines. A fault in parsing comes
 * back as text, not as an exception, and empties the list of lines.
 */
#include "script/interpreter.h"

#include <ostream>
#include <sstream>

namespace script {

namespace {

bool blank(char c) {
  // Newline is absent because getline has already removed it; '\r' is here so that files with CRLF
  // line ends parse the same way.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The line up to a '#' that starts a word.
std::string_view strip_comment(std::string_view s) {
  // "say #hi" is cut to "say ", while "a#b" stays whole.
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == '#' && (i == 0 || blank(s[i - 1]))) return s.substr(0, i);
  return s;
}

// The next word of `rest`, which then holds what follows it.
std::string next_word(std::string_view& rest) {
  rest = trim(rest);
  size_t end = 0;
  while (end < rest.size() && !blank(rest[end])) ++end;
  std::string word(rest.substr(0, end));
  rest.remove_prefix(end);
  return word;
}

// The words of a command line for `c`, or why they do not fit its usage.
std::optional<std::string> split_args(const Command& c, std::string_view rest, Args& out) {
  // A last parameter that takes the rest of the line is not counted: two parameters, the second of
  // that kind, give fixed = 1. Such a command must have at least one parameter, or this unsigned
  // subtraction wraps.
  const size_t fixed = c.params.size() - (c.takes_rest() ? 1 : 0);
  for (size_t i = 0; i < fixed; ++i) {
    out.push_back(next_word(rest));
    // next_word gives an empty word only when nothing is left, so this means a missing argument.
    if (out.back().empty())
      return "'" + c.name + "' needs " + c.params[i] + " (usage: " + c.usage() + ")";
  }
  if (c.takes_rest()) {
    // The remainder keeps its inner blanks, and an empty one is passed on as an empty argument.
    out.emplace_back(trim(rest));
  } else if (!trim(rest).empty()) {
    return "'" + c.name + "' takes " +
           (fixed ? "only " + std::to_string(fixed) + " word(s)" : "nothing") +
           " after it (usage: " + c.usage() + ")";
  }
  return std::nullopt;
}

}  // namespace

Parsed parse(std::string_view text, const Commands& commands) {
  Parsed out;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before blank lines are skipped, so the number matches the line in the file.
    ++number;
    std::string_view rest = trim(strip_comment(raw));
    if (rest.empty()) continue;
    // The text is copied before next_word eats into `rest`, which is only a view of `raw` and ends
    // with this pass.
    Line line{number, std::string(rest), nullptr, {}};
    const std::string name = next_word(rest);
    line.command = commands.find(name);
    auto fault = line.command ? split_args(*line.command, rest, line.args)
                              : std::optional<std::string>("unknown command '" + name + "'");
    if (fault) {
      out.error = "line " + std::to_string(number) + ": " + *fault;
      out.lines.clear();
      return out;
    }
    out.lines.push_back(std::move(line));
  }
  return out;
}

Status run(const std::vector<Line>& lines, Context& context, std::ostream& out) {
  Status status = kAllPassed;
  for (const auto& line : lines) {
    // Asked again before each line, because the command before it may have ended the game.
    const Result r = context.driver.running() ? line.command->run(context, line.args)
                                              : fail("the game has already ended");
    if (r.ok()) {
      out << "ok " << line.text << (r.note.empty() ? "" : ": " + r.note) << std::endl;
    } else {
      out << "FAIL " << line.text << ": " << r.error << std::endl;
      // The loop goes on after a failure, and a later success does not reset the status.
      status = kLineFailed;
    }
  }
  return status;
}

std::optional<std::vector<Line>> load(std::string_view text, const std::string& source,
                                      const Commands& commands, std::ostream& err) {
  // A byte order mark, as some editors write it, is not part of the first line.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  Parsed parsed = parse(text, commands);
  if (parsed.error) {
    err << "bramble: " << source << ": " << *parsed.error << std::endl;
    return std::nullopt;
  }
  return std::move(parsed.lines);
}

}  // namespace script
