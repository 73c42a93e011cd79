// Formatting roots: the documented examples, the switch between fixed and
// scientific notation on both sides, ties, and a sweep over the whole double
// range checked against the C library's %.6g.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "format_number.h"
#include "printf_reference.h"

namespace {

struct format_case {
  double value;
  const char* three;  // at least three exponent digits
  const char* two;    // at least two
};

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

const format_case format_cases[] = {
    {1, "1", "1"},
    {0.5, "0.5", "0.5"},
    {1.0 / 3, "0.333333", "0.333333"},
    {2.0 / 3, "0.666667", "0.666667"},
    {100000, "100000", "100000"},
    {1234567, "1.23457e+006", "1.23457e+06"},
    {0.0001, "0.0001", "0.0001"},
    {0.00001, "1e-005", "1e-05"},
    {1000000, "1e+006", "1e+06"},
    {0.0, "0", "0"},
    {-0.0, "-0", "-0"},
    {inf, "inf", "inf"},
    {-inf, "-inf", "-inf"},
    {nan, "nan", "nan"},
    {-nan, "nan", "nan"},
    {-1, "-1", "-1"},
    {-2.5, "-2.5", "-2.5"},
    // Rounding can carry into the next power of ten and change the notation.
    {999999.4, "999999", "999999"},
    {999999.5, "1e+006", "1e+06"},
    {0.000099999949, "9.99999e-005", "9.99999e-05"},
    {0.000099999951, "0.0001", "0.0001"},
    {9.999995, "10", "10"},
    // Exactly halfway between two six-digit values: to even.
    {1234565, "1.23456e+006", "1.23456e+06"},
    {1234575, "1.23458e+006", "1.23458e+06"},
    {100000.5, "100000", "100000"},
    {100001.5, "100002", "100002"},
    {0.1234565, "0.123456", "0.123456"},  // its double lies just below halfway
    {0.1234505, "0.123451", "0.123451"},  // and this one just above
    // Three-digit exponents need no padding, in either setting.
    {1e100, "1e+100", "1e+100"},
    {1e-100, "1e-100", "1e-100"},
    {1.7976931348623157e308, "1.79769e+308", "1.79769e+308"},
    {4.9406564584124654e-324, "4.94066e-324", "4.94066e-324"},
    {2.2250738585072014e-308, "2.22507e-308", "2.22507e-308"},
    {123456, "123456", "123456"},
    {12345.6, "12345.6", "12345.6"},
    {0.000123456, "0.000123456", "0.000123456"},
    {1.5e-5, "1.5e-005", "1.5e-05"},
};

TEST(FormatNumber, WritesTheExamplesInBothExponentWidths) {
  for (const auto& row : format_cases) {
    SCOPED_TRACE(row.three);
    EXPECT_EQ(format_number(row.value, exponent_width::three), row.three);
    EXPECT_EQ(format_number(row.value, exponent_width::two), row.two);
  }
}

TEST(FormatNumber, ChoosesTheExponentWidthFromTheSetting) {
  struct row {
    const char* setting;  // null: unset
    exponent_width width;
  };
  const row rows[] = {
      {nullptr, exponent_width::three}, {"2", exponent_width::two},   {"1", exponent_width::two},
      {"0", exponent_width::two},       {"25", exponent_width::two},  {"3", exponent_width::three},
      {"", exponent_width::three},      {"x", exponent_width::three}, {" 2", exponent_width::three},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.setting == nullptr ? "(unset)" : r.setting);
    EXPECT_EQ(exponent_width_from(r.setting), r.width);
  }
}

TEST(FormatNumber, MatchesACorrectlyRoundedReferenceOverTheWholeRange) {
  const std::uint64_t seed = 20261214;
  std::printf("seed %" PRIu64 "\n", seed);
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> decade(-12.0, 12.0);
  for (int i = 0; i < 400000; ++i) {
    double v = 0;
    if (i % 2 == 0) {
      const std::uint64_t bits = random();  // every exponent, subnormals and NaNs too
      std::memcpy(&v, &bits, sizeof v);
    } else {
      v = std::pow(10.0, decade(random));  // dense around the switch of notation
      if (i % 4 == 1) v = -v;
    }
    for (const auto width : {exponent_width::three, exponent_width::two}) {
      ASSERT_EQ(format_number(v, width), printf_reference(v, width)) << std::hexfloat << v;
    }
  }
}

// Six-digit values themselves, and their halfway points, near every power of ten.
TEST(FormatNumber, MatchesTheReferenceAtEveryPowerOfTen) {
  for (int p = -323; p <= 308; ++p) {
    const double base = std::pow(10.0, p);
    for (const double m : {1.0, 9.99999, 9.999995, 1.000005, 5.0, 2.5}) {
      const double v = m * base;
      if (!std::isfinite(v)) continue;
      for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, inf)}) {
        ASSERT_EQ(format_number(w, exponent_width::three),
                  printf_reference(w, exponent_width::three))
            << std::hexfloat << w;
      }
    }
  }
}

}  // namespace
