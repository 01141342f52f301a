// `bramble` as a player's machine runs it, driven by scripts under the offscreen driver,
// on the small layouts of tests/app/data: a hall with a button that leads to a study.
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include "tests/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 when there is no exit code to report.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Members are built in the order they are declared, so `scratch` must stay above `dir`, which
// takes its path from it.
struct EndToEnd : ::testing::Test {
  testing_support::ScratchDir scratch{"bramble-e2e"};
  const fs::path dir = scratch.path();

  // Runs the program with `args` (and `env` settings before it) through the shell.
  Outcome bramble(const std::string& args, const std::string& env = "") {
    // Each run overwrites both files; the Outcome holds copies of the text, so a test may run the
    // program more than once.
    const fs::path out = dir / "stdout", err = dir / "stderr";
    // Settings in `env` stand before the program's name, so the shell applies them to this one
    // command.
    const std::string cmd =
        env + " '" BRAMBLE_VIEWER "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, which has to be unpacked. If the shell was ended by a
    // signal the result is -1, which no exit code from 0 to 255 can match.
    return Outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
  }
  Outcome script(const std::string& lines, const std::string& assets = APP_TEST_DATA "/data") {
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the program starts.
    std::ofstream(dir / "script.txt") << lines;
    // The save folder lies in the scratch folder, so a run does not pick up or change a player's
    // own data.
    return bramble("--assets '" + assets + "' --data-dir '" + (dir / "save").string() +
                   "' --script '" + (dir / "script.txt").string() + "'");
  }
};

// The number of distinct colours of a PNG, and the colour at a point (0xRRGGBB).
struct Picture {
  int width = 0, height = 0;
  size_t colours = 0;
  // Pixels lie row by row: (780, 160) in a picture 1024 wide is index 164620. The mask drops
  // alpha. Nothing checks the bounds, so test the picture's size first.
  uint32_t at(int x, int y) const { return pixels[size_t(y * width + x)] & 0xFFFFFF; }
  std::vector<uint32_t> pixels;
};

Picture load_png(const fs::path& file) {
  Picture pic;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  // A file that does not load gives a picture of size 0 by 0, which the caller's size check
  // catches.
  if (!loaded) return pic;
  // Conversion to one 32-bit format lets the loop below read a PNG of another depth or channel
  // order in the same way.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  pic.width = s->w, pic.height = s->h;
  std::set<uint32_t> seen;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // The pitch is the row length in bytes and may include padding, so rows are stepped by pitch
      // / 4 and not by width.
      const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
      pic.pixels.push_back(p);
      seen.insert(p & 0xFFFFFF);
    }
  pic.colours = seen.size();
  SDL_FreeSurface(s);
  return pic;
}

bool near(uint32_t rgb, uint32_t want, int slack = 24) {
  // Each channel is compared by itself, as signed numbers so that the difference can go below
  // zero. With a slack of 24, a wanted red of 0xe8 (232) accepts 208 and up.
  for (int shift : {0, 8, 16})
    if (std::abs(int(rgb >> shift & 255) - int(want >> shift & 255)) > slack) return false;
  return true;
}

TEST_F(EndToEnd, ATapOnTheButtonLeadsToTheNextScreenAndTheShotShowsIt) {
  const fs::path shot = dir / "study.png";
  const Outcome r = script(
      "# from the hall to the study\n"
      "expect-screen hall\n"
      "expect-text title_txt The Hall\n"
      "expect-tappable next_btn\n"
      "expect-untappable hall_bg\n"
      "tap next_btn\n"
      "expect-screen study\n"
      "wait 250\n"
      "expect-text title_txt The Study\n"
      "focus-lost\n"
      "focus-gained\n"
      "shot " +
      shot.string() + "\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // The whole output is compared, so an extra line or a changed order fails too. The script's #
  // line leaves no line of its own.
  EXPECT_EQ(
      r.out,
      "ok expect-screen hall\nok expect-text title_txt The Hall\nok expect-tappable next_btn\n"
      "ok expect-untappable hall_bg\nok tap next_btn\nok expect-screen study\nok wait 250\n"
      "ok expect-text title_txt The Study\nok focus-lost\nok focus-gained\nok shot " +
          shot.string() + "\n");
  const Picture pic = load_png(shot);
  // These must be ASSERTs: they end the test before at() indexes into a missing or smaller
  // picture.
  ASSERT_EQ(pic.width, 1024);
  ASSERT_EQ(pic.height, 600);
  EXPECT_GT(pic.colours, 50u) << "neither blank nor one colour";
  EXPECT_TRUE(near(pic.at(780, 160), 0xe8c36a))
      << std::hex << pic.at(780, 160) << ": the study's lamp";
  EXPECT_TRUE(near(pic.at(40, 300), 0x4a1f1f))
      << std::hex << pic.at(40, 300) << ": the study's wall";
  // The test only names this folder on the command line and never creates it, so finding it shows
  // that the program did.
  EXPECT_TRUE(fs::is_directory(dir / "save")) << "the data folder is made";
}

TEST_F(EndToEnd, AFailedLineIsReportedAndTheRestStillRuns) {
  // The first line fails because the game starts on screen 1; the tap then leads to 2, so the same
  // check passes. The wait after quit must fail and not hang or be skipped. Screens are given by
  // number here, by name in the test above.
  const Outcome r = script("expect-screen 2\ntap next_btn\nexpect-screen 2\nquit\nwait 10\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "FAIL expect-screen 2: the screen is 1\nok tap next_btn\nok expect-screen 2\nok quit\n"
            "FAIL wait 10: the game has already ended\n");
}

TEST_F(EndToEnd, AScriptWithAnUnknownCommandRunsNothingAndExits2) {
  const Outcome r = script("tap next_btn\n\njump next_btn\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("line 3: unknown command 'jump'"), std::string::npos) << r.err;
  // Calls bramble directly because script() would write a script file first; none.txt is never
  // made.
  const Outcome missing =
      bramble("--assets '" APP_TEST_DATA "/data' --script '" + (dir / "none.txt").string() + "'");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;
}

// With no display driver at all, opening a window would fail: these must stop before.
TEST_F(EndToEnd, BrokenAssetsStopTheStartNamingTheFileBeforeAnyWindow) {
  // Each case names an assets folder and the pieces of text that must all appear in the error
  // output, so that a message points to the file at fault.
  const struct {
    const char* assets;
    std::vector<std::string> said;
  } cases[] = {
      {"missing_art", {"missing_art/screens/01_hall.json", "hall_bg", "no_such_picture.svg"}},
      {"bad_layout", {"bad_layout/screens/01_broken.json", "not valid JSON"}},
      {"no_such_folder", {"no_such_folder/screens"}},
  };
  for (const auto& c : cases) {
    const Outcome r = bramble(std::string("--assets '" APP_TEST_DATA "/") + c.assets + "'",
                              "SDL_VIDEODRIVER=none");
    EXPECT_NE(r.status, 0) << c.assets;
    for (const auto& s : c.said)
      EXPECT_NE(r.err.find(s), std::string::npos) << c.assets << ": " << r.err;
    // A complaint about the window would mean that the program got as far as the display before it
    // checked its assets. This needs the asset messages themselves to do without that word.
    EXPECT_EQ(r.err.find("window"), std::string::npos) << r.err;
  }
}

TEST_F(EndToEnd, FlagsAnswerWithoutStartingTheGame) {
  // With the display driver set to none, an exit status of 0 shows that the flag is answered
  // without needing a display.
  const Outcome help = bramble("--help", "SDL_VIDEODRIVER=none");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
  const Outcome version = bramble("--version", "SDL_VIDEODRIVER=none");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("bramble ")) << version.out;
  // A misspelt option must be refused, not ignored, with the same status 2 as a script that cannot
  // be used.
  const Outcome bad = bramble("--sead 4", "SDL_VIDEODRIVER=none");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("unknown option '--sead'"), std::string::npos);
  EXPECT_NE(bad.err.find("usage: bramble"), std::string::npos);
}

}  // namespace
