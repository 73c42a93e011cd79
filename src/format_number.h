// Writing a root as people read it: six significant digits, %g style.
#pragma once

#include <cstdint>
#include <string>

#include "exact.h"

// How many digits an exponent shows at the least.
enum class exponent_width { two = 2, three = 3 };

// Three digits, unless SETTING (the value of PRINTF_EXPONENT_DIGITS, or null
// when it is unset) starts with 0, 1 or 2.
exponent_width exponent_width_from(const char* setting);

// The same, for this process's environment.
exponent_width exponent_width_from_environment();

// A number as it is printed: an infinity, or a value rounded to six
// significant digits, (−1)^negative × digits × 10^(exponent − 5) with digits
// from 100000 to 999999; zero has digits and exponent 0.
struct printed_number {
  bool negative = false;
  bool infinite = false;
  std::uint32_t digits = 0;
  int exponent = 0;
  bool operator==(const printed_number&) const = default;
};

// The positive magnitude NUMERATOR / DENOMINATOR as it is printed: rounded
// once to six significant digits, ties to even; not negative. The one place
// that decides how many digits a root shows and how they are rounded.
printed_number printed_ratio(const big_int& numerator, const big_int& denominator);

// VALUE (not a NaN) as it is printed: a finite one is the ratio of its exact
// binary value, rounded as printed_ratio rounds it.
printed_number printed_form(double value);

// NUMBER in fixed notation when its decimal exponent X satisfies -4 <= X < 6
// and in scientific notation otherwise, without trailing zeros; "-0", "inf"
// and "-inf" as such. The same bytes on every platform and in every locale.
std::string format_printed(const printed_number& number, exponent_width width);

// The decimal with the significant digits DIGITS whose first digit stands
// for 10^EXPONENT, negative where NEGATIVE says, written as format_printed
// writes six digits: fixed notation when −4 <= EXPONENT < the number of
// digits, scientific otherwise, without trailing zeros. DIGITS has at least
// six, the first not 0 ("000000" for zero): "122500" with EXPONENT -1 is
// 0.1225, "250000" with 10 is 2.5e+010, "1234567" with 6 is 1234567.
std::string format_digits(bool negative, const std::string& digits, int exponent,
                          exponent_width width);

// VALUE as printed_form rounds it and format_printed writes it; "nan" unsigned.
std::string format_number(double value, exponent_width width);
