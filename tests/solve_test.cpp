// The solver against an independent exact reference (GMP): the outcome follows
// the exact sign of b² − 4ac for the coefficients as typed, each root's double
// is the true root correctly rounded, and its six printed digits are the true
// root rounded once. The textbook formula runs alongside, to count what it
// gets wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "as_gmp.h"
#include "chunked_input.h"
#include "exact_reference.h"
#include "format_number.h"
#include "random_sample.h"
#include "solve.h"

namespace {

struct triple {
  std::string a;
  std::string b;
  std::string c;
};

coefficients read_triple(const triple& t) {
  chunked_input input{{t.a + " " + t.b + " " + t.c + "\n"}};
  input_stream in = stream_over(input);
  return read_coefficients(in);
}

// The formulas as a textbook states them, in doubles.
solution textbook(const coefficients& k) {
  solution s;
  const double a = k.a.value;
  const double b = k.b.value;
  const double c = k.c.value;
  if (a == 0.0) return s;
  const double d = std::pow(b, 2.0) - (a * 4.0) * c;
  if (d > 0) {
    s.kind = outcome::two_roots;
    s.x1.value = (-b - std::sqrt(d)) / (a + a);
    s.x2.value = (std::sqrt(d) - b) / (a + a);
  } else if (d == 0) {
    s.kind = outcome::double_root;
    s.x0.value = -b / (a + a);
  } else {
    s.kind = outcome::no_real_roots;
  }
  return s;
}

// Tallies for one family of equations.
struct tally {
  const char* family;
  long cases = 0;
  long roots = 0;
  long correctly_rounded = 0;
  long textbook_wrong_outcome = 0;
  long textbook_root_off = 0;    // right outcome, a root more than one ulp off
  long printed_differently = 0;  // from the root's double rounded to six digits
  ~tally() {
    std::printf(
        "%s: %ld equations, %ld roots, %ld correctly rounded, %ld printed otherwise than "
        "their doubles; the textbook formula: %ld wrong outcomes, %ld roots more than 1 ulp off\n",
        family, cases, roots, correctly_rounded, printed_differently, textbook_wrong_outcome,
        textbook_root_off);
  }
};

std::string describe(const triple& t) { return "a=" + t.a + " b=" + t.b + " c=" + t.c; }

// Whether X prints as promised: a normal double as the true root rounded
// once to six digits, any other as the double itself.
bool printed_correctly(const mpq_class& a, const mpq_class& b, const mpq_class& c, int sigma,
                       const root& x) {
  if (!std::isnormal(x.value)) {
    return format_printed(x.printed, exponent_width::three) ==
           format_number(x.value, exponent_width::three);
  }
  return !x.printed.infinite && x.printed.negative == std::signbit(x.value) &&
         rounds_to_six_digits(a, b, c, sigma, x.printed.negative,
                              static_cast<long>(x.printed.digits), x.printed.exponent);
}

// Checks the solver on T against the exact values A, B, C of the equation.
void check_against(const triple& t, const mpq_class& a, const mpq_class& b, const mpq_class& c,
                   tally& stats) {
  SCOPED_TRACE(describe(t));
  const coefficients k = read_triple(t);
  ASSERT_EQ(k.error, read_error::none);
  const solution s = solve(equation_of(k), depth::answer);
  const solution old = textbook(k);
  ++stats.cases;
  if (sgn(a) == 0) {
    EXPECT_EQ(s.kind, outcome::data_error);
    return;
  }
  const int d = discriminant_sign(a, b, c);
  const outcome expected =
      d > 0 ? outcome::two_roots : (d == 0 ? outcome::double_root : outcome::no_real_roots);
  ASSERT_EQ(s.kind, expected);
  if (old.kind != expected) ++stats.textbook_wrong_outcome;

  struct root_case {
    int sigma;
    root mine;
    root theirs;
  };
  std::vector<root_case> roots;
  if (expected == outcome::two_roots) roots = {{-1, s.x1, old.x1}, {1, s.x2, old.x2}};
  if (expected == outcome::double_root) roots = {{1, s.x0, old.x0}};
  bool textbook_off = false;
  for (const root_case& r : roots) {
    const root_accuracy accuracy = check_root(a, b, c, r.sigma, r.mine.value);
    ++stats.roots;
    EXPECT_TRUE(accuracy.correctly_rounded)
        << "root " << r.sigma << ": " << std::hexfloat << r.mine.value;
    if (accuracy.correctly_rounded) ++stats.correctly_rounded;
    const std::string printed = format_printed(r.mine.printed, exponent_width::three);
    EXPECT_TRUE(printed_correctly(a, b, c, r.sigma, r.mine))
        << "root " << r.sigma << " printed as " << printed;
    if (printed != format_number(r.mine.value, exponent_width::three)) ++stats.printed_differently;
    if (old.kind == expected && !check_root(a, b, c, r.sigma, r.theirs.value).within_one_ulp) {
      textbook_off = true;
    }
  }
  if (textbook_off) ++stats.textbook_root_off;
}

void check_typed(const triple& t, tally& stats) {
  check_against(t, decimal_value(t.a), decimal_value(t.b), decimal_value(t.c), stats);
}

// N / 10^SCALE as a plain decimal, such as a person types: -0.0225.
std::string fixed_point(const mpz_class& n, unsigned scale) {
  std::string digits = mpz_class(abs(n)).get_str();
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  if (scale > 0) digits.insert(digits.size() - scale, ".");
  return (n < 0 ? "-" : "") + digits;
}

// (α·x − α·r)² / α with short decimals α and r: b = −2αr, c = αr², typed
// exactly; and near squares whose c is one unit off in its last digit.
TEST(SolveAsTyped, PerfectSquaresAndNearSquaresWithShortDecimals) {
  tally squares{"typed perfect squares"};
  tally near{"near squares"};
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<long> alpha_digits(1, 999);
  std::uniform_int_distribution<long> root_digits(1, 9999);
  std::uniform_int_distribution<unsigned> places(0, 3);
  for (int i = 0; i < 4000; ++i) {
    const mpz_class alpha = alpha_digits(random);
    const unsigned alpha_places = places(random);
    mpz_class r = root_digits(random);
    if (random() % 2 == 0) r = -r;
    const unsigned r_places = places(random) + 1;
    // b = −2αr and c = αr² with their places added up.
    const mpz_class b = -2 * alpha * r;
    const mpz_class c = alpha * r * r;
    const triple square{fixed_point(alpha, alpha_places), fixed_point(b, alpha_places + r_places),
                        fixed_point(c, alpha_places + 2 * r_places)};
    check_typed(square, squares);
    const triple off{square.a, square.b,
                     fixed_point(c + (i % 2 == 0 ? 1 : -1), alpha_places + 2 * r_places)};
    check_typed(off, near);
    if (HasFailure()) return;
  }
}

// Kahan's family a = M·F(n), b = −2M·F(n−1), c = M·F(n−2): b² − 4ac is
// 4M²·(−1)^n, a whisker away from zero compared with its terms.
TEST(SolveAsTyped, FibonacciFamily) {
  tally stats{"Fibonacci family"};
  for (const long m : {1L, 7L, 1000L}) {
    mpz_class f_2 = 0;  // F(n−2), from n = 2 on
    mpz_class f_1 = 1;  // F(n−1)
    for (;;) {
      const mpz_class f = f_1 + f_2;
      const mpz_class b = 2 * m * f_1;
      if (mpz_sizeinbase(b.get_mpz_t(), 2) > 1023) break;  // the double range ends here
      const triple t{mpz_class(m * f).get_str(), mpz_class(-b).get_str(),
                     mpz_class(m * f_2).get_str()};
      check_typed(t, stats);
      if (HasFailure()) return;
      f_2 = f_1;
      f_1 = f;
    }
  }
}

std::string short_decimal(std::mt19937_64& random, int exponent) {
  std::uniform_int_distribution<int> mantissa(1, 999999);
  return (random() % 2 == 0 ? "-" : "") + std::to_string(mantissa(random)) + "e" +
         std::to_string(exponent);
}

TEST(SolveAsTyped, NoCancellationForLargeB) {
  tally stats{"cancellation, |b| from 1e4 to 1e150"};
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> small(-8, 0);
  for (int j = 4; j <= 150; ++j) {
    for (int i = 0; i < 20; ++i) {
      check_typed({short_decimal(random, small(random)), short_decimal(random, j - 5),
                   short_decimal(random, small(random))},
                  stats);
    }
    if (HasFailure()) return;
  }
}

TEST(SolveAsTyped, NoSpuriousOverflowOrUnderflow) {
  tally stats{"near the ends of the range"};
  const char* rows[][3] = {
      {"1e300", "0", "-1e300"},          {"1e-200", "3e-200", "2e-200"},
      {"1e-300", "1e300", "1e-300"},     {"1e308", "1e308", "-1e308"},
      {"1e-307", "-1e-307", "-1e-307"},  {"-1e300", "1e300", "1e300"},
      {"1.7e308", "-1.7e308", "1e-300"}, {"1e-300", "1e-300", "-1e300"},
      {"1e300", "1e-300", "-1e-300"},    {"2.5e-308", "5e-308", "2.5e-308"},
  };
  for (const auto& r : rows) check_typed({r[0], r[1], r[2]}, stats);

  // Powers of two near 2^±1000, written out in full decimal.
  tally powers{"powers of two near 2^±1000"};
  for (const int p : {-1020, -1000, -990, 990, 1000, 1020}) {
    // 2^p exactly: 5^-p / 10^-p for negative p.
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(p > 0 ? 0 : -p));
    const std::string exact_text =
        p > 0 ? mpz_class(mpz_class(1) << static_cast<unsigned>(p)).get_str()
              : fixed_point(five, static_cast<unsigned>(-p));
    for (const auto& [b, c] : {std::pair<std::string, std::string>{"3", "-1"},
                               {exact_text, "-" + exact_text},
                               {"1", exact_text}}) {
      check_typed({exact_text, b, c}, powers);
      check_typed({"-" + exact_text, b, c}, powers);
    }
  }

  tally random_range{"independent random exponents over the whole range"};
  std::mt19937_64 random(1729);
  std::uniform_int_distribution<int> exponent(-306, 302);
  for (int i = 0; i < 20000; ++i) {
    check_typed({short_decimal(random, exponent(random)), short_decimal(random, exponent(random)),
                 short_decimal(random, exponent(random))},
                random_range);
    if (HasFailure()) return;
  }
}

// Roots a whisker from a rounding boundary, where the first estimate of √D
// leaves a root's interval across it and only further rounds decide: each
// root in turn, the one formed as t / 2A and the one formed as 2C / t, next
// to a six-digit tie and next to a halfway point between doubles, while the
// other root is settled at once.
TEST(SolveAsTyped, RootsAWhiskerFromARoundingBoundary) {
  tally stats{"roots a whisker from a rounding boundary"};
  const triple rows[] = {
      // x1 lies 1.2e-51 below the tie 1.234565; x2 is 3.3.
      {"10000000000000000000000000000000000017471", "-45345650000000000000000000000000000066201",
       "40740645000000000000000000000000000055101"},
      // x2 lies just above the tie 1.234565; x1 is 0.33.
      {"10000000000000000000000000000000000039208", "-15645650000000000000000000000000000038092",
       "4074064499999999999999999999999999987268"},
      // x1 lies just below 1 + 2^-53, halfway between 1 and the next double; x2 is 3.
      {"9007199254740991999999999999999999999999999999",
       "-36028797018963968999999999999999999999999999998",
       "27021597764222978999999999999999999999999999999"},
      // The same with b > 0: x2 near 1 + 2^-53, x1 is −3.
      {"9007199254740992000000000000000000000000000001",
       "18014398509481982999999999999999999999999999998",
       "-27021597764222978999999999999999999999999999999"},
      // x2 lies just above 3 + 2^-52, halfway between 3 and the next double; x1 is 0.5.
      {"9007199254740991999999999999999999999999999999",
       "-31525197391593473999999999999999999999999999994",
       "13510798882111488999999999999999999999999999991"},
      // The same with x1 at −0.5.
      {"9007199254740991999999999999999999999999999999",
       "-22517998136852481999999999999999999999999999994",
       "-13510798882111489000000000000000000000000000009"},
  };
  for (const triple& t : rows) check_typed(t, stats);
}

// Where the digits as typed are not all there, the doubles stand in.
TEST(SolveAsTyped, DoublesDecideForTruncatedAndSubnormalCoefficients) {
  tally stats{"truncated or subnormal coefficients"};
  const std::string long_digits = "1." + std::string(900, '3') + "1";
  const triple rows[] = {
      {long_digits, "-2", "1"},
      {"1", long_digits, "-1"},
      {"1e-310", "1e-310", "-1e-310"},
      {"1", "3e-320", "-2e-320"},
      {"5e-324", "1", "0"},
      {"1", "2", "1e-400"},
      // Every other exponent positive: the double's power of five, 0, is the least.
      {"1e5", "-100000000000000000000." + std::string(800, '0') + "1", "1e5"},
  };
  for (const triple& t : rows) {
    const coefficients k = read_triple(t);
    check_against(t, exact(k.a.value), exact(k.b.value), exact(k.c.value), stats);
  }
}

// Fractions: the equation solved is the one typed, each coefficient the exact
// quotient. Built from roots r1, r2 that are fractions with denominators of
// every size, so that perfect squares and ties come up, and from random
// fractions; and parts of many digits, and decimals over decimals.
TEST(SolveAsTyped, FractionsAgainstTheReference) {
  tally stats{"fractions"};
  std::mt19937_64 random(353);
  const auto fraction = [&](long numerators, long denominators) {
    const long n =
        static_cast<long>(random() % static_cast<unsigned long>(2 * numerators + 1)) - numerators;
    const long d = 1 + static_cast<long>(random() % static_cast<unsigned long>(denominators));
    return mpq_class(n, static_cast<unsigned long>(d));
  };
  const auto typed = [](const mpq_class& x) {
    return x.get_num().get_str() + "/" + x.get_den().get_str();
  };
  for (int i = 0; i < 3000; ++i) {
    mpq_class a = fraction(1000, 1000);
    if (a == 0) a = 1;
    a.canonicalize();
    triple t;
    if (i % 2 == 0) {
      mpq_class r1 = fraction(100000, i % 4 == 0 ? 7 : 100000);
      mpq_class r2 = random() % 5 == 0 ? r1 : fraction(1000, 1000);
      r1.canonicalize();
      r2.canonicalize();
      t = {typed(a), typed(mpq_class(-a * (r1 + r2))), typed(mpq_class(a * r1 * r2))};
    } else {
      t = {typed(a), typed(fraction(1000000, 1000000)), typed(fraction(1000000, 1000000))};
    }
    check_against(t, typed_value(t.a), typed_value(t.b), typed_value(t.c), stats);
    if (HasFailure()) return;
  }
  const std::string thirds = "0." + std::string(799, '3');
  const triple rows[] = {
      {"1/" + thirds, "-2/" + thirds, "1/" + thirds},
      {thirds + "/7", thirds + "/11", "-" + thirds + "/13"},
      {"2.5/4", "-1e3/7", ".5/.25"},
      {"1e-300/1e10", "1", "-1"},
  };
  for (const triple& t : rows) {
    const coefficients k = read_triple(t);
    const mpq_class values[3] = {typed_value(t.a), typed_value(t.b), typed_value(t.c)};
    const double doubles[3] = {k.a.value, k.b.value, k.c.value};
    mpq_class exact_values[3];
    for (int j = 0; j < 3; ++j) {
      exact_values[j] = std::fabs(doubles[j]) < DBL_MIN ? exact(doubles[j]) : values[j];
    }
    check_against(t, exact_values[0], exact_values[1], exact_values[2], stats);
  }
}

// Zero coefficients and zero roots keep the signs of the textbook formulas.
TEST(SolveSigns, ZeroRootsTakeTheSignsOfTheFormulas) {
  struct row {
    triple t;
    outcome kind;
    double first;   // x1, or x0
    double second;  // x2
  };
  const row rows[] = {
      {{"1", "0", "0"}, outcome::double_root, -0.0, 0},
      {{"1", "-0", "0"}, outcome::double_root, 0.0, 0},
      {{"-1", "0", "0"}, outcome::double_root, 0.0, 0},
      {{"-1", "-0", "-0"}, outcome::double_root, -0.0, 0},
      {{"3", "-1", "0"}, outcome::two_roots, 0.0, 1.0 / 3},
      {{"3", "1", "0"}, outcome::two_roots, -1.0 / 3, 0.0},
      {{"-1", "1", "0"}, outcome::two_roots, 1.0, -0.0},
      {{"-1", "-1", "-0"}, outcome::two_roots, -0.0, -1.0},
      {{"1", "0", "-4"}, outcome::two_roots, -2.0, 2.0},
      {{"1", "-0", "-4"}, outcome::two_roots, -2.0, 2.0},
      {{"-1", "0", "4"}, outcome::two_roots, 2.0, -2.0},
      {{"1", "0", "4"}, outcome::no_real_roots, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(describe(r.t));
    const solution s = solve(equation_of(read_triple(r.t)), depth::answer);
    ASSERT_EQ(s.kind, r.kind);
    const root& first = r.kind == outcome::double_root ? s.x0 : s.x1;
    EXPECT_EQ(first.value, r.first);
    EXPECT_EQ(std::signbit(first.value), std::signbit(r.first));
    EXPECT_EQ(first.printed.negative, std::signbit(r.first));
    if (r.kind == outcome::two_roots) {
      EXPECT_EQ(s.x2.value, r.second);
      EXPECT_EQ(std::signbit(s.x2.value), std::signbit(r.second));
      EXPECT_EQ(s.x2.printed.negative, std::signbit(r.second));
    }
  }
}

TEST(SolveSigns, ReadingFailuresAndZeroAAreDataErrors) {
  for (const triple& t : {triple{"0", "5", "1"}, triple{"-0", "1", "1"}, triple{"1e-400", "1", "1"},
                          triple{"1", "x", "1"}, triple{"1", "1", "1e400"}}) {
    SCOPED_TRACE(describe(t));
    EXPECT_EQ(solve(equation_of(read_triple(t)), depth::answer).kind, outcome::data_error);
  }
}

// A decimal of SIGNIFICANT random digits that does not end in 0; with
// SEVEN_DIGIT_TIE, seven digits ending in 5, a tie between six-digit values.
mpz_class random_digits(std::mt19937_64& random, int significant, bool seven_digit_tie) {
  if (seven_digit_tie) significant = 7;
  mpz_class n = 1 + static_cast<long>(random() % 9);
  for (int i = 1; i < significant; ++i) n = n * 10 + static_cast<long>(random() % 10);
  if (seven_digit_tie) n = n - n % 10 + 5;
  if (n % 10 == 0) n += 1;
  return n;
}

// Typed equations whose roots are exact decimals with a seventh digit 5:
// a tie that the double of the root misses on one side or the other, and
// that must round to even all the same.
TEST(SolvePrinting, SixDigitTiesRoundOnceToEven) {
  struct row {
    triple t;
    const char* x1;
    const char* x2;  // empty for a double root
  };
  const row rows[] = {
      {{"1", "-5.432115", "0"}, "0", "5.43212"},
      {{"1", "-1235.565", "1234.565"}, "1", "1234.56"},
      {{"1", "-1235.575", "1234.575"}, "1", "1234.58"},
      {{"2", "-2.46913", "0"}, "0", "1.23456"},
      {{"1", "-2.46913", "1.524150739225"}, "1.23456", ""},  // (x − 1.234565)²
      {{"-1", "1.234575", "0"}, "1.23458", "-0"},
      {{"1", "-999999.5", "0"}, "0", "1e+006"},  // rounds up into a new power of ten
      {{"1", "-9999995", "0"}, "0", "1e+007"},   // and scientific notation with it
      {{"1", "0.00001234565", "0"}, "-1.23456e-005", "0"},
      {{"1", "-0.000999999500", "0"}, "0", "0.001"},  // up into fixed notation
  };
  for (const row& r : rows) {
    SCOPED_TRACE(describe(r.t));
    const solution s = solve(equation_of(read_triple(r.t)), depth::answer);
    if (*r.x2 == '\0') {
      ASSERT_EQ(s.kind, outcome::double_root);
      EXPECT_EQ(format_printed(s.x0.printed, exponent_width::three), r.x1);
    } else {
      ASSERT_EQ(s.kind, outcome::two_roots);
      EXPECT_EQ(format_printed(s.x1.printed, exponent_width::three), r.x1);
      EXPECT_EQ(format_printed(s.x2.printed, exponent_width::three), r.x2);
    }
  }

  // Generated ties as x·(x − r), (x − 1)(x − r) and (x − r)², against the
  // reference, with the doubles of the ties landing on both sides of them.
  tally stats{"six-digit ties"};
  std::mt19937_64 random(1234565);
  long double_above = 0;
  long double_below = 0;
  for (int i = 0; i < 6000; ++i) {
    const mpz_class r = random_digits(random, 7, true);
    const auto places = static_cast<unsigned>(random() % 14);
    const std::string tie = fixed_point(r, places);
    const mpq_class exact_tie = decimal_value(tie);
    (exact(std::strtod(tie.c_str(), nullptr)) > exact_tie ? double_above : double_below) += 1;
    mpz_class one;
    mpz_ui_pow_ui(one.get_mpz_t(), 10, places);
    check_typed({"1", fixed_point(-r, places), "0"}, stats);
    check_typed({"1", fixed_point(-(r + one), places), tie}, stats);
    check_typed({"1", fixed_point(-2 * r, places), fixed_point(r * r, 2 * places)}, stats);
    if (HasFailure()) return;
  }
  EXPECT_GT(double_above, 1000);
  EXPECT_GT(double_below, 1000);
}

// α·(x − r1)(x − r2) with short decimal roots, typed exactly: roots of one
// to seven digits, a third of them six-digit ties.
TEST(SolvePrinting, ShortDecimalRootsAgainstTheReference) {
  tally stats{"short decimal roots"};
  std::mt19937_64 random(271828);
  for (int i = 0; i < 40000; ++i) {
    mpz_class r[2];
    unsigned places[2];
    for (int j = 0; j < 2; ++j) {
      r[j] = random_digits(random, 1 + static_cast<int>(random() % 7), random() % 3 == 0);
      if (random() % 2 == 0) r[j] = -r[j];
      places[j] = static_cast<unsigned>(random() % 10);
    }
    const unsigned p = std::max(places[0], places[1]);
    mpz_class shift[2];
    for (int j = 0; j < 2; ++j) {
      mpz_ui_pow_ui(shift[j].get_mpz_t(), 10, p - places[j]);
      r[j] *= shift[j];
    }
    const mpz_class alpha = random_digits(random, 1 + static_cast<int>(random() % 3), false);
    const auto alpha_places = static_cast<unsigned>(random() % 3);
    check_typed(
        {fixed_point(alpha, alpha_places), fixed_point(-alpha * (r[0] + r[1]), alpha_places + p),
         fixed_point(alpha * r[0] * r[1], alpha_places + 2 * p)},
        stats);
    if (HasFailure()) return;
  }
}

// Short decimals with random exponents, the commonest kind of input:
// random_sample_size() equations.

TEST(SolveAsTyped, RandomSampleAgainstTheReference) {
  tally stats{"random sample"};
  const std::uint64_t seed = 314159;
  const long size = random_sample_size();
  ASSERT_GE(size, 1000) << "QS_RANDOM_SAMPLE is too small to sample anything";
  std::printf("seed %" PRIu64 ", %ld equations\n", seed, size);
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (long i = 0; i < size; ++i) {
    check_typed({short_decimal(random, exponent(random)), short_decimal(random, exponent(random)),
                 short_decimal(random, exponent(random))},
                stats);
    if (HasFailure()) return;
  }
}

// The exact analysis that the work and the sketch write, against GMP: the
// cleared equation, delta and its parts, the vertex, Viete's sum and
// product, √delta rounded once and in simplest radical form, and the
// roots as exact surds, each from the coefficients as typed.

mpz_class as_gmp(const big_int& n) { return mpz_class(n.str()); }

mpq_class over(const mpz_class& n, const mpz_class& d) {
  mpq_class q(n, d);
  q.canonicalize();
  return q;
}

bool is_square(const mpz_class& n) { return n >= 0 && mpz_perfect_square_p(n.get_mpz_t()) != 0; }

// Whether S > 0 has no square factor k² > 1: k itself lies at most at the
// cube root of S, or else S / k² does, and S over that is a square.
bool squarefree(const mpz_class& s) {
  for (mpz_class d = 1; d * d * d <= s; ++d) {
    if (d > 1 && s % (d * d) == 0) return false;
    if (s % d == 0 && s / d > 1 && is_square(s / d)) return false;
  }
  return !is_square(s) || s == 1;
}

// R + F√S as GMP's parts.
struct surd_parts {
  mpq_class r;
  mpq_class f;
  mpz_class s;
};

surd_parts parts(const quadratic_surd& x) {
  return {as_gmp(x.rational_part), as_gmp(x.root_part), as_gmp(x.radicand)};
}

// The analysis of A B C, with RADICAND the squarefree part that √delta must
// show (1 for a rational root, 0 where none is expected or it is left out).
void check_analysis(const triple& t, const std::string& radicand) {
  SCOPED_TRACE(t.a + " " + t.b + " " + t.c);
  const mpq_class a = typed_value(t.a);
  const mpq_class b = typed_value(t.b);
  const mpq_class c = typed_value(t.c);
  const solution s = solve(equation_of(read_triple(t)), depth::work);
  ASSERT_NE(s.kind, outcome::data_error);
  const analysis& e = s.exact;
  const mpz_class scale = as_gmp(e.scale);
  EXPECT_EQ(over(as_gmp(e.a), scale), a);
  EXPECT_EQ(over(as_gmp(e.b), scale), b);
  EXPECT_EQ(over(as_gmp(e.c), scale), c);
  EXPECT_EQ(as_gmp(e.discriminant), as_gmp(e.b) * as_gmp(e.b) - 4 * as_gmp(e.a) * as_gmp(e.c));
  const mpq_class delta = b * b - 4 * a * c;
  EXPECT_EQ(as_gmp(e.delta), delta);
  EXPECT_EQ(as_gmp(e.b_squared), b * b);
  EXPECT_EQ(as_gmp(e.four_ac), 4 * a * c);
  EXPECT_EQ(as_gmp(e.twice_a), 2 * a);
  EXPECT_EQ(as_gmp(e.p), -b / (2 * a));
  EXPECT_EQ(as_gmp(e.q), -delta / (4 * a));
  EXPECT_EQ(as_gmp(e.sum), -b / a);
  EXPECT_EQ(as_gmp(e.product), c / a);
  if (s.kind != outcome::two_roots) {
    EXPECT_FALSE(e.sqrt_delta || e.x1 || e.x2);
    return;
  }
  const printed_number& rounded = e.sqrt_delta_rounded;
  EXPECT_FALSE(rounded.negative || rounded.infinite);
  EXPECT_TRUE(rounds_to_six_digits(1, 0, -delta, 1, false, static_cast<long>(rounded.digits),
                                   rounded.exponent))
      << rounded.digits << "e" << rounded.exponent;
  ASSERT_EQ(e.sqrt_delta.has_value(), radicand != "0");
  if (radicand == "0") return;
  const surd_parts root = parts(*e.sqrt_delta);
  EXPECT_EQ(root.s, mpz_class(radicand));
  EXPECT_TRUE(squarefree(root.s));
  if (root.s == 1) {
    EXPECT_GT(root.r, 0);
    EXPECT_EQ(root.r * root.r, delta);
  } else {
    EXPECT_EQ(root.r, 0);
    EXPECT_GT(root.f, 0);
    EXPECT_EQ(root.f * root.f * root.s, delta);
  }
  // x1 = (−b − √delta) / 2a and x2 = (−b + √delta) / 2a, both in Q(√S):
  // each rational part −b/2a, each root part ∓ that of √delta over 2a.
  ASSERT_TRUE(e.x1 && e.x2);
  const mpq_class root_value_part = root.s == 1 ? root.r : root.f;
  for (const auto& [x, sigma] : {std::pair{parts(*e.x1), -1}, std::pair{parts(*e.x2), 1}}) {
    if (root.s == 1) {
      EXPECT_EQ(x.s, 1);
      EXPECT_EQ(x.r, (-b + sigma * root_value_part) / (2 * a));
    } else {
      EXPECT_EQ(x.s, root.s);
      EXPECT_EQ(x.r, -b / (2 * a));
      EXPECT_EQ(x.f, sigma * root_value_part / (2 * a));
    }
    // And a·x² + b·x + c = 0 in both of its parts.
    EXPECT_EQ(a * (x.r * x.r + x.f * x.f * x.s) + b * x.r + c, 0);
    EXPECT_EQ(2 * a * x.r * x.f + b * x.f, 0);
  }
}

TEST(SolveAnalysis, ExactValuesAgainstTheReference) {
  // Integers, decimals, fractions and a < 0; the radicand's square parts
  // in the numerator and the denominator; a root of delta that is rational;
  // radicands at the ends of what is factored: primes, semiprimes and prime
  // squares near 10^18 and below 2^63, and the first beyond, left unfactored.
  const struct {
    triple t;
    const char* radicand;
  } cases[] = {
      {{"1", "-3", "2"}, "1"},
      {{"2", "-5", "2"}, "1"},
      {{"1", "0", "-20"}, "5"},
      {{"-1", "2", "1"}, "2"},
      {{"3", "1", "-1"}, "13"},
      {{"1/3", "-1", "-6"}, "1"},
      {{"1/3", "0", "-1/4"}, "3"},
      {{"0.5", "-2", "0.25"}, "14"},
      {{"-0.7", "0.1", "0.35"}, "11"},
      {{"1", "0.7", "0.1225"}, "0"},
      {{"1", "2", "3"}, "0"},
      {{"1/4", "0", "-999999999999999989"}, "999999999999999989"},
      {{"1/4", "0", "-999999866000004473"}, "999999866000004473"},
      {{"1/4", "0", "-999999874000003969"}, "1"},
      {{"1/4", "0", "-9223372036854775783"}, "9223372036854775783"},
      {{"1/4", "0", "-9223371873002223329"}, "9223371873002223329"},
      {{"1/4", "0", "-9223371994482243049"}, "1"},
      {{"1", "0", "-4/9223371994482243049"}, "1"},
      {{"1", "0", "-4/9223372036854775783"}, "9223372036854775783"},
      {{"1/4", "0", "-9223372036854775837"}, "0"},
  };
  for (const auto& c : cases) check_analysis(c.t, c.radicand);
}

TEST(SolveAnalysis, GeneratedCoefficientsAgainstTheReference) {
  // Small integers and fractions, whose radicands are found by trial
  // division in squarefree(); squares and square factors come up often.
  std::mt19937_64 random(2718);
  const auto typed = [&](bool nonzero) { return small_fraction(random, 60, 12, nonzero); };
  for (int i = 0; i < 3000; ++i) {
    const triple t{typed(true), typed(false), typed(false)};
    const mpq_class a = typed_value(t.a);
    const mpq_class b = typed_value(t.b);
    const mpq_class c = typed_value(t.c);
    const mpq_class delta = b * b - 4 * a * c;
    std::string radicand = "0";
    if (delta > 0) {
      // The squarefree part of numerator × denominator, as √(n/d) = √(nd)/d.
      mpz_class m = delta.get_num() * delta.get_den();
      for (mpz_class k = 2; k * k <= m; ++k) {
        while (m % (k * k) == 0) m /= k * k;
      }
      radicand = m.get_str();
    }
    check_analysis(t, radicand);
    if (HasFailure()) return;
  }
}

}  // namespace
