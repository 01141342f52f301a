// The art under assets/art: every SVG parses, stands alone (no files or bitmaps pulled
// in), draws at the size it declares, and parametric looks change with their parameter.
// The kit's file names and sizes are a contract with the layouts, so they are listed here.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
const fs::path kArtDir = BRAMBLE_ART_DIR;

// A file that cannot be opened gives an empty string instead of an exception, so the failure shows
// up later, when the text is parsed.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks only for the opening braces, so a malformed placeholder counts as parametric too.
bool is_parametric(const std::string& svg) {
  return svg.find("{{") != std::string::npos;
}

// The art layer's placeholders: {{p:A:B}} -> A + (B - A) p, {{ready:A:B}} -> A while p < 1.
std::string fill_params(const std::string& svg, double p) {
  // The groups are the kind, A up to the next colon, and B up to the closing brace. Text that does
  // not fit the pattern is left in the SVG as it stands.
  static const std::regex placeholder(R"(\{\{(p|ready):([^:}]*):([^}]*)\}\})");
  std::string out;
  auto last = svg.cbegin();
  // `last` marks the end of what has been copied so far. Each turn copies the plain text before
  // the match, then the value, then moves `last` past the placeholder.
  for (std::sregex_iterator it(svg.begin(), svg.end(), placeholder), end; it != end; ++it) {
    const auto& m = *it;
    out.append(last, m[0].first);
    if (m[1] == "p") {
      // Both ends must start with a number or std::stod throws. For {{p:10:44}} at p = 0.5 this
      // writes 27.000000.
      double a = std::stod(m[2]), b = std::stod(m[3]);
      out += std::to_string(a + (b - a) * p);
    } else {
      // The values are copied as text, so they may be colours as well as numbers.
      out += p < 1 ? m[2].str() : m[3].str();
    }
    last = m[0].second;
  }
  // Copies what follows the last placeholder, or the whole text when there was none.
  out.append(last, svg.cend());
  return out;
}

struct Drawing {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB

  int alpha(size_t i) const { return static_cast<int>(pixels[i] >> 24); }
  size_t drawn() const {
    return std::count_if(pixels.begin(), pixels.end(), [](uint32_t px) { return (px >> 24) > 0; });
  }
  // Counts pixels that are not exactly equal, by index, so `other` must have at least as many
  // pixels as this drawing.
  size_t differing(const Drawing& other) const {
    size_t n = 0;
    for (size_t i = 0; i < pixels.size(); ++i) n += pixels[i] != other.pixels[i];
    return n;
  }
};

// An empty error means success. After a parse or viewBox failure the sizes stay 0 and the drawing
// is empty.
struct Svg {
  std::string error;
  double width = 0, height = 0;  // the viewBox
  Drawing drawing;
};

// Parses `text` and, unless only its size is asked for, draws it at its viewBox size.
Svg draw(const std::string& text, bool size_only = false) {
  Svg out;
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) {
    out.error = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    return out;
  }
  gboolean has_viewbox = FALSE;
  RsvgRectangle viewbox{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &has_viewbox,
                                       &viewbox);
  // The declared size is taken from the viewBox alone, so one that is absent or starts away from
  // 0,0 is refused.
  if (!has_viewbox || viewbox.x != 0 || viewbox.y != 0 || viewbox.width <= 0) {
    out.error = "no viewBox from 0,0";
    g_object_unref(handle);
    return out;
  }
  out.width = viewbox.width;
  out.height = viewbox.height;
  if (size_only) {
    g_object_unref(handle);
    return out;
  }
  // The surface needs whole pixels, so a fractional viewBox is rounded and the target rectangle
  // fits the picture to the rounded size.
  int w = static_cast<int>(std::lround(viewbox.width));
  int h = static_cast<int>(std::lround(viewbox.height));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle target{0, 0, static_cast<double>(w), static_cast<double>(h)};
  // A failed render only records its error and carries on, so that the cleanup below still runs;
  // callers must check the error before trusting the pixels.
  if (!rsvg_handle_render_document(handle, cr, &target, &error)) {
    out.error = error ? error->message : "render failed";
    if (error) g_error_free(error);
  }
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(surface);
  out.drawing.width = w;
  out.drawing.height = h;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Rows are copied one at a time because the stride, counted in bytes, may be larger than the
  // width times four. The copy lets the drawing outlive the surface.
  for (int y = 0; y < h; ++y) {
    auto row = reinterpret_cast<const uint32_t*>(data + y * stride);
    out.drawing.pixels.insert(out.drawing.pixels.end(), row, row + w);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return out;
}

Svg draw_file(const std::string& rel, double p = 0) {
  return draw(fill_params(read_file(kArtDir / rel), p));
}

std::vector<std::string> all_svgs() {
  std::vector<std::string> out;
  // Without this check the directory iterator would throw on a missing folder while the tests are
  // being registered.
  if (!fs::exists(kArtDir)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(kArtDir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      out.push_back(fs::relative(entry.path(), kArtDir).generic_string());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the tests the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

class EverySvg : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySvg, ParsesAndDrawsAtItsSize) {
  const std::string text = read_file(kArtDir / GetParam());
  Svg first = draw(fill_params(text, 0));
  ASSERT_EQ(first.error, "");
  // Ink is demanded only at p = 0, since a look may fade to nothing by p = 1, as the hint marker
  // does.
  EXPECT_GT(first.drawing.drawn(), 0u) << "draws nothing at " << first.width << "x" << first.height;
  if (is_parametric(text)) {
    Svg last = draw(fill_params(text, 1));
    ASSERT_EQ(last.error, "");
    EXPECT_GT(first.drawing.differing(last.drawing), 0u) << "p = 0 and p = 1 look the same";
  }
}

TEST_P(EverySvg, StandsAlone) {
  // The raw text is searched, with its placeholders unfilled. href="#glow" and url(#glow) pass,
  // while href="wood.png" fails, and the message shows the start of the reference.
  const std::string text = read_file(kArtDir / GetParam());
  // Only references inside the file (#id) are allowed: no files, no bitmaps, no web.
  static const std::regex outside(R"(href\s*=\s*"[^#]|url\(\s*[^#\s]|<image\b|@import|data:)");
  std::smatch m;
  EXPECT_FALSE(std::regex_search(text, m, outside)) << "refers outside itself: " << m.str();
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - 4);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

// The list is read from disk at run time, so a new SVG gets both tests without any change here.
INSTANTIATE_TEST_SUITE_P(Art, EverySvg, ::testing::ValuesIn(all_svgs()), test_name);

// The files the layouts name, with the size each is drawn for.
struct KitFile {
  std::string path;
  double width, height;
};

std::vector<KitFile> kit_files() {
  std::vector<KitFile> files = {
      {"hud/home.svg", 56, 56},
      {"hud/pause_1.svg", 56, 56},
      {"hud/pause_2.svg", 56, 56},
      {"hud/mute_1.svg", 56, 56},
      {"hud/mute_2.svg", 56, 56},
      {"hud/zoom_1.svg", 56, 56},
      {"hud/zoom_2.svg", 56, 56},
      {"hud/bar.svg", 1024, 84},
      {"hud/clue_slot.svg", 200, 64},
      {"hud/score_plate.svg", 150, 48},
      {"hud/hint_dial.svg", 72, 72},
      {"hud/hint_marker.svg", 100, 100},
      {"panels/pause_screen.svg", 1024, 600},
      {"panels/paper.svg", 600, 400},
      {"map/lock.svg", 100, 60},
      {"map/next.svg", 128, 88},
      {"map/room_1.svg", 100, 60},
      {"map/room_2.svg", 100, 60},
      {"map/mini_open.svg", 120, 80},
      {"map/mini_closed.svg", 120, 80},
      {"map/plan.svg", 1024, 600},
      {"mini/crush.svg", 60, 60},
      {"mode/play_pictures.svg", 220, 150},
      {"mode/play_names.svg", 220, 150},
      {"mode/play_silhouettes.svg", 220, 150},
      {"mode/mode_switch.svg", 240, 70},
  };
  // Each state adds a large button, a small button and an intro panel, nine files in all.
  for (const char* state : {"up", "over", "down"}) {
    files.push_back({std::string("ui/button_large_") + state + ".svg", 260, 64});
    files.push_back({std::string("ui/button_small_") + state + ".svg", 170, 48});
    files.push_back({std::string("panels/intro_") + state + ".svg", 560, 260});
  }
  // Each medal has two pictures of the same size, such as medals/level5_earned.svg and
  // medals/level5_not.svg.
  for (const char* id : {"level5", "mini_open", "level14", "level15", "level20", "total_50k",
                         "total_100k", "total_200k", "total_300k", "mini_won"}) {
    files.push_back({std::string("medals/") + id + "_earned.svg", 70, 70});
    files.push_back({std::string("medals/") + id + "_not.svg", 70, 70});
  }
  for (const char* bg : {"title", "menu", "mode", "records", "well_done", "mini"}) {
    files.push_back({std::string("backgrounds/") + bg + ".svg", 1024, 600});
  }
  return files;
}

TEST(Kit, EveryNamedFileExistsAtItsSize) {
  for (const auto& file : kit_files()) {
    SCOPED_TRACE(file.path);
    ASSERT_TRUE(fs::exists(kArtDir / file.path));
    // Placeholders stay unfilled here because only the viewBox is read and nothing is drawn.
    Svg svg = draw(read_file(kArtDir / file.path), /*size_only=*/true);
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.width, file.width);
    EXPECT_EQ(svg.height, file.height);
  }
}

TEST(Kit, PauseOverlayHidesTheRoom) {
  Svg overlay = draw_file("panels/pause_screen.svg");
  ASSERT_EQ(overlay.error, "");
  // Keeps the lowest alpha over the whole picture, so a single see-through pixel is enough to
  // fail. The limit of 230 out of 255 is about 90% opaque.
  int thinnest = 255;
  for (size_t i = 0; i < overlay.drawing.pixels.size(); ++i) {
    thinnest = std::min(thinnest, overlay.drawing.alpha(i));
  }
  EXPECT_GE(thinnest, 230) << "some part of the room shows through";
}

// Frame n of the dial has p = (n - 1) / 497; frame 498 must stand out from the frames
// before it far more than one step of the charge does.
TEST(Kit, HintDialReadyFrameStandsOut) {
  // Frame 497 has p = 496 / 497, about 0.998, so ready placeholders still give their first value;
  // frame 498 has p = 1 exactly and switches them.
  auto frame = [](int n) { return draw_file("hud/hint_dial.svg", (n - 1) / 497.0).drawing; };
  Drawing f496 = frame(496), f497 = frame(497), f498 = frame(498);
  size_t charge_step = f496.differing(f497);
  size_t ready_step = f497.differing(f498);
  // The charge step counts as at least 1, so two identical charging frames still require more than
  // 10 changed pixels.
  EXPECT_GT(ready_step, 10 * std::max<size_t>(charge_step, 1));
  // The dial is 72 x 72, or 5184 pixels, so more than 1296 of them must change.
  EXPECT_GT(ready_step, f498.pixels.size() / 4);
}

TEST(Kit, HintMarkerFadesOutByItsLastFrame) {
  Drawing first = draw_file("hud/hint_marker.svg", 0).drawing;
  Drawing last = draw_file("hud/hint_marker.svg", 1).drawing;
  EXPECT_GT(first.drawn(), 0u);
  // Even the faintest pixel counts as drawn, so the last frame must be wholly transparent.
  EXPECT_EQ(last.drawn(), 0u);
}

}  // namespace
