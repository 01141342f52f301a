#pragma once
// The SVG pictures behind looks: our files under assets/art and the emoji pictures of the
// art dependency. Files are read and parsed once; parametric ones keep their text and are
// parsed per parameter.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "art/artist.h"
#include "runtime/look.h"

namespace art {

class SvgLibrary {
 public:
  explicit SvgLibrary(Paths paths);
  ~SvgLibrary();
  SvgLibrary(const SvgLibrary&) = delete;
  SvgLibrary& operator=(const SvgLibrary&) = delete;

  // The file a look is drawn from (emoji: modern/ first, else flat/).
  std::filesystem::path file_of(const rt::Look& look) const;
  // Reads and parses many looks at once, on several threads (the checks at start).
  void load_all(const std::vector<rt::Look>& looks);
  // The picture's own size (its viewBox, else its width and height), if it has one.
  std::optional<std::pair<double, double>> natural_size(const rt::Look& look);
  // "" when the look's file exists and parses (parametric ones at both ends), else why not.
  std::string check(const rt::Look& look);
  // Draws the look stretched over (0, 0)-(w, h) of `cr`, unless its SVG asks to keep its
  // aspect ratio. Returns "" or why nothing was drawn. Looks already checked may be drawn
  // from several threads, each look by one thread at a time.
  std::string draw(cairo_t* cr, const rt::Look& look, double w, double h);

  // A look's file as read and parsed. A parametric one may be drawn on any thread at any
  // time through draw_loaded(): each draw parses its own copy of the text.
  struct Source;
  const Source& load(const rt::Look& look) { return source(look); }
  static std::string draw_loaded(const Source& s, cairo_t* cr, std::optional<double> param,
                                 double w, double h);
  static bool parametric(const Source& s);

 private:
  Source& source(const rt::Look& look);
  std::unique_ptr<Source> read(const rt::Look& look) const;  // touches nothing shared

  Paths paths_;
  std::map<std::string, std::unique_ptr<Source>> sources_;  // by the look's spec
};

}  // namespace art
