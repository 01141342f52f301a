#pragma once
// The desktop log: warnings always go to stderr; debug lines only with --verbose.
#include <iosfwd>

#include "runtime/services.h"

namespace platform {

class ConsoleLog : public rt::Log {
 public:
  explicit ConsoleLog(bool verbose);
  ConsoleLog(bool verbose, std::ostream& out);  // for tests
  void debug(const std::string& line) override;
  void warn(const std::string& line) override;

 private:
  bool verbose_;
  std::ostream& out_;
};

}  // namespace platform
