// Writing exact numbers as a student writes them.
#include "exact_text.h"

#include <cstdint>
#include <utility>

namespace {

// |N| in decimal digits, or nothing where it has more than
// longest_exact_integer of them.
std::optional<std::string> digits_of(const big_int& n) {
  // 2^80 has 25 digits: no need to convert a number of hundreds.
  if (n != 0 && msb(abs(n)) >= 80) return std::nullopt;
  std::string digits = abs(n).str();
  if (digits.size() > longest_exact_integer) return std::nullopt;
  return digits;
}

// R + F√S as (P + Q√S) / R in integers, R positive and the three sharing no
// factor: R is the least common denominator of the two parts, which are in
// lowest terms.
struct over_one_bar {
  big_int p;
  big_int q;
  big_int r;
};

over_one_bar one_bar(const quadratic_surd& x) {
  const big_int r = lcm(x.rational_part.denominator, x.root_part.denominator);
  return {x.rational_part.numerator * (r / x.rational_part.denominator),
          x.root_part.numerator * (r / x.root_part.denominator), r};
}

// The numerator P + Q√S, Q not zero, as terms: 3 - sqrt(5), -2*sqrt(3).
std::optional<expression> terms(const over_one_bar& x, const big_int& radicand) {
  const auto p = digits_of(x.p);
  const auto q = digits_of(x.q);
  const auto s = digits_of(radicand);
  if (!p || !q || !s) return std::nullopt;
  expression root = square_root(number_expression(false, *s));
  if (*q != "1") root = product(parts(number_expression(false, *q), std::move(root)));
  if (x.q < 0) root = negation(root);
  if (x.p == 0) return root;
  return sum(parts(number_expression(x.p < 0, *p), std::move(root)));
}

// Divides N, not zero, by F as often as it goes, and says how often: by
// F^STEP while that goes, a number of one word, so that a power of ten of
// hundreds of digits costs few divisions.
unsigned divide_out(big_int& n, std::uint64_t f, unsigned step) {
  std::uint64_t chunk = 1;
  for (unsigned i = 0; i < step; ++i) chunk *= f;
  unsigned count = 0;
  big_int q;
  big_int r;
  for (;; count += step) {
    divide_qr(n, big_int(chunk), q, r);
    if (r != 0) break;
    n = q;
  }
  for (; n % f == 0; n /= f) ++count;
  return count;
}

// The least K for which 10^K is a multiple of DENOMINATOR: the places of a
// decimal over it. Nothing where it holds another prime than 2 and 5.
std::optional<unsigned> decimal_places(big_int denominator) {
  const auto twos = static_cast<unsigned>(denominator == 1 ? 0 : lsb(denominator));
  denominator >>= twos;
  const unsigned fives = divide_out(denominator, 5, 27);
  if (denominator != 1) return std::nullopt;
  return twos > fives ? twos : fives;
}

quadratic_surd negated(const quadratic_surd& x) {
  return {-x.rational_part, -x.root_part, x.radicand};
}

}  // namespace

std::optional<expression> fraction_expression(const rational& x) {
  const auto n = digits_of(x.numerator);
  const auto d = digits_of(x.denominator);
  if (!n || !d) return std::nullopt;
  return number_expression(x.numerator < 0, *n, x.denominator == 1 ? "" : *d);
}

std::optional<expression> decimal_expression(const rational& x, exponent_width width) {
  // A fraction M / 10^K of few digits, reduced, has no more digits above.
  if (x.denominator != 1 && !digits_of(x.numerator)) return std::nullopt;
  const auto places = decimal_places(x.denominator);
  if (!places) return std::nullopt;
  // X is an integer M over 10^places, with trailing zeros only where X is
  // an integer.
  big_int m = abs(x.numerator) * (power_of_ten(*places) / x.denominator);
  // The significant digits, and the power of ten of the first.
  std::int64_t exponent = -static_cast<std::int64_t>(*places);
  if (m != 0) exponent += divide_out(m, 10, 19);
  auto digits = digits_of(m);
  if (!digits) return std::nullopt;
  exponent += static_cast<std::int64_t>(digits->size()) - 1;
  if (m == 0) exponent = 0;
  if (digits->size() < 6) digits->append(6 - digits->size(), '0');
  return number_expression(x.numerator < 0,
                           format_digits(false, *digits, static_cast<int>(exponent), width));
}

expression printed_expression(const printed_number& x, exponent_width width) {
  printed_number size = x;
  size.negative = false;
  return number_expression(x.negative, format_printed(size, width));
}

expression rounded_expression(const rational& x, exponent_width width) {
  printed_number p;
  if (sign(x) != 0) {
    p = printed_ratio(abs(x.numerator), x.denominator);
    p.negative = sign(x) < 0;
  }
  return printed_expression(p, width);
}

std::optional<expression> exact_expression(const rational& x, notation n, exponent_width width) {
  if (n == notation::decimal && decimal_places(x.denominator)) return decimal_expression(x, width);
  return fraction_expression(x);
}

std::optional<expression> surd_expression(const quadratic_surd& x, notation n,
                                          exponent_width width) {
  if (x.radicand == 1) return exact_expression(x.rational_part, n, width);
  const over_one_bar bar = one_bar(x);
  auto numerator = terms(bar, x.radicand);
  const auto denominator = digits_of(bar.r);
  if (!numerator || !denominator) return std::nullopt;
  if (bar.r == 1) return numerator;
  return quotient(std::move(*numerator), number_expression(false, *denominator));
}

std::optional<expression> factor_expression(const quadratic_surd& x, notation n,
                                            exponent_width width) {
  const int first = sign(x.rational_part) != 0 ? sign(x.rational_part) : sign(x.root_part);
  if (first == 0) return symbol("x");
  // x − X, or x + (−X) where X's first term is negative.
  const bool folded = first < 0;
  auto root = surd_expression(folded ? negated(x) : x, n, width);
  if (!root) return std::nullopt;
  if (folded) return sum(parts(symbol("x"), std::move(*root)));
  return sum(parts(symbol("x"), negation(std::move(*root))));
}

std::optional<std::string> decimal_text(const rational& x, exponent_width width) {
  const auto e = decimal_expression(x, width);
  if (!e) return std::nullopt;
  return ascii(*e);
}

std::string rounded_text(const rational& x, exponent_width width) {
  return ascii(rounded_expression(x, width));
}
