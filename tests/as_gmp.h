// The program's exact rationals as GMP's, for the checks against GMP.
#pragma once

#include <gmpxx.h>

#include "rational.h"

inline mpq_class as_gmp(const rational& x) {
  mpq_class q(mpz_class(x.numerator.str()), mpz_class(x.denominator.str()));
  q.canonicalize();
  return q;
}
