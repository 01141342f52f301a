// contact_sheet OUT.png [ART_DIR]: every SVG of the art folder (recursively) at 1x and 2x
// in one labelled grid; parametric pictures at p = 0, 0.5 and 1. For looking over the
// game's art at a glance.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "art/svg_library.h"

namespace fs = std::filesystem;

namespace {

// Pixels, except kMaxUnits: the longest side a picture may have at 1x before it is scaled down.
constexpr double kSheetWidth = 2400, kGap = 14, kLabel = 16, kMaxUnits = 200;

// One cell of the grid: a label strip with the 1x picture and the 2x picture side by side below
// it. A broken picture keeps the default 60 x 60 size.
struct Tile {
  std::string label;
  rt::Look look;
  double w = 60, h = 60;  // the 1x picture, in pixels
  std::string error;
  // 1x and 2x widths plus the gap between them, or room for the label at a rough 7 pixels a
  // character. A 60-wide picture needs 194, but a 40-character label widens its tile to 280.
  double width() const { return std::max(3 * w + kGap, 7.0 * double(label.size())); }
  double height() const { return kLabel + 2 * h; }
};

std::string fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

std::vector<fs::path> svg_files(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  // Directory iteration promises no order; sorting keeps the sheet's layout the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Tile> tiles_of(art::SvgLibrary& svgs, const fs::path& dir) {
  std::vector<Tile> tiles;
  for (const auto& f : svg_files(dir)) {
    // The path relative to the art folder is both the name the library is asked for and the start
    // of the label.
    const rt::Look look{rt::Look::Kind::Svg, fs::relative(f, dir).string(), {}};
    Tile base;
    base.label = look.source, base.look = look;
    // Checked before size and parameters are asked for. A broken picture still gets a tile, so it
    // shows on the sheet rather than going missing.
    base.error = svgs.check(look);
    if (!base.error.empty()) {
      base.label += ": BROKEN";
      tiles.push_back(base);
      continue;
    }
    // Big pictures (rooms) are shown smaller, so that the sheet stays a sheet.
    const auto size = svgs.natural_size(look).value_or(std::pair{60.0, 60.0});
    // Scales down only, keeping the proportions: 1000 x 500 gives 0.2, so 200 x 100 and a label
    // ending in "at 0.20".
    const double fit = std::min(1.0, kMaxUnits / std::max(size.first, size.second));
    base.w = size.first * fit, base.h = size.second * fit;
    if (fit < 1) base.label += " at " + fixed(fit, 2);
    if (!art::SvgLibrary::parametric(svgs.load(look))) {
      tiles.push_back(base);
      continue;
    }
    // A parametric picture becomes three tiles that differ in parameter and label; any other
    // picture stays one.
    for (double p : {0.0, 0.5, 1.0}) {
      Tile t = base;
      t.look.param = p;
      t.label += " p=" + fixed(p, 1);
      tiles.push_back(t);
    }
  }
  return tiles;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The 8-pixel squares overrun the right and bottom edges when the size is no multiple of 8. The
  // clip trims them, and the restore at the end lifts it again.
  cairo_clip(cr);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      const double v = (i + j) % 2 ? 0.80 : 0.90;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void picture(cairo_t* cr, art::SvgLibrary& svgs, const Tile& t, double x, double y, double scale) {
  const double w = t.w * scale, h = t.h * scale;
  checkerboard(cr, x, y, w, h);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A known error skips drawing altogether; otherwise a non-empty answer from draw means it
  // failed. Either way a red cross covers the picture's box.
  if (!t.error.empty() || !svgs.draw(cr, t.look, w, h).empty()) {
    cairo_set_source_rgb(cr, 0.85, 0, 0);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, 0), cairo_line_to(cr, w, h);
    cairo_move_to(cr, w, 0), cairo_line_to(cr, 0, h);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 12);
  // Cairo places text by its baseline, so y, the top of the strip, moves down by the font size.
  cairo_move_to(cr, x, y + 12);
  cairo_show_text(cr, text.c_str());
}

struct Placed {
  double x, y;
};

// Tiles flow left to right in rows as wide as the sheet.
std::vector<Placed> flow(const std::vector<Tile>& tiles, double& sheet_height) {
  std::vector<Placed> at;
  double x = kGap, y = kGap, row = 0;
  for (const auto& t : tiles) {
    // A row breaks before a tile that would overrun the right margin. The x > kGap test lets a
    // tile wider than the sheet stay at the start of its row instead of opening another one. `y`
    // has to move by the old row's height before that is reset.
    if (x > kGap && x + t.width() > kSheetWidth - kGap) x = kGap, y += row + kGap, row = 0;
    at.push_back({x, y});
    x += t.width() + kGap;
    row = std::max(row, t.height());
  }
  // The height comes back through the reference: the last row's bottom plus a margin, or 28 when
  // there are no tiles.
  sheet_height = y + row + kGap;
  return at;
}

}  // namespace

int main(int argc, char** argv) {
  // A first argument with a leading dash prints the usage on stdout; the exit status is 0 for
  // --help itself and 2 for the rest.
  const bool asks_help = argc > 1 && (std::string(argv[1]) == "--help" || argv[1][0] == '-');
  if (argc < 2 || argc > 3 || asks_help) {
    std::fprintf(asks_help ? stdout : stderr,
                 "usage: contact_sheet OUT.png [ART_DIR]\n"
                 "Every SVG of ART_DIR (default assets/art) at 1x and 2x in one labelled grid.\n");
    return asks_help && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const fs::path out = argv[1], dir = argc > 2 ? argv[2] : "assets/art";
  if (!fs::is_directory(dir)) {
    std::fprintf(stderr, "contact_sheet: %s is not a folder\n", dir.c_str());
    return 2;
  }
  art::SvgLibrary svgs({dir, {}});
  const auto tiles = tiles_of(svgs, dir);
  double height = 0;
  // Placing comes before the surface is made, because the height it finds sizes the image. at[i]
  // belongs to tiles[i].
  const auto at = flow(tiles, height);

  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kSheetWidth), int(height));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  int broken = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    label(cr, t.label, at[i].x, at[i].y);
    picture(cr, svgs, t, at[i].x, at[i].y + kLabel, 1);
    picture(cr, svgs, t, at[i].x + t.w + kGap, at[i].y + kLabel, 2);
    if (!t.error.empty()) std::fprintf(stderr, "%s\n", t.error.c_str()), ++broken;
  }
  // The surface outlives the context, since `sheet` holds its own reference until it is destroyed
  // after the write.
  cairo_destroy(cr);
  const auto status = cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", out.c_str(),
                 cairo_status_to_string(status));
    return 1;
  }
  std::printf("%zu pictures of %s in %s%s\n", tiles.size(), dir.c_str(), out.c_str(),
              broken ? (", " + std::to_string(broken) + " broken").c_str() : "");
  // Broken pictures do not stop the sheet from being written, but the exit status still reports
  // them.
  return broken ? 1 : 0;
}
