// Polynomials of degree at most 2 in one unknown.
#include "polynomial.h"

#include <cassert>
#include <cstddef>

// Builds polynomials from constants and the unknown and combines them slot by slot in exact
// rationals, each result a new value. Nothing stores a degree: it is found from the coefficients
// when product asks, so terms that cancel exactly lower it.
polynomial constant(const rational& c) {
  polynomial p;
  p.coefficients[0] = c;
  return p;
}

polynomial unknown() {
  polynomial p;
  p.coefficients[1] = make_rational(1, 1);
  return p;
}

int degree(const polynomial& p) {
  for (int k = 2; k >= 0; --k) {
    if (sign(p.coefficients[static_cast<std::size_t>(k)]) != 0) return k;
  }
  return -1;
}

polynomial operator-(const polynomial& p) {
  polynomial out;
  for (std::size_t k = 0; k < 3; ++k) out.coefficients[k] = -p.coefficients[k];
  return out;
}

polynomial operator+(const polynomial& p, const polynomial& q) {
  polynomial out;
  for (std::size_t k = 0; k < 3; ++k) out.coefficients[k] = p.coefficients[k] + q.coefficients[k];
  return out;
}

polynomial operator-(const polynomial& p, const polynomial& q) { return p + -q; }

std::optional<polynomial> product(const polynomial& p, const polynomial& q) {
  const int dp = degree(p);
  const int dq = degree(q);
  // Keeps i + j below within the three slots: degrees 1 and 2 add to 3 and give nothing.
  if (dp + dq > 2) return std::nullopt;
  polynomial out;
  // Cast to size_t, a degree of -1 would become a huge loop bound.
  if (dp < 0 || dq < 0) return out;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(dp); ++i) {
    for (std::size_t j = 0; j <= static_cast<std::size_t>(dq); ++j) {
      out.coefficients[i + j] = out.coefficients[i + j] + p.coefficients[i] * q.coefficients[j];
    }
  }
  return out;
}

polynomial quotient(const polynomial& p, const rational& c) {
  assert(sign(c) != 0);
  polynomial out;
  for (std::size_t k = 0; k < 3; ++k) out.coefficients[k] = p.coefficients[k] / c;
  return out;
}

std::optional<polynomial> power(const polynomial& p, int n) {
  assert(n >= 0 && n <= 2);
  // Holds for the zero polynomial too: its power 0 is 1.
  if (n == 0) return constant(make_rational(1, 1));
  if (n == 1) return p;
  // Degree 2 squared gives nothing, as 2 + 2 exceeds 2.
  return product(p, p);
}
