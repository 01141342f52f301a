#pragma once
// What the game asks of the platform, as small interfaces. The SDL2 app implements them
// in platform/; tests use the fakes of runtime/fakes.h.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// A playing sound. The default channel plays nothing; stopping it has no effect.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void stop() {}
};
using ChannelPtr = std::shared_ptr<Channel>;

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays `sound` from `start_ms`, then `repeats` more times from its start.
  virtual ChannelPtr play(const std::string& sound, double start_ms = 0, int repeats = 0) = 0;
  // An effect played once.
  virtual void play_effect(const std::string& sound) { play(sound, 0, 0); }
};

// The persistent record: named values, read and written in memory, written to storage
// by flush().
class Record {
 public:
  virtual ~Record() = default;
  virtual bool empty() const = 0;
  virtual std::optional<nlohmann::json> get(const std::string& field) const = 0;
  virtual void set(const std::string& field, nlohmann::json value) = 0;
  virtual bool flush() = 0;  // false when the write to storage failed
};
using RecordPtr = std::shared_ptr<Record>;

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  virtual RecordPtr open(const std::string& name) = 0;
};

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void show_interstitial() = 0;
  virtual void report_screen(const std::string& name, bool overlays_allowed) = 0;
};

// The app around the game.
class AppControl {
 public:
  virtual ~AppControl() = default;
  virtual void exit() = 0;  // end the app now (after the game's exit handlers ran)
};

class Log {
 public:
  virtual ~Log() = default;
  virtual void debug(const std::string& line) = 0;  // never shown to the player
  virtual void warn(const std::string& line) = 0;   // always printed on stderr
};

struct Services {
  Audio& audio;
  RecordStore& records;
  Adverts& adverts;
  AppControl& app;
  Log& log;
};

}  // namespace rt
