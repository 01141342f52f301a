#pragma once
// Small text helpers shared by the level pictures.
#include <string>
#include <string_view>

namespace scenes {

struct Utility {
  // The text with every blank (U+0020) removed; tabs and other white space stay. Object
  // names are compared in this form: element names and clue slots never hold blanks.
  static std::string removeSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
      if (c != ' ') out += c;
    return out;
  }
};

}  // namespace scenes
