// Solving a·x² + b·x + c = 0 over the real numbers.
//
// The equation solved is the one the user typed. Decimal coefficients such as
// 0.7 and fractions such as 1/3 have no exact double, and b² − 4ac evaluated
// on the doubles can miss zero for a typed perfect square: for 1 0.7 0.1225,
// (x + 0.35)², it is −5.6e-17, and the textbook program finds no real roots;
// so every coefficient is taken as the exact rational number it was written
// as, and the three are multiplied by the least common multiple of their
// denominators into integers A, B and C, which changes neither the roots nor
// the sign of the discriminant.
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

#include <cmath>
#include <utility>

#include "exact.h"

namespace {

// The equation in integers: its coefficients all multiplied by the least
// common multiple of their denominators.
struct integer_equation {
  big_int a;
  big_int b;
  big_int c;
  big_int scale;
};

integer_equation cleared(const rational& a, const rational& b, const rational& c) {
  const big_int scale = lcm(lcm(a.denominator, b.denominator), c.denominator);
  return {a.numerator * (scale / a.denominator), b.numerator * (scale / b.denominator),
          c.numerator * (scale / c.denominator), scale};
}

rational times(long n, const rational& x) { return make_rational(n, 1) * x; }

// The rationals of the analysis that the work and the sketch show, from the
// coefficients and D.
void analyse(const solution& s, analysis& e) {
  const rational& a = s.a.value;
  const rational& b = s.b.value;
  const rational& c = s.c.value;
  e.delta = make_rational(e.discriminant, e.scale * e.scale);
  e.b_squared = b * b;
  e.four_ac = times(4, a * c);
  e.twice_a = times(2, a);
  e.p = -b / e.twice_a;
  e.q = -e.delta / times(4, a);
  e.sum = -b / a;
  e.product = c / a;
}

// √delta = √D / scale, rounded once, and where it has one its simplest
// radical form: where delta's parts can be factored, and else where D is a
// perfect square, so that delta is the square of a rational. The roots
// follow from it exactly.
void analyse_square_root(analysis& e) {
  e.sqrt_delta_rounded = round_square_root(e.discriminant, 64, [&](const big_int& m, unsigned k) {
    return printed_ratio(m, e.scale << k);
  });
  e.sqrt_delta = simplest_square_root(e.delta);
  if (!e.sqrt_delta) {
    if (const auto root = exact_square_root(e.discriminant))
      e.sqrt_delta = make_surd(make_rational(*root, e.scale), {}, 1);
  }
  if (!e.sqrt_delta) return;
  const rational over_twice_a = make_rational(1, 1) / e.twice_a;
  e.x1 = e.p + -over_twice_a * *e.sqrt_delta;
  e.x2 = e.p + over_twice_a * *e.sqrt_delta;
}

double with_sign(double magnitude, bool negative) { return negative ? -magnitude : magnitude; }

// A positive magnitude N / D rounded for both uses: to the nearest double,
// and, where that double is normal, to the digits that are printed.
struct rounded {
  double value = 0.0;
  printed_number printed{};
  bool operator==(const rounded&) const = default;
};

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
  bool operator==(const root_pair&) const = default;
};

// Both roots' magnitudes for D > 0 from |t| = |B| + √D, each rounded once.
root_pair root_magnitudes(const integer_equation& e, const big_int& d) {
  const big_int abs_a = abs(e.a);
  const big_int abs_b = abs(e.b);
  const big_int abs_c = abs(e.c);
  // √D to about 128 bits at first: the roots' doubles and printed digits
  // come from it; more only while an end straddles a rounding boundary, a
  // halfway point between doubles or between printed decimals.
  return round_square_root(d, 128, [&](const big_int& root_scaled, unsigned k) {
    const big_int t = (abs_b << k) + root_scaled;  // |t|·2^k
    return root_pair{round_magnitude(t, abs_a << (k + 1)),
                     abs_c == 0 ? rounded{} : round_magnitude(abs_c << (k + 1), t)};
  });
}

}  // namespace

// T by value: its work, a line's whole syntax, moves into the solution.
solution solve(typed_equation t, depth wanted) {
  solution s;
  const double a = t.a.approximate;
  const double b = t.b.approximate;
  s.read_in_full = t.read;
  s.fault = t.fault;
  s.position = t.position;
  s.work = std::move(t.work);
  if (!s.read_in_full) return s;
  s.a = {t.a.value, t.a.fraction};
  s.b = {t.b.value, t.b.fraction};
  s.c = {t.c.value, t.c.fraction};
  if (a == 0.0) return s;

  // Step 1: the equation as written, exactly, in integers, and its
  // discriminant: D = B² − 4AC, and b² − 4ac = D / scale². The work reduces
  // that fraction, where it needs it; the roots need only D.
  const integer_equation e = cleared(s.a.value, s.b.value, s.c.value);
  const big_int d = e.b * e.b - 4 * e.a * e.c;
  s.exact.a = e.a;
  s.exact.b = e.b;
  s.exact.c = e.c;
  s.exact.scale = e.scale;
  s.exact.discriminant = d;
  if (wanted == depth::work) analyse(s, s.exact);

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
  if (wanted == depth::work) analyse_square_root(s.exact);
  return s;
}
