// The equation reader against what the line says. A generator builds each
// line from a polynomial it knows (terms on both sides, factored forms,
// squares of binomials, quotients, numbers in every notation, blanks or
// none, the UTF-8 "²" and "−"), and the program must read that polynomial's
// coefficients exactly; an evaluator of its own (line_evaluator.h) reads
// both sides at rational points and must agree; and the answer is checked
// against the exact GMP reference, as the three numbers' answers are.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "as_gmp.h"
#include "chunked_input.h"
#include "exact_reference.h"
#include "input.h"
#include "line_evaluator.h"
#include "random_sample.h"
#include "solve.h"

namespace {

typed_equation read_line(const std::string& input) {
  chunked_input chunks{{input}};
  input_stream in = stream_over(chunks);
  return read_equation(in);
}

// c0 + c1·x + c2·x², exactly.
struct poly {
  std::array<mpq_class, 3> c{};
};

poly operator+(const poly& p, const poly& q) {
  poly r;
  for (std::size_t k = 0; k < 3; ++k) r.c[k] = p.c[k] + q.c[k];
  return r;
}

poly operator*(const mpq_class& k, const poly& p) {
  poly r;
  for (std::size_t i = 0; i < 3; ++i) r.c[i] = k * p.c[i];
  return r;
}

// P·Q where the degrees add up to at most 2.
poly times(const poly& p, const poly& q) {
  poly r;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; i + j < 3; ++j) r.c[i + j] += p.c[i] * q.c[j];
  }
  return r;
}

mpq_class at(const poly& p, const mpq_class& x) { return (p.c[2] * x + p.c[1]) * x + p.c[0]; }

// A piece of a line and the polynomial it stands for.
struct piece {
  std::string text;
  poly value;
};

class generator {
 public:
  explicit generator(std::uint64_t seed) : rng_(seed) {}

  // A line, and the polynomial LEFT − RIGHT that it holds.
  piece line() {
    letter_ = std::string("xtyzabuvwq")[static_cast<std::size_t>(pick(10))];
    comma_ = pick(3) == 0;
    const piece left = side();
    const int shape = pick(4);
    if (shape == 0) return left;  // an expression that means = 0
    const piece right = shape == 1 ? piece{"0", {}} : side();
    return {left.text + blank() + "=" + blank() + right.text,
            left.value + mpq_class(-1) * right.value};
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string blank() {
    const int b = pick(6);
    return b < 2 ? "" : b < 5 ? " " : "  ";
  }

  std::string minus() { return pick(6) == 0 ? "\xE2\x88\x92" : "-"; }

  // A positive value aimed at the shapes that matter: 1, which is not
  // written before the unknown, small integers, integers up to 10^6,
  // decimals with up to four places, short fractions and long ones.
  mpq_class magnitude() {
    switch (pick(7)) {
      case 0:
        return 1;
      case 1:
        return pick(12) + 1;
      case 2:
        return std::uniform_int_distribution<long>(1, 1000000)(rng_);
      case 3: {
        const long places = pick(4) + 1;
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(places));
        mpq_class q(std::uniform_int_distribution<long>(1, 99999)(rng_), ten);
        q.canonicalize();
        return q;
      }
      case 4: {
        mpq_class q(pick(12) + 1, pick(12) + 1);
        q.canonicalize();
        return q;
      }
      case 5: {
        mpq_class q(std::uniform_int_distribution<long>(1, 1000)(rng_),
                    std::uniform_int_distribution<long>(1, 1000)(rng_));
        q.canonicalize();
        return q;
      }
      default: {
        // Twenty digits after the point: beyond any 64-bit integer.
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, 20);
        mpq_class q(mpz_class(std::to_string(std::uniform_int_distribution<std::uint64_t>(
                        1, 9999999999999999999ULL)(rng_))),
                    ten);
        q.canonicalize();
        return q;
      }
    }
  }

  // V > 0 written in one of the notations that can hold it: an integer, a
  // decimal with a point or (where the line uses them) a comma, with an
  // exponent, or a fraction.
  std::string number(const mpq_class& v) {
    mpz_class d = v.get_den();
    while (mpz_divisible_ui_p(d.get_mpz_t(), 2)) d /= 2;
    while (mpz_divisible_ui_p(d.get_mpz_t(), 5)) d /= 5;
    const bool decimal = d == 1;
    const int style = pick(4);
    if (!decimal || style == 0) {
      mpz_class n = v.get_num();
      mpz_class den = v.get_den();
      if (pick(3) == 0) {  // not in lowest terms, as typed
        n *= 2;
        den *= 2;
      }
      return den == 1 && pick(2) == 0 ? n.get_str() : n.get_str() + "/" + den.get_str();
    }
    // Exactly as a decimal: digits × 10^−places.
    long places = 0;
    mpq_class scaled = v;
    while (scaled.get_den() != 1) {
      scaled *= 10;
      ++places;
    }
    std::string digits = scaled.get_num().get_str();
    if (style == 1 && places == 0) return digits;
    if (style == 3) {  // one digit before the point and an exponent
      const long exponent = static_cast<long>(digits.size()) - 1 - places;
      std::string text = digits.substr(0, 1);
      if (digits.size() > 1) text += (comma_ ? "," : ".") + digits.substr(1);
      return text + (pick(2) == 0 ? "e" : "E") + std::to_string(exponent);
    }
    if (static_cast<long>(digits.size()) <= places) {
      digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    }
    const std::size_t point = digits.size() - static_cast<std::size_t>(places);
    if (places == 0) return digits + (pick(2) == 0 ? ".0" : "");
    return digits.substr(0, point) + (comma_ ? "," : ".") + digits.substr(point);
  }

  poly unknown_power(int k) {
    poly p;
    p.c[static_cast<std::size_t>(k)] = 1;
    return p;
  }

  std::string power_text(int k) {
    if (k == 0) return "";
    if (k == 1) return std::string(1, letter_);
    return std::string(1, letter_) + (pick(3) == 0 ? "\xC2\xB2" : blank() + "^" + blank() + "2");
  }

  // K·x^POWER for K > 0, with or without "*", and with 1 left out.
  piece monomial(const mpq_class& k, int power) {
    if (power == 0) return {number(k), constant(k)};
    std::string text;
    if (k != 1 || pick(4) == 0) text = number(k) + (pick(3) == 0 ? blank() + "*" + blank() : "");
    return {text + power_text(power), k * unknown_power(power)};
  }

  static poly constant(const mpq_class& k) {
    poly p;
    p.c[0] = k;
    return p;
  }

  // (x ± R), or (M x ± R): a linear factor in parentheses.
  piece linear() {
    const mpq_class r = magnitude();
    const bool plus = pick(2) == 0;
    const piece lead =
        pick(3) == 0 ? monomial(magnitude(), 1) : piece{power_text(1), unknown_power(1)};
    const std::string sign = plus ? "+" : minus();
    const poly value = lead.value + constant(plus ? r : mpq_class(-r));
    return {"(" + blank() + lead.text + blank() + sign + blank() + number(r) + blank() + ")",
            value};
  }

  // A term, whose value has degree at most 2, with no sign in front.
  piece term() {
    switch (pick(7)) {
      case 0:
      case 1:
        return monomial(magnitude(), pick(3));
      case 2: {  // K(x - r)(x - s), or (x - r)(x - s)
        const piece f = linear();
        const piece g = linear();
        const bool k = pick(2) == 0;
        const mpq_class m = k ? magnitude() : mpq_class(1);
        return {(k ? number(m) + blank() : "") + f.text + blank() + g.text,
                m * times(f.value, g.value)};
      }
      case 3: {  // K(x - r)^2
        const piece f = linear();
        const mpq_class m = magnitude();
        const std::string square = pick(3) == 0 ? "\xC2\xB2" : blank() + "^" + blank() + "2";
        return {number(m) + blank() + f.text + square, m * times(f.value, f.value)};
      }
      case 4: {  // x(x - r)
        const piece f = linear();
        return {power_text(1) + f.text, times(unknown_power(1), f.value)};
      }
      case 5: {  // a quotient by a number
        const piece f = linear();
        const mpq_class d = magnitude();
        // A fraction after the bar needs its parentheses: x/1/2 is x/2 halved.
        std::string divisor = number(d);
        if (divisor.find('/') != std::string::npos) divisor = "(" + divisor + ")";
        return {f.text + blank() + "/" + blank() + divisor, (1 / d) * f.value};
      }
      default: {  // nested: K(x - (r - x))
        const mpq_class r = magnitude();
        const mpq_class m = magnitude();
        const std::string inner =
            "(" + number(r) + blank() + minus() + blank() + power_text(1) + ")";
        const poly value = m * (unknown_power(1) +
                                mpq_class(-1) * (constant(r) + mpq_class(-1) * unknown_power(1)));
        return {number(m) + "(" + power_text(1) + blank() + minus() + blank() + inner + ")", value};
      }
    }
  }

  // One to three terms with their signs.
  piece side() {
    piece out;
    const int n = pick(3) + 1;
    for (int i = 0; i < n; ++i) {
      const piece t = term();
      const bool negative = pick(2) == 0;
      if (i == 0) {
        out.text = (negative ? minus() : pick(8) == 0 ? "+" : "") + t.text;
      } else {
        out.text += blank() + (negative ? minus() : "+") + blank() + t.text;
      }
      out.value = out.value + (negative ? mpq_class(-1) * t.value : t.value);
    }
    return out;
  }

  std::mt19937_64 rng_;
  char letter_ = 'x';
  bool comma_ = false;
};

long sample_size() { return random_sample_size() / 10; }

// Whether LINE starts with three numbers that end at white space, which
// are read as they always were ("5 -3 +2 = x^2" is 5, -3 and 2), or has
// neither an unknown nor "=", and so is a number, not an equation.
bool read_as_numbers(const std::string& line) {
  if (line.find('=') == std::string::npos &&
      line.find_first_of("abcdfghijklmnopqrstuvwxyzABCDFGHIJKLMNOPQRSTUVWXYZ") ==
          std::string::npos) {
    return true;
  }
  std::size_t pos = 0;
  for (int k = 0; k < 3; ++k) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() &&
           (std::isdigit(static_cast<unsigned char>(line[pos])) != 0 || line[pos] == '.' ||
            line[pos] == 'e' || line[pos] == 'E' || line[pos] == '/' ||
            ((line[pos] == '+' || line[pos] == '-') &&
             (line[pos - 1] == 'e' || line[pos - 1] == 'E')))) {
      ++pos;
    }
    if (pos == start) return false;
  }
  return pos >= line.size() || line[pos] == ' ';
}

TEST(EquationReader, GeneratedLinesHoldTheirPolynomial) {
  generator g(20261229);
  const std::array<mpq_class, 5> points = {mpq_class(0), mpq_class(1), mpq_class(-1), mpq_class(2),
                                           mpq_class(1, 3)};
  long quadratic = 0;
  long numbers = 0;
  for (long i = 0; i < sample_size(); ++i) {
    const piece p = g.line();
    SCOPED_TRACE(p.text);
    if (read_as_numbers(p.text)) {
      ++numbers;
      continue;
    }
    const typed_equation t = read_line(p.text + "\n");
    ASSERT_TRUE(t.read) << "fault " << static_cast<int>(t.fault) << " at " << t.position;
    ASSERT_EQ(as_gmp(t.a.value), p.value.c[2]);
    ASSERT_EQ(as_gmp(t.b.value), p.value.c[1]);
    ASSERT_EQ(as_gmp(t.c.value), p.value.c[0]);
    // Both sides, read on their own, at rational points.
    for (const mpq_class& x : points) {
      const auto v = line_evaluator::value_at(p.text, x);
      ASSERT_TRUE(v.has_value());
      ASSERT_EQ(*v, at(p.value, x));
    }
    // The answer, as for three typed numbers.
    const solution s = solve(t, depth::answer);
    const mpq_class& a = p.value.c[2];
    const mpq_class& b = p.value.c[1];
    const mpq_class& c = p.value.c[0];
    if (a == 0) {
      ASSERT_EQ(s.kind, outcome::data_error);
      continue;
    }
    ++quadratic;
    const int d = discriminant_sign(a, b, c);
    ASSERT_EQ(s.kind, d > 0    ? outcome::two_roots
                      : d == 0 ? outcome::double_root
                               : outcome::no_real_roots);
    if (d > 0) {
      ASSERT_TRUE(check_root(a, b, c, -1, s.x1.value).correctly_rounded);
      ASSERT_TRUE(check_root(a, b, c, 1, s.x2.value).correctly_rounded);
    } else if (d == 0) {
      ASSERT_EQ(s.x0.value, nearest_double_of(mpq_class(-b / (2 * a))));
    }
  }
  EXPECT_GT(quadratic, sample_size() / 2);
  EXPECT_LT(numbers, sample_size() / 20);
}

// The lists of three, generated: commas between numbers with points, or
// semicolons or blanks between numbers with commas or points.
TEST(EquationReader, GeneratedListsHoldTheirNumbers) {
  std::mt19937_64 rng(1229);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const auto decimal = [&](char mark, mpq_class& value) {
    const long whole = std::uniform_int_distribution<long>(-99, 99)(rng);
    const long tenths = pick(10);
    value = mpq_class(whole * 10 + (whole < 0 ? -tenths : tenths), 10);
    value.canonicalize();
    std::string text = (whole == 0 && pick(2) == 0 ? "-" : "") + std::to_string(whole);
    if (text == "-0") value = -value;
    return text + mark + std::to_string(tenths);
  };
  for (int i = 0; i < 3000; ++i) {
    std::array<mpq_class, 3> v;
    std::string line;
    const int form = pick(3);
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string blank = pick(2) == 0 ? " " : "";
      const std::string number = decimal(form == 0 ? '.' : ',', v[k]);
      if (k > 0) line += form == 0 ? "," + blank : form == 1 ? blank + ";" + blank : " " + blank;
      line += number;
    }
    SCOPED_TRACE(line);
    const typed_equation t = read_line(line + "\n");
    ASSERT_TRUE(t.read);
    ASSERT_EQ(as_gmp(t.a.value), v[0]);
    ASSERT_EQ(as_gmp(t.b.value), v[1]);
    ASSERT_EQ(as_gmp(t.c.value), v[2]);
  }
}

// Only the first line is read again, and nothing after it: the next line
// is still there for whatever reads after the program.
TEST(EquationReader, ReadsTheFirstLineAndNoMore) {
  chunked_input chunks{{"x^2 - 1 = 0\n", "2 3 4\n"}};
  input_stream in = stream_over(chunks);
  const typed_equation t = read_equation(in);
  ASSERT_TRUE(t.read);
  EXPECT_EQ(as_gmp(t.c.value), -1);
  EXPECT_EQ(chunks.pulls, 1u);
}

// Blank lines before it are no first line; and three numbers may still
// span lines, as always.
TEST(EquationReader, FirstLineIsTheFirstThatHoldsAnything) {
  EXPECT_TRUE(read_line("\n  \n1,-3,2\n").read);
  EXPECT_TRUE(read_line("\n(x - 1)(x - 2)\n").read);
  const typed_equation spanning = read_line("1\n-3\n2\n");
  ASSERT_TRUE(spanning.read);
  EXPECT_EQ(as_gmp(spanning.b.value), -3);
  EXPECT_FALSE(read_line("1\n-3\n2x\n").read);
}

}  // namespace
