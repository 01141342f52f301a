/*
 * Checks that fill_placeholders interpolates p placeholders between their two numbers, switches
 * ready ones to their second value only at p = 1, and throws on malformed text.
 */
#include "art/placeholders.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace art {
namespace {

TEST(Placeholders, FillFromTheFrameParameter) {
  struct Case {
    const char* text;
    double p;
    const char* filled;
  };
  // At p = 0.5, 10 to 44 gives 10 + 34 * 0.5 = 27, and it must be written without trailing zeros.
  const Case cases[] = {
      {"r='{{p:10:44}}'", 0, "r='10'"},
      {"r='{{p:10:44}}'", 1, "r='44'"},
      {"r='{{p:10:44}}'", 0.5, "r='27'"},
      {"o='{{p:0.9:0}}'", 0.25, "o='0.675'"},
      {"d='{{p:169.65:0}}'", 1, "d='0'"},
      {"{{ready:0:1}}", 0, "0"},
      {"{{ready:0:1}}", 0.998, "0"},
      {"{{ready:0:1}}", 1, "1"},
      {"c='{{ready:#274b45:#d8fff2}}'", 1, "c='#d8fff2'"},
      {"a{{p:0:2}}b{{p:2:0}}c", 0.5, "a1b1c"},
      {"no placeholders", 0.3, "no placeholders"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fill_placeholders(c.text, c.p), c.filled) << c.text << " at " << c.p;
}

TEST(Placeholders, RefuseMalformedOnes) {
  for (const char* bad : {"{{p:1}}", "{{p:a:2}}", "{{q:1:2}}", "x {{p:1:2", "{{p:1:2x}}"})
    EXPECT_THROW(fill_placeholders(bad, 0), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace art
