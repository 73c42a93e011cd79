// An independent exact reference for the solver, in GMP: the coefficients as
// rationals, the sign of the discriminant, and checks that a double lies
// within a given distance of a true root.
#pragma once

#include <gmpxx.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

// The exact value of a decimal text in the reader's grammar (no white space).
inline mpq_class decimal_value(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  mpz_class digits = 0;
  long exponent = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      if (point) --exponent;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    exponent += std::stol(text.substr(i + 1));
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
  mpq_class v = exponent >= 0 ? mpq_class(digits * scale) : mpq_class(digits, scale);
  v.canonicalize();
  return negative ? mpq_class(-v) : v;
}

// The exact value of a coefficient as typed: a decimal, or a fraction of two
// with a bar between them.
inline mpq_class typed_value(const std::string& text) {
  const auto bar = text.find('/');
  if (bar == std::string::npos) return decimal_value(text);
  return decimal_value(text.substr(0, bar)) / decimal_value(text.substr(bar + 1));
}

// A finite double, exactly.
inline mpq_class exact(double v) { return mpq_class(v); }

inline int discriminant_sign(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  return sgn(mpq_class(b * b - 4 * a * c));
}

// sign(Q − σ·√D) for D ≥ 0 and σ = ±1.
inline int compare_with_root(const mpq_class& q, int sigma, const mpq_class& d) {
  if (sigma > 0) return sgn(q) < 0 ? -1 : sgn(mpq_class(q * q - d));
  // Q + √D has the sign of √D − (−Q).
  const mpq_class minus_q = -q;
  return sgn(minus_q) < 0 ? 1 : -sgn(mpq_class(minus_q * minus_q - d));
}

// Where the root (−B + σ√D) / 2A lies against X: −1 below, 0 at, 1 above.
inline int root_against(const mpq_class& a, const mpq_class& b, const mpq_class& c, int sigma,
                        const mpq_class& x) {
  // 2A·x + B moves monotonically with x and equals σ√D at the root.
  const mpq_class d = b * b - 4 * a * c;
  const int s = compare_with_root(mpq_class(2 * a * x + b), sigma, d);  // sign(g(x) − g(root))
  return sgn(a) > 0 ? -s : s;
}

inline mpq_class midpoint(double low, double high) { return (exact(low) + exact(high)) / 2; }

// How a computed root R relates to the true root (σ = −1: x1, +1: x2).
struct root_accuracy {
  bool within_one_ulp;     // the true root lies between R's neighbours
  bool correctly_rounded;  // it lies between the midpoints to them
};

inline root_accuracy check_root(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                                int sigma, double r) {
  const double inf = std::numeric_limits<double>::infinity();
  const double max = std::numeric_limits<double>::max();
  if (std::isnan(r)) return {false, false};
  if (std::isinf(r)) {
    // Beyond the largest double, or past the midpoint to the next binade.
    const double edge = r > 0 ? max : -max;
    const mpq_class half_ulp = (exact(max) - exact(std::nextafter(max, 0.0))) / 2;
    const mpq_class top = exact(max) + half_ulp;
    const mpq_class boundary = r > 0 ? top : mpq_class(-top);
    const int beyond = r > 0 ? 1 : -1;
    return {root_against(a, b, c, sigma, exact(edge)) * beyond >= 0,
            root_against(a, b, c, sigma, boundary) * beyond >= 0};
  }
  const double below = std::nextafter(r, -inf);
  const double above = std::nextafter(r, inf);
  const auto at_or_above = [&](const mpq_class& x) { return root_against(a, b, c, sigma, x) >= 0; };
  const auto at_or_below = [&](const mpq_class& x) { return root_against(a, b, c, sigma, x) <= 0; };
  const bool low_ok = std::isinf(below) || at_or_above(exact(below));
  const bool high_ok = std::isinf(above) || at_or_below(exact(above));
  const bool low_mid = std::isinf(below) ? at_or_above(exact(r) - (exact(above) - exact(r)) / 2)
                                         : at_or_above(midpoint(below, r));
  const bool high_mid = std::isinf(above) ? at_or_below(exact(r) + (exact(r) - exact(below)) / 2)
                                          : at_or_below(midpoint(r, above));
  return {low_ok && high_ok, low_mid && high_mid};
}

// The double nearest to Q, ties to even: infinite beyond the largest
// double, subnormal or zero below the smallest normal one. Q's magnitude
// in units of its last kept bit, 2^(e − 52) or the subnormals' 2^-1074,
// rounded on the exact remainder.
inline double nearest_double_of(const mpq_class& q) {
  if (sgn(q) == 0) return 0.0;
  const mpq_class m = abs(q);
  // e = floor(log2 m), from the bit lengths, one off at most.
  long e = static_cast<long>(mpz_sizeinbase(m.get_num().get_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(m.get_den().get_mpz_t(), 2));
  const auto power_of_two = [](long n) {
    mpq_class p = 1;
    if (n >= 0)
      mpq_mul_2exp(p.get_mpq_t(), p.get_mpq_t(), static_cast<unsigned long>(n));
    else
      mpq_div_2exp(p.get_mpq_t(), p.get_mpq_t(), static_cast<unsigned long>(-n));
    return p;
  };
  if (m < power_of_two(e)) --e;
  if (m >= power_of_two(e + 1)) ++e;
  const double inf = std::numeric_limits<double>::infinity();
  if (e > 1023) return sgn(q) < 0 ? -inf : inf;
  const long unit = e - 52 < -1074 ? -1074 : e - 52;
  const mpq_class units = m / power_of_two(unit);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), units.get_num().get_mpz_t(), units.get_den().get_mpz_t());
  const mpq_class rest = units - mpq_class(whole);
  if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && mpz_odd_p(whole.get_mpz_t()) != 0))
    ++whole;
  const double magnitude = std::ldexp(whole.get_d(), static_cast<int>(unit));
  return sgn(q) < 0 ? -magnitude : magnitude;
}

// The significant digits of a number's TOKEN, from its first nonzero digit to
// its last, before any exponent.
inline std::size_t significant_digits(const std::string& token) {
  std::string digits;
  for (const char c : token.substr(0, token.find_first_of("eE"))) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return digits.find_last_not_of('0') - first + 1;
}

// What a coefficient typed as TOKEN stands for, as the reader promises: a
// number, or a fraction with its bar at BAR, read as strtod reads each part.
// A part with more than 800 significant digits or below the normal doubles
// is its double; a fraction is the exact quotient of its parts, rounded
// once, and, below the normal doubles, its double too.
struct coefficient_reference {
  enum class verdict { value, zero_denominator, out_of_range };
  verdict result = verdict::value;
  double value = 0.0;
  mpq_class exact = 0;
};

inline coefficient_reference coefficient_of(const std::string& token, std::size_t bar) {
  coefficient_reference r;
  const auto part = [&](const std::string& text, double& d, mpq_class& x) {
    errno = 0;
    d = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(d)) return false;
    x = d == 0 || std::fabs(d) < DBL_MIN || significant_digits(text) > 800 ? exact(d)
                                                                           : decimal_value(text);
    return true;
  };
  double numerator = 0.0;
  mpq_class top;
  if (!part(token.substr(0, bar), numerator, top)) {
    r.result = coefficient_reference::verdict::out_of_range;
    return r;
  }
  if (bar == std::string::npos) {
    r.value = numerator;
    r.exact = top;
    return r;
  }
  double denominator = 0.0;
  mpq_class bottom;
  if (!part(token.substr(bar + 1), denominator, bottom)) {
    r.result = coefficient_reference::verdict::out_of_range;
    return r;
  }
  if (denominator == 0) {
    r.result = coefficient_reference::verdict::zero_denominator;
    return r;
  }
  const mpq_class q = top / bottom;
  r.value = nearest_double_of(q);
  if (sgn(q) == 0) r.value = std::signbit(numerator) ? -0.0 : 0.0;
  if (std::isinf(r.value)) {
    r.result = coefficient_reference::verdict::out_of_range;
    return r;
  }
  r.exact = std::fabs(r.value) < DBL_MIN ? exact(r.value) : q;
  return r;
}

// 10^N as a rational, for any integer N.
inline mpq_class power_of_ten_q(long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(n)));
  mpq_class q = n >= 0 ? mpq_class(p) : mpq_class(1, p);
  q.canonicalize();
  return q;
}

// Whether the root (−B + σ√D) / 2A, rounded once to six significant digits
// with ties to even, is (−1)^NEGATIVE × DIGITS × 10^(EXPONENT − 5): it must
// lie between the midpoints to the neighbouring six-digit decimals, and on
// one of them only if DIGITS is even.
inline bool rounds_to_six_digits(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                                 int sigma, bool negative, long digits, long exponent) {
  if (digits < 100000 || digits > 999999) return false;
  const mpq_class unit = power_of_ten_q(exponent - 5);
  // Below 100000 the neighbour is 999999 of the next lower power of ten.
  const mpq_class low = digits == 100000 ? mpq_class(mpq_class(1999999, 2) * unit / 10)
                                         : mpq_class(mpq_class(2 * digits - 1, 2) * unit);
  const mpq_class high = mpq_class(2 * digits + 1, 2) * unit;
  const int sign = negative ? -1 : 1;
  // Against the midpoint nearer zero and the one farther out, in the root's direction.
  const int inner = root_against(a, b, c, sigma, sign * low) * sign;
  const int outer = root_against(a, b, c, sigma, sign * high) * sign;
  if (inner < 0 || outer > 0) return false;
  return (inner != 0 && outer != 0) || digits % 2 == 0;
}
