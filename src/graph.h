// A sketch of the parabola, as a student draws it to see the answer.
#pragma once

#include <string>

#include "format_number.h"
#include "solve.h"

// The lines that --graph prints, each ending in "\n", as Windows-1250
// bytes, for the solution S, nothing for a data error: two lines
// with the window, a grid of 77 columns and 16 rows with the axes where
// they are in view, the curve, the vertex and the zeros, and a line that
// gives their values as the result lines print them. Every cell is exact:
// the curve stands in each column in the cell of its exact value at the
// column's centre, and each mark in the cell of its exact point. Where the
// window's numbers lie beyond what the doubles hold, one line says so.
std::string graph(const solution& s, exponent_width width);
