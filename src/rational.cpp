// Exact rationals, and the square roots of rationals in simplest radical form.
#include "rational.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "factor.h"

namespace {

// M = K² × S with S squarefree, for 0 < M < largest_factored.
struct square_split {
  std::uint64_t square_root = 1;  // K
  std::uint64_t squarefree = 1;   // S
};

square_split split_squares(std::uint64_t m) {
  assert(m > 0 && m < largest_factored);
  square_split out;
  const std::vector<std::uint64_t> primes = prime_factors(m);
  // Each prime as often as it divides M, the equal ones side by side.
  for (std::size_t i = 0, j = 0; i < primes.size(); i = j) {
    while (j < primes.size() && primes[j] == primes[i]) ++j;
    for (std::size_t k = 0; k < (j - i) / 2; ++k) out.square_root *= primes[i];
    if ((j - i) % 2 == 1) out.squarefree *= primes[i];
  }
  return out;
}

// gcd(X, Y), at once where either is ±1 or 0, as a part of a fraction in
// lowest terms often is.
big_int common_divisor(const big_int& x, const big_int& y) {
  if (x == 0) return abs(y);
  if (y == 0) return abs(x);
  if (abs(x) == 1 || abs(y) == 1) return 1;
  return gcd(x, y);
}

}  // namespace

rational make_rational(const big_int& numerator, const big_int& denominator) {
  assert(denominator != 0);
  const big_int divisor = common_divisor(numerator, denominator);
  rational r{numerator / divisor, denominator / divisor};
  if (r.denominator < 0) {
    r.numerator = -r.numerator;
    r.denominator = -r.denominator;
  }
  return r;
}

rational decimal_rational(const big_int& n, std::int64_t exponent) {
  if (exponent >= 0) return {n * power_of_ten(static_cast<unsigned>(exponent)), 1};
  // N / (2^k 5^k) shares only twos or fives with its denominator: found by a
  // shift and a few divisions, where a greatest common divisor of numbers
  // of hundreds of digits would cost many.
  auto twos = static_cast<unsigned>(-exponent);
  auto fives = twos;
  big_int numerator = n;
  if (numerator != 0) {
    const unsigned shared = std::min(twos, static_cast<unsigned>(lsb(abs(numerator))));
    numerator >>= shared;
    twos -= shared;
  }
  big_int quotient;
  big_int remainder;
  for (; fives > 0 && numerator != 0; --fives) {
    divide_qr(numerator, big_int(5), quotient, remainder);
    if (remainder != 0) break;
    numerator = quotient;
  }
  if (numerator == 0) return {};
  return {numerator, boost::multiprecision::pow(big_int(5), fives) << twos};
}

rational exact_rational(double value) {
  const binary_parts parts = parts_of(std::fabs(value));
  big_int n = parts.mantissa;
  if (std::signbit(value)) n = -n;
  if (parts.exponent >= 0) return {n << parts.exponent, 1};
  big_int denominator;  // 2^−exponent, set as a bit: see floor_sqrt
  bit_set(denominator, static_cast<unsigned>(-parts.exponent));
  return make_rational(n, denominator);
}

double nearest_double(const rational& x) {
  if (sign(x) == 0) return 0.0;
  const double magnitude = nearest_double(abs(x.numerator), x.denominator);
  return sign(x) < 0 ? -magnitude : magnitude;
}

rational operator-(const rational& x) { return {-x.numerator, x.denominator}; }

// The arithmetic keeps its greatest common divisors small, after Knuth
// (TAOCP 4.5.1): two fractions in lowest terms share factors only across,
// and denominators with no factor in common give a sum in lowest terms.
// Numbers of thousands of bits, from coefficients of hundreds of digits,
// would otherwise spend most of the work in one large division.

rational operator+(const rational& x, const rational& y) {
  const big_int d1 = common_divisor(x.denominator, y.denominator);
  if (d1 == 1) {
    return {x.numerator * y.denominator + y.numerator * x.denominator,
            x.denominator * y.denominator};
  }
  const big_int t = x.numerator * (y.denominator / d1) + y.numerator * (x.denominator / d1);
  if (t == 0) return {};
  const big_int d2 = common_divisor(t, d1);
  return {t / d2, (x.denominator / d1) * (y.denominator / d2)};
}

rational operator-(const rational& x, const rational& y) { return x + -y; }

rational operator*(const rational& x, const rational& y) {
  if (x.numerator == 0 || y.numerator == 0) return {};
  const big_int g1 = common_divisor(x.numerator, y.denominator);
  const big_int g2 = common_divisor(y.numerator, x.denominator);
  return {(x.numerator / g1) * (y.numerator / g2), (x.denominator / g2) * (y.denominator / g1)};
}

rational operator/(const rational& x, const rational& y) {
  assert(y.numerator != 0);
  const rational inverse = y.numerator < 0 ? rational{-y.denominator, -y.numerator}
                                           : rational{y.denominator, y.numerator};
  return x * inverse;
}

bool operator==(const rational& x, const rational& y) {
  return x.numerator == y.numerator && x.denominator == y.denominator;
}

// Across the positive denominators: x < y where xn·yd < yn·xd.
std::strong_ordering operator<=>(const rational& x, const rational& y) {
  const int order = (x.numerator * y.denominator).compare(y.numerator * x.denominator);
  if (order < 0) return std::strong_ordering::less;
  return order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

int sign(const rational& x) { return x.numerator.sign(); }

bool is_integer(const rational& x) { return x.denominator == 1; }

quadratic_surd make_surd(const rational& r, const rational& f, const big_int& s) {
  if (s == 1 || sign(f) == 0) return {s == 1 ? r + f : r, {}, 1};
  return {r, f, s};
}

quadratic_surd operator+(const rational& r, const quadratic_surd& x) {
  return {r + x.rational_part, x.root_part, x.radicand};
}

quadratic_surd operator*(const rational& k, const quadratic_surd& x) {
  return make_surd(k * x.rational_part, k * x.root_part, x.radicand);
}

std::optional<quadratic_surd> simplest_square_root(const rational& x) {
  assert(sign(x) > 0);
  if (x.numerator >= largest_factored || x.denominator >= largest_factored) return std::nullopt;
  // √(N/D) = K√S / (L√T) = K√(ST) / (LT), where ST is squarefree: S and T
  // are, and they share no prime, as N and D share none.
  const square_split n = split_squares(static_cast<std::uint64_t>(x.numerator));
  const square_split d = split_squares(static_cast<std::uint64_t>(x.denominator));
  return make_surd({}, make_rational(n.square_root, big_int(d.square_root) * d.squarefree),
                   big_int(n.squarefree) * d.squarefree);
}
