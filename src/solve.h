// Solving a·x² + b·x + c = 0 over the real numbers.
#pragma once

#include <optional>

#include "format_number.h"
#include "rational.h"
#include "typed_equation.h"

enum class outcome {
  data_error,     // a coefficient could not be read, or a is zero
  two_roots,      // x1 and x2
  double_root,    // x0
  no_real_roots,  // the discriminant is negative
};

// A root: the double nearest to it, and what is printed for it. Where that
// double is a normal number, the printed digits are the true root's, rounded
// once; an infinite, zero or subnormal root is printed as its double.
struct root {
  double value = 0.0;
  printed_number printed;
};

// A coefficient as the equation holds it: its exact value, and whether it
// was typed as a fraction, as the work then writes it.
struct exact_coefficient {
  rational value;
  bool fraction = false;
};

// The exact analysis of an equation with a nonzero a: the equation cleared
// of its denominators, A·x² + B·x + C = 0 where A = a·SCALE and so on are
// integers, its discriminant D = B² − 4AC, so that delta = b² − 4ac is
// D / SCALE², and what the work and the sketch show of it, each value exact.
// The answer needs only the integers; the rationals after them are set where
// the work is asked for, as the sketch needs them too.
struct analysis {
  big_int a;
  big_int b;
  big_int c;
  big_int scale = 1;
  big_int discriminant;
  rational delta;
  rational b_squared;  // b², and 4ac, the parts of delta
  rational four_ac;
  rational twice_a;  // 2a, the formulas' denominator
  rational p;        // −b / 2a: the axis, the vertex's x and the double root
  rational q;        // −delta / 4a: the vertex's y
  rational sum;      // x1 + x2 = −b / a
  rational product;  // x1·x2 = c / a
  // Where delta > 0: √delta rounded once, and
  // where it has one its simplest radical form F√S, and with it the roots
  // (−b ∓ √delta) / 2a exactly, in Q(√S).
  printed_number sqrt_delta_rounded;
  std::optional<quadratic_surd> sqrt_delta;
  std::optional<quadratic_surd> x1;
  std::optional<quadratic_surd> x2;
};

struct solution {
  outcome kind = outcome::data_error;
  root x1;  // the root (-b - √(b² - 4ac)) / 2a
  root x2;  // the root (-b + √(b² - 4ac)) / 2a
  root x0;  // the double root -b / 2a

  // What was read: each coefficient the exact number it was written as
  // (input.h's exact_value), set unless KIND is data_error, and also where
  // the data error is a zero a.
  bool read_in_full = false;            // all three were read, so a data error means a zero a
  line_fault fault = line_fault::none;  // else why not, and at which character
  std::size_t position = 0;
  std::optional<equation_work> work;  // the work of a line typed as an equation
  exact_coefficient a;
  exact_coefficient b;
  exact_coefficient c;
  // Set unless KIND is data_error.
  analysis exact;
};

// How far solve goes: to the answer, or on to the forms that the work
// writes, whose √delta in simplest radical form can cost a factoring.
enum class depth { answer, work };

// Classifies the equation T, each coefficient taken as the exact number it
// was written as, finds its real roots and analyses it exactly, to DEPTH.
// An equation that could not be read, or a zero a, gives data_error.
solution solve(typed_equation t, depth d);
