/*
 * Implements the platform services in memory, so that a test can run the game and then read what
 * it asked for. Calls are appended to lists or counted in public fields, and nothing is played,
 * shown or written to disk. Channels and records are shared pointers held both here and by the
 * caller, so a test sees later changes to them.
 */
#pragma once
// In-memory stand-ins for the platform, for tests of the game: they record what the game
// asked for so a test can check it.
#include <map>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace rt::fakes {

struct FakeChannel : Channel {
  std::string sound;
  bool stopped = false;
  void stop() override { stopped = true; }
};

struct FakeAudio : Audio {
  struct Play {
    std::string sound;
    double start_ms;
    int repeats;
  };
  std::vector<Play> plays;
  std::vector<std::shared_ptr<FakeChannel>> channels;
  // Each play adds one entry to both lists, so plays[i] and channels[i] belong to the same
  // request.
  ChannelPtr play(const std::string& sound, double start_ms, int repeats) override {
    plays.push_back({sound, start_ms, repeats});
    auto c = std::make_shared<FakeChannel>();
    c->sound = sound;
    channels.push_back(c);
    return c;
  }
  int count(const std::string& sound) const {
    int n = 0;
    for (const auto& p : plays) n += p.sound == sound;
    return n;
  }
  // Channels of `sound` started and not stopped.
  int playing(const std::string& sound) const {
    // Sounds never run out by themselves here: a channel counts until stop() is called on it,
    // whatever its repeats.
    int n = 0;
    for (const auto& c : channels) n += c->sound == sound && !c->stopped;
    return n;
  }
};

struct FakeRecord : Record {
  std::map<std::string, nlohmann::json> values;
  std::map<std::string, nlohmann::json> stored;  // what the last flush wrote
  int flushes = 0;
  bool fail_flush = false;
  bool empty() const override { return values.empty(); }
  std::optional<nlohmann::json> get(const std::string& f) const override {
    auto it = values.find(f);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& f, nlohmann::json v) override { values[f] = std::move(v); }
  // Failed attempts are counted too, but leave `stored` as it was. A value set after a good flush
  // shows in `values` alone until the next one.
  bool flush() override {
    ++flushes;
    if (fail_flush) return false;
    stored = values;
    return true;
  }
};

struct FakeRecordStore : RecordStore {
  std::map<std::string, std::shared_ptr<FakeRecord>> records;
  RecordPtr open(const std::string& name) override {
    // Opening a name again gives the same record, with values that were set but not flushed still
    // in it.
    auto& r = records[name];
    if (!r) r = std::make_shared<FakeRecord>();
    return r;
  }
};

struct FakeAdverts : Adverts {
  std::vector<std::string>
      calls;  // "interstitial", "screen main_menu overlays", "screen game no-overlays"
  void show_interstitial() override { calls.push_back("interstitial"); }
  void report_screen(const std::string& name, bool overlays) override {
    calls.push_back("screen " + name + (overlays ? " overlays" : " no-overlays"));
  }
};

struct FakeApp : AppControl {
  int exits = 0;
  // Only counts the request, so the test goes on running after the game has asked to exit.
  void exit() override { ++exits; }
};

struct FakeLog : Log {
  std::vector<std::string> lines;
  void debug(const std::string& l) override { lines.push_back("debug: " + l); }
  void warn(const std::string& l) override { lines.push_back("warn: " + l); }
};

// Everything at once, for a test fixture.
struct FakePlatform {
  FakeAudio audio;
  FakeRecordStore records;
  FakeAdverts adverts;
  FakeApp app;
  FakeLog log;
  Services services() { return {audio, records, adverts, app, log}; }
};

}  // namespace rt::fakes
