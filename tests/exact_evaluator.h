// An independent exact evaluator for the expressions that the work prints,
// in GMP: numbers ("2", "-0.35", "2.5e+010"), x, sqrt(...), + - * / and ^2,
// parentheses, and a product written without a sign ("2x^2", "(1/3)(x - 1)",
// "-3x(x - 2)"). Values lie in Q(√s): every root in one expression must be a
// rational multiple of the first one's, as it is in the program's forms.
#pragma once

#include <gmpxx.h>

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// R + F√S for the field's S; S is 1 until a root that is not rational
// appears.
struct surd_value {
  mpq_class r = 0;
  mpq_class f = 0;
};

class surd_field {
 public:
  mpz_class s = 1;

  surd_value add(const surd_value& x, const surd_value& y) const { return {x.r + y.r, x.f + y.f}; }
  surd_value negate(const surd_value& x) const { return {-x.r, -x.f}; }
  surd_value multiply(const surd_value& x, const surd_value& y) const {
    return {x.r * y.r + x.f * y.f * s, x.r * y.f + x.f * y.r};
  }
  // X / Y through Y's conjugate; nothing for a zero Y.
  std::optional<surd_value> divide(const surd_value& x, const surd_value& y) const {
    const mpq_class norm = y.r * y.r - y.f * y.f * s;
    if (norm == 0) return std::nullopt;
    const surd_value product = multiply(x, {y.r, -y.f});
    return surd_value{product.r / norm, product.f / norm};
  }
  bool equal(const surd_value& x, const surd_value& y) const { return x.r == y.r && x.f == y.f; }

  // √Q for a rational Q ≥ 0 in this field, which takes S from it when it
  // has none: √(n/d) = √(nd) / d. Nothing where √Q is no rational multiple
  // of √S.
  std::optional<surd_value> square_root(const mpq_class& q) {
    if (sgn(q) < 0) return std::nullopt;
    if (sgn(q) == 0) return surd_value{};
    const mpz_class t = q.get_num() * q.get_den();
    if (mpz_perfect_square_p(t.get_mpz_t()) != 0) return surd_value{root(t) / q.get_den(), 0};
    if (s == 1) s = t;
    // √t = √(ts) / s · √s, where ts is a square.
    const mpz_class ts = t * s;
    if (mpz_perfect_square_p(ts.get_mpz_t()) == 0) return std::nullopt;
    return surd_value{0, root(ts) / s / q.get_den()};
  }

 private:
  static mpq_class root(const mpz_class& n) {
    mpz_class r;
    mpz_sqrt(r.get_mpz_t(), n.get_mpz_t());
    return r;
  }
};

// Parses and evaluates TEXT with X for x; nothing where TEXT is no whole
// expression of the grammar or divides by zero.
class expression_evaluator {
 public:
  expression_evaluator(std::string text, surd_field& field, surd_value x)
      : text_(std::move(text)), field_(field), x_(std::move(x)) {}

  std::optional<surd_value> evaluate() {
    auto v = sum();
    skip_blanks();
    if (!v || at_ != text_.size()) return std::nullopt;
    return v;
  }

 private:
  std::string text_;
  surd_field& field_;
  surd_value x_;
  std::size_t at_ = 0;

  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void skip_blanks() {
    while (peek() == ' ') ++at_;
  }
  bool take(char c) {
    skip_blanks();
    if (peek() != c) return false;
    ++at_;
    return true;
  }

  std::optional<surd_value> sum() {
    auto v = product();
    for (;;) {
      if (!v) return v;
      if (take('+')) {
        auto t = product();
        if (!t) return t;
        v = field_.add(*v, *t);
      } else if (take('-')) {
        auto t = product();
        if (!t) return t;
        v = field_.add(*v, field_.negate(*t));
      } else {
        return v;
      }
    }
  }

  // Factors joined by *, / or nothing: 4*2*(-6), 2(x - 1)^2, sqrt(5)/4.
  std::optional<surd_value> product() {
    skip_blanks();
    if (take('-')) {
      auto v = product();
      if (!v) return v;
      return field_.negate(*v);
    }
    auto v = power();
    for (;;) {
      if (!v) return v;
      skip_blanks();
      const char c = peek();
      if (c == '*' || c == '/') {
        ++at_;
        auto f = power();
        if (!f) return f;
        v = c == '*' ? std::optional(field_.multiply(*v, *f)) : field_.divide(*v, *f);
      } else if (c == '(' || c == 'x' || c == 's') {
        auto f = power();
        if (!f) return f;
        v = field_.multiply(*v, *f);
      } else {
        return v;
      }
    }
  }

  std::optional<surd_value> power() {
    auto v = primary();
    if (!v || peek() != '^') return v;
    ++at_;
    if (peek() != '2') return std::nullopt;
    ++at_;
    return field_.multiply(*v, *v);
  }

  std::optional<surd_value> primary() {
    skip_blanks();
    const char c = peek();
    if (c == '(') {
      ++at_;
      auto v = sum();
      if (!v || !take(')')) return std::nullopt;
      return v;
    }
    if (c == 'x') {
      ++at_;
      return x_;
    }
    if (text_.compare(at_, 5, "sqrt(") == 0) {
      at_ += 5;
      auto v = sum();
      if (!v || !take(')') || v->f != 0) return std::nullopt;
      return field_.square_root(v->r);
    }
    return number();
  }

  // Digits with at most one point, then an exponent with its sign.
  std::optional<surd_value> number() {
    std::string digits;
    long places = 0;
    bool point = false;
    while (std::isdigit(static_cast<unsigned char>(peek())) != 0 || (peek() == '.' && !point)) {
      if (peek() == '.') {
        point = true;
      } else {
        digits += peek();
        if (point) ++places;
      }
      ++at_;
    }
    if (digits.empty()) return std::nullopt;
    long exponent = 0;
    if (peek() == 'e') {
      ++at_;
      const char sign = peek();
      if (sign != '+' && sign != '-') return std::nullopt;
      ++at_;
      const std::size_t from = at_;
      while (std::isdigit(static_cast<unsigned char>(peek())) != 0) ++at_;
      if (at_ == from) return std::nullopt;
      exponent = std::stol(text_.substr(from, at_ - from));
      if (sign == '-') exponent = -exponent;
    }
    mpz_class scale;
    const long power_of_ten = exponent - places;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(power_of_ten)));
    mpq_class v = power_of_ten >= 0 ? mpq_class(mpz_class(digits, 10) * scale)
                                    : mpq_class(mpz_class(digits, 10), scale);
    v.canonicalize();
    return surd_value{v, 0};
  }
};

// TEXT evaluated at X in FIELD.
inline std::optional<surd_value> evaluate(const std::string& text, surd_field& field,
                                          const surd_value& x = {}) {
  return expression_evaluator(text, field, x).evaluate();
}
