#pragma once
// Parametric SVG looks: a look's text may hold placeholders that are filled per frame
// from the frame's parameter p in [0, 1]:
//   {{p:A:B}}      the number A + (B - A) * p
//   {{ready:A:B}}  the text A while p < 1, B when p = 1 (numbers or colours: the last
//                  frame looks unmistakably done)
#include <string>
#include <string_view>

namespace art {

bool has_placeholders(std::string_view svg);

// The text with every placeholder replaced for `p`. Throws std::invalid_argument naming
// the first malformed placeholder.
std::string fill_placeholders(std::string_view svg, double p);

}  // namespace art
