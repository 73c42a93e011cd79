// Solving a·x² + b·x + c = 0 over the real numbers.
//
// The equation solved is the one the user typed. Decimal coefficients such as
// 0.7 have no exact double, and b² − 4ac evaluated on the doubles can miss
// zero for a typed perfect square: for 1 0.7 0.1225, (x + 0.35)², it is
// −5.6e-17, and the textbook program finds no real roots; so every
// coefficient is taken as the exact rational number it was written as, and
// the three are scaled by one common factor into integers A, B and C, which
// changes neither the roots nor the sign of the discriminant.
//
// Classification: D = B² − 4AC, exactly, in big integers.
//
// Roots: the root that the textbook formula computes by cancellation, where
// −B and √D nearly meet, is instead formed from the other through the
// product of the roots (x1·x2 = C/A):
//     t = −B − sign(B)·√D,    one root t / 2A,    the other 2C / t.
// √D is known as an integer interval, floor(√(D·4^k)) / 2^k and one unit
// above; each root is rounded to the nearest double at both ends of its
// interval, and to the digits that are printed, and k grows until both
// ends agree on both. The results are the correctly rounded root: within the
// double range by construction, infinite beyond it and zero below it, with
// the root's sign, and no intermediate double can overflow, underflow or
// lose digits; and the digits printed for it, the true root rounded once,
// not the double rounded again.
//
// Kept from the textbook formulas: x1 is the root with −√D and x2 the one with
// +√D, so x1 is the smaller root when a > 0 and the larger when a < 0; x0 is
// −b/2a; and a root that is exactly zero has the sign that the formulas' IEEE
// arithmetic gives it.
#include "solve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

#include "exact.h"

namespace {

// (−1)^negative × magnitude × 2^twos × 5^fives.
struct exact_value {
  bool negative = false;
  big_int magnitude = 0;
  std::int64_t twos = 0;
  std::int64_t fives = 0;
};

// The coefficient's exact value as written: its decimal digits, unless they
// are not all there (more than were kept) or its double lies below the normal
// range and so has lost them; then the double's own exact value stands in.
exact_value exact_coefficient(const number_read& n) {
  exact_value v;
  v.negative = std::signbit(n.value);
  if (n.value == 0.0) return v;
  const decimal_number& w = n.written;
  if (!w.truncated && std::fabs(n.value) >= DBL_MIN) {
    v.magnitude = from_digits(w.digits);
    v.twos = w.exponent;
    v.fives = w.exponent;
  } else {
    const binary_parts parts = parts_of(std::fabs(n.value));
    v.magnitude = parts.mantissa;
    v.twos = parts.exponent;
  }
  return v;
}

// The three coefficients as integers, all multiplied by one power of 2 and
// one of 5, the smallest that clear every fraction.
exact_equation common_scale(const exact_value (&v)[3]) {
  std::int64_t twos = INT64_MAX;
  std::int64_t fives = INT64_MAX;
  for (const auto& x : v) {
    if (x.magnitude == 0) continue;
    twos = std::min(twos, x.twos);
    fives = std::min(fives, x.fives);
  }
  if (twos == INT64_MAX) return {};  // all three are zero
  big_int scaled[3];
  for (int i = 0; i < 3; ++i) {
    if (v[i].magnitude == 0) continue;
    scaled[i] = v[i].magnitude << static_cast<unsigned>(v[i].twos - twos);
    scaled[i] *= boost::multiprecision::pow(big_int(5), static_cast<unsigned>(v[i].fives - fives));
    if (v[i].negative) scaled[i] = -scaled[i];
  }
  return {scaled[0], scaled[1], scaled[2], twos, fives};
}

double with_sign(double magnitude, bool negative) { return negative ? -magnitude : magnitude; }

// A positive magnitude N / D rounded for both uses: to the nearest double,
// and, where that double is normal, to the digits that are printed.
struct rounded {
  double value = 0.0;
  printed_number printed{};
};

bool operator==(const rounded& x, const rounded& y) {
  return x.value == y.value && x.printed.digits == y.printed.digits &&
         x.printed.exponent == y.printed.exponent;
}

rounded round_magnitude(const big_int& n, const big_int& d) {
  rounded r{nearest_double(n, d), {}};
  if (std::isnormal(r.value)) r.printed = printed_ratio(n, d);
  return r;
}

// The root with its sign. A root whose double lost digits to the ends of
// the range is printed as that double, so that it reads as what it is.
root signed_root(const rounded& magnitude, bool negative) {
  root x;
  x.value = with_sign(magnitude.value, negative);
  if (std::isnormal(magnitude.value)) {
    x.printed = magnitude.printed;
    x.printed.negative = negative;
  } else {
    x.printed = printed_form(x.value);
  }
  return x;
}

struct root_pair {
  rounded far;   // |t / 2A|
  rounded near;  // |2C / t|, or 0 when C is
};

// Both roots' magnitudes for D > 0 from |t| = |B| + √D, each rounded once.
root_pair root_magnitudes(const exact_equation& e, const big_int& d) {
  const big_int abs_a = abs(e.a);
  const big_int abs_b = abs(e.b);
  const big_int abs_c = abs(e.c);
  // √D starts with about 128 bits, and gains more while an interval still
  // straddles a rounding boundary: a halfway point between doubles or
  // between printed decimals. Unless D is a perfect square, when the ends
  // are exact, √D and so both roots are irrational and can equal no such
  // rational point; the interval, narrowing without end, leaves each of
  // them behind after finitely many rounds.
  auto k =
      static_cast<unsigned>(std::max<std::int64_t>(0, 128 - static_cast<std::int64_t>(msb(d)) / 2));
  for (;; k = 2 * k + 64) {
    const big_int scaled = d << (2 * k);
    const big_int floor_root = floor_sqrt(scaled);
    const bool exact = floor_root * floor_root == scaled;
    const big_int low = (abs_b << k) + floor_root;  // |t|·2^k, exactly or less than one unit low
    const big_int high = low + 1;
    const big_int twice_a = abs_a << (k + 1);
    const big_int twice_c = abs_c << (k + 1);
    const root_pair r{round_magnitude(low, twice_a),
                      abs_c == 0 ? rounded{} : round_magnitude(twice_c, low)};
    if (exact) return r;
    const bool far_agrees = round_magnitude(high, twice_a) == r.far;
    const bool near_agrees = abs_c == 0 || round_magnitude(twice_c, high) == r.near;
    if (far_agrees && near_agrees) return r;
  }
}

}  // namespace

exact_equation exact_equation_of(const coefficients& k) {
  const exact_value exact[3] = {exact_coefficient(k.a), exact_coefficient(k.b),
                                exact_coefficient(k.c)};
  return common_scale(exact);
}

solution solve(const coefficients& k) {
  solution s;
  const double a = k.a.value;
  const double b = k.b.value;
  if (k.error != read_error::none || a == 0.0) return s;

  // Step 1: the equation as written, in integers, and its discriminant.
  const exact_equation e = exact_equation_of(k);
  const big_int d = e.b * e.b - 4 * e.a * e.c;

  // Step 2: classify by the exact sign.
  if (d < 0) {
    s.kind = outcome::no_real_roots;
    return s;
  }
  if (d == 0) {
    s.kind = outcome::double_root;
    if (e.b == 0) {
      // A signed zero, as the formula's arithmetic gives it.
      s.x0 = signed_root(rounded{}, std::signbit(-b / (a + a)));
    } else {
      s.x0 = signed_root(round_magnitude(abs(e.b), abs(e.a) << 1), (e.b > 0) != (e.a < 0));
    }
    return s;
  }

  // Step 3: two roots, t / 2A and 2C / t with t = −B − sign(B)·√D, so that t
  // is negative when B ≥ 0 and positive otherwise.
  s.kind = outcome::two_roots;
  const root_pair r = root_magnitudes(e, d);
  const bool t_negative = e.b >= 0;
  const root far = signed_root(r.far, t_negative != (e.a < 0));
  // A zero root is +0 / 2a in the textbook formulas: it takes the sign of a.
  const root near = signed_root(r.near, e.c == 0 ? e.a < 0 : t_negative != (e.c < 0));
  // t = −B − √D when B ≥ 0: then t / 2A is x1. Otherwise it is x2.
  s.x1 = t_negative ? far : near;
  s.x2 = t_negative ? near : far;
  return s;
}
