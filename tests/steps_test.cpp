// The work that --steps shows, against an independent exact reference (GMP):
// over generated equations aimed at the edges (ties at the sixth digit,
// perfect-square deltas, coefficients near both ends of the double range),
// the coefficients, delta, p and q are the exact rationals rounded once to
// six digits, the square root of delta lies between the squares of its
// rounding's midpoints, and the roots read as the result lines print them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chunked_input.h"
#include "exact_reference.h"
#include "graph.h"
#include "graph_checker.h"
#include "random_sample.h"
#include "report.h"
#include "solve.h"
#include "steps.h"
#include "work_checker.h"

namespace {

struct typed {
  std::string a;
  std::string b;
  std::string c;
};

std::string describe(const typed& t) { return "a=" + t.a + " b=" + t.b + " c=" + t.c; }

coefficients read_typed(const typed& t) {
  chunked_input input{{t.a + " " + t.b + " " + t.c + "\n"}};
  input_stream in = stream_over(input);
  return read_coefficients(in);
}

// A decimal rational as text in the reader's grammar, exactly.
std::string decimal_text(const mpq_class& x) {
  long places = 0;
  mpq_class scaled = x;
  while (scaled.get_den() != 1) {
    scaled *= 10;
    scaled.canonicalize();
    ++places;
  }
  return scaled.get_num().get_str() + (places == 0 ? "" : "e-" + std::to_string(places));
}

// Checks the work for T against the exact reference; WITHIN_LIMITS where
// the documented limits promise every exact form. RADICAND, where given, is
// the squarefree part of delta's numerator times its denominator.
void check_work(const typed& t, bool within_limits = false,
                exponent_width width = exponent_width::three,
                const std::optional<mpz_class>& radicand = std::nullopt) {
  SCOPED_TRACE(describe(t));
  const coefficients k = read_typed(t);
  ASSERT_EQ(k.error, read_error::none);
  const solution s = solve(equation_of(k), depth::work);
  const std::string work = steps(s, width);
  const work_check::equation e{typed_value(t.a), typed_value(t.b), typed_value(t.c)};
  EXPECT_EQ(work_check::check(work, report(s, width), e, width, within_limits, radicand), "")
      << testing::PrintToString(work);
  const std::string sketch = graph(s, width);
  EXPECT_EQ(graph_check::check(sketch, report(s, width), e, !within_limits), "")
      << testing::PrintToString(sketch);
}

// The equations of the end-to-end table of sketches, whose bytes it holds:
// each sketch redrawn here from the exact values.
TEST(SketchesOfTheTable, AreTheExactCells) {
  for (const typed& t : std::vector<typed>{{"2", "-4", "-6"},
                                           {"1", "2", "1"},
                                           {"1", "2", "5"},
                                           {"-1", "0", "4"},
                                           {"1", "-200", "10001"},
                                           {"1", "-3", "2"},
                                           {"1e-300", "1e300", "1"},
                                           {"1", "0.3", "0.0225" + std::string(96, '0') + "7"},
                                           {"1/3", "-1", "-6"}})
    check_work(t);
}

// A vertex that lies next to zero, below the scale of the sketch's window
// (5e-311 and 1.7e-305 from it), is no reason to refuse the sketch: its
// window is that of x^2 - 1 or -x^2 + 4.
TEST(SketchesOfTheTable, DrawAVertexNextToZero) {
  for (const typed& t :
       std::vector<typed>{{"1e10", "1e-300", "-1e10"}, {"-3e5", "1e-299", "12e5"}}) {
    SCOPED_TRACE(describe(t));
    const solution s = solve(equation_of(read_typed(t)), depth::work);
    const std::string sketch = graph(s, exponent_width::three);
    const work_check::equation e{typed_value(t.a), typed_value(t.b), typed_value(t.c)};
    EXPECT_EQ(graph_check::check(sketch, report(s, exponent_width::three), e, false), "")
        << testing::PrintToString(sketch);
  }
}

// COUNT equations of a sweep of the work, or a tenth of them where
// QS_RANDOM_SAMPLE asks for a tenth of the uniform random sample, as the
// stages that run the tests under an emulated processor or the sanitizers
// do: the work comes from the same code there, each of its values read back
// by GMP under emulation at a tenth of the speed, and the agree stage
// compares its bytes over every processor.
int sweep(int count) {
  const long scaled = count * random_sample_size() / full_random_sample;
  return static_cast<int>(std::max<long>(scaled, count / 10));
}

// A decimal with up to DIGITS significant digits, times 10^EXPONENT, of
// either sign; zero now and then where ZERO allows it.
mpq_class random_decimal(std::mt19937_64& rng, int max_digits, int low, int high,
                         bool zero = false) {
  if (zero && rng() % 8 == 0) return 0;
  std::uniform_int_distribution<int> length(1, max_digits);
  std::string digits;
  for (int i = length(rng); i > 0; --i) digits += static_cast<char>('0' + rng() % 10);
  digits[0] = static_cast<char>('1' + rng() % 9);
  mpq_class x = mpq_class(mpz_class(digits)) *
                power_of_ten_q(std::uniform_int_distribution<int>(low, high)(rng));
  return rng() % 2 == 0 ? x : mpq_class(-x);
}

// One of a set of leading coefficients a student meets, and a few others.
mpq_class random_a(std::mt19937_64& rng) {
  static const char* common[] = {"1", "-1", "2", "-2", "0.5", "-0.25", "3", "10", "1e-3"};
  if (rng() % 2 == 0) return decimal_value(common[rng() % std::size(common)]);
  return random_decimal(rng, 4, -4, 4);
}

// p, q with a last digit 5 at the seventh place now and then: the vertex
// rounds on a tie.
mpq_class vertex_coordinate(std::mt19937_64& rng) {
  if (rng() % 3 != 0) return random_decimal(rng, 7, -8, 8, true);
  mpz_class six = 100000 + static_cast<long>(rng() % 900000);
  const mpq_class tie =
      mpq_class(six * 10 + 5) * power_of_ten_q(static_cast<long>(rng() % 13) - 12);
  return rng() % 2 == 0 ? tie : mpq_class(-tie);
}

TEST(StepsAgainstTheReference, VertexFormsWithTies) {
  std::mt19937_64 rng(2026);
  for (int i = 0; i < sweep(3000); ++i) {
    const mpq_class a = random_a(rng);
    const mpq_class p = vertex_coordinate(rng);
    const mpq_class q = vertex_coordinate(rng);
    // a(x − p)² + q = ax² − 2ap·x + (ap² + q)
    check_work({decimal_text(a), decimal_text(-2 * a * p), decimal_text(a * p * p + q)});
    if (HasFailure()) return;
  }
}

TEST(StepsAgainstTheReference, PerfectSquareDeltas) {
  std::mt19937_64 rng(1410);
  for (int i = 0; i < sweep(3000); ++i) {
    const mpq_class a = random_a(rng);
    const mpq_class r1 = random_decimal(rng, 5, -6, 6, true);
    // Now and then a double root.
    const mpq_class r2 = rng() % 6 == 0 ? r1 : random_decimal(rng, 5, -6, 6, true);
    // a(x − r1)(x − r2)
    check_work({decimal_text(a), decimal_text(-a * (r1 + r2)), decimal_text(a * r1 * r2)});
    if (HasFailure()) return;
  }
}

// Coefficients near the ends of the double range: delta, p and q far
// beyond it, each still exact.
TEST(StepsAgainstTheReference, HugeAndTinyCoefficients) {
  std::mt19937_64 rng(1683);
  // Up to 17 digits: the largest stays below 1e308, the smallest above 1e-307.
  const int ranges[][2] = {{275, 291}, {-307, -295}, {-20, 20}};
  for (int i = 0; i < sweep(1500); ++i) {
    mpq_class k[3];
    for (auto& x : k) {
      const auto& r = ranges[rng() % 3];
      x = random_decimal(rng, 17, r[0], r[1], &x != &k[0]);
    }
    check_work({decimal_text(k[0]), decimal_text(k[1]), decimal_text(k[2])}, false,
               i % 2 == 0 ? exponent_width::three : exponent_width::two);
    if (HasFailure()) return;
  }
}

// Thirty digits: the echo shows them rounded once, and every value still
// comes from all of them.
TEST(StepsAgainstTheReference, LongCoefficients) {
  std::mt19937_64 rng(1791);
  for (int i = 0; i < sweep(500); ++i) {
    check_work({decimal_text(random_decimal(rng, 30, -40, 10)),
                decimal_text(random_decimal(rng, 30, -40, 10, true)),
                decimal_text(random_decimal(rng, 30, -40, 10, true))});
    if (HasFailure()) return;
  }
}

// A rational as a student types it: an integer, or a fraction with a bar.
std::string fraction_typed(const mpq_class& x) {
  if (x.get_den() == 1) return x.get_num().get_str();
  return x.get_num().get_str() + "/" + x.get_den().get_str();
}

// An integer up to LIMIT in size, aimed at the ends: small ones, ones near
// LIMIT and LIMIT itself, of either sign; zero now and then where ZERO
// allows it.
long edge_integer(std::mt19937_64& rng, long limit, bool zero) {
  if (zero && rng() % 8 == 0) return 0;
  long n = 0;
  switch (rng() % 4) {
    case 0:
      n = 1 + static_cast<long>(rng() % 12);
      break;
    case 1:
      n = 1 + static_cast<long>(rng() % static_cast<unsigned long>(limit));
      break;
    case 2:
      n = limit - static_cast<long>(rng() % 100);
      break;
    default:
      n = limit;
      break;
  }
  return rng() % 2 == 0 ? n : -n;
}

// Every equation within the documented limits gets every exact form, and
// every form is the function itself: integer coefficients up to 10^6,
// decimals below 10^4 with up to four places, and fractions with both parts
// up to 1000.
TEST(StepsWithinTheLimits, IntegersUpToAMillion) {
  std::mt19937_64 rng(35);
  for (int i = 0; i < sweep(1000); ++i) {
    const long k[3] = {edge_integer(rng, 1000000, false), edge_integer(rng, 1000000, true),
                       edge_integer(rng, 1000000, true)};
    check_work({std::to_string(k[0]), std::to_string(k[1]), std::to_string(k[2])}, true);
    if (HasFailure()) return;
  }
}

TEST(StepsWithinTheLimits, DecimalsBelowTenThousandWithFourPlaces) {
  std::mt19937_64 rng(3535);
  for (int i = 0; i < sweep(1000); ++i) {
    std::string k[3];
    for (int j = 0; j < 3; ++j) {
      // Fewer places now and then: 1234.5, 0.0001, 9999.9999.
      long n = edge_integer(rng, 99999999, j != 0);
      for (auto dropped = rng() % 5; dropped > 0; --dropped) n -= n % 10;
      if (n == 0 && j == 0) n = 1;
      k[j] = decimal_text(mpq_class(n) / power_of_ten_q(4));
    }
    check_work({k[0], k[1], k[2]}, true);
    if (HasFailure()) return;
  }
}

TEST(StepsWithinTheLimits, FractionsOfPartsUpToAThousand) {
  std::mt19937_64 rng(353535);
  // Denominators with large primes and with many small ones.
  const long denominators[] = {1, 2, 3, 6, 7, 12, 960, 997, 991, 983, 999, 1000};
  for (int i = 0; i < sweep(1000); ++i) {
    std::string k[3];
    for (int j = 0; j < 3; ++j) {
      const long d = rng() % 2 == 0 ? denominators[rng() % std::size(denominators)]
                                    : 1 + static_cast<long>(rng() % 1000);
      const long n = edge_integer(rng, 1000, j != 0);
      k[j] = std::to_string(n) + "/" + std::to_string(d);
    }
    check_work({k[0], k[1], k[2]}, true);
    if (HasFailure()) return;
  }
}

// Roots u ± v√s built from a squarefree s: √delta must show s, and the
// square factors come out, 2√5 from √20, √33/4 from √(33/16).
TEST(StepsOfSquareRoots, SquareFactorsComeOut) {
  std::mt19937_64 rng(2020);
  const long primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 97, 101, 997};
  for (int i = 0; i < sweep(1000); ++i) {
    long s = 1;
    for (int j = static_cast<int>(rng() % 4); j > 0; --j) {
      const long p = primes[rng() % std::size(primes)];
      if (s % p != 0) s *= p;
    }
    const auto small = [&](long limit) {
      return mpq_class(static_cast<long>(rng() % static_cast<unsigned long>(2 * limit + 1)) - limit,
                       1 + static_cast<long>(rng() % static_cast<unsigned long>(limit)));
    };
    mpq_class a = small(12);
    if (a == 0) a = 1;
    a.canonicalize();
    mpq_class u = small(20);
    mpq_class v = small(20);
    u.canonicalize();
    v.canonicalize();
    if (v == 0) v = 1;
    // a(x − u − v√s)(x − u + v√s) = ax² − 2au·x + a(u² − v²s)
    const mpq_class b = -2 * a * u;
    const mpq_class c = a * (u * u - v * v * s);
    check_work({fraction_typed(a), fraction_typed(b), fraction_typed(c)}, true,
               exponent_width::three, mpz_class(s));
    if (HasFailure()) return;
  }
}

// Delta near the largest radicand factored with certainty, 2^63: a prime,
// a product of two large primes, a large prime squared, square factors of
// primes near 10^6; and beyond it, where only the rounded root is shown.
// With a = 1/4 and b = 0, delta is -c.
TEST(StepsOfSquareRoots, RadicandsNearTheLimit) {
  const struct {
    const char* delta;
    const char* radicand;  // its squarefree part; empty where none is shown
    const char* rounded;   // the rounded root, where none is shown exactly
  } cases[] = {
      {"999999999999999989", "999999999999999989", ""},    // the largest prime below 10^18
      {"999999866000004473", "999999866000004473", ""},    // 999999937 × 999999929
      {"999999874000003969", "1", ""},                     // 999999937²
      {"996966102288133", "997", ""},                      // 999983² × 997
      {"7000042000063", "7", ""},                          // 1000003² × 7
      {"720", "5", ""},                                    // 12² × 5
      {"1000000016000000063", "1000000016000000063", ""},  // (10^9 + 7)(10^9 + 9)
      {"9223372036854775783", "9223372036854775783", ""},  // the largest prime below 2^63
      {"9223371873002223329", "9223371873002223329", ""},  // 3037000493 × 3037000453
      {"9223371994482243049", "1", ""},                    // 3037000493²
      {"9223372036854775837", "", "3.037e+009"},           // beyond 2^63
  };
  for (const auto& c : cases) {
    const typed t{"1/4", "0", std::string("-") + c.delta};
    const std::string radicand = c.radicand;
    check_work(t, !radicand.empty(), exponent_width::three,
               radicand.empty() ? std::nullopt : std::optional(mpz_class(radicand)));
    if (radicand.empty()) {
      const coefficients k = read_typed(t);
      const std::string work = steps(solve(equation_of(k), depth::work), exponent_width::three);
      EXPECT_NE(work.find("pierwiastek z delty = " + std::string(c.rounded) + "\n"),
                std::string::npos)
          << testing::PrintToString(work);
      EXPECT_EQ(work.find("sqrt"), std::string::npos) << testing::PrintToString(work);
    }
  }
}

// Delta 10^-19: a square numerator over a denominator beyond 2^63, which
// is no square; its root has no exact form, and is only rounded.
TEST(StepsOfSquareRoots, SquareNumeratorOverALargeDenominator) {
  const typed t{"1/4", "0", "-1e-19"};
  check_work(t);
  const std::string work =
      steps(solve(equation_of(read_typed(t)), depth::work), exponent_width::three);
  EXPECT_NE(work.find("pierwiastek z delty = 3.16228e-010\n"), std::string::npos)
      << testing::PrintToString(work);
  EXPECT_EQ(work.find("sqrt"), std::string::npos) << testing::PrintToString(work);
}

// Fractions and decimals in one equation, of every size: no promise of
// exact forms, but every one shown is right.
TEST(StepsAgainstTheReference, MixedFractionsAndDecimals) {
  std::mt19937_64 rng(1997);
  for (int i = 0; i < sweep(1000); ++i) {
    std::string k[3];
    for (int j = 0; j < 3; ++j) {
      const mpq_class x = random_decimal(rng, 9, -12, 6, j != 0);
      k[j] = rng() % 2 == 0
                 ? decimal_text(x)
                 : decimal_text(x) + "/" + decimal_text(abs(random_decimal(rng, 6, -6, 4)));
    }
    check_work({k[0], k[1], k[2]}, false, i % 2 == 0 ? exponent_width::three : exponent_width::two);
    if (HasFailure()) return;
  }
}

// Whatever cannot be solved says why, and nothing else.
TEST(StepsOfDataErrors, SayWhyAndNothingElse) {
  const std::string data_error =
      "b\xB3\xB9"
      "d danych\n";
  const std::string not_quadratic = data_error + "a = 0: r\xF3wnanie nie jest kwadratowe\n";
  const struct {
    typed input;
    std::string expected;
  } cases[] = {
      {{"0", "1", "1"}, not_quadratic},
      {{"-0", "0", "0"}, not_quadratic},
      {{"1e-400", "1", "1"}, not_quadratic},
      {{"1", "x", "1"}, data_error + "tu powinna sta\xE6 liczba\n"},
      {{"1e400", "1", "1"}, data_error + "liczba poza zakresem\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.input));
    const coefficients k = read_typed(c.input);
    EXPECT_EQ(steps(solve(equation_of(k), depth::work), exponent_width::three), c.expected);
  }
}

}  // namespace
