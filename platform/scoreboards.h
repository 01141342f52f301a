#pragma once
// The desktop host's scoreboards: per board the ten best scores with the day each was
// made, kept in a record of their own (written atomically, like the save file).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace platform {

struct ScoreEntry {
  double score = 0;
  std::string date;  // "2026-12-23", the player's local day
  friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

class Scoreboards {
 public:
  static constexpr size_t kKept = 10;

  Scoreboards(rt::RecordPtr record, rt::Log& log) : record_(std::move(record)), log_(log) {}

  // Puts the score on its board below any equal ones and writes the boards out. Its place
  // (0 for the best) when it is among the ten kept.
  std::optional<size_t> submit(const std::string& board, double score, const std::string& date);
  // Best first; entries the file holds that are not a score and a day are skipped.
  std::vector<ScoreEntry> board(const std::string& name) const;

 private:
  rt::RecordPtr record_;
  rt::Log& log_;
};

// Today in the player's time zone, as "2026-12-23".
std::string local_date_today();
// "2026-12-23" as "23 Dec 2026"; anything else unchanged.
std::string readable_date(const std::string& iso);

}  // namespace platform
