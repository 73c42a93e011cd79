// One equation as the user typed it, whichever way: three numbers, a list
// of three, or an equation in one unknown. Every reader gives one of these,
// and the solver takes nothing else.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rational.h"

// A coefficient as typed: its exact value, the double nearest to it, whose
// sign a zero keeps for the formulas' signed zeros, and whether the line
// wrote a fraction, as the work then writes it.
struct typed_coefficient {
  rational value;
  double approximate = 0.0;
  bool fraction = false;
};

// Why a line could not be read, where the work says so.
enum class line_fault {
  none,
  // The three numbers.
  too_few_numbers,     // "1 -3": input ended before the third number
  not_a_number,        // "x", "+": a number needs a digit
  exponent_digits,     // "1e": an exponent letter needs digits
  out_of_range,        // "1e400": beyond the largest double
  denominator_digits,  // "1/", "1/ 2": a bar needs an unsigned number right after it
  zero_denominator,    // "1/0", "x/0"
  two_readings,        // "1 ,2 ,3": a list that reads two ways
  // An equation.
  unexpected_character,    // "x^2 # 1": a character that no form has
  power_too_high,          // "x^3", "(x^2)^2": the highest power is 2
  exponent_not_allowed,    // "x^x", "x^-1", "x^1.5": a power is 0, 1 or 2
  power_of_a_number,       // "2^2": a power is of the unknown or of a parenthesis
  unknown_in_denominator,  // "1/x": only a number divides
  two_unknowns,            // "x^2 + y": one letter throughout
  unclosed_parenthesis,    // "(x - 1": a parenthesis is not closed
  unopened_parenthesis,    // "x - 1)": a parenthesis is closed that was not opened
  second_equals_sign,      // "x^2 = 1 = 1"
  empty_side,              // "= 4", "x^2 =": each side needs something
  missing_operand,         // "x^2 +", "2 * = 1": an operator needs something after it
  numbers_side_by_side,    // "1 2 x", "x 2": a number is never a later factor of a product
  line_too_long,           // longer than longest_line
  nesting_too_deep,        // more than deepest_nesting parentheses open at once
  numbers_too_long,        // an exact value grew beyond what the work can hold
};

// A term of a side of an equation: COEFFICIENT × x^POWER.
struct term {
  rational coefficient;
  int power = 0;
  bool operator==(const term&) const = default;
};

// A node of an expression as typed. A sum holds its terms, each with the
// sign before it ('+' for a first term that had none); a product its
// factors, each with the operator before it (' ' for the first and for an
// implicit product, '*' or '/'); a group one sum in parentheses; a power a
// base and its exponent.
struct expression_node {
  enum class kind : unsigned char { number, unknown, group, power, product, sum };
  kind what = kind::number;
  rational value;         // a number's exact value
  bool fraction = false;  // a number with a bar, as typed
  int exponent = 0;       // a power's
  std::vector<std::size_t> children;
  std::vector<char> operators;  // one per child, for a sum or a product
};

// What the work shows of an equation before its coefficients: the equation
// as read, each side with its products and powers expanded, and the
// letter it was typed in.
struct equation_work {
  char unknown = 'x';
  std::vector<expression_node> nodes;
  std::size_t left = 0;
  std::optional<std::size_t> right;  // none for an expression that means "= 0"
  std::vector<term> left_terms;      // the left side with products expanded
  std::vector<term> right_terms;
  bool expanded = false;  // whether a side had a product or a power to expand
  bool decimals = false;  // typed with a decimal mark and no bar: worked in decimals
};

struct typed_equation {
  typed_coefficient a;
  typed_coefficient b;
  typed_coefficient c;
  // Whether a, b and c were all read, so that a data error means a zero a.
  bool read = false;
  // Otherwise why not, and where: the character of the first line, from 1,
  // or 0 where the fault has no place there.
  line_fault fault = line_fault::none;
  std::size_t position = 0;
  // For a line read as an equation, its work, also where it failed after
  // it was read (a zero a).
  std::optional<equation_work> work;
};
