// Exact arithmetic: big integers, and rounding their ratios to doubles.
#pragma once

#include <cstdint>
#include <string_view>

// cpp_int.hpp includes <iostream>, though big_int never touches the standard
// streams. With libstdc++ before GCC 13 that include plants a static
// initializer that sets up cin, cout and the C++ locale at every start: a
// tenth of this program's whole run time. Marking the header as included
// already leaves it out; <istream> and <ostream>, which declare what cpp_int
// uses, still come in.
#if defined(__GLIBCXX__) && defined(__GNUC__) && __GNUC__ < 13 && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1  // NOLINT(bugprone-reserved-identifier): see above
#endif
#include <boost/multiprecision/cpp_int.hpp>

// Without expression templates: every operation yields a plain value, so no
// result can refer to a temporary that is gone.
using big_int = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                              boost::multiprecision::et_off>;

// 10^N.
big_int power_of_ten(unsigned n);

// The integer whose decimal digits are DIGITS (only '0' to '9').
big_int from_digits(std::string_view digits);

// floor(√N) for N ≥ 0, by Newton's iteration from above, which falls
// monotonically onto the floor.
big_int floor_sqrt(const big_int& n);

// The double nearest to NUMERATOR / DENOMINATOR, ties to even; both are
// positive. Gives infinity beyond the largest double, and a subnormal or zero
// below the smallest normal one, rounded as any other value.
double nearest_double(const big_int& numerator, const big_int& denominator);

// NUMERATOR / DENOMINATOR rounded once to DIGITS significant decimal digits,
// ties to even: SIGNIFICAND × 10^(EXPONENT − DIGITS + 1), where SIGNIFICAND
// has exactly DIGITS digits and EXPONENT is the power of ten of the first.
// Both are positive and their ratio lies within 2^±40000; DIGITS is 1 to 19.
struct decimal_rounding {
  std::uint64_t significand;
  int exponent;
};
decimal_rounding nearest_decimal(const big_int& numerator, const big_int& denominator, int digits);

// A finite, nonnegative double as MANTISSA × 2^EXPONENT, exactly.
struct binary_parts {
  std::uint64_t mantissa;
  int exponent;
};
binary_parts parts_of(double value);
