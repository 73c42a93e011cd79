// The sketch as SVG, read back and checked in GMP against the exact curve
// of the coefficients as typed: each Bézier piece's ends lie on it and its
// control point where the tangents at its ends meet, within the printed
// digits; the pieces cover every column whose point is in view; the marks
// stand at the vertex, the zeros and the point on the y axis; and every
// coordinate lies within the view box.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "chunked_input.h"
#include "exact_reference.h"
#include "graph.h"
#include "input.h"
#include "random_sample.h"
#include "solve.h"

namespace {

struct triple {
  std::string a;
  std::string b;
  std::string c;
};

std::string svg_of(const triple& t) {
  chunked_input input{{t.a + " " + t.b + " " + t.c + "\n"}};
  input_stream in = stream_over(input);
  return graph_svg(solve(equation_of(read_coefficients(in)), depth::work));
}

// The value of attribute NAME in the element that starts at FROM.
std::string attribute(const std::string& svg, std::size_t from, const std::string& name) {
  const std::size_t end = svg.find('>', from);
  const std::size_t at = svg.find(" " + name + "=\"", from);
  if (at == std::string::npos || at > end) return {};
  const std::size_t start = at + name.size() + 3;
  return svg.substr(start, svg.find('"', start) - start);
}

// Every element of kind TAG (and class WHAT, where given): where it starts.
std::vector<std::size_t> elements(const std::string& svg, const std::string& tag,
                                  const std::string& what = {}) {
  std::vector<std::size_t> out;
  for (std::size_t at = svg.find("<" + tag + " "); at != std::string::npos;
       at = svg.find("<" + tag + " ", at + 1)) {
    if (what.empty() || attribute(svg, at, "class") == what) out.push_back(at);
  }
  return out;
}

std::vector<mpq_class> numbers_in(const std::string& text) {
  std::vector<mpq_class> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_of("-0123456789", at);
    if (start == std::string::npos) break;
    const std::size_t end = text.find_first_not_of("-0123456789.", start);
    out.push_back(decimal_value(text.substr(start, end - start)));
    at = end;
  }
  return out;
}

mpq_class absolute(const mpq_class& x) { return x < 0 ? mpq_class(-x) : x; }

// The picture's units: X = 10·((x − x_first)/x_step + 1/2), and
// Y = 20·((y_top − y)/y_step + 1/2), from the window that the root names.
struct picture {
  mpq_class a, b, c;
  mpq_class x_first, x_step, y_top, y_step;

  mpq_class x_of(const mpq_class& px) const {
    return x_first + (px / 10 - mpq_class(1, 2)) * x_step;
  }
  mpq_class px_of(const mpq_class& x) const {
    return ((x - x_first) / x_step + mpq_class(1, 2)) * 10;
  }
  mpq_class py_of(const mpq_class& y) const {
    return ((y_top - y) / y_step + mpq_class(1, 2)) * 20;
  }
  // The curve's Y at X and its slope dY/dX there, exactly.
  mpq_class curve_at(const mpq_class& px) const {
    const mpq_class x = x_of(px);
    return py_of((a * x + b) * x + c);
  }
  mpq_class slope_at(const mpq_class& px) const {
    return -(2 * a * x_of(px) + b) * x_step / y_step * 2;
  }
};

// Within the printed digits: half a unit of the last place in X and in Y,
// with the slope carrying X's rounding into Y, and a little for the
// doubles the picture was drawn with.
bool near_curve(const picture& p, const mpq_class& px, const mpq_class& py) {
  const mpq_class tolerance = mpq_class(1, 100) + absolute(p.slope_at(px)) * mpq_class(1, 100);
  return absolute(py - p.curve_at(px)) <= tolerance;
}

void check_svg(const triple& t) {
  SCOPED_TRACE(t.a + " " + t.b + " " + t.c);
  const std::string svg = svg_of(t);
  ASSERT_FALSE(svg.empty());
  ASSERT_EQ(svg.rfind("<svg ", 0), 0U);
  picture p;
  p.a = typed_value(t.a);
  p.b = typed_value(t.b);
  p.c = typed_value(t.c);
  p.x_first = decimal_value(attribute(svg, 0, "data-x-first"));
  p.x_step = (decimal_value(attribute(svg, 0, "data-x-last")) - p.x_first) / 76;
  p.y_top = decimal_value(attribute(svg, 0, "data-y-top"));
  p.y_step = (p.y_top - decimal_value(attribute(svg, 0, "data-y-bottom"))) / 15;
  ASSERT_GT(p.x_step, 0);
  ASSERT_GT(p.y_step, 0);
  EXPECT_EQ(attribute(svg, 0, "viewBox"), "0 0 770 320");

  // Every coordinate of every element within the view box.
  for (const char* tag : {"line", "circle", "text", "path"}) {
    for (const std::size_t at : elements(svg, tag)) {
      for (const char* name : {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy"}) {
        const std::string v = attribute(svg, at, name);
        if (v.empty()) continue;
        const mpq_class n = decimal_value(v);
        const bool vertical = name[0] == 'y' || name[1] == 'y';
        EXPECT_TRUE(n >= 0 && n <= (vertical ? 320 : 770)) << tag << " " << name << " " << v;
      }
    }
  }

  // The pieces: M X0 Y0 Q XC YC X1 Y1, in order from left to right.
  std::vector<std::pair<mpq_class, mpq_class>> spans;
  for (const std::size_t at : elements(svg, "path", "curve")) {
    const std::vector<mpq_class> n = numbers_in(attribute(svg, at, "d"));
    ASSERT_EQ(n.size(), 6U);
    for (const mpq_class& v : n) EXPECT_TRUE(v >= 0 && v <= 770);
    EXPECT_TRUE(near_curve(p, n[0], n[1])) << "start " << n[0] << " " << n[1];
    EXPECT_TRUE(near_curve(p, n[4], n[5])) << "end " << n[4] << " " << n[5];
    EXPECT_LE(absolute(n[2] - (n[0] + n[4]) / 2), mpq_class(1, 100));
    const mpq_class control = p.curve_at(n[0]) + p.slope_at(n[0]) * (n[4] - n[0]) / 2;
    EXPECT_LE(absolute(n[3] - control),
              mpq_class(2, 100) + absolute(p.slope_at(n[0])) * mpq_class(2, 100))
        << "control " << n[3] << " against " << control;
    spans.emplace_back(n[0], n[4]);
  }
  // Each column's centre whose point is well within the picture lies under
  // a piece.
  for (int column = 0; column < 77; ++column) {
    const mpq_class px = 10 * column + 5;
    const mpq_class py = p.curve_at(px);
    if (py < 1 || py > 319) continue;
    bool covered = false;
    for (const auto& [from, to] : spans) covered = covered || (from <= px && px <= to);
    EXPECT_TRUE(covered) << "column " << column << " at " << py;
  }

  // The vertex, the zeros and the point on the y axis, where they are in view.
  const mpq_class p_exact = -p.b / (2 * p.a);
  const mpq_class q_exact = p.c - p.b * p.b / (4 * p.a);
  const auto mark_at = [&](const char* what, const mpq_class& px, const mpq_class& py) {
    bool found = false;
    for (const std::size_t at : elements(svg, "circle", what)) {
      found =
          found || (absolute(decimal_value(attribute(svg, at, "cx")) - px) <= mpq_class(1, 100) &&
                    absolute(decimal_value(attribute(svg, at, "cy")) - py) <= mpq_class(1, 100));
    }
    return found;
  };
  const auto in_view = [](const mpq_class& px, const mpq_class& py) {
    return px >= 0 && px <= 770 && py >= 0 && py <= 320;
  };
  if (in_view(p.px_of(p_exact), p.py_of(q_exact))) {
    EXPECT_TRUE(mark_at("vertex", p.px_of(p_exact), p.py_of(q_exact)));
  } else {
    EXPECT_TRUE(elements(svg, "circle", "vertex").empty());
  }
  const int d = discriminant_sign(p.a, p.b, p.c);
  // Each root (−b + σ√delta) / 2a in view has a mark within a hundredth of
  // a unit of it, and there are no others: decided exactly, by where the
  // root lies against the mark's neighbours.
  std::size_t zeros = 0;
  for (const int sigma : {-1, 1}) {
    if (d < 0 || (d == 0 && sigma > 0)) break;
    if (root_against(p.a, p.b, p.c, sigma, p.x_of(0)) < 0 ||
        root_against(p.a, p.b, p.c, sigma, p.x_of(770)) > 0 || p.py_of(0) < 0 || p.py_of(0) > 320)
      continue;
    ++zeros;
    bool found = false;
    for (const std::size_t at : elements(svg, "circle", "zero")) {
      const mpq_class cx = decimal_value(attribute(svg, at, "cx"));
      found = found ||
              (root_against(p.a, p.b, p.c, sigma, p.x_of(cx - mpq_class(1, 100))) >= 0 &&
               root_against(p.a, p.b, p.c, sigma, p.x_of(cx + mpq_class(1, 100))) <= 0 &&
               absolute(decimal_value(attribute(svg, at, "cy")) - p.py_of(0)) <= mpq_class(1, 100));
    }
    EXPECT_TRUE(found) << "no mark at the zero with sigma " << sigma;
  }
  EXPECT_EQ(elements(svg, "circle", "zero").size(), zeros);
  if (in_view(p.px_of(0), p.py_of(p.c))) {
    EXPECT_TRUE(mark_at("intercept", p.px_of(0), p.py_of(p.c)));
  }
}

TEST(GraphSvg, PiecesAndMarksOnTheExactCurve) {
  // Homework equations, both signs of a, one and no zeros, a vertex far
  // from the origin and in a corner, fractions and decimals, steep and
  // flat windows, both ends of the range.
  const triple cases[] = {
      {"2", "-5", "2"},
      {"1", "-3", "2"},
      {"-1", "0", "1"},
      {"1", "2", "1"},
      {"1", "2", "5"},
      {"-2", "4", "-7"},
      {"1/3", "-1", "-6"},
      {"0.5", "-2", "0.25"},
      {"1", "-20", "99"},
      {"1", "0", "-1e12"},
      {"1e-3", "1", "0"},
      {"1", "-2e10", "100000000000000000001"},
      {"1e300", "1e300", "1e300"},
      {"1e-300", "1", "-1e300"},
      {"9", "6", "1"},
      {"3", "0", "0"},
  };
  for (const triple& t : cases) check_svg(t);
}

TEST(GraphSvg, GeneratedCoefficients) {
  std::mt19937_64 random(77);
  const auto typed = [&](bool nonzero) { return small_fraction(random, 50, 8, nonzero); };
  for (int i = 0; i < 500; ++i) {
    check_svg({typed(true), typed(false), typed(false)});
    if (HasFailure()) return;
  }
}

TEST(GraphSvg, NothingForADataError) { EXPECT_EQ(svg_of({"0", "1", "1"}), ""); }

}  // namespace
