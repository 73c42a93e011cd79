// The work that --steps shows, against an independent exact reference (GMP):
// over generated equations aimed at the edges (ties at the sixth digit,
// perfect-square deltas, coefficients near both ends of the double range),
// the coefficients, delta, p and q are the exact rationals rounded once to
// six digits, the square root of delta lies between the squares of its
// rounding's midpoints, and the roots read as the result lines print them.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chunked_input.h"
#include "exact_reference.h"
#include "report.h"
#include "solve.h"
#include "steps.h"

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

// A number as printed, read back: zero, or (−1)^negative × digits ×
// 10^(exponent − 5) with six digits.
struct printed_value {
  bool valid = false;
  bool zero = false;
  bool negative = false;
  long digits = 0;
  long exponent = 0;
};

printed_value read_printed(std::string text) {
  printed_value v;
  if (!text.empty() && text[0] == '-') {
    v.negative = true;
    text.erase(0, 1);
  }
  long power = 0;
  if (const auto e = text.find('e'); e != std::string::npos) {
    power = std::stol(text.substr(e + 1));
    text.erase(e);
  }
  const auto point = text.find('.');
  const long whole = static_cast<long>(point == std::string::npos ? text.size() : point);
  if (point != std::string::npos) text.erase(point, 1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return v;
  const auto first = text.find_first_not_of('0');
  v.valid = true;
  if (first == std::string::npos) {
    v.zero = true;
    return v;
  }
  std::string significant = text.substr(first);
  if (significant.size() > 6) v.valid = false;
  significant.resize(6, '0');
  v.digits = std::stol(significant);
  v.exponent = whole - 1 - static_cast<long>(first) + power;
  return v;
}

// The midpoints between V and its six-digit neighbours, in magnitude.
void midpoints(const printed_value& v, mpq_class& low, mpq_class& high) {
  const mpq_class unit = power_of_ten_q(v.exponent - 5);
  // Below 100000 the neighbour is 999999 of the next lower power of ten.
  low = v.digits == 100000 ? mpq_class(mpq_class(1999999, 2) * unit / 10)
                           : mpq_class(mpq_class(2 * v.digits - 1, 2) * unit);
  high = mpq_class(2 * v.digits + 1, 2) * unit;
}

// Whether X, rounded once to six digits with ties to even, prints as TEXT;
// zero as "0", never "-0".
testing::AssertionResult rounds_to(const mpq_class& x, const std::string& text) {
  const printed_value v = read_printed(text);
  if (!v.valid) return testing::AssertionFailure() << "'" << text << "' is no printed number";
  if (sgn(x) == 0) {
    if (v.zero && !v.negative) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "'" << text << "' for 0";
  }
  const mpq_class magnitude = abs(x);
  mpq_class low;
  mpq_class high;
  midpoints(v, low, high);
  const bool inside = !v.zero && v.negative == (sgn(x) < 0) && magnitude >= low &&
                      magnitude <= high &&
                      ((magnitude != low && magnitude != high) || v.digits % 2 == 0);
  if (inside) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "'" << text << "' for " << x.get_d();
}

// Whether √D, rounded once to six digits, prints as TEXT: the midpoints'
// squares must hold D between them.
testing::AssertionResult square_root_rounds_to(const mpq_class& d, const std::string& text) {
  const printed_value v = read_printed(text);
  if (!v.valid || v.zero || v.negative)
    return testing::AssertionFailure() << "'" << text << "' is no positive printed number";
  mpq_class low;
  mpq_class high;
  midpoints(v, low, high);
  const mpq_class low2 = low * low;
  const mpq_class high2 = high * high;
  if (d >= low2 && d <= high2 && ((d != low2 && d != high2) || v.digits % 2 == 0))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "'" << text << "' for the root of " << d.get_d();
}

// The lines of the work by their labels: the text after each label.
std::map<std::string, std::string> read_lines(const std::string& work) {
  const char* labels[] = {"a = ",
                          "delta = b^2 - 4ac = ",
                          "pierwiastek z delty = ",
                          "x1 = (-b - pierwiastek z delty) / 2a = ",
                          "x2 = (-b + pierwiastek z delty) / 2a = ",
                          "x0 = -b / 2a = ",
                          "p = -b / 2a = ",
                          "q = -delta / 4a = ",
                          "W = (p, q) = ",
                          "posta\xE6 og\xF3lna: ",
                          "posta\xE6 kanoniczna: ",
                          "posta\xE6 iloczynowa: ",
                          "brak pierwiastk\xF3w rzeczywistych"};
  std::map<std::string, std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = work.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = work.substr(start, end - start);
    bool known = false;
    for (const char* label : labels) {
      if (line.rfind(label, 0) == 0) {
        lines[label] = line.substr(std::string(label).size());
        known = true;
        break;
      }
    }
    if (!known) lines["?"] += line;
  }
  if (start != work.size()) lines["?"] += "(no line end)";
  return lines;
}

// The text after LABEL in REPORT's lines.
std::string result_value(const std::string& report, const std::string& label) {
  const auto at = report.find(label);
  if (at == std::string::npos) return "(none)";
  const auto end = report.find('\n', at);
  return report.substr(at + label.size(), end - at - label.size());
}

// Checks every value of the work for T against the exact reference.
void check_work(const typed& t) {
  SCOPED_TRACE(describe(t));
  const coefficients k = read_typed(t);
  ASSERT_EQ(k.error, read_error::none);
  const solution s = solve(k);
  const std::string work = steps(k, s, exponent_width::three);
  const std::string result = report(s, exponent_width::three);
  auto lines = read_lines(work);
  EXPECT_EQ(lines.count("?"), 0u) << lines["?"];

  const mpq_class a = decimal_value(t.a);
  const mpq_class b = decimal_value(t.b);
  const mpq_class c = decimal_value(t.c);
  const mpq_class d = b * b - 4 * a * c;
  const std::string echo = lines["a = "];
  const auto b_at = echo.find(", b = ");
  const auto c_at = echo.find(", c = ");
  ASSERT_TRUE(b_at != std::string::npos && c_at != std::string::npos) << echo;
  EXPECT_TRUE(rounds_to(a, echo.substr(0, b_at)));
  EXPECT_TRUE(rounds_to(b, echo.substr(b_at + 6, c_at - b_at - 6)));
  EXPECT_TRUE(rounds_to(c, echo.substr(c_at + 6)));
  EXPECT_TRUE(rounds_to(d, lines["delta = b^2 - 4ac = "]));

  const std::string p = lines["p = -b / 2a = "];
  const std::string q = lines["q = -delta / 4a = "];
  EXPECT_TRUE(rounds_to(mpq_class(-b / (2 * a)), p));
  EXPECT_TRUE(rounds_to(mpq_class(-d / (4 * a)), q));
  EXPECT_EQ(lines["W = (p, q) = "], "(" + p + ", " + q + ")");

  const int sign = sgn(d);
  EXPECT_EQ(lines.count("pierwiastek z delty = "), sign > 0 ? 1u : 0u);
  EXPECT_EQ(lines.count("brak pierwiastk\xF3w rzeczywistych"), sign < 0 ? 1u : 0u);
  if (sign > 0) {
    EXPECT_TRUE(square_root_rounds_to(d, lines["pierwiastek z delty = "]));
    EXPECT_EQ(lines["x1 = (-b - pierwiastek z delty) / 2a = "], result_value(result, "x1 = "));
    EXPECT_EQ(lines["x2 = (-b + pierwiastek z delty) / 2a = "], result_value(result, "x2 = "));
  } else if (sign == 0) {
    EXPECT_EQ(lines["x0 = -b / 2a = "], result_value(result, "x0 = "));
    // The same −b/2a; only a zero keeps the sign of the formulas there.
    if (sgn(b) != 0) {
      EXPECT_EQ(lines["x0 = -b / 2a = "], p);
    }
  } else {
    EXPECT_EQ(lines["posta\xE6 iloczynowa: "], "nie istnieje");
  }
  EXPECT_EQ(lines.count("posta\xE6 og\xF3lna: "), 1u);
  EXPECT_EQ(lines.count("posta\xE6 kanoniczna: "), 1u);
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
  for (int i = 0; i < 3000; ++i) {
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
  for (int i = 0; i < 3000; ++i) {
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
  for (int i = 0; i < 1500; ++i) {
    mpq_class k[3];
    for (auto& x : k) {
      const auto& r = ranges[rng() % 3];
      x = random_decimal(rng, 17, r[0], r[1], &x != &k[0]);
    }
    check_work({decimal_text(k[0]), decimal_text(k[1]), decimal_text(k[2])});
    if (HasFailure()) return;
  }
}

// Thirty digits: the echo shows them rounded once, and every value still
// comes from all of them.
TEST(StepsAgainstTheReference, LongCoefficients) {
  std::mt19937_64 rng(1791);
  for (int i = 0; i < 500; ++i) {
    check_work({decimal_text(random_decimal(rng, 30, -40, 10)),
                decimal_text(random_decimal(rng, 30, -40, 10, true)),
                decimal_text(random_decimal(rng, 30, -40, 10, true))});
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
      {{"0", "1", "1"}, not_quadratic},      {{"-0", "0", "0"}, not_quadratic},
      {{"1e-400", "1", "1"}, not_quadratic}, {{"1", "x", "1"}, data_error},
      {{"1e400", "1", "1"}, data_error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.input));
    const coefficients k = read_typed(c.input);
    EXPECT_EQ(steps(k, solve(k), exponent_width::three), c.expected);
  }
}

}  // namespace
