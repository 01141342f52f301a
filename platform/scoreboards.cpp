/*
 * Keeps score lists as JSON arrays in one record, a field per board. submit() reads a board
 * through board(), inserts the new entry, stores the list and flushes the record at once. The
 * stored order is the ranking: board() does not sort, it relies on submit() inserting in
 * descending order.
 */
#include "platform/scoreboards.h"

#include <cmath>
#include <ctime>

namespace platform {

using nlohmann::json;

std::vector<ScoreEntry> Scoreboards::board(const std::string& name) const {
  std::vector<ScoreEntry> out;
  const auto doc = record_->get(name);
  if (!doc || !doc->is_array()) return out;
  for (const auto& e : *doc) {
    if (!e.is_object() || !e.contains("score") || !e["score"].is_number() || !e.contains("date") ||
        !e["date"].is_string())
      continue;
    const double score = e["score"].get<double>();
    if (std::isfinite(score)) out.push_back({score, e["date"].get<std::string>()});
    if (out.size() == kKept) break;
  }
  return out;
}

std::optional<size_t> Scoreboards::submit(const std::string& board_name, double score,
                                          const std::string& date) {
  // A NaN compares false with everything and would otherwise take first place.
  if (!std::isfinite(score)) return std::nullopt;
  auto entries = board(board_name);
  // With 90, 50, 30 on the board a new 50 passes both 90 and 50 and gets place 2.
  size_t place = 0;
  while (place < entries.size() && entries[place].score >= score) ++place;
  if (place >= kKept) return std::nullopt;
  entries.insert(entries.begin() + long(place), {score, date});
  if (entries.size() > kKept) entries.resize(kKept);
  json doc = json::array();
  for (const auto& e : entries) {
    // Whole scores are stored as integers, 1200 rather than 1200.0; the bound keeps the cast
    // within int64_t.
    const bool whole = e.score == std::floor(e.score) && std::abs(e.score) < 1e15;
    doc.push_back({{"score", whole ? json(int64_t(e.score)) : json(e.score)}, {"date", e.date}});
  }
  record_->set(board_name, doc);
  if (!record_->flush())
    log_.warn("the scoreboards could not be written; the new score is kept until the game ends");
  return place;
}

std::string local_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

std::string readable_date(const std::string& iso) {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The %c matches only if text follows the day, which makes the count 4 instead of 3.
  if (iso.size() != 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 ||
      m < 1 || m > 12 || d < 1 || d > 31)
    return iso;
  return std::to_string(d) + " " + months[m - 1] + " " + std::to_string(y);
}

}  // namespace platform
