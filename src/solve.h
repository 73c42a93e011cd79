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

struct solution {
  outcome kind = outcome::data_error;
  root x1;  // the root (-b - √(b² - 4ac)) / 2a
  root x2;  // the root (-b + √(b² - 4ac)) / 2a
  root x0;  // the double root -b / 2a

  // The exact analysis behind it, which the work shows. Each coefficient
  // is the exact number it was written as (input.h's exact_value), and the
  // discriminant b² − 4ac is DISCRIMINANT / SCALE², exactly, where the
  // coefficients times SCALE are integers: all set unless KIND is
  // data_error, and the coefficients also where the data error is a zero a.
  bool read_in_full = false;            // all three were read, so a data error means a zero a
  line_fault fault = line_fault::none;  // else why not, and at which character
  std::size_t position = 0;
  std::optional<equation_work> work;  // the work of a line typed as an equation
  exact_coefficient a;
  exact_coefficient b;
  exact_coefficient c;
  big_int discriminant;
  big_int scale = 1;
};

// Classifies the equation T, each coefficient taken as the exact number it
// was written as, and finds its real roots. An equation that could not be
// read, or a zero a, gives data_error.
solution solve(typed_equation t);
