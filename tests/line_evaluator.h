// An independent reading of an equation line, for the tests: the line cut
// into tokens first, then LEFT − RIGHT evaluated exactly, in GMP, at one
// value of the unknown. It takes the grammar that the README states
// (numbers with a decimal point or comma, + - * and /, implicit products
// whose later factors are the unknown or a parenthesis, powers 0 to 2 of
// the unknown or of a parenthesis, "²" and "−", blanks anywhere) and none
// of the program's limits: no degree, size or nesting is checked here.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exact_reference.h"

namespace line_evaluator {

struct token {
  enum kind { number, letter, op, end } what = end;
  std::string text;  // a number's, as typed, with a comma made a point
  char c = 0;        // a letter, or an operator: + - * / ^ ( ) = and '2' for "²"
};

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The tokens of LINE, or nothing where a character fits none.
inline std::optional<std::vector<token>> tokens_of(const std::string& line) {
  std::vector<token> out;
  std::size_t i = 0;
  const auto digit_at = [&](std::size_t j) { return j < line.size() && is_digit(line[j]); };
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') {
      ++i;
    } else if (line.compare(i, 2, "\xC2\xB2") == 0) {
      out.push_back({token::op, "", '2'});
      i += 2;
    } else if (line.compare(i, 3, "\xE2\x88\x92") == 0) {
      out.push_back({token::op, "", '-'});
      i += 3;
    } else if (is_digit(c) || ((c == '.' || c == ',') && digit_at(i + 1))) {
      std::string text;
      bool mark = false;
      for (; i < line.size(); ++i) {
        if (is_digit(line[i])) {
          text += line[i];
        } else if (!mark && (line[i] == '.' || (line[i] == ',' && digit_at(i + 1)))) {
          mark = true;
          text += '.';
        } else {
          break;
        }
      }
      if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < line.size() && (line[j] == '+' || line[j] == '-')) exponent += line[j++];
        if (!digit_at(j)) return std::nullopt;
        while (digit_at(j)) exponent += line[j++];
        text += exponent;
        i = j;
      }
      out.push_back({token::number, text, 0});
    } else if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E') {
      out.push_back({token::letter, "", c});
      ++i;
    } else if (std::string("+-*/^()=").find(c) != std::string::npos) {
      out.push_back({token::op, "", c});
      ++i;
    } else {
      return std::nullopt;
    }
  }
  out.push_back({});
  return out;
}

// The value of LEFT − RIGHT at X, by recursive descent over the tokens.
class evaluation {
 public:
  evaluation(std::vector<token> tokens, mpq_class x) : t_(std::move(tokens)), x_(std::move(x)) {}

  std::optional<mpq_class> run() {
    const auto left = side();
    if (!left) return std::nullopt;
    mpq_class value = *left;
    if (is_op('=')) {
      ++at_;
      const auto right = side();
      if (!right) return std::nullopt;
      value -= *right;
    }
    if (t_[at_].what != token::end) return std::nullopt;
    return value;
  }

  char letter() const { return letter_; }

 private:
  bool is_op(char c) const { return t_[at_].what == token::op && t_[at_].c == c; }

  std::optional<mpq_class> side() {
    bool negative = false;
    if (is_op('+') || is_op('-')) negative = t_[at_++].c == '-';
    auto first = term();
    if (!first) return std::nullopt;
    mpq_class sum = negative ? mpq_class(-*first) : *first;
    while (is_op('+') || is_op('-')) {
      const bool minus = t_[at_++].c == '-';
      const auto next = term();
      if (!next) return std::nullopt;
      sum += minus ? mpq_class(-*next) : *next;
    }
    return sum;
  }

  std::optional<mpq_class> term() {
    auto value = factor();
    if (!value) return std::nullopt;
    mpq_class product = *value;
    for (;;) {
      if (is_op('*') || is_op('/')) {
        const bool divide = t_[at_++].c == '/';
        const auto next = factor();
        if (!next) return std::nullopt;
        if (divide) {
          if (*next == 0) return std::nullopt;
          product /= *next;
        } else {
          product *= *next;
        }
      } else if (t_[at_].what == token::letter || is_op('(')) {
        const auto next = factor();
        if (!next) return std::nullopt;
        product *= *next;
      } else if (t_[at_].what == token::number) {
        return std::nullopt;  // a number is never a later factor
      } else {
        return product;
      }
    }
  }

  std::optional<mpq_class> factor() {
    const token& first = t_[at_];
    std::optional<mpq_class> base;
    bool number = false;
    if (first.what == token::number) {
      ++at_;
      base = decimal_value(first.text);
      number = true;
    } else if (first.what == token::letter) {
      if (letter_ != 0 && letter_ != first.c) return std::nullopt;
      letter_ = first.c;
      ++at_;
      base = x_;
    } else if (is_op('(')) {
      ++at_;
      base = side();
      if (!base || !is_op(')')) return std::nullopt;
      ++at_;
    } else {
      return std::nullopt;
    }
    int n = 1;
    if (is_op('2')) {
      ++at_;
      n = 2;
    } else if (is_op('^')) {
      ++at_;
      const token& e = t_[at_];
      if (e.what != token::number || e.text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
      }
      const mpz_class value(e.text);
      if (value > 2) return std::nullopt;
      n = static_cast<int>(value.get_si());
      ++at_;
    } else {
      return base;
    }
    if (number || is_op('^') || is_op('2')) return std::nullopt;
    mpq_class power = 1;
    for (int i = 0; i < n; ++i) power *= *base;
    return power;
  }

  std::vector<token> t_;
  mpq_class x_;
  std::size_t at_ = 0;
  char letter_ = 0;
};

// LEFT − RIGHT of LINE at X, or nothing where the line is not in the grammar.
inline std::optional<mpq_class> value_at(const std::string& line, const mpq_class& x) {
  auto tokens = tokens_of(line);
  if (!tokens) return std::nullopt;
  return evaluation(std::move(*tokens), x).run();
}

}  // namespace line_evaluator
