// Without libFuzzer (a gcc build, `make test`): runs a fuzz target once on every file of
// the folders given, so the seeds and every crash input kept in regressions/ stay
// checked. Exits non-zero when a folder is missing or empty; a fault aborts.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int ran = 0;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(argv[i], ec)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++ran;
    }
    if (ec) {
      std::cerr << "replay: cannot read " << argv[i] << ": " << ec.message() << "\n";
      return 1;
    }
  }
  std::cout << "replayed " << ran << " inputs\n";
  return ran > 0 ? 0 : 1;
}
