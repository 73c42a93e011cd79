// Polynomials of degree at most 2 in one unknown, with exact rational
// coefficients: the arithmetic of an equation as the school expands it.
#pragma once

#include <array>
#include <optional>

#include "rational.h"

// COEFFICIENTS[K] × x^K, summed.
struct polynomial {
  std::array<rational, 3> coefficients{};
};

polynomial constant(const rational& c);
polynomial unknown();

// The highest power with a nonzero coefficient; -1 for the zero polynomial.
int degree(const polynomial& p);

polynomial operator-(const polynomial& p);
polynomial operator+(const polynomial& p, const polynomial& q);
polynomial operator-(const polynomial& p, const polynomial& q);
// Nothing where the product has a power above 2.
std::optional<polynomial> product(const polynomial& p, const polynomial& q);
// P / C for a rational C that is not zero.
polynomial quotient(const polynomial& p, const rational& c);
// P^N for N from 0 to 2; nothing where that has a power above 2.
std::optional<polynomial> power(const polynomial& p, int n);
