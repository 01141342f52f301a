#pragma once
// Hit tests by drawn pixels. The runtime asks whether a point of a look is covered; art/
// answers from alpha masks of the rasterized look. Without masks every look counts as
// its whole box (what headless tests use unless they give their own).
#include "runtime/geometry.h"
#include "runtime/look.h"

namespace rt {

class HitMasks {
 public:
  virtual ~HitMasks() = default;
  // `local` is in the look's box coordinates (box.x .. box.x + box.w); `slop` widens the
  // covered area by that many units all round.
  virtual bool covers(const Look& look, const Rect& box, Point local, double slop) const = 0;
};

class BoxHitMasks : public HitMasks {
 public:
  bool covers(const Look& look, const Rect& box, Point local, double slop) const override {
    return !look.empty() && box.grown(slop).contains(local);
  }
};

}  // namespace rt
