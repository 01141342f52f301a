#include "art/svg_library.h"

#include "art/picture_cache.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>

#include <librsvg/rsvg.h>

#include "art/parallel.h"
#include "art/placeholders.h"

namespace art {
namespace {

struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Parses SVG text; relative references resolve next to `file`. Sets `error` on failure.
Handle parse(const std::string& text, const std::filesystem::path& file, std::string& error) {
  GInputStream* stream =
      g_memory_input_stream_new_from_data(text.data(), gssize(text.size()), nullptr);
  GFile* base = g_file_new_for_path(file.c_str());
  GError* err = nullptr;
  RsvgHandle* h =
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
  g_object_unref(base);
  g_object_unref(stream);
  if (!h) {
    error = "cannot parse " + file.string() + ": " + (err ? err->message : "unknown error");
    if (err) g_error_free(err);
  }
  return Handle(h);
}

// Whether the root <svg> element says how to fit itself (preserveAspectRatio), other than
// by stretching ("none": drawn as a picture without the attribute).
bool keeps_own_aspect(const std::string& text) {
  const size_t open = text.find("<svg");
  if (open == text.npos) return false;
  const size_t close = text.find('>', open);
  static const std::regex aspect(R"(preserveAspectRatio\s*=\s*["']\s*([^"'\s]*))");
  std::smatch m;
  const std::string root = text.substr(open, close - open);
  return std::regex_search(root, m, aspect) && m[1] != "none";
}

// The picture's own size: its viewBox, else its width and height; 0 x 0 if it has none.
std::pair<double, double> intrinsic_size(RsvgHandle* h) {
  gboolean has_w, has_h, has_vb;
  RsvgLength lw, lh;
  RsvgRectangle vb;
  rsvg_handle_get_intrinsic_dimensions(h, &has_w, &lw, &has_h, &lh, &has_vb, &vb);
  if (has_vb) return {vb.width, vb.height};
  double iw = 0, ih = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(h, &iw, &ih)) return {iw, ih};
  return {0, 0};
}

// The file's text, or "" when it cannot be read.
std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// The picture as a nested <svg> of w x h pixels at the origin: the attributes that place
// and size the root make way for ours, and a picture that does not keep its own aspect
// is stretched, as render() does.
std::optional<std::string> nested_at_size(const std::string& text, int w, int h, bool keep_aspect) {
  const size_t open = text.find("<svg");
  if (open == text.npos) return std::nullopt;
  const size_t close = text.find('>', open);
  std::string root = text.substr(open, close - open);
  if (root.find("viewBox") == root.npos) return std::nullopt;  // its size would be lost
  static const std::regex placing(R"(\s(x|y|width|height)\s*=\s*("[^"]*"|'[^']*'))");
  static const std::regex stretching(R"(\spreserveAspectRatio\s*=\s*("[^"]*"|'[^']*'))");
  root = std::regex_replace(root, placing, "");
  if (!keep_aspect) root = std::regex_replace(root, stretching, "");  // "none": ours follows
  root.insert(4, " x='0' y='0' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                     "'" + (keep_aspect ? "" : " preserveAspectRatio='none'"));
  return root + text.substr(close);
}

// Whether the stretch differs between the axes by more than a hair.
bool uneven(double sx, double sy) {
  return std::abs(sx / sy - 1) > 0.01;
}

// Lettering laid out under an uneven stretch is placed by the wrong width (a centred
// title lands to one side), so a picture with text is drawn at one even scale, the larger,
// and then resampled onto the box.
void render_text_evenly(RsvgHandle* h, cairo_t* cr, double iw, double ih, double sx, double sy) {
  const double even = std::max(sx, sy);
  const int pw = int(std::ceil(iw * even)), ph = int(std::ceil(ih * even));
  cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* fcr = cairo_create(flat);
  cairo_scale(fcr, even, even);
  const RsvgRectangle viewport{0, 0, iw, ih};
  rsvg_handle_render_document(h, fcr, &viewport, nullptr);
  cairo_destroy(fcr);
  cairo_save(cr);
  cairo_scale(cr, sx / even, sy / even);
  cairo_set_source_surface(cr, flat, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(flat);
}

void render(RsvgHandle* h, cairo_t* cr, double w, double h_px, bool keep_aspect, bool has_text) {
  const auto [iw, ih] = intrinsic_size(h);
  if (!keep_aspect && has_text && iw > 0 && ih > 0 && uneven(w / iw, h_px / ih)) {
    render_text_evenly(h, cr, iw, ih, w / iw, h_px / ih);
    return;
  }
  cairo_save(cr);
  RsvgRectangle viewport{0, 0, w, h_px};
  if (!keep_aspect && iw > 0 && ih > 0) {
    // Stretch: map the picture's own size onto the box, both axes independently.
    cairo_scale(cr, w / iw, h_px / ih);
    viewport = {0, 0, iw, ih};
  }
  rsvg_handle_render_document(h, cr, &viewport, nullptr);
  cairo_restore(cr);
}

}  // namespace

struct SvgLibrary::Source {
  std::filesystem::path file;
  mutable std::string text;  // parametric looks: always; fixed ones: until first drawn
  bool parametric = false;
  bool keep_aspect = false;
  bool has_text = false;  // lettering: drawn at an even scale (render_text_evenly)
  uint64_t digest = 0;    // of the file's contents, for the picture cache
  std::string error;      // why the look cannot be drawn (it cannot be read)
  // A fixed look is parsed when it is first drawn (by any thread): a picture read back
  // from the picture cache is never parsed at all.
  mutable std::once_flag parse_once;
  mutable Handle handle;
  mutable std::string parse_error;
};

namespace {

// The fixed look's parsed picture, parsed on first use; null when it does not parse.
RsvgHandle* parsed(const SvgLibrary::Source& s);
std::string problem_of(const SvgLibrary::Source& s);

}  // namespace

SvgLibrary::SvgLibrary(Paths paths) : paths_(std::move(paths)) {}
SvgLibrary::~SvgLibrary() = default;

std::filesystem::path SvgLibrary::file_of(const rt::Look& look) const {
  if (look.kind == rt::Look::Kind::Svg) return paths_.art_dir / look.source;
  const auto modern = paths_.emoji_dir / "modern" / (look.source + ".svg");
  if (std::filesystem::exists(modern)) return modern;
  return paths_.emoji_dir / "flat" / (look.source + ".svg");
}

const std::shared_ptr<const SvgLibrary::Source>& SvgLibrary::source(const rt::Look& look) {
  const std::string text = look.to_text();
  // Found: nothing changes, so drawing loaded looks from several threads is safe.
  if (auto it = sources_.find(text); it != sources_.end()) return it->second;
  return sources_[text] = read(look);
}

void SvgLibrary::forget_all_but(const std::set<std::string>& kept) {
  std::erase_if(sources_, [&kept](const auto& entry) { return !kept.count(entry.first); });
}

std::map<std::string, std::string> SvgLibrary::check_all(const std::vector<rt::Look>& looks,
                                                        const PictureCache* checked) const {
  std::vector<rt::Look> unique;
  std::set<std::string> seen;
  for (const auto& l : looks)
    if (!l.empty() && seen.insert(l.to_text()).second) unique.push_back(l);
  // The same files as a check passed before, byte for byte: they parse as they did then.
  // Reading them costs a few milliseconds; parsing them all, a good part of a second.
  std::string passed;
  if (checked) {
    std::string all;
    bool readable = true;
    for (const auto& look : unique) {
      const std::string text = read_text(file_of(look));
      readable = readable && !text.empty();
      all += look.to_text() + '\0' + std::to_string(PictureCache::digest(text)) + '\n';
    }
    passed = PictureCache::name(PictureCache::digest(all), 0, 1, 1, "checked");
    if (readable && checked->has(passed)) {
      std::map<std::string, std::string> none;
      for (const auto& look : unique) none[look.to_text()] = "";
      return none;
    }
  }
  std::vector<std::string> errors(unique.size());
  // The SVG parser shares its table of names between threads; beyond four they mostly wait.
  parallel_for(
      unique.size(), [&](size_t i) { errors[i] = problem_of(*read(unique[i])); }, 4);
  std::map<std::string, std::string> by_text;
  bool all_good = true;
  for (size_t i = 0; i < unique.size(); ++i) {
    all_good = all_good && errors[i].empty();
    by_text[unique[i].to_text()] = std::move(errors[i]);
  }
  if (checked && all_good) checked->save(passed, Image{1, 1, {0}});
  return by_text;
}

std::unique_ptr<SvgLibrary::Source> SvgLibrary::read(const rt::Look& look) const {
  auto out = std::make_unique<Source>();
  Source& s = *out;
  s.file = file_of(look);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(s.file, ec)) {
    s.error = look.kind == rt::Look::Kind::Emoji
                  ? "no emoji picture named " + look.source + " (looked in " +
                        (paths_.emoji_dir / "modern").string() + " and flat/)"
                  : "file not found: " + s.file.string();
    return out;
  }
  std::ifstream in(s.file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    s.error = "cannot read " + s.file.string();
    return out;
  }
  s.text = text.str();
  s.parametric = has_placeholders(s.text);
  s.keep_aspect = keeps_own_aspect(s.text);
  s.has_text = s.text.find("<text") != std::string::npos;
  s.digest = PictureCache::digest(s.text);
  if (!s.parametric) return out;  // parsed when first drawn
  try {
    // A parametric look must parse at both ends of its range.
    for (double p : {0.0, 1.0})
      if (!parse(fill_placeholders(s.text, p), s.file, s.error)) break;
  } catch (const std::invalid_argument& e) {
    s.error = s.file.string() + ": " + e.what();
  }
  return out;
}

namespace {

RsvgHandle* parsed(const SvgLibrary::Source& s) {
  std::call_once(s.parse_once, [&s] {
    s.handle = parse(s.text, s.file, s.parse_error);
    std::string().swap(s.text);
  });
  return s.handle.get();
}

// Why the look cannot be drawn, parsing a fixed one to find out; "" when it can.
std::string problem_of(const SvgLibrary::Source& s) {
  if (!s.error.empty() || s.parametric) return s.error;
  parsed(s);
  return s.parse_error;
}

}  // namespace

std::optional<std::pair<double, double>> SvgLibrary::natural_size(const rt::Look& look) {
  if (look.empty()) return std::nullopt;
  const Source& s = *source(look);
  if (!s.error.empty()) return std::nullopt;
  std::string error;
  const Handle parsed =
      s.parametric ? parse(fill_placeholders(s.text, 0), s.file, error) : Handle();
  RsvgHandle* h = s.parametric ? parsed.get() : art::parsed(s);
  if (!h) return std::nullopt;
  const auto size = intrinsic_size(h);
  if (size.first <= 0 || size.second <= 0) return std::nullopt;
  return size;
}

void SvgLibrary::load_all(const std::vector<rt::Look>& looks) {
  std::vector<rt::Look> missing;
  std::set<std::string> seen;
  for (const auto& look : looks)
    if (!look.empty() && !sources_.count(look.to_text()) && seen.insert(look.to_text()).second)
      missing.push_back(look);
  std::vector<std::unique_ptr<Source>> read_in(missing.size());
  parallel_for(missing.size(), [&](size_t i) { read_in[i] = read(missing[i]); });
  for (size_t i = 0; i < missing.size(); ++i)
    sources_[missing[i].to_text()] = std::move(read_in[i]);
}

std::string SvgLibrary::check(const rt::Look& look) {
  return look.empty() ? "" : problem_of(*source(look));
}

std::string SvgLibrary::draw(cairo_t* cr, const rt::Look& look, double w, double h) {
  return look.empty() ? "" : draw_loaded(*source(look), cr, look.param, w, h);
}

bool SvgLibrary::parametric(const Source& s) {
  return s.parametric;
}

uint64_t SvgLibrary::digest(const Source& s) {
  return s.digest;
}

bool SvgLibrary::broken(const Source& s) {
  return !s.error.empty();
}

std::string SvgLibrary::draw_loaded(const Source& s, cairo_t* cr, std::optional<double> param,
                                    double w, double h) {
  if (!s.error.empty()) return s.error;
  if (!s.parametric) {
    RsvgHandle* handle = parsed(s);
    if (!handle) return s.parse_error;
    render(handle, cr, w, h, s.keep_aspect, s.has_text);
    return "";
  }
  std::string error;
  const Handle handle =
      parse(fill_placeholders(s.text, std::clamp(param.value_or(0), 0.0, 1.0)), s.file, error);
  if (handle) render(handle.get(), cr, w, h, s.keep_aspect, s.has_text);
  return error;
}

}  // namespace art

namespace art {

std::string SvgLibrary::draw_in_bands(const Source& s, std::optional<double> param,
                                      uint32_t* pixels, int w, int h) {
  // About 2 MB a band; rows beyond the band's own are drawn too, so that blurs and
  // strokes crossing its edges come out as in one piece (our soft shadows reach a few
  // pixels; a blur reaching past the margin would show a faint seam).
  constexpr int kBandPixels = 1 << 19, kMinRows = 64, kMarginRows = 48;
  if (!s.error.empty()) return s.error;
  if (s.has_text) {
    // Lettering must be laid out in one piece at an even scale (render_text_evenly); the
    // pictures with text are backgrounds and panels, never the rooms that need bands.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(surface);
    const std::string error = draw_loaded(s, cr, param, w, h);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return error;
  }
  std::string text = s.parametric
                         ? fill_placeholders(s.text, std::clamp(param.value_or(0), 0.0, 1.0))
                         : read_text(s.file);
  if (text.empty()) return "cannot read " + s.file.string();
  const auto picture = nested_at_size(text, w, h, s.keep_aspect);
  if (!picture) return "cannot draw " + s.file.string() + " in bands: no viewBox";
  const int rows = std::max(kMinRows, kBandPixels / std::max(1, w));
  std::vector<uint32_t> band;
  for (int y0 = 0; y0 < h; y0 += rows) {
    const int y1 = std::min(h, y0 + rows);
    const int top = std::max(0, y0 - kMarginRows), bottom = std::min(h, y1 + kMarginRows);
    const std::string doc = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) +
                            "' height='" + std::to_string(bottom - top) + "' viewBox='0 " +
                            std::to_string(top) + " " + std::to_string(w) + " " +
                            std::to_string(bottom - top) + "'>" + *picture + "</svg>";
    std::string error;
    const Handle handle = parse(doc, s.file, error);
    if (!handle) return error;
    band.assign(size_t(w) * (bottom - top), 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(band.data()), CAIRO_FORMAT_ARGB32, w, bottom - top, w * 4);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(w), double(bottom - top)};
    rsvg_handle_render_document(handle.get(), cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::memcpy(pixels + size_t(y0) * w, band.data() + size_t(y0 - top) * w,
                size_t(y1 - y0) * w * 4);
  }
  return "";
}

}  // namespace art
