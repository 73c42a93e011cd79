// Writing exact numbers as a student writes them, in ASCII that a calculator
// or a spreadsheet takes as it stands: integers written out, fractions in
// lowest terms, square roots in simplest radical form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "expression.h"
#include "format_number.h"
#include "rational.h"

// The most digits that an integer in an exact form has. Beyond it a value
// is only shown rounded: 1e300 would fill the screen. Every equation with
// integer coefficients up to 10^6, decimals of up to eight digits with up
// to four after the point, or fractions with both parts up to 1000 stays
// well within it.
inline constexpr std::size_t longest_exact_integer = 24;

// Each value comes as an expression (expression.h), which the ASCII and the
// MathML writers set; those that the sketch writes, also as ASCII text.

// X written out: an integer's digits ("-12"), or a fraction in lowest terms
// with a positive denominator ("-9/8"). Nothing where a part is longer than
// longest_exact_integer.
std::optional<expression> fraction_expression(const rational& x);

// X, whose denominator divides a power of ten, with all its significant
// digits in the notation of the printed numbers (format_digits): "0.1225",
// "-2.46913", "1234567", "2.5e+010". Nothing where it has more than
// longest_exact_integer significant digits.
std::optional<expression> decimal_expression(const rational& x, exponent_width width);
std::optional<std::string> decimal_text(const rational& x, exponent_width width);

// X rounded once to six digits, as format_printed writes it; zero is "0",
// never "-0".
expression rounded_expression(const rational& x, exponent_width width);
std::string rounded_text(const rational& x, exponent_width width);

// A printed number as format_printed writes it.
expression printed_expression(const printed_number& x, exponent_width width);

// How a rational is written: as a decimal where it has one, or as a
// fraction. An equation typed in decimals is worked in decimals; one typed
// in integers or with a fraction, in fractions.
enum class notation { decimal, fraction };
std::optional<expression> exact_expression(const rational& x, notation n, exponent_width width);

// X over one bar, with the common factor cancelled: "(3 - sqrt(5))/2",
// "1 - sqrt(5)", "-sqrt(2)/2", "2*sqrt(5)", "sqrt(33)/4"; a rational X as
// exact_expression writes it. Nothing where a number of it is too long.
std::optional<expression> surd_expression(const quadratic_surd& x, notation n,
                                          exponent_width width);

// The factor (x - X) of a factored form, its sign folded into the one
// before X: "x" for a zero X, "(x - 1/2)", "(x + 3)", "(x - (1 - sqrt(5)))",
// "(x + (1 + sqrt(33))/4)", the parentheses a product's. Nothing where a
// number of X is too long.
std::optional<expression> factor_expression(const quadratic_surd& x, notation n,
                                            exponent_width width);
