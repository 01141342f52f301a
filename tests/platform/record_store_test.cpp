/*
 * Checks how saved records reach the disk and come back, using real files in a scratch folder. A
 * store opens a record by name, reads its JSON file if there is one, holds changes in memory and
 * writes them out on a flush. Many tests put something awkward in the file's place first, then
 * open, set, flush and look at the folder to see what was written, kept aside or left alone.
 * Throughout, a save that could not be read must never be lost: it is moved aside, or the flush
 * fails.
 */
#include "platform/record_store.h"

#include <sys/stat.h>
#include <sys/wait.h>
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

using testing_support::read_file;

using testing_support::write_file;

struct RecordStoreTest : ::testing::Test {
  testing_support::ScratchDir scratch{"bramble-records"};
  const fs::path dir = scratch.path();
  rt::fakes::FakeLog log;
  fs::path file() const { return dir / "Bramble_v4.json"; }
  // Bare names, sorted because a directory is listed in no fixed order. Tests rely on the sorting
  // when they compare whole lists or pick an entry by index.
  std::vector<fs::path> files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Counts over the whole test: the log is shared by every store the test makes and is not cleared
  // between them.
  int warnings() const {
    return int(std::count_if(log.lines.begin(), log.lines.end(),
                             [](auto& l) { return l.starts_with("warn: "); }));
  }
  int debug_lines() const {
    return int(std::count_if(log.lines.begin(), log.lines.end(),
                             [](auto& l) { return l.starts_with("debug: "); }));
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
    // The first store is gone before the second opens, so the values can only come from the file.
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
  // Checked apart from the value, since json compares 18450 and 18450.0 as equal.
  EXPECT_TRUE(r->get("score3")->is_number_integer());
  EXPECT_EQ(r->get("mib"), json(true));
}

TEST_F(RecordStoreTest, OpeningTheSameNameTwiceGivesTheSameRecord) {
  JsonRecordStore store(dir, log);
  auto a = store.open("Bramble_v4");
  a->set("score1", 5);
  // The value was never flushed, so it is visible here only if both names lead to one record in
  // memory.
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
  // The temporary name ends in the process id, so the test can predict it and block it. The write
  // then fails before the old file is touched.
  fs::create_directory(blocker);
  EXPECT_FALSE(r->flush());
  EXPECT_EQ(read_file(file()), old);
  EXPECT_EQ(warnings(), 0) << "nothing for the player";
  EXPECT_EQ(debug_lines(), 1);
  fs::remove(blocker);
  EXPECT_TRUE(r->flush()) << "the next write succeeds";
  // The failed flush kept the change in memory: 99 is written now without being set again.
  EXPECT_EQ(json::parse(read_file(file())), (json{{"score1", 99}}));
}

// The enclosing object adds a level of its own: nested_arrays(2) gives {"score1": 7, "x": [[]]},
// which is three levels deep.
std::string nested_arrays(int depth) {
  return R"({"score1": 7, "x": )" + std::string(size_t(depth), '[') +
         std::string(size_t(depth), ']') + "}";
}

// A file that is no save starts an empty record; reading leaves the disk as it was, and the
// first write keeps the player's file aside before the fresh one is written beside it.
TEST_F(RecordStoreTest, AFileThatIsNoSaveIsKeptAsideAtTheFirstWrite) {
  const struct {
    const char* what;
    // A std::string and not a char pointer, because one case carries a NUL byte in the middle and
    // would be cut short there.
    std::string contents;
  } cases[] = {
      {"cut off mid-write", R"({"score1": 12)"},
      {"not JSON at all", "\x01\x02garbage"},
      {"an empty file", ""},
      {"a JSON list", "[1, 2, 3]"},
      {"a JSON number", "42"},
      {"a NUL byte and more after the object",
       std::string(R"({"score1": 700, "lvl_num": 9})") + '\0' + R"({"score2": 5})"},
      {"text after the object", R"({"score1": 700} {"score2": 5})"},
      {"arrays nested 100 000 deep", nested_arrays(100000)},
      {"arrays nested 65 deep", nested_arrays(65)},
      {"larger than 8 MB", R"({"x": ")" + std::string(9u << 20, 'a') + R"("})"},
  };
  // The name carries a UTC time to the second, in the form 20260102T030405Z.
  const std::regex aside(R"(Bramble_v4\.json\.corrupt-\d{8}T\d{6}Z)");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder; otherwise the file kept aside by the case before
    // would spoil the counts.
    fs::remove_all(dir);
    fs::create_directories(dir);
    write_file(file(), c.contents);
    JsonRecordStore store(dir, log);
    auto r = store.open("Bramble_v4");
    EXPECT_TRUE(r->empty());
    EXPECT_EQ(files(), std::vector<fs::path>{"Bramble_v4.json"}) << "reading changes nothing";
    EXPECT_EQ(read_file(file()), c.contents);
    r->set("score1", 0);
    ASSERT_TRUE(r->flush());
    ASSERT_EQ(files().size(), 2u);
    // The save's own name is a prefix of the other one and so sorts before it, which puts the file
    // kept aside at index 1.
    const fs::path kept = files()[1];
    EXPECT_TRUE(std::regex_match(kept.string(), aside)) << kept;
    EXPECT_EQ(read_file(dir / kept), c.contents) << "the player's file is kept as it was";
    EXPECT_EQ(json::parse(read_file(file())), (json{{"score1", 0}}));
  }
}

TEST_F(RecordStoreTest, NestingUpToSixtyFourLevelsIsKeptAndWrittenCompactly) {
  // 63 arrays inside the object make 64 levels, the deepest that is still accepted.
  write_file(file(), nested_arrays(63));
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  ASSERT_EQ(r->get("score1"), json(7));
  r->set("score1", 8);
  ASSERT_TRUE(r->flush());
  // Written compactly the file takes about 143 bytes: 126 brackets and a few for the keys.
  // Indentation would add spaces to every line in step with its depth and go far past 200.
  EXPECT_LT(fs::file_size(file()), 200u) << "the size must not multiply with the depth";
  EXPECT_EQ(json::parse(read_file(file()))["x"], json::parse(nested_arrays(63))["x"]);
}

// Files that are not regular are refused without reading from them: a FIFO would block the
// start for ever, a link to /dev/zero would read until memory runs out.
TEST_F(RecordStoreTest, AFifoOrADeviceIsNoSave) {
  const struct {
    const char* what;
    void (*make)(const fs::path&);
  } cases[] = {
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Made at the save's own path, so open() meets it where it expects a file. Should the code
    // read from it after all, the test hangs or runs out of memory instead of failing neatly.
    c.make(file());
    JsonRecordStore store(dir, log);
    auto r = store.open("Bramble_v4");
    EXPECT_TRUE(r->empty());
    r->set("score1", 3);
    EXPECT_TRUE(r->flush());
    // symlink_status does not follow links, so a link to /dev/zero left in place would fail here.
    // A new regular file must stand at the path.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    EXPECT_EQ(files().size(), 2u) << "what was there is kept aside";
  }
}

TEST_F(RecordStoreTest, ASaveThatIsALinkIsWrittenThroughIt) {
  const fs::path target = dir / "elsewhere" / "progress.json";
  fs::create_directories(target.parent_path());
  write_file(target, R"({"score1": 100})");
  // Moving a new file onto the save's path would replace the link and leave the target at 100, so
  // the write has to resolve the link first.
  fs::create_symlink(target, file());
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  ASSERT_EQ(r->get("score1"), json(100));
  r->set("score1", 200);
  ASSERT_TRUE(r->flush());
  EXPECT_TRUE(fs::is_symlink(file())) << "the link stays a link";
  EXPECT_EQ(json::parse(read_file(target)), (json{{"score1", 200}}));
  // The target's folder is listed as well, since files() sees only the folder that holds the link.
  EXPECT_EQ(std::vector<fs::path>{"progress.json"}, [&] {
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(target.parent_path()))
      names.push_back(e.path().filename());
    return names;
  }()) << "no temporary file is left beside the target";
}

// A killed writer's temporary file is removed at the next start, unless its process lives.
TEST_F(RecordStoreTest, StaleTemporaryFilesAreRemovedAtStart) {
  // A child that exits at once gives a process id that was real and is now dead. It must be waited
  // for, because until then the id still belongs to a zombie and would look alive.
  pid_t dead = ::fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test program.
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  // The parent is sure to be a living process other than this one, so its file must be left alone.
  const std::string live = "Bramble_v4.json.tmp-" + std::to_string(::getppid());
  const std::string stale = "Bramble_v4.json.tmp-" + std::to_string(dead);
  write_file(dir / live, "{}");
  write_file(dir / stale, "{}");
  // Belongs to another record; opening Bramble_v4 clears only temporary files that carry its own
  // name.
  write_file(dir / "other.json.tmp-1", "{}");
  JsonRecordStore store(dir, log);
  store.open("Bramble_v4");
  EXPECT_EQ(files(), (std::vector<fs::path>{live, "other.json.tmp-1"}));
}

// A save that cannot even be looked at counts as unknown, not absent: the run says so and
// never writes over it.
TEST_F(RecordStoreTest, ASaveThatCannotBeLookedAtIsNeverWrittenOver) {
  const fs::path not_a_folder = dir / "plain";
  write_file(not_a_folder, "a file where the folder should be");
  // The record is built directly, without a store, because a store would first try to create the
  // folder. The path runs through a plain file, so looking it up fails with an error that does not
  // settle whether a save exists.
  JsonRecord record(not_a_folder / "Bramble_v4.json", log);
  EXPECT_EQ(warnings(), 1);
  record.set("score1", 5);
  EXPECT_FALSE(record.flush());
  EXPECT_EQ(read_file(not_a_folder), "a file where the folder should be");
}

TEST_F(RecordStoreTest, AFolderThatCannotBeReadKeepsItsSaveForTheWholeRun) {
  // Permissions do not hold root back, so the folder would be readable and the test would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  write_file(file(), R"({"score1": 900})");
  fs::permissions(dir, fs::perms::none);
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  // Restored before the flush, so a refusal can only come from what the record remembers of its
  // failed read. The check below and the clean-up of the scratch folder need the access too.
  fs::permissions(dir, fs::perms::owner_all);
  r->set("score1", 1);
  EXPECT_FALSE(r->flush()) << "even once the folder can be read again";
  EXPECT_EQ(json::parse(read_file(file()))["score1"], 900);
}

TEST_F(RecordStoreTest, ASecondCorruptFileInTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    write_file(file(), "not json " + std::to_string(i));
    JsonRecordStore store(dir, log);
    // flush() writes even though nothing was set, and that first write is what moves the bad file
    // aside.
    store.open("Bramble_v4")->flush();
  }
  // The fresh save and two files kept aside. Had the second one reused the first one's name, only
  // two would remain. If the clock ticks over between the rounds, the names differ anyway and the
  // test still passes.
  EXPECT_EQ(files().size(), 3u);
  std::set<std::string> contents;
  for (const auto& f : files())
    if (f.string().find(".corrupt-") != std::string::npos) contents.insert(read_file(dir / f));
  EXPECT_EQ(contents, (std::set<std::string>{"not json 0", "not json 1"}));
}

TEST_F(RecordStoreTest, TheDataFolderIsCreatedWhenMissing) {
  const fs::path nested = dir / "a" / "b";
  // The constructor makes the folder, parents included, before a record is opened.
  JsonRecordStore store(nested, log);
  EXPECT_TRUE(fs::is_directory(nested));
  auto r = store.open("Bramble_v4");
  r->set("lvl_num", 1);
  EXPECT_TRUE(r->flush());
  EXPECT_TRUE(fs::exists(nested / "Bramble_v4.json"));
}

TEST_F(RecordStoreTest, AFolderThatCannotBeMadeMakesFlushesFail) {
  write_file(dir / "file", "x");
  // The parent is a plain file, so the folder cannot be created. That costs one warning at the
  // start; records still open and take values, and only the flush reports failure.
  JsonRecordStore store(dir / "file" / "sub", log);
  EXPECT_EQ(warnings(), 1);
  auto r = store.open("Bramble_v4");
  r->set("lvl_num", 1);
  EXPECT_FALSE(r->flush());
}

TEST_F(RecordStoreTest, FlushChangedWritesOnlyRecordsChangedSinceTheirLastFlush) {
  JsonRecordStore store(dir, log);
  auto r = store.open("Bramble_v4");
  // Having nothing to write counts as success, not as failure.
  EXPECT_TRUE(store.flush_changed());
  EXPECT_FALSE(fs::exists(file())) << "an untouched record is not written";
  r->set("score2", 300);
  EXPECT_TRUE(store.flush_changed());
  EXPECT_EQ(json::parse(read_file(file())), (json{{"score2", 300}}));
  // With the file deleted, a needless write would show at once by bringing it back.
  fs::remove(file());
  EXPECT_TRUE(store.flush_changed());
  EXPECT_FALSE(fs::exists(file())) << "nothing changed since the last flush";
}

}  // namespace
}  // namespace platform
