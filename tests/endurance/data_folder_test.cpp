// The data folder going wrong under a running game: full, read-only, vanished. Each time
// the write fails quietly (one debug line, no warning), the old file stays whole, nothing
// half-written is left, and the record, kept in memory, is written out whole at the next
// change once the folder allows it. Faults that change the process (a file size limit, a
// user without rights) run in a child process of their own.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/record_store.h"
#include "runtime/fakes.h"
#include "tests/scratch_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing_support::read_file;

struct Fault {
  const char* name;
  std::function<void(const fs::path& dir)> apply;   // in the child, the game running
  std::function<void(const fs::path& dir)> remove;  // the folder usable again
  bool first_write_fails;
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

void limit_file_size(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Root writes into any folder: it gives the folder to "nobody" and becomes that user.
void become_unprivileged(const fs::path& dir) {
  if (::geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  if (::chown(dir.c_str(), kNobody, kNobody) != 0 ||
      ::chown((dir / "Bramble_v4.json").c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 ||
      ::setuid(kNobody) != 0)
    _exit(3);
}

const Fault kFaults[] = {
    {"full disk",
     [](const fs::path&) {
       ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
       limit_file_size(16);
     },
     [](const fs::path&) { limit_file_size(RLIM_INFINITY); }, true},
    {"read-only folder",
     [](const fs::path& dir) {
       become_unprivileged(dir);
       fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_all); }, true},
    {"vanished folder", [](const fs::path& dir) { fs::remove_all(dir); }, [](const fs::path&) {},
     false},
};

// The whole story of one fault; what went wrong, or "".
std::string play_through(const Fault& fault, const fs::path& dir) {
  std::ostringstream problems;
  fs::create_directories(dir);
  const std::string old = "{\n  \"score1\": 100\n}\n";
  std::ofstream(dir / "Bramble_v4.json") << old;
  rt::fakes::FakeLog log;
  JsonRecordStore store(dir, log);
  auto record = store.open("Bramble_v4");

  fault.apply(dir);
  record->set("score1", 19940);  // a new best while the folder is broken
  const bool wrote = record->flush();
  if (wrote == fault.first_write_fails)
    problems << "the first write " << (wrote ? "succeeded" : "failed") << "; ";
  int warnings = 0, debug = 0;
  for (const auto& line : log.lines) (line.starts_with("warn: ") ? warnings : debug)++;
  if (warnings != 0) problems << warnings << " warnings; ";
  if (fault.first_write_fails && debug != 1) problems << debug << " debug lines, not one; ";
  if (fault.first_write_fails && fs::exists(dir / "Bramble_v4.json") &&
      read_file(dir / "Bramble_v4.json") != old)
    problems << "the old file changed; ";
  if (record->get("score1") != json(19940)) problems << "the best was lost from memory; ";

  fault.remove(dir);
  record->set("score2", 5);  // the next change
  if (!record->flush()) problems << "the write after the fault failed; ";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().filename() != "Bramble_v4.json")
      problems << "left behind: " << entry.path().filename() << "; ";
  const json saved = json::parse(read_file(dir / "Bramble_v4.json"), nullptr, false);
  if (saved != json{{"score1", 19940}, {"score2", 5}})
    problems << "saved: " << saved.dump() << "; ";
  return problems.str();
}

class DataFolderFault : public ::testing::TestWithParam<Fault> {};

TEST_P(DataFolderFault, PlayGoesOnQuietlyAndTheRecordIsWrittenOnceItCanBe) {
  testing_support::ScratchDir scratch{"bramble-data-folder"};
  EXPECT_EXIT(
      {
        const std::string problems = play_through(GetParam(), scratch.path() / "data");
        std::cerr << problems;
        std::_Exit(problems.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Faults, DataFolderFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace platform
