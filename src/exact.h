// Exact arithmetic: big integers, and rounding their ratios to doubles.
#pragma once

#include <cstdint>
#include <optional>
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

// √N where N ≥ 0 is a perfect square, else nothing. Most numbers that are
// none are told by their remainders, before any root is taken.
std::optional<big_int> exact_square_root(const big_int& n);

// Rounds √N for N ≥ 0 through ROUND(M, K), which rounds M / 2^K as the
// caller needs it: √N lies between L / 2^K and (L + 1) / 2^K, where
// L = floor(√(N·4^K)), and K grows from about BITS bits of the root until
// ROUND gives the same at both ends, or L / 2^K is √N itself. Unless N is a
// perfect square, √N is irrational and equals no rational rounding
// boundary, which a narrowing interval leaves behind after finitely many
// rounds.
template <typename Round>
auto round_square_root(const big_int& n, unsigned bits, Round round) {
  const auto half_width = static_cast<unsigned>(n == 0 ? 0 : msb(n) / 2);
  for (unsigned k = bits > half_width ? bits - half_width : 0;; k = 2 * k + 64) {
    const big_int scaled = n << (2 * k);
    const big_int low = floor_sqrt(scaled);
    auto lower = round(low, k);
    if (low * low == scaled) return lower;
    big_int high = low;
    ++high;
    if (round(high, k) == lower) return lower;
  }
}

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
