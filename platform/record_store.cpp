#include "platform/record_store.h"

#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::uintmax_t kMaxSaveBytes = 8u << 20;  // a save is a few hundred bytes
constexpr int kMaxDepth = 64;                       // the game's own fields are flat

std::string errno_text() {
  return std::strerror(errno);
}

// The file a write must replace: a save file that is a symbolic link is written through it,
// so the file it points at gets the progress and the link stays.
fs::path write_target(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
  const fs::path resolved = fs::weakly_canonical(file, ec);
  return ec ? file : resolved;
}

// Why `text` is not a save record's JSON object, or "" when it is one.
std::string parse_problem(const std::string& text, json& doc) {
  // A raw NUL is never JSON; a reader that stopped at it would take half the file.
  if (text.find('\0') != std::string::npos) return "holds a NUL byte";
  bool too_deep = false;
  const json::parser_callback_t depth_guard = [&too_deep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) too_deep = true;
    return !too_deep;
  };
  doc = json::parse(text, depth_guard, /*allow_exceptions=*/false);
  if (too_deep) return "nests deeper than " + std::to_string(kMaxDepth) + " levels";
  if (doc.is_discarded()) return "is not valid JSON";
  if (!doc.is_object()) return "is not a JSON object";
  return {};
}

// One field a line, each value compact: the file grows with what it holds, never with how
// deeply it nests.
std::string record_text(const json& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values.items()) {
    out += first ? "\n  " : ",\n  ";
    out += json(key).dump() + ": " + value.dump();
    first = false;
  }
  return out + (first ? "}\n" : "\n}\n");
}

// Removes what killed writers left behind: "<file>.tmp-<pid>" of a process that is gone.
void remove_stale_temporaries(const fs::path& file, rt::Log& log) {
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string pid_text = name.substr(prefix.size());
    if (pid_text.empty() || pid_text.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::strtol(pid_text.c_str(), nullptr, 10);
    if (pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // alive
    std::error_code rm;
    if (fs::remove(entry.path(), rm)) log.debug("removed a stale temporary save " + name);
  }
}

bool sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Writes `data` to `file` so that either the old or the new contents survive a crash.
// Returns an empty string, or what went wrong.
std::string write_atomically(const fs::path& link, const std::string& data) {
  const fs::path file = write_target(link);
  fs::path tmp = file;
  tmp += ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + tmp.string() + ": " + errno_text();
  std::string why;
  if (!write_all(fd, data))
    why = "cannot write " + tmp.string() + ": " + errno_text();
  else if (::fsync(fd) != 0)
    why = "cannot sync " + tmp.string() + ": " + errno_text();
  if (::close(fd) != 0 && why.empty()) why = "cannot close " + tmp.string() + ": " + errno_text();
  if (why.empty() && ::rename(tmp.c_str(), file.c_str()) != 0)
    why = "cannot replace " + file.string() + ": " + errno_text();
  if (!why.empty()) {
    ::unlink(tmp.c_str());
    return why;
  }
  if (!sync_folder(file.parent_path().empty() ? fs::path(".") : file.parent_path()))
    return "cannot sync the folder of " + file.string() + ": " + errno_text();
  return {};
}

}  // namespace

std::string utc_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// --- JsonRecord ---

JsonRecord::JsonRecord(fs::path file, rt::Log& log) : file_(std::move(file)), log_(log) {
  load();
}

// Reading never changes the disk: a file that is no save is moved aside only when the game
// first writes its record, so a start that stops (a bad script, broken assets) leaves it.
void JsonRecord::load() {
  remove_stale_temporaries(file_, log_);
  FileRead read = read_whole_file(file_, kMaxSaveBytes);
  switch (read.kind) {
    case FileRead::Absent:
      return;  // first start
    case FileRead::Unreadable:
      keep_file_ = true;
      log_.warn("save file " + file_.string() + " " + read.why +
                "; it is left as it is and this run will not write over it");
      return;
    case FileRead::NotAFile:
      corrupt_ = read.why;
      log_.warn("save file " + file_.string() + " " + read.why + "; starting with an empty record");
      return;
    case FileRead::Read:
      break;
  }
  json doc;
  if (const std::string why = parse_problem(read.text, doc); !why.empty()) {
    corrupt_ = why;
    log_.warn("save file " + file_.string() + " " + why + "; starting with an empty record");
    return;
  }
  values_ = std::move(doc);
}

bool JsonRecord::move_aside(const std::string& why) {
  fs::path aside = file_;
  aside += ".corrupt-" + utc_stamp();
  for (int n = 1; fs::exists(aside); ++n) {
    aside = file_;
    aside += ".corrupt-" + utc_stamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    keep_file_ = true;
    log_.warn("save file " + file_.string() + " " + why + " and cannot be moved aside (" +
              ec.message() + "); it is left as it is and the game's progress will not be saved");
    return false;
  }
  log_.warn("save file " + file_.string() + " " + why + ": kept as " + aside.string());
  return true;
}

std::optional<json> JsonRecord::get(const std::string& field) const {
  auto it = values_.find(field);
  if (it == values_.end()) return std::nullopt;
  return *it;
}

void JsonRecord::set(const std::string& field, json value) {
  values_[field] = std::move(value);
  changed_ = true;
}

// A write that fails (a full disk, a read-only or vanished folder) leaves the old file and
// keeps the record in memory, changed, so the next write puts all of it out; the player
// plays on, and the debug log gets one line.
bool JsonRecord::flush() {
  if (keep_file_) {
    log_.debug("not writing " + file_.string() + ": it holds an unreadable save file");
    return false;
  }
  if (!corrupt_.empty()) {
    if (!move_aside(corrupt_)) return false;
    corrupt_.clear();
  }
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);  // the folder may have vanished meanwhile
  const std::string why = write_atomically(file_, record_text(values_));
  if (!why.empty()) {
    log_.debug("saving failed, the record is kept until the next write: " + why);
    return false;
  }
  changed_ = false;
  return true;
}

// --- JsonRecordStore ---

JsonRecordStore::JsonRecordStore(fs::path folder, rt::Log& log)
    : folder_(std::move(folder)), log_(log) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) log_.warn("cannot create the save folder " + folder_.string() + ": " + ec.message());
}

rt::RecordPtr JsonRecordStore::open(const std::string& name) {
  auto& record = open_[name];
  if (!record) record = std::make_shared<JsonRecord>(folder_ / (name + ".json"), log_);
  return record;
}

bool JsonRecordStore::flush_changed() {
  bool ok = true;
  for (auto& [name, record] : open_)
    if (record->changed()) ok = record->flush() && ok;
  return ok;
}

}  // namespace platform
