/*
 * Writes each message as a prefixed, flushed line to the chosen stream, std::cerr by default;
 * debug lines appear only when verbose, warnings regardless.
 */
#include "platform/log.h"

#include <iostream>

namespace platform {

ConsoleLog::ConsoleLog(bool verbose) : ConsoleLog(verbose, std::cerr) {}
ConsoleLog::ConsoleLog(bool verbose, std::ostream& out) : verbose_(verbose), out_(out) {}

void ConsoleLog::debug(const std::string& line) {
  if (verbose_) out_ << "bramble: debug: " << line << std::endl;
}

void ConsoleLog::warn(const std::string& line) {
  out_ << "bramble: warning: " << line << std::endl;
}

}  // namespace platform
