// The work of an equation typed as one, before its coefficients: the
// equation as read, its sides expanded, every term moved to the left, and
// like terms collected, one line each, as expressions.
#pragma once

#include <vector>

#include "expression.h"

#include "exact_text.h"
#include "format_number.h"
#include "typed_equation.h"

// The lines, each LEFT = RIGHT: the equation as read; where a side had a
// product or a power, the sides expanded; where the right side is more
// than 0, its terms moved to the left with their signs changed; and the
// terms collected into A, B and C, where that changes the line before. A
// line that would repeat the one before it, or that holds a number too
// long to write exactly, is left out.
std::vector<std::vector<expression>> equation_lines(const equation_work& w, const rational& a,
                                                    const rational& b, const rational& c,
                                                    notation n, exponent_width width);
