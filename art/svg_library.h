#pragma once
// The SVG pictures behind looks: our files under assets/art and the emoji pictures of the
// art dependency. Files are read and parsed once; parametric ones keep their text and are
// parsed per parameter.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
  // "" when the look's file exists and parses (parametric ones at both ends), else why not.
  std::string check(const rt::Look& look);
  // Draws the look stretched over (0, 0)-(w, h) of `cr`, unless its SVG asks to keep its
  // aspect ratio. Returns "" or why nothing was drawn.
  std::string draw(cairo_t* cr, const rt::Look& look, double w, double h);

 private:
  struct Source;
  Source& source(const rt::Look& look);

  Paths paths_;
  std::map<std::string, std::unique_ptr<Source>> sources_;  // by the look's spec
};

}  // namespace art
