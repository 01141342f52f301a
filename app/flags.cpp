/*
 * Turns the argument list into a ParsedFlags. Each option name is looked up first among the
 * switches, then among the path options, and last compared with --host and --seed. The two tables
 * map a name to a pointer to a member of Flags, so one piece of code fills whichever field was
 * named. Nothing is printed here: a problem comes back as text in `error`, to be checked before
 * the flags are used.
 */
#include "app/flags.h"

#include <charconv>
#include <map>

namespace app {

namespace {

std::optional<uint64_t> parse_seed(const std::string& s) {
  uint64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character that is no digit, so "12x" is caught by `end`, while
  // "-1" and a number beyond 64 bits are caught by `ec`.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

const std::map<std::string, bool Flags::*> kSwitches = {
    {"--help", &Flags::help},       {"-h", &Flags::help},
    {"--version", &Flags::version}, {"--fullscreen", &Flags::fullscreen},
    {"--verbose", &Flags::verbose},
};
const std::map<std::string, std::optional<std::filesystem::path> Flags::*> kPaths = {
    {"--data-dir", &Flags::data_dir},
    {"--script", &Flags::script},
    {"--assets", &Flags::assets},
};

std::optional<HostKind> parse_host(const std::string& s) {
  if (s == "desktop") return HostKind::Desktop;
  if (s == "none") return HostKind::None;
  if (s == "stdio") return HostKind::Stdio;
  return std::nullopt;
}

}  // namespace

std::string usage() {
  return "usage: bramble [options]\n"
         "  --help             show this and exit\n"
         "  --version          show the version and exit\n"
         "  --data-dir DIR     keep the save file in DIR (made if missing)\n"
         "  --seed N           start the random source with N (a whole number from 0)\n"
         "  --fullscreen       start in full screen (F11 toggles it)\n"
         "  --script FILE      run the commands of FILE instead of waiting for a player\n"
         "  --verbose          print debug lines on stderr\n"
         "  --assets DIR       read the layouts and art from DIR\n"
         "  --host KIND        who answers the game's host calls: desktop (the default),\n"
         "                     none, or stdio (a launcher speaking JSON lines on stdin/stdout)\n";
}

ParsedFlags parse_flags(const std::vector<std::string>& args) {
  ParsedFlags out;
  Flags& f = out.flags;
  // Stops at the first error, so that message is not overwritten by a later one. A repeated option
  // overwrites its earlier value.
  for (size_t i = 0; i < args.size() && out.error.empty(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inline_value;
    // Splits at the first '=' only: "--script=a=b" gives "--script" and "a=b". A short "-h=1" is
    // not split and ends as unknown.
    if (const size_t eq = flag.find('='); flag.starts_with("--") && eq != flag.npos) {
      inline_value = flag.substr(eq + 1);
      flag.resize(eq);
    }
    auto value = [&]() -> std::optional<std::string> {
      if (inline_value) return inline_value;
      // Moves the loop's own index on, so the value is not read again as an option.
      if (i + 1 < args.size()) return args[++i];
      out.error = flag + " needs a value";
      return std::nullopt;
    };
    auto path = [&](std::optional<std::filesystem::path>& into) {
      if (auto v = value()) {
        if (v->empty()) out.error = flag + " needs a value";
        into = *v;
      }
    };
    auto on_off = [&](bool& into) {
      // Only an inline value can be refused: in "--verbose yes" the word "yes" is read as the next
      // option.
      if (inline_value) out.error = flag + " takes no value";
      into = true;
    };
    if (auto sw = kSwitches.find(flag); sw != kSwitches.end()) {
      on_off(f.*sw->second);
    } else if (auto folder = kPaths.find(flag); folder != kPaths.end()) {
      path(f.*folder->second);
    } else if (flag == "--host") {
      if (auto v = value()) {
        if (auto kind = parse_host(*v))
          f.host = *kind;
        else
          out.error = "--host wants desktop, none or stdio, not '" + *v + "'";
      }
    } else if (flag == "--seed") {
      if (auto v = value()) {
        f.seed = parse_seed(*v);
        if (!f.seed) out.error = "--seed wants a whole number from 0, not '" + *v + "'";
      }
    } else {
      out.error = "unknown option '" + args[i] + "'";
    }
  }
  return out;
}

}  // namespace app
