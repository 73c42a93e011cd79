// The work behind the answer, as a teacher writes it on the board: delta, its
// square root, the roots, the vertex and the three forms of the function.
#pragma once

#include <string>
#include <vector>

#include "expression.h"
#include "format_number.h"
#include "solve.h"

// A line of the work, in pieces: each piece's words (Windows-1250 bytes),
// then its values, a chain A = B = C; "a = 1, b = -3, c = 2" is three.
struct work_piece {
  std::string words;
  std::vector<expression> values;
};
using work_line = std::vector<work_piece>;

// The lines of the work, which steps writes in ASCII and the page in
// MathML.
std::vector<work_line> work_lines(const solution& s, exponent_width width);

// The lines that --steps prints in place of the result lines, each ending in
// "\n", as Windows-1250 bytes, for the solution S and its exact analysis.
// Its roots are shown exactly as the result lines show them. Every other
// value is exact for the equation as typed, written in simplest form where
// that is short, and rounded once to the digits that are printed.
std::string steps(const solution& s, exponent_width width);

// LINES as steps writes them, each ending in "\n".
std::string ascii_lines(const std::vector<work_line>& lines);
