#pragma once
// Hit tests by drawn pixels: a coarse alpha mask per look and box size (about one cell per
// game unit, finer for small looks), kept as a distance field so that any hit slop widens
// the covered area without another pass.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/picture_cache.h"
#include "art/svg_library.h"
#include "runtime/hit_masks.h"

namespace art {

class LookMasks : public rt::HitMasks {
 public:
  struct Mask {
    int w = 0, h = 0;
    double cells_x = 1, cells_y = 1;  // cells per unit
    std::vector<float> distance;      // to the nearest covered cell, in units; empty: nothing drawn
  };

  explicit LookMasks(SvgLibrary& svgs) : svgs_(svgs) {}
  // Large masks (a whole room's) are then kept on disk like the pictures.
  void set_picture_cache(const PictureCache* cache) { pictures_ = cache; }

  bool covers(const rt::Look& look, const rt::Rect& box, rt::Point local,
              double slop) const override;

  // Screen entry builds masks ahead of the first tap, possibly off the main thread:
  // make() draws a checked look and touches nothing else; keep() stores on the main thread.
  bool has(const rt::Look& look, const rt::Rect& box) const {
    return masks_.count(key(look, box)) != 0;
  }
  Mask make(const rt::Look& look, const rt::Rect& box) const;
  // Draws a large mask into the picture cache unless it is there already.
  void keep_on_disk(const rt::Look& look, const rt::Rect& box) const;
  void keep(const rt::Look& look, const rt::Rect& box, Mask mask) const;
  // Lets go of every mask but those of `kept` (a screen left behind takes no taps).
  void forget_all_but(const std::vector<std::pair<rt::Look, rt::Rect>>& kept);
  size_t count() const { return masks_.size(); }
  size_t bytes() const;

 private:
  using Key = std::tuple<std::string, double, double, double>;  // look, param, box w, h
  Key key(const rt::Look& look, const rt::Rect& box) const;
  const Mask& mask(const rt::Look& look, const rt::Rect& box) const;

  SvgLibrary& svgs_;
  const PictureCache* pictures_ = nullptr;
  // The drawn coverage of a look over w x h cells, one alpha byte a cell.
  std::vector<uint8_t> coverage(const rt::Look& look, int w, int h) const;
  struct Grid {
    int w, h;
    double cells_x, cells_y;
  };
  static Grid grid(const rt::Rect& box);
  std::string kept_name(const rt::Look& look, const Grid& g) const;  // "" when not kept
  mutable std::map<Key, Mask> masks_;
};

}  // namespace art
