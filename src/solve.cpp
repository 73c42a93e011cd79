// Solving a·x² + b·x + c = 0 over the real numbers.
#include "solve.h"

#include <cmath>

solution solve(const coefficients& k) {
  solution s;
  const double a = k.a.value;
  const double b = k.b.value;
  const double c = k.c.value;
  if (k.error != read_error::none || a == 0.0) return s;
  const double discriminant = std::pow(b, 2.0) - (a * 4.0) * c;
  if (discriminant > 0.0) {
    s.kind = outcome::two_roots;
    s.x1 = (-b - std::sqrt(discriminant)) / (a + a);
    s.x2 = (std::sqrt(discriminant) - b) / (a + a);
  } else if (discriminant == 0.0) {
    s.kind = outcome::double_root;
    s.x0 = -b / (a + a);
  } else {
    s.kind = outcome::no_real_roots;
  }
  return s;
}
