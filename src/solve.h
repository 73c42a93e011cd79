// Solving a·x² + b·x + c = 0 over the real numbers.
#pragma once

#include "input.h"

enum class outcome {
  data_error,     // a coefficient could not be read, or a is zero
  two_roots,      // x1 and x2
  double_root,    // x0
  no_real_roots,  // the discriminant is negative
};

struct solution {
  outcome kind = outcome::data_error;
  double x1 = 0.0;  // the root (-b - √(b² - 4ac)) / 2a
  double x2 = 0.0;  // the root (-b + √(b² - 4ac)) / 2a
  double x0 = 0.0;  // the double root -b / 2a
};

// Classifies the equation whose coefficients K holds, each taken as the exact
// number it was written as, and finds its real roots, each the double nearest
// to the true root. A coefficient that could not be read, or a zero a, gives
// data_error.
solution solve(const coefficients& k);
