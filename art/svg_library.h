#pragma once
// The SVG pictures behind looks: our files under assets/art and the emoji pictures of the
// art dependency. A file is read and parsed when first drawn and kept; parametric ones keep
// their text and are parsed per parameter.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <cairo.h>

#include "art/artist.h"
#include "runtime/look.h"

namespace art {

class PictureCache;

class SvgLibrary {
 public:
  explicit SvgLibrary(Paths paths);
  ~SvgLibrary();
  SvgLibrary(const SvgLibrary&) = delete;
  SvgLibrary& operator=(const SvgLibrary&) = delete;

  // The file a look is drawn from (emoji: modern/ first, else flat/).
  std::filesystem::path file_of(const rt::Look& look) const;
  // Why each of many looks cannot be drawn ("" when it can), by the look's text. Reads
  // and parses them on several threads and keeps nothing: the checks at start must not
  // hold every picture of the game for the whole run.
  std::map<std::string, std::string> check_all(const std::vector<rt::Look>& looks,
                                                const PictureCache* checked = nullptr) const;
  // The picture's own size (its viewBox, else its width and height), if it has one.
  std::optional<std::pair<double, double>> natural_size(const rt::Look& look);
  // "" when the look's file exists and parses (parametric ones at both ends), else why not.
  std::string check(const rt::Look& look);
  // Draws the look stretched over (0, 0)-(w, h) of `cr`, unless its SVG asks to keep its
  // aspect ratio. Returns "" or why nothing was drawn. Looks already checked may be drawn
  // from several threads, each look by one thread at a time.
  std::string draw(cairo_t* cr, const rt::Look& look, double w, double h);
  // Reads and parses every look not loaded yet, on a few threads (a screen's entry).
  void load_all(const std::vector<rt::Look>& looks);

  // A look's file as read and parsed. A parametric one may be drawn on any thread at any
  // time through draw_loaded(): each draw parses its own copy of the text.
  struct Source;
  const Source& load(const rt::Look& look) { return *source(look); }
  // The same, held for a draw on another thread: it outlives forget_all_but().
  std::shared_ptr<const Source> share(const rt::Look& look) { return source(look); }
  static std::string draw_loaded(const Source& s, cairo_t* cr, std::optional<double> param,
                                 double w, double h);
  static bool parametric(const Source& s);
  static uint64_t digest(const Source& s);  // of the file's contents
  static bool broken(const Source& s);
  // Draws the look over all of `pixels` (premultiplied ARGB32, w x h, transparent) a band
  // of rows at a time. The SVG renderer's layers for opacity and filters are as large as
  // what it draws into; in bands a big picture (a room at zoom 2) needs a fraction of the
  // memory. Reads the file afresh and touches nothing shared: any thread may call it.
  // How many files are kept read and parsed.
  size_t loaded() const { return sources_.size(); }
  // Lets go of the parsed files of every look but `kept` (by the look's text): a room's
  // pictures hold megabytes once parsed, and a screen left behind needs none of them.
  // Only between draws on this thread; draws on others hold theirs through share().
  void forget_all_but(const std::set<std::string>& kept);

  static std::string draw_in_bands(const Source& s, std::optional<double> param, uint32_t* pixels,
                                   int w, int h);

 private:
  const std::shared_ptr<const Source>& source(const rt::Look& look);
  std::unique_ptr<Source> read(const rt::Look& look) const;  // touches nothing shared

  Paths paths_;
  std::map<std::string, std::shared_ptr<const Source>> sources_;  // by the look's text
};

}  // namespace art
