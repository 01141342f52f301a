#pragma once
// The save record on the desktop: one JSON object of field: value per record, in
// "<folder>/<name>.json". Writes are atomic (a temporary file beside it, fsync, rename,
// fsync of the folder), so a crash mid-write leaves the old file whole; a save that is a
// symbolic link is written through it. A file that is no JSON object (or too big, too deep,
// not a regular file) is never overwritten: the record starts empty and the file is moved
// aside as "<name>.json.corrupt-<UTC time>" when the game first writes. A file that cannot
// be read at all is left alone, and that run never writes over it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace platform {

class JsonRecord : public rt::Record {
 public:
  JsonRecord(std::filesystem::path file, rt::Log& log);
  bool empty() const override { return values_.empty(); }
  std::optional<nlohmann::json> get(const std::string& field) const override;
  void set(const std::string& field, nlohmann::json value) override;
  bool flush() override;
  bool changed() const { return changed_; }  // set since the last good flush
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  bool move_aside(const std::string& why);

  std::filesystem::path file_;
  rt::Log& log_;
  nlohmann::json values_ = nlohmann::json::object();
  bool changed_ = false;
  bool keep_file_ = false;  // the old file could not be read or moved aside: never write over it
  std::string corrupt_;     // why the file on disk is no save; it goes aside at the first write
};

class JsonRecordStore : public rt::RecordStore {
 public:
  // `folder` is created when missing; a folder that cannot be made is logged, and every
  // flush then fails.
  JsonRecordStore(std::filesystem::path folder, rt::Log& log);
  rt::RecordPtr open(const std::string& name) override;  // the same object for the same name
  // Writes every record changed since its last flush (the app's exit). False if one failed.
  bool flush_changed();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  rt::Log& log_;
  std::map<std::string, std::shared_ptr<JsonRecord>> open_;
};

// "20261222T231500Z" for now, in UTC.
std::string utc_stamp();

}  // namespace platform
