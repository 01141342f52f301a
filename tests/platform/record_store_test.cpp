#include "platform/record_store.h"

#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/fakes.h"
#include "tests/scratch_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

struct RecordStoreTest : ::testing::Test {
  testing_support::ScratchDir scratch{"bramble-records"};
  const fs::path dir = scratch.path();
  rt::fakes::FakeLog log;
  fs::path file() const { return dir / "Bramble_v4.json"; }
  std::vector<fs::path> files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  int warnings() const {
    return int(std::count_if(log.lines.begin(), log.lines.end(),
                             [](auto& l) { return l.starts_with("warn: "); }));
  }
};

TEST_F(RecordStoreTest, FirstStartIsEmptyAndAFlushWritesOneJsonObject) {
  JsonRecordStore store(dir, log);
  auto record = store.open("Bramble_v4");
  EXPECT_TRUE(record->empty());
  EXPECT_FALSE(record->get("score1"));
  EXPECT_FALSE(fs::exists(file())) << "nothing is written before a flush";
  record->set("score1", 0);
  record->set("lvl_num", 1);
  ASSERT_TRUE(record->flush());
  EXPECT_EQ(json::parse(read_file(file())), (json{{"score1", 0}, {"lvl_num", 1}}));
  EXPECT_EQ(files(), std::vector<fs::path>{"Bramble_v4.json"}) << "no temporary file is left";
}

TEST_F(RecordStoreTest, ValuesSurviveTheNextStartWithTheirTypes) {
  {
    JsonRecordStore store(dir, log);
    auto r = store.open("Bramble_v4");
    r->set("score3", 18450);
    r->set("mib", true);
    ASSERT_TRUE(r->flush());
  }
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  EXPECT_FALSE(r->empty());
  EXPECT_EQ(r->get("score3"), json(18450));
  EXPECT_TRUE(r->get("score3")->is_number_integer());
  EXPECT_EQ(r->get("mib"), json(true));
}

TEST_F(RecordStoreTest, OpeningTheSameNameTwiceGivesTheSameRecord) {
  JsonRecordStore store(dir, log);
  auto a = store.open("Bramble_v4");
  a->set("score1", 5);
  EXPECT_EQ(store.open("Bramble_v4")->get("score1"), json(5));
}

TEST_F(RecordStoreTest, UnknownKeysAreKeptWhenWrittenBack) {
  write_file(file(), R"({"score1": 100, "from_a_later_version": {"x": [1, 2]}})");
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  r->set("score1", 200);
  ASSERT_TRUE(r->flush());
  EXPECT_EQ(json::parse(read_file(file())),
            (json{{"score1", 200}, {"from_a_later_version", {{"x", {1, 2}}}}}));
}

TEST_F(RecordStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string old = R"({"score1": 12345})";
  write_file(file(), old);
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  r->set("score1", 99);
  // The temporary file cannot be made: a folder stands in its way.
  const fs::path blocker = dir / ("Bramble_v4.json.tmp-" + std::to_string(::getpid()));
  fs::create_directory(blocker);
  EXPECT_FALSE(r->flush());
  EXPECT_EQ(read_file(file()), old);
  EXPECT_EQ(warnings(), 1);
  fs::remove(blocker);
  EXPECT_TRUE(r->flush()) << "the next write succeeds";
  EXPECT_EQ(json::parse(read_file(file())), (json{{"score1", 99}}));
}

TEST_F(RecordStoreTest, AFileThatIsNotAJsonObjectIsKeptAsideAndTheRecordStartsEmpty) {
  const struct {
    const char* what;
    std::string contents;
  } cases[] = {
      {"cut off mid-write", R"({"score1": 12)"},
      {"not JSON at all", "\x01\x02garbage"},
      {"an empty file", ""},
      {"a JSON list", "[1, 2, 3]"},
      {"a JSON number", "42"},
  };
  const std::regex aside(R"(Bramble_v4\.json\.corrupt-\d{8}T\d{6}Z)");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.lines.clear();
    write_file(file(), c.contents);
    JsonRecordStore store(dir, log);
    auto r = store.open("Bramble_v4");
    EXPECT_TRUE(r->empty());
    ASSERT_EQ(files().size(), 1u);
    const fs::path kept = files()[0];
    EXPECT_TRUE(std::regex_match(kept.string(), aside)) << kept;
    EXPECT_EQ(read_file(dir / kept), c.contents) << "the player's file is kept as it was";
    EXPECT_EQ(warnings(), 1);
    // A fresh record is written beside the kept one, never over it.
    r->set("score1", 0);
    ASSERT_TRUE(r->flush());
    EXPECT_EQ(files().size(), 2u);
    EXPECT_EQ(read_file(dir / kept), c.contents);
  }
}

TEST_F(RecordStoreTest, ASecondCorruptFileInTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    write_file(file(), "not json " + std::to_string(i));
    JsonRecordStore store(dir, log);
    store.open("Bramble_v4");
  }
  EXPECT_EQ(files().size(), 2u);
  std::set<std::string> contents;
  for (const auto& f : files()) contents.insert(read_file(dir / f));
  EXPECT_EQ(contents, (std::set<std::string>{"not json 0", "not json 1"}));
}

TEST_F(RecordStoreTest, TheDataFolderIsCreatedWhenMissing) {
  const fs::path nested = dir / "a" / "b";
  JsonRecordStore store(nested, log);
  EXPECT_TRUE(fs::is_directory(nested));
  auto r = store.open("Bramble_v4");
  r->set("lvl_num", 1);
  EXPECT_TRUE(r->flush());
  EXPECT_TRUE(fs::exists(nested / "Bramble_v4.json"));
}

TEST_F(RecordStoreTest, AFolderThatCannotBeMadeMakesFlushesFail) {
  write_file(dir / "file", "x");
  JsonRecordStore store(dir / "file" / "sub", log);
  EXPECT_EQ(warnings(), 1);
  auto r = store.open("Bramble_v4");
  r->set("lvl_num", 1);
  EXPECT_FALSE(r->flush());
}

TEST_F(RecordStoreTest, FlushChangedWritesOnlyRecordsChangedSinceTheirLastFlush) {
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  EXPECT_TRUE(store.flush_changed());
  EXPECT_FALSE(fs::exists(file())) << "an untouched record is not written";
  r->set("score2", 300);
  EXPECT_TRUE(store.flush_changed());
  EXPECT_EQ(json::parse(read_file(file())), (json{{"score2", 300}}));
  fs::remove(file());
  EXPECT_TRUE(store.flush_changed());
  EXPECT_FALSE(fs::exists(file())) << "nothing changed since the last flush";
}

}  // namespace
}  // namespace platform
