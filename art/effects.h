#pragma once
// The visual effects of elements, on premultiplied ARGB32 images: colour transforms and
// glows (a blurred, strengthened copy of the drawn alpha, coloured, behind or inside).
#include <cstdint>
#include <vector>

#include "runtime/look.h"

namespace art {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied 0xAARRGGBB
};

// out = in * multiplier + offset per channel, on straight colour, clamped.
void apply_tint(Image& img, const rt::ColorTransform& t);

// The room's light on a picture: saturation scaled about each pixel's luma, then the
// colour drawn toward the light's; opacity kept.
void apply_grade(Image& img, const rt::Grade& g);

// A drawn shape laid flat on what it stands on: squashed toward its lowest opaque row to
// at most `depth_px` rows and widened by `spread` about its middle; alpha only. Sets
// where the result's top-left pixel lies in the shape's pixels. Empty when nothing of
// the shape is opaque.
Image lay_flat(const Image& shape, double depth_px, double spread, int& left, int& top);

// The picture's contact shadow: its alpha blurred by `blur_px` (grown by the blur's reach
// on each side), in the shadow's colour and opacity.
Image make_shadow(const Image& img, const rt::ContactShadow& s, double blur_x_px, double blur_y_px);
int shadow_reach(double blur_px);

// How far an outer glow reaches beyond the drawn pixels, in pixels for `blur_px`.
int glow_reach(const rt::Glow& g, double blur_px);

// Applies one glow; an outer glow returns an image grown by glow_reach() on each side.
// Blur sizes are in pixels here.
Image apply_glow(const Image& img, const rt::Glow& g, double blur_x_px, double blur_y_px);

}  // namespace art
