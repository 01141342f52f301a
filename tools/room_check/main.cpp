// room_check: measures a room as the player meets it and says which objects are fair.
// Run while drawing a room:
//   build/tools/room_check/room_check --assets /path/to/assets --level 7
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/room_check/room_measure.h"

namespace {

// The limits quoted here are plain text. The judging is done by room_check::failures and
// room_check::passes, so a changed rule has to be changed here as well.
const char* kUsage =
    "usage: room_check [--assets DIR] [--level N] [--emoji DIR]\n"
    "\n"
    "Enters each level as the game does (its layouts, the art drawn at 1x, the HUD in\n"
    "place, the intro panel tapped away) and prints one line per object and decoy:\n"
    "\n"
    "  visible  opaque pixels (alpha >= 128) of it that show, in square game units\n"
    "  shown    the share of its own opaque pixels that nothing drawn above it hides\n"
    "  view     'in' when all of it lies inside the unzoomed 1024 x 600 view\n"
    "  hud      'clear' when none of it lies under the HUD bar, a button or the medals\n"
    "  tap      'yes' when a tap at some visible point of it reaches it (the game's hit test)\n"
    "  dE       CIE deltaE76 between the mean colour of its visible pixels and the mean\n"
    "           colour of the room in a ring 8 units wide around it (the room without it;\n"
    "           both as drawn, with the shadows and the room's light on its objects)\n"
    "  result   PASS, or FAIL and the rules it breaks; decoys are measured, not judged\n"
    "\n"
    "An object passes with: in view, clear of the HUD, visible >= 300, shown >= 0.50,\n"
    "a tap that reaches it, dE >= 10. Then the level's name problems (an object without\n"
    "its element, a name carried twice) and clashes (a decoy showing an object's picture).\n"
    "\n"
    "  --assets DIR  the assets folder to read (default: this build's repo assets)\n"
    "  --level N     only level N (1 to 20); default: every level\n"
    "  --emoji DIR   the emoji pictures' folder (default: the one this build uses)\n"
    "  --help        show this and exit\n"
    "\n"
    "Exit status: 0 when every level checked is fair, 1 when one is not, 2 for a bad\n"
    "command line or assets that cannot be read.\n";

// The folders default to paths fixed when the tool is built; no level means every level.
struct Options {
  std::string assets = BRAMBLE_ASSETS_DIR;
  std::string emoji = BRAMBLE_EMOJI_DIR;
  std::optional<int> level;
};

// Options, or null after printing why not (`help` set when --help was asked).
std::optional<Options> parse(int argc, char** argv, bool& help) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], value;
    const bool wants_value = arg == "--assets" || arg == "--level" || arg == "--emoji";
    // Takes both "--level=7" and "--level 7". The first form is cut at the equals sign, leaving
    // "--level" and "7", and does not touch the next argument.
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg.resize(eq);
    } else if (wants_value) {
      if (i + 1 >= argc) {
        std::cerr << "room_check: " << arg << " needs a value\n";
        return std::nullopt;
      }
      // Stepping i past the value keeps the loop from reading it as an option. It is taken as it
      // stands, even when it begins with a dash.
      value = argv[++i];
    }
    if (arg == "--help" || arg == "-h") {
      // Parsing stops here, so arguments after --help are not looked at, while a mistake before it
      // has already ended the run as an error.
      help = true;
      return std::nullopt;
    } else if (arg == "--assets") {
      o.assets = value;
    } else if (arg == "--emoji") {
      o.emoji = value;
    } else if (arg == "--level") {
      try {
        // stoi stops at the first character that is no digit: "7x" gives 7 with one of two
        // characters used. The throw below sends that to the same message as text with no number,
        // or a number too big for int. Whether the level exists is settled in main, once the level
        // count is known.
        size_t used = 0;
        o.level = std::stoi(value, &used);
        if (used != value.size()) throw std::invalid_argument(value);
      } catch (const std::exception&) {
        std::cerr << "room_check: --level wants a level number, not '" << value << "'\n";
        return std::nullopt;
      }
    } else {
      std::cerr << "room_check: unknown option '" << arg << "'\n";
      return std::nullopt;
    }
  }
  return o;
}

std::string fixed(double v, int digits) {
  char buf[32];
  // Always ends the text within the buffer, cutting it short if need be: 0.5 with 2 digits gives
  // "0.50".
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

void print_item(const room_check::Item& it) {
  const std::string why = room_check::failures(it);
  // An empty list of failures means a pass, and decoys get their own word whatever the list says.
  const std::string verdict = it.decoy ? "decoy" : why.empty() ? "PASS" : "FAIL " + why;
  // The column widths match the heading in print_level, so change both together. The strings from
  // fixed() live until printf returns, which keeps their c_str() pointers valid.
  std::printf("  %-22s %7.0f %6s  %-3s %-5s %-3s %5s  %s\n", it.name.c_str(), it.visible_units,
              fixed(it.shown_fraction, 2).c_str(), it.in_view ? "in" : "out",
              it.clear_of_hud ? "clear" : "under", it.tappable ? "yes" : "no",
              fixed(it.delta_e, 1).c_str(), verdict.c_str());
}

bool print_level(const room_check::LevelReport& r) {
  std::printf("level %d\n  %-22s %7s %6s  %-3s %-5s %-3s %5s  %s\n", r.level, "element", "visible",
              "shown", "view", "hud", "tap", "dE", "result");
  int failed = 0, objects = 0;
  for (const auto& it : r.items) {
    print_item(it);
    // Decoys enter neither count; an object adds one to `failed` however many rules it breaks.
    if (!it.decoy) ++objects, failed += !room_check::failures(it).empty();
  }
  for (const auto& p : r.name_problems) std::printf("  names: %s\n", p.c_str());
  for (const auto& c : r.clashes)
    std::printf("  clash: %s shows the same picture as %s (%s)\n", c.first.c_str(),
                c.second.c_str(), c.look.c_str());
  // The verdict comes from passes() on the whole report; the counts above are only for the printed
  // line.
  const bool fair = room_check::passes(r);
  std::printf("level %d: %s (%d of %d objects fail, %zu name problems, %zu clashes)\n\n", r.level,
              fair ? "fair" : "NOT FAIR", failed, objects, r.name_problems.size(),
              r.clashes.size());
  return fair;
}

}  // namespace

int main(int argc, char** argv) {
  bool help = false;
  const auto options = parse(argc, argv, help);
  // No options means help or a mistake. Help prints the usage on stdout and exits 0; after a
  // mistake it follows parse's own message on stderr and the status is 2.
  if (!options) {
    (help ? std::cout : std::cerr) << kUsage;
    return help ? 0 : 2;
  }
  try {
    // Built inside the try, so an exception while setting up ends in exit status 2. It has to come
    // before the range check, which needs its level count.
    room_check::RoomMeasure measure(options->assets, options->emoji);
    if (options->level && (*options->level < 1 || *options->level > measure.level_count())) {
      std::cerr << "room_check: no level " << *options->level << " (1 to " << measure.level_count()
                << ")\n";
      return 2;
    }
    bool fair = true;
    // &= always evaluates its right side, so later levels are still measured and printed after an
    // unfair one. Writing `fair && ...` would skip them.
    for (int n = 1; n <= measure.level_count(); ++n)
      if (!options->level || *options->level == n) fair &= print_level(measure.measure(n));
    return fair ? 0 : 1;
  } catch (const std::exception& e) {
    // A failure partway through also ends in 2, whatever the levels already printed had shown.
    std::cerr << "room_check: " << e.what() << "\n";
    return 2;
  }
}
