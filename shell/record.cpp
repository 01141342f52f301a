// The save record "Bramble_v4": reading its number fields, the first start, and putting
// it out to storage.
#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/main.h"

namespace shell {

std::optional<int64_t> Main::whole_field(const std::string& field) const {
  const auto v = savedscore->get(field);
  if (!v || !v->is_number()) return std::nullopt;
  const double d = v->get<double>();
  // A number too large for a whole value is as unreadable as text.
  constexpr double kLimit = 9.0e15;
  if (!std::isfinite(d) || std::abs(d) > kLimit) return std::nullopt;
  return int64_t(std::trunc(d));
}

int64_t Main::best(int level) const {
  return whole_field("score" + std::to_string(level)).value_or(0);
}

uint32_t Main::total_of_bests() const {
  int64_t total = 0;
  for (int n = 1; n <= kLevels; ++n) total += std::max<int64_t>(best(n), 0);
  return uint32_t(std::min<int64_t>(total, std::numeric_limits<uint32_t>::max()));
}

void Main::store(const std::string& field, nlohmann::json value) {
  savedscore->set(field, std::move(value));
  write_record();
}

// A failed write is the record's to report (one debug line) and to retry at the next
// change; the player is never told and plays on.
void Main::write_record() {
  savedscore->flush();
}

void Main::first_start() {
  if (!savedscore->empty()) return;
  for (int n = 1; n <= kLevels; ++n) savedscore->set("score" + std::to_string(n), 0);
  savedscore->set("lvl_num", 1);
  write_record();
}

}  // namespace shell
