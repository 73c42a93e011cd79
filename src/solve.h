// Solving a·x² + b·x + c = 0 over the real numbers.
#pragma once

#include <cstdint>

#include "exact.h"
#include "format_number.h"
#include "input.h"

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

struct solution {
  outcome kind = outcome::data_error;
  root x1;  // the root (-b - √(b² - 4ac)) / 2a
  root x2;  // the root (-b + √(b² - 4ac)) / 2a
  root x0;  // the double root -b / 2a
};

// The equation as typed, in integers: each coefficient is the exact number it
// was written as (or its double, where its digits were not all kept or it
// lies below the normal range), equal to A, B or C × 2^twos × 5^fives, with
// the smallest common powers that make all three integers. All zero, with
// zero powers, when every coefficient is zero.
struct exact_equation {
  big_int a;
  big_int b;
  big_int c;
  std::int64_t twos = 0;
  std::int64_t fives = 0;
};
exact_equation exact_equation_of(const coefficients& k);

// Classifies the equation whose coefficients K holds, each taken as the exact
// number it was written as, and finds its real roots. A coefficient that
// could not be read, or a zero a, gives data_error.
solution solve(const coefficients& k);
