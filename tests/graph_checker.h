// Reads back the sketch that --graph draws for a·x² + b·x + c and redraws it
// here, exactly, in GMP: from the window that its first line states, every
// column's curve cell is the row of the exact value at the column's centre,
// the vertex and the zeros stand in the cells of their exact points (a zero
// (−b ± √delta) / 2a placed by exact comparisons of Q(√delta)), and the axes
// in the column and row of zero. The window must hold the vertex and the
// zeros inside its border, and the y axis where the zeros or the vertex lie
// within twice the window's half width of it; no line is wider than 79
// columns; the last line gives the vertex rounded once and the zeros as the
// result lines print them.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exact_evaluator.h"
#include "work_checker.h"

namespace graph_check {

using work_check::equation;
using work_check::findings;

constexpr int columns = 77;
constexpr int rows = 16;

// floor(X) for X in FIELD: from a guess in binary floating point of more
// bits than any number here has, settled by exact signs.
inline mpz_class floor_of(const surd_field& field, const surd_value& x) {
  if (x.f == 0) {
    mpz_class k;
    mpz_fdiv_q(k.get_mpz_t(), x.r.get_num_mpz_t(), x.r.get_den_mpz_t());
    return k;
  }
  mp_bitcnt_t bits = 128 + mpz_sizeinbase(field.s.get_mpz_t(), 2);
  for (const mpq_class* part : {&x.r, &x.f})
    bits +=
        2 * (mpz_sizeinbase(part->get_num_mpz_t(), 2) + mpz_sizeinbase(part->get_den_mpz_t(), 2));
  mpf_class root(field.s, bits);
  root = sqrt(root);
  const mpf_class guess = mpf_class(x.r, bits) + mpf_class(x.f, bits) * root;
  mpz_class k(floor(guess));
  const auto at_least = [&](const mpz_class& n) {
    return work_check::sign_of(field, field.add(x, {mpq_class(-n), 0})) >= 0;
  };
  while (!at_least(k)) --k;
  while (at_least(k + 1)) ++k;
  return k;
}

// The cell of X among cells of width STEP centred on its multiples.
inline mpz_class cell_of(const surd_field& field, const surd_value& x, const mpq_class& step) {
  return floor_of(field, field.add(*field.divide(x, {step, 0}), {mpq_class(1, 2), 0}));
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  return out;
}

// Checks SKETCH, what --graph printed for E after the result lines REPORT.
// REFUSAL_ALLOWED says whether the equation's numbers may lie beyond what
// the sketch draws.
inline std::string check(const std::string& sketch, const std::string& report, const equation& e,
                         bool refusal_allowed) {
  findings f;
  const std::vector<std::string> lines = lines_of(sketch);
  if (lines.empty() || sketch.back() != '\n') return "no sketch: " + sketch;
  if (lines[0] == "wykres: liczby tego r\xF3wnania s\xB9 zbyt r\xF3\xBFne, by je narysowa\xE6") {
    if (!refusal_allowed) f.add("a sketch refused for " + e.a.get_str() + " " + e.b.get_str());
    if (lines.size() != 1) f.add("more than the one line of a refusal");
    return f.text;
  }
  // The window: the centres of the first and last column and row.
  const std::string x_from = "wykres: x od ";
  const std::string y_from = "        y od ";
  const auto to = lines[0].find(" do ");
  const auto to_y = lines.size() > 1 ? lines[1].find(" do ") : std::string::npos;
  if (lines[0].rfind(x_from, 0) != 0 || to == std::string::npos || to_y == std::string::npos ||
      lines[1].rfind(y_from, 0) != 0)
    return "no window: " + sketch;
  surd_field plain;
  const auto x0 = evaluate(lines[0].substr(x_from.size(), to - x_from.size()), plain);
  const auto x1 = evaluate(lines[0].substr(to + 4), plain);
  const auto y0 = evaluate(lines[1].substr(y_from.size(), to_y - y_from.size()), plain);
  const auto y1 = evaluate(lines[1].substr(to_y + 4), plain);
  if (!x0 || !x1 || !y0 || !y1) return "window not read: " + lines[0] + lines[1];
  const mpq_class dx = (x1->r - x0->r) / (columns - 1);
  const mpq_class dy = (y1->r - y0->r) / (rows - 1);
  if (sgn(dx) <= 0 || sgn(dy) <= 0) return "an empty window: " + lines[0];
  const mpq_class first_q = x0->r / dx;
  const mpq_class top_q = y1->r / dy;
  if (first_q.get_den() != 1 || top_q.get_den() != 1)
    return "cells not centred on multiples of their width: " + lines[0];
  const mpz_class first = first_q.get_num();
  const mpz_class top = top_q.get_num();

  // The sketch redrawn: the axes, the curve, the zeros, the vertex.
  surd_field field;
  const mpq_class d = e.b * e.b - 4 * e.a * e.c;
  std::vector<surd_value> zeros;
  if (sgn(d) > 0) {
    const surd_value root = *field.square_root(d);
    for (const surd_value& r : {field.negate(root), root})
      zeros.push_back(*field.divide(field.add({-e.b, 0}, r), {2 * e.a, 0}));
  }
  const mpq_class p = -e.b / (2 * e.a);
  const mpq_class q = e.c - e.b * e.b / (4 * e.a);
  std::vector<std::string> grid(rows, std::string(columns, ' '));
  const auto put = [&](const mpz_class& column, const mpz_class& row, char mark) {
    const mpz_class j = column - first;
    const mpz_class i = top - row;
    if (j < 0 || j >= columns || i < 0 || i >= rows) return false;
    grid[i.get_ui()][j.get_ui()] = mark;
    return true;
  };
  const mpz_class y_axis = cell_of(plain, {0, 0}, dx);
  const mpz_class x_axis = cell_of(plain, {0, 0}, dy);
  for (long j = 0; j < columns; ++j) put(first + j, x_axis, '-');
  for (long i = 0; i < rows; ++i) put(y_axis, top - i, '|');
  put(y_axis, x_axis, '+');
  for (long j = 0; j < columns; ++j) {
    const mpq_class x = (first + j) * dx;
    put(first + j, cell_of(plain, {e.a * x * x + e.b * x + e.c, 0}, dy), '*');
  }
  const auto inside = [&](const mpz_class& column, const mpz_class& row) {
    return column > first && column < first + columns - 1 && row < top && row > top - rows + 1;
  };
  for (const surd_value& z : zeros) {
    const mpz_class column = cell_of(field, z, dx);
    put(column, x_axis, 'o');
    if (!inside(column, x_axis)) f.add("a zero on the border or out of the window");
  }
  const mpz_class p_column = cell_of(plain, {p, 0}, dx);
  const mpz_class q_row = cell_of(plain, {q, 0}, dy);
  put(p_column, q_row, 'W');
  if (!inside(p_column, q_row)) f.add("the vertex on the border or out of the window");
  if (sgn(d) == 0 && !inside(p_column, x_axis)) f.add("the double zero out of the window");
  // The y axis, where the vertex lies within the window's width of it.
  const mpq_class width = columns * dx;
  if (abs(p) <= width / 2 && !(y_axis > first && y_axis < first + columns - 1))
    f.add("the y axis out of view, though it is near");

  // The sketch as it must read.
  std::vector<std::string> expected;
  const mpz_class y_column = y_axis - first;
  if (y_column >= 0 && y_column < columns)
    expected.push_back(std::string(y_column.get_ui(), ' ') + "y");
  for (long i = 0; i < rows; ++i) {
    std::string row = grid[static_cast<std::size_t>(i)];
    if (top - i == x_axis) row += " x";
    while (!row.empty() && row.back() == ' ') row.pop_back();
    expected.push_back(row);
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i + 2 >= lines.size() || lines[i + 2] != expected[i]) {
      f.add("line " + std::to_string(i + 2) + " is '" + (i + 2 < lines.size() ? lines[i + 2] : "") +
            "', where it must be '" + expected[i] + "'");
      break;
    }
  }
  for (const std::string& line : lines) {
    if (line.size() > 79) f.add("a line wider than 79 columns: " + line);
  }

  // The legend: the vertex rounded once, the zeros as the result lines.
  if (lines.size() != expected.size() + 3) return f.text.empty() ? "no legend" : f.text;
  const std::string& legend = lines.back();
  const auto comma = legend.find(", ", 5);
  const auto close = legend.find(')');
  if (legend.rfind("W = (", 0) != 0 || comma == std::string::npos || close == std::string::npos ||
      !work_check::rounds_to(p, legend.substr(5, comma - 5)) ||
      !work_check::rounds_to(q, legend.substr(comma + 2, close - comma - 2)))
    f.add("the legend does not give the vertex: " + legend);
  const auto shown = [&](const std::string& label) {
    std::string r = work_check::result_value(report, label);
    return r == "-0" ? std::string("0") : r;
  };
  std::string zeros_text;
  if (sgn(d) > 0) zeros_text = ", o: x1 = " + shown("x1 = ") + ", x2 = " + shown("x2 = ");
  if (sgn(d) == 0) zeros_text = ", o: x0 = " + shown("x0 = ");
  if (legend.substr(close + 1) != zeros_text)
    f.add("the legend does not give the zeros: " + legend);
  return f.text;
}

}  // namespace graph_check
