// The work behind the answer, as a teacher writes it on the board.
//
// Every value but the roots is a rational number for the equation as typed:
// with the coefficients A, B and C × s, where s = 2^twos × 5^fives,
//     delta = (B² − 4AC) s²,   p = −B / 2A,   q = −delta / 4a = −(B² − 4AC) s / 4A,
// each rounded once from its exact value, however far beyond the double
// range it lies. Its square root is irrational unless B² − 4AC is a perfect
// square; it is narrowed between integer square roots until both ends round
// to the same digits. The roots are the solution's, as the result lines
// print them.
#include "steps.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "exact.h"
#include "texts.h"

namespace {

// (−1)^negative × numerator / denominator, exactly; zero has numerator 0.
struct rational {
  bool negative = false;
  big_int numerator = 0;
  big_int denominator = 1;
};

big_int power_of_five(std::int64_t n) {
  return boost::multiprecision::pow(big_int(5), static_cast<unsigned>(n));
}

// N × 2^TWOS × 5^FIVES.
rational scaled(const big_int& n, std::int64_t twos, std::int64_t fives) {
  rational r{n < 0, abs(n), 1};
  if (twos >= 0)
    r.numerator <<= static_cast<unsigned>(twos);
  else
    r.denominator <<= static_cast<unsigned>(-twos);
  if (fives >= 0)
    r.numerator *= power_of_five(fives);
  else
    r.denominator *= power_of_five(-fives);
  return r;
}

// X divided by the nonzero integer N.
rational divided(rational x, const big_int& n) {
  x.denominator *= abs(n);
  x.negative = x.negative != (n < 0);
  return x;
}

// X as it is printed: rounded once; zero is "0", never "-0".
printed_number printed(const rational& x) {
  if (x.numerator == 0) return {};
  printed_number p = printed_ratio(x.numerator, x.denominator);
  p.negative = x.negative;
  return p;
}

bool operator==(const printed_number& x, const printed_number& y) {
  return x.digits == y.digits && x.exponent == y.exponent;
}

// √D × 2^TWOS × 5^FIVES for D > 0, rounded once: √D lies between
// floor(√(D·4^k)) / 2^k and one unit above, and k grows until both ends
// round alike. Unless D is a perfect square, when the lower end is exact,
// the root is irrational and equals no rounding boundary, which a narrowing
// interval leaves behind after finitely many rounds.
printed_number printed_square_root(const big_int& d, std::int64_t twos, std::int64_t fives) {
  const rational scale = scaled(1, twos, fives);
  auto k =
      static_cast<unsigned>(std::max<std::int64_t>(0, 64 - static_cast<std::int64_t>(msb(d)) / 2));
  for (;; k = 2 * k + 32) {
    const big_int widened = d << (2 * k);
    const big_int low = floor_sqrt(widened);
    const big_int denominator = scale.denominator << k;
    const printed_number lower = printed_ratio(low * scale.numerator, denominator);
    if (low * low == widened) return lower;
    if (printed_ratio((low + 1) * scale.numerator, denominator) == lower) return lower;
  }
}

std::string text_of(const printed_number& x, exponent_width width) {
  return format_printed(x, width);
}

printed_number magnitude(printed_number x) {
  x.negative = false;
  return x;
}

bool is_zero(const printed_number& x) { return !x.infinite && x.digits == 0; }

bool is_one(const printed_number& x) {
  return !x.infinite && x.digits == 100000 && x.exponent == 0;
}

// X as the factor in front of what follows: nothing for 1 and a bare minus
// for −1. A number in scientific notation gets "*" before an x, so that
// 1e+300*x^2 does not read as an exponent of 300x.
std::string coefficient(const printed_number& x, exponent_width width, bool before_x) {
  if (is_one(x)) return x.negative ? "-" : "";
  std::string out = text_of(x, width);
  if (before_x && out.find('e') != std::string::npos) out += '*';
  return out;
}

// " + X" or " - X" with X's magnitude.
std::string signed_term(const printed_number& x, exponent_width width) {
  return (x.negative ? " - " : " + ") + text_of(magnitude(x), width);
}

// The factor (x − R), its sign folded into the one before R; a bare x for
// a zero R.
std::string factor(const printed_number& r, exponent_width width) {
  if (is_zero(r)) return "x";
  return std::string(r.negative ? "(x + " : "(x - ") + text_of(magnitude(r), width) + ")";
}

// A(x − R)², or Ax² when R is zero.
std::string square(const printed_number& a, const printed_number& r, exponent_width width) {
  if (is_zero(r)) return coefficient(a, width, true) + "x^2";
  return coefficient(a, width, false) + factor(r, width) + "^2";
}

std::string general_form(const printed_number (&k)[3], exponent_width width) {
  std::string out = coefficient(k[0], width, true) + "x^2";
  if (!is_zero(k[1])) {
    out += k[1].negative ? " - " : " + ";
    out += coefficient(magnitude(k[1]), width, true) + "x";
  }
  if (!is_zero(k[2])) out += signed_term(k[2], width);
  return out;
}

// A(x − X1)(x − X2), a bare x factor first.
std::string factored_form(const printed_number& a, printed_number x1, printed_number x2,
                          exponent_width width) {
  if (is_zero(x2)) std::swap(x1, x2);
  return coefficient(a, width, is_zero(x1)) + factor(x1, width) + factor(x2, width);
}

// Whether the result line shows the root R as its true value rounded once:
// its double is normal, or it is exactly zero. A root beyond the double
// range is shown as its infinity or zero, which no formula should carry.
bool shown_as_it_is(const root& r, bool exactly_zero) {
  return std::isnormal(r.value) || (r.value == 0.0 && exactly_zero);
}

std::string line(std::string_view label, const std::string& value) {
  return std::string(label) + value + "\n";
}

}  // namespace

std::string steps(const coefficients& k, const solution& s, exponent_width width) {
  if (s.kind == outcome::data_error) {
    std::string out = line(text::data_error, "");
    // Read in full, and so a zero a: a linear equation, not a quadratic one.
    if (k.error == read_error::none) out += line(text::steps::not_quadratic, "");
    return out;
  }
  const exact_equation e = exact_equation_of(k);
  const printed_number typed[3] = {printed(scaled(e.a, e.twos, e.fives)),
                                   printed(scaled(e.b, e.twos, e.fives)),
                                   printed(scaled(e.c, e.twos, e.fives))};
  const printed_number& a = typed[0];
  std::string out(text::steps::coefficients);
  out += text_of(typed[0], width);
  out += text::steps::b;
  out += text_of(typed[1], width);
  out += text::steps::c;
  out += text_of(typed[2], width) + "\n";
  const big_int d = e.b * e.b - 4 * e.a * e.c;
  out += line(text::steps::delta, text_of(printed(scaled(d, 2 * e.twos, 2 * e.fives)), width));

  switch (s.kind) {
    case outcome::two_roots:
      out +=
          line(text::steps::square_root, text_of(printed_square_root(d, e.twos, e.fives), width));
      out += line(text::steps::x1, format_printed(s.x1.printed, width));
      out += line(text::steps::x2, format_printed(s.x2.printed, width));
      break;
    case outcome::double_root:
      out += line(text::steps::x0, format_printed(s.x0.printed, width));
      break;
    case outcome::no_real_roots:
    case outcome::data_error:
      out += line(text::no_real_roots, "");
      break;
  }

  const printed_number p = printed(divided(scaled(-e.b, 0, 0), 2 * e.a));
  const printed_number q = printed(divided(scaled(-d, e.twos, e.fives), 4 * e.a));
  out += line(text::steps::p, text_of(p, width));
  out += line(text::steps::q, text_of(q, width));
  out += line(text::steps::vertex, "(" + text_of(p, width) + ", " + text_of(q, width) + ")");
  out += line(text::steps::general_form, general_form(typed, width));
  out += line(text::steps::canonical_form,
              square(a, p, width) + (is_zero(q) ? "" : signed_term(q, width)));

  switch (s.kind) {
    case outcome::two_roots:
      if (shown_as_it_is(s.x1, e.c == 0) && shown_as_it_is(s.x2, e.c == 0)) {
        out +=
            line(text::steps::factored_form, factored_form(a, s.x1.printed, s.x2.printed, width));
      }
      break;
    case outcome::double_root:
      if (shown_as_it_is(s.x0, e.b == 0))
        out += line(text::steps::factored_form, square(a, s.x0.printed, width));
      break;
    case outcome::no_real_roots:
    case outcome::data_error:
      out += line(text::steps::no_factored_form, "");
      break;
  }
  return out;
}
