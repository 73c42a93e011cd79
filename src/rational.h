// Exact rationals, and the square roots of rationals in simplest radical form.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "exact.h"
#include "factor.h"

// NUMERATOR / DENOMINATOR in lowest terms with a positive denominator, so
// that equal values have equal parts; zero is 0/1.
struct rational {
  big_int numerator = 0;
  big_int denominator = 1;
};

// NUMERATOR / DENOMINATOR, reduced; DENOMINATOR is not zero.
rational make_rational(const big_int& numerator, const big_int& denominator);

// N × 10^EXPONENT, reduced.
rational decimal_rational(const big_int& n, std::int64_t exponent);

// The exact value of a finite VALUE; zero for either zero.
rational exact_rational(double value);

// The double nearest to X, ties to even, with X's sign: infinite beyond the
// largest double, and a subnormal or zero below the smallest normal one.
double nearest_double(const rational& x);

rational operator-(const rational& x);
rational operator+(const rational& x, const rational& y);
rational operator-(const rational& x, const rational& y);
rational operator*(const rational& x, const rational& y);
// Y is not zero.
rational operator/(const rational& x, const rational& y);
bool operator==(const rational& x, const rational& y);
std::strong_ordering operator<=>(const rational& x, const rational& y);

int sign(const rational& x);
bool is_integer(const rational& x);

// A number of the form R + F√S, S a squarefree integer: RATIONAL_PART +
// ROOT_PART × √RADICAND. A rational number has RADICAND 1 and ROOT_PART 0.
struct quadratic_surd {
  rational rational_part;
  rational root_part;
  big_int radicand = 1;
};

// R + F√S for a squarefree S, in the form above.
quadratic_surd make_surd(const rational& r, const rational& f, const big_int& s);

// R + X and K × X, in the form above.
quadratic_surd operator+(const rational& r, const quadratic_surd& x);
quadratic_surd operator*(const rational& k, const quadratic_surd& x);

// The squarefree part is found where each of X's numerator and denominator
// lies below this, 2^63 (about 9.2·10^18): there they are factored into
// primes (factor.h), with certainty and at once.
inline constexpr std::uint64_t largest_factored = largest_factorable;

// √X for a positive X in simplest radical form, F√S with no root left in a
// denominator: √20 = 2√5, √(33/16) = √33 / 4, √(1/3) = √3 / 3, √9 = 3.
// Nothing where X's numerator or denominator is too large to be factored
// with certainty.
std::optional<quadratic_surd> simplest_square_root(const rational& x);
