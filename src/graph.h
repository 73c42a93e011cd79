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

// The same sketch as an SVG image, for the page: the window's cells ten
// units wide and twenty high (770 × 320), the axes with ticks and their
// numbers, the parabola as quadratic Bézier pieces cut at the vertex and
// at the edges, each piece's control point where the tangents at its ends
// meet, the axis of symmetry dashed, and the vertex W, the zeros and the
// point on the y axis, labelled. The root element names the window's ends
// (data-x-first and data-x-last, the outer columns' centres, and
// data-y-bottom and data-y-top, the outer rows'), so that what it shows can
// be read back. Nothing for a data error or a window beyond the scale.
std::string graph_svg(const solution& s);
