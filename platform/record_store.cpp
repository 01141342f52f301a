#include "platform/record_store.h"

#include <fcntl.h>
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

std::string errno_text() {
  return std::strerror(errno);
}

bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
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
std::string write_atomically(const fs::path& file, const std::string& data) {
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

void JsonRecord::load() {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file_, ec))) return;  // first start
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    move_aside("cannot be read");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  json doc = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    move_aside("is not valid JSON");
    return;
  }
  if (!doc.is_object()) {
    move_aside("is not a JSON object");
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
  log_.warn("save file " + file_.string() + " " + why + "; kept as " + aside.string() +
            ", starting with an empty record");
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

bool JsonRecord::flush() {
  if (keep_file_) {
    log_.warn("not writing " + file_.string() + ": it holds an unreadable save file");
    return false;
  }
  const std::string why = write_atomically(file_, values_.dump(2) + "\n");
  if (!why.empty()) {
    log_.warn("saving failed: " + why);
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
