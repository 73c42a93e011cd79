// The expressions that the work shows, as trees that two writers set: one
// in the console's ASCII, one in MathML for the page. Where a part needs
// parentheses follows from what it is, the same in both, never from its
// text, so the two cannot disagree.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct expression {
  enum class kind {
    number,       // as written: a sign, digits ("12", "0.1225", "2.5e+010"), and
                  // for a fraction the denominator's digits
    symbol,       // the unknown or a name: x, inf
    negation,     // -A
    sum,          // A + B - C: a negative term is written as a subtraction
    product,      // A*B
    coefficient,  // a number before what it multiplies: 2x, (1/3)x^2, -(x - 1)^2
    quotient,     // A/B, over one bar
    division,     // A / B, as a formula's substitution divides
    power,        // A^B
    square_root,  // sqrt(A)
    pair,         // (A, B)
    interval,     // (A, B>: each end open or closed
    set_union,    // A u B
    all_but,      // R \ {A}
    spoken,       // words in the console, a formula on the page: "pierwiastek
                  // z delty" there, √Δ here
    // An equation as the student typed it, each sign and parenthesis kept:
    group,          // (A)
    typed_sum,      // -A + B - C: digits holds each term's sign, '+' or '-'
    typed_product,  // 2x, 3*x, 1/3x: digits holds each factor's operator,
                    // '*', '/' or ' ' for none (the first's is ' ')
  };
  kind what = kind::number;
  bool negative = false;     // a number's sign
  std::string digits;        // a number's magnitude, or a symbol's name
  std::string denominator;   // a fraction's, or empty
  bool closed_left = false;  // an interval's ends
  bool closed_right = false;
  std::vector<expression> parts;
  bool operator==(const expression&) const = default;
};

// The parts of a node, moved in where they can be: a braced list would copy
// every one of them.
template <typename... Parts>
std::vector<expression> parts(Parts&&... x) {
  std::vector<expression> out;
  out.reserve(sizeof...(x));
  (out.emplace_back(std::forward<Parts>(x)), ...);
  return out;
}

expression number_expression(bool negative, std::string digits, std::string denominator = {});
expression symbol(std::string name);
// -A; a number's own sign flips, so that -3 has one form.
expression negation(expression a);
// TERMS added; a lone term is itself, so that its sign stays its own.
expression sum(std::vector<expression> terms);
expression product(std::vector<expression> factors);
// NUMBER written before FACTORS, which it multiplies: nothing for 1, a bare
// minus for -1, a fraction in parentheses.
expression coefficient(expression number, std::vector<expression> factors);
expression quotient(expression numerator, expression denominator);
expression division(expression numerator, expression denominator);
expression power(expression base, expression exponent);
expression square_root(expression radicand);
expression pair(expression x, expression y);
expression interval(bool closed_left, expression from, expression to, bool closed_right);
expression set_union(expression left, expression right);
expression all_but(expression x);
// WORDS in ASCII, FORMULA in MathML.
expression spoken(std::string words, expression formula);
expression group(expression inside);
expression typed_sum(std::vector<expression> terms, std::string signs);
expression typed_product(std::vector<expression> factors, std::string operators);

// Whether X is written with a minus in front, and X without it.
bool is_negative(const expression& x);
expression magnitude(const expression& x);

// X in the console's ASCII: "(3 - sqrt(5))/2", "4*(-6)", "(1/3)x^2".
std::string ascii(const expression& x);

// X in presentation MathML, the content of a <math> element, in UTF-8:
// stacked fractions, the root's bar, exponents raised, − and · as signs.
std::string mathml(const expression& x);

// A chain A = B = C, written whole.
std::string ascii_chain(const std::vector<expression>& chain);
std::string mathml_chain(const std::vector<expression>& chain);
