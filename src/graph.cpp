// A sketch of the parabola.
//
// The window is chosen from the equation: around the vertex p, twice the
// distance h from the vertex to a zero on either side, h = √|delta| / 2|a|
// (where the parabola climbs |q| above or below its vertex when there are
// no zeros), or h = 1 for a double zero; wider, still about p, to take in
// the y axis where it lies within 4h of p; and from its lowest to its
// highest value there, the x axis among them where there are zeros or it
// is near, with a margin.
// Columns and rows are centred on the multiples of a step of two
// significant digits, so the window's ends are short decimals.
//
// Only the window comes from an approximation; every cell is found
// exactly: the zeros are (−B ∓ √D) / 2A in the integers of the equation
// as cleared of its denominators, and the floor of such a number is found
// from the integer square root of D, never from a rounded double.
#include "graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "exact_text.h"
#include "rational.h"
#include "texts.h"

namespace {

constexpr int columns = 77;
constexpr int rows = 16;

// floor(N / D) for D > 0.
big_int floor_div(const big_int& n, const big_int& d) {
  big_int q;
  big_int r;
  divide_qr(n, d, q, r);
  if (r < 0) --q;
  return q;
}

big_int floor_of(const rational& x) { return floor_div(x.numerator, x.denominator); }

// floor((P + SIGMA·√T) / R) for R > 0 and T ≥ 0: where √T is irrational it
// lies strictly between M = floor(√T) and M + 1, and no multiple of R lies
// strictly between two consecutive integers.
big_int floor_of(big_int p, int sigma, const big_int& t, big_int r) {
  if (r < 0) {
    p = -p;
    sigma = -sigma;
    r = -r;
  }
  const big_int m = floor_sqrt(t);
  if (m * m == t) return floor_div(sigma > 0 ? p + m : p - m, r);
  return floor_div(sigma > 0 ? p + m : p - m - 1, r);
}

rational ratio(long n, long d) { return make_rational(n, d); }

rational half() { return ratio(1, 2); }

// The cell of X among cells of width STEP centred on its multiples: the
// multiple nearest to X, the one above at a tie.
big_int cell_of(const rational& x, const rational& step) { return floor_of(x / step + half()); }

rational power_of_ten_rational(int e) {
  const big_int p = power_of_ten(static_cast<unsigned>(e < 0 ? -e : e));
  return e < 0 ? make_rational(1, p) : make_rational(p, 1);
}

// The least step of two significant digits, 1, 1.2, 1.5, 2, 2.5, 3, 4, 5,
// 6 or 8 times a power of ten, that is at least X > 0: a window little
// wider than it must be, whose ends are short decimals.
rational step_at_least(const rational& x) {
  // The power of ten near X from its bits, 10 bits to 3 digits: a guess,
  // which the loops below put right.
  const int e =
      (static_cast<int>(msb(x.numerator)) - static_cast<int>(msb(x.denominator))) * 3 / 10;
  rational ten = power_of_ten_rational(e);
  while (ten < x) ten = ten * ratio(10, 1);
  while (ten * ratio(1, 10) >= x) ten = ten * ratio(1, 10);
  // Now ten / 10 < X <= ten.
  for (const long m : {10, 12, 15, 20, 25, 30, 40, 50, 60, 80}) {
    if (ten * ratio(m, 100) >= x) return ten * ratio(m, 100);
  }
  return ten;
}

// Whether X is zero or lies between 2^−1000 and 2^1000 in magnitude, well
// within the doubles' normal range, so that its printed value says what
// the grid shows.
bool within_scale(const rational& x) {
  if (sign(x) == 0) return true;
  const auto n = static_cast<long>(msb(abs(x.numerator)));
  const auto d = static_cast<long>(msb(x.denominator));
  return n - d < 1000 && d - n < 1000;
}

// Whether X lies from 2^1000 up in magnitude.
bool beyond_scale(const rational& x) {
  return sign(x) != 0 &&
         static_cast<long>(msb(abs(x.numerator))) - static_cast<long>(msb(x.denominator)) >= 1000;
}

// The window: the centres of the first column and row, and the steps; and
// the vertex it is drawn about.
struct window {
  rational p;
  rational q;
  rational x_step;
  rational y_step;
  big_int first_column;  // the multiple of x_step at the left
  big_int top_row;       // the multiple of y_step at the top
};

rational value_at(const solution& s, const rational& x) {
  return (s.a.value * x + s.b.value) * x + s.c.value;
}

std::optional<window> choose_window(const solution& s) {
  const analysis& e = s.exact;
  const rational& p = e.p;
  const rational& q = e.q;
  // h = √|D| / 2|A| in the cleared integers, to 16 bits below the point.
  rational h = ratio(1, 1);
  if (e.discriminant != 0) {
    const big_int scaled_root = floor_sqrt(abs(e.discriminant) << 32);
    const big_int twice_a = 2 * abs(e.a);
    h = make_rational(scaled_root, twice_a << 16);
    if (sign(h) == 0) return std::nullopt;
  }
  // A vertex far beyond the scale, or a width outside it, leaves a window
  // beyond it too, whose values would cost the most to find: refused at
  // once. (A vertex very near zero is no such thing.)
  if (beyond_scale(p) || !within_scale(h)) return std::nullopt;
  // Twice h on either side of the vertex, or, where the y axis lies within
  // 4h of it, as far as the axis and h/2 beyond: the window stays
  // symmetric about the vertex, as the parabola is.
  const rational distance_to_axis = sign(p) < 0 ? -p : p;
  rational half_width = ratio(2, 1) * h;
  if (distance_to_axis <= ratio(4, 1) * h)
    half_width = std::max(half_width, distance_to_axis + h * half());
  const rational x_low = p - half_width;
  const rational x_high = p + half_width;
  rational y_low = std::min({q, value_at(s, x_low), value_at(s, x_high)});
  rational y_high = std::max({q, value_at(s, x_low), value_at(s, x_high)});
  // The x axis where there are zeros, or where it lies within the height.
  const rational height = y_high - y_low;
  const rational distance_to_vertex = sign(q) < 0 ? -q : q;
  if (s.kind != outcome::no_real_roots || distance_to_vertex <= height) {
    y_low = std::min(y_low, rational{});
    y_high = std::max(y_high, rational{});
  }
  const rational margin = (y_high - y_low) / ratio(12, 1);
  y_low = y_low - margin;
  y_high = y_high + margin;

  window w;
  w.p = p;
  w.q = q;
  w.x_step = step_at_least((x_high - x_low) / ratio(columns - 2, 1));
  w.y_step = step_at_least((y_high - y_low) / ratio(rows - 2, 1));
  w.first_column = cell_of((x_low + x_high) * half(), w.x_step) - (columns - 1) / 2;
  w.top_row = cell_of((y_low + y_high) * half(), w.y_step) + (rows - 1) / 2;
  for (const rational& x : {w.x_step, w.y_step, make_rational(w.first_column, 1) * w.x_step,
                            make_rational(w.first_column + columns - 1, 1) * w.x_step,
                            make_rational(w.top_row, 1) * w.y_step,
                            make_rational(w.top_row - (rows - 1), 1) * w.y_step}) {
    if (!within_scale(x)) return std::nullopt;
  }
  return w;
}

// The column of the zero (−B + SIGMA·√D) / 2A, exactly: x / x_step + 1/2
// is (P + SIGMA·√T) / R with x_step = U / V.
big_int column_of_zero(const solution& s, const window& w, int sigma) {
  const big_int& u = w.x_step.numerator;
  const big_int& v = w.x_step.denominator;
  const analysis& e = s.exact;
  // ((−B + σ√D)·2V + 2A·U) / 4AU, where (2V)·√D = √(4V²D).
  return floor_of(-2 * e.b * v + 2 * e.a * u, sigma, 4 * v * v * e.discriminant, 4 * e.a * u) -
         w.first_column;
}

// The row of the curve at the centre of column K, K·x_step: with x_step =
// U / V and y_step = U' / V', and the equation as A, B, C over the scale
// S, y / y_step + 1/2 is (2N·V' + SV²·U') / (2SV²·U') for
// N = A(KU)² + B(KU)V + CV², in integers alone, with no fraction reduced
// 77 times over.
big_int curve_row(const solution& s, const window& w, const big_int& k) {
  const big_int t = k * w.x_step.numerator;
  const big_int& v = w.x_step.denominator;
  const analysis& e = s.exact;
  const big_int n = (e.a * t + e.b * v) * t + e.c * v * v;
  const big_int d = e.scale * v * v * w.y_step.numerator;
  return floor_div(2 * n * w.y_step.denominator + d, 2 * d);
}

using grid = std::array<std::string, rows>;

// Puts MARK in the cell of column COLUMN and the row of multiple ROW, where
// that is in view.
void put(grid& g, const window& w, const big_int& column, const big_int& row, char mark) {
  const big_int i = w.top_row - row;
  if (column < 0 || column >= big_int(columns) || i < 0 || i >= big_int(rows)) return;
  g[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)] = mark;
}

// A root as the result lines print it, a zero without its sign.
std::string shown(const root& r, exponent_width width) {
  if (!r.printed.infinite && r.printed.digits == 0) return "0";
  return format_printed(r.printed, width);
}

// The window's ends, exactly: ends that need more digits than an exact
// form may have are those of columns too narrow for their place on the
// axis to say. Within that limit an end has at most 31 characters (a
// sign, 24 digits, a point and an exponent of three digits, as the
// window's scale allows no more), so each line fits a console.
struct window_ends {
  std::string left;
  std::string right;
  std::string bottom;
  std::string top;
};

std::optional<window_ends> ends_of(const window& w, exponent_width width) {
  const auto end_text = [&](const big_int& k, const rational& step) {
    return decimal_text(make_rational(k, 1) * step, width);
  };
  const auto left = end_text(w.first_column, w.x_step);
  const auto right = end_text(w.first_column + columns - 1, w.x_step);
  const auto bottom = end_text(w.top_row - (rows - 1), w.y_step);
  const auto top = end_text(w.top_row, w.y_step);
  if (!left || !right || !bottom || !top) return std::nullopt;
  return window_ends{*left, *right, *bottom, *top};
}

// The one line that stands for a sketch whose window cannot be drawn.
std::string refusal() { return std::string(text::graph::beyond_scale) + "\n"; }

}  // namespace

std::string graph(const solution& s, exponent_width width) {
  // A data error has no parabola to draw.
  if (s.kind == outcome::data_error) return {};
  const std::optional<window> found = choose_window(s);
  if (!found) return refusal();
  const window& w = *found;

  const std::optional<window_ends> ends = ends_of(w, width);
  if (!ends) return refusal();
  std::string out = std::string(text::graph::x_from) + ends->left + std::string(text::graph::to) +
                    ends->right + "\n";
  out += std::string(text::graph::y_from) + ends->bottom + std::string(text::graph::to) +
         ends->top + "\n";

  grid g;
  for (std::string& row : g) row.assign(columns, ' ');
  // The axes, the curve, then the zeros and the vertex above them.
  const big_int y_axis = cell_of({}, w.x_step) - w.first_column;
  const big_int x_axis = cell_of({}, w.y_step);
  for (int j = 0; j < columns; ++j) put(g, w, j, x_axis, '-');
  for (big_int m = w.top_row; m > w.top_row - rows; --m) put(g, w, y_axis, m, '|');
  put(g, w, y_axis, x_axis, '+');
  for (int j = 0; j < columns; ++j) put(g, w, j, curve_row(s, w, w.first_column + j), '*');
  if (s.kind == outcome::two_roots) {
    put(g, w, column_of_zero(s, w, -1), x_axis, 'o');
    put(g, w, column_of_zero(s, w, 1), x_axis, 'o');
  }
  put(g, w, cell_of(w.p, w.x_step) - w.first_column, cell_of(w.q, w.y_step), 'W');

  // The y axis is named above its column, the x axis after its row.
  if (y_axis >= 0 && y_axis < big_int(columns)) {
    out += std::string(static_cast<std::size_t>(y_axis), ' ') + "y\n";
  }
  for (big_int m = w.top_row; m > w.top_row - rows; --m) {
    std::string row = g[static_cast<std::size_t>(w.top_row - m)];
    if (m == x_axis) row += " x";
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += row + "\n";
  }
  out += "W = (" + rounded_text(w.p, width) + ", " + rounded_text(w.q, width) + ")";
  if (s.kind == outcome::two_roots) {
    out += ", o: x1 = " + shown(s.x1, width) + ", x2 = " + shown(s.x2, width);
  } else if (s.kind == outcome::double_root) {
    out += ", o: x0 = " + shown(s.x0, width);
  }
  return out + "\n";
}

namespace {

constexpr long column_units = 10;
constexpr long row_units = 20;
constexpr int svg_width = columns * column_units;
constexpr int svg_height = rows * row_units;

// A coordinate to two places, enough for a drawing of this size.
std::string coordinate(double v) {
  std::array<char, 32> text{};
  (void)std::snprintf(text.data(), text.size(), "%.2f", v == 0.0 ? 0.0 : v);
  return text.data();
}

// Where the picture puts x and y: in units from its left and top edges,
// exactly.
rational picture_x(const window& w, const rational& x) {
  return (x / w.x_step - make_rational(w.first_column, 1) + half()) * ratio(column_units, 1);
}

rational picture_y(const window& w, const rational& y) {
  return (make_rational(w.top_row, 1) + half() - y / w.y_step) * ratio(row_units, 1);
}

// The parabola in the picture's units: Y = Y_V + K·(X − X_V)².
struct picture_curve {
  double vertex_x;
  double vertex_y;
  double k;
  [[nodiscard]] double at(double x) const { return vertex_y + k * (x - vertex_x) * (x - vertex_x); }
  [[nodiscard]] double slope(double x) const { return 2 * k * (x - vertex_x); }
};

// How each kind of element is painted in a file of its own; the page's
// style sheet paints them in its colours instead.
std::string_view paint(std::string_view what) {
  if (what == "curve") return R"( fill="none" stroke="#1d4f91" stroke-width="2")";
  if (what == "symmetry") return R"( stroke="#888888" stroke-dasharray="4 4")";
  if (what == "axis" || what == "tick") return R"( stroke="currentColor")";
  if (what == "vertex" || what == "zero" || what == "intercept") return R"( fill="#1d4f91")";
  return R"( fill="currentColor" font-family="sans-serif" font-size="11")";
}

std::string line_element(const char* what, double x1, double y1, double x2, double y2) {
  return std::string("<line class=\"") + what + "\"" + std::string(paint(what)) + " x1=\"" +
         coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" + coordinate(x2) + "\" y2=\"" +
         coordinate(y2) + "\"/>\n";
}

std::string text_element(const char* what, double x, double y, const std::string& text,
                         const char* anchor) {
  return std::string("<text class=\"") + what + "\"" + std::string(paint(what)) + " x=\"" +
         coordinate(x) + "\" y=\"" + coordinate(y) + "\" text-anchor=\"" + anchor + "\">" + text +
         "</text>\n";
}

// A mark and its label: above and to the right of it, or to the left near
// the right edge and below it near the top.
std::string mark_element(const char* what, double x, double y, const std::string& label) {
  const bool at_right = x > svg_width - 80;
  return std::string("<circle class=\"") + what + "\"" + std::string(paint(what)) + " cx=\"" +
         coordinate(x) + "\" cy=\"" + coordinate(y) + "\" r=\"3\"/>\n" +
         text_element("label", at_right ? x - 5 : x + 5, y > 16 ? y - 6 : y + 14, label,
                      at_right ? "end" : "start");
}

bool inside(double x, double y) { return x >= 0 && x <= svg_width && y >= 0 && y <= svg_height; }

// The curve's pieces within the picture: cut where it crosses the top or
// bottom edge and at the vertex, so that each piece is monotone and its
// control point lies between its ends.
std::string curve_pieces(const picture_curve& c) {
  std::vector<double> cuts{0.0, static_cast<double>(svg_width)};
  for (const int edge : {0, svg_height}) {
    if (c.k == 0) break;
    const double reach = (edge - c.vertex_y) / c.k;
    if (reach < 0) continue;
    for (const double x : {c.vertex_x - std::sqrt(reach), c.vertex_x + std::sqrt(reach)}) {
      if (x > 0 && x < svg_width) cuts.push_back(x);
    }
  }
  if (c.vertex_x > 0 && c.vertex_x < svg_width) cuts.push_back(c.vertex_x);
  std::sort(cuts.begin(), cuts.end());
  std::string out;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double u = cuts[i];
    const double v = cuts[i + 1];
    if (v - u < 1e-9) continue;
    const double middle = c.at((u + v) / 2);
    if (middle < 0 || middle > svg_height) continue;
    const auto clamp = [](double y) { return std::min(std::max(y, 0.0), double{svg_height}); };
    const double yu = clamp(c.at(u));
    const double yv = clamp(c.at(v));
    out += "<path class=\"curve\"" + std::string(paint("curve")) + " d=\"M " + coordinate(u) + " " +
           coordinate(yu) + " Q " + coordinate((u + v) / 2) + " " +
           coordinate(clamp(yu + c.slope(u) * (v - u) / 2)) + " " + coordinate(v) + " " +
           coordinate(yv) + "\"/>\n";
  }
  return out;
}

}  // namespace

std::string graph_svg(const solution& s) {
  const std::optional<window> found =
      s.kind == outcome::data_error ? std::nullopt : choose_window(s);
  if (!found) return {};
  const window& w = *found;
  // The page's numbers are written as the console's are by default.
  const exponent_width width = exponent_width::three;
  const std::optional<window_ends> ends = ends_of(w, width);
  if (!ends) return {};
  const analysis& e = s.exact;

  std::string out = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" +
                    std::to_string(svg_width) + " " + std::to_string(svg_height) +
                    "\" data-x-first=\"" + ends->left + "\" data-x-last=\"" + ends->right +
                    "\" data-y-bottom=\"" + ends->bottom + "\" data-y-top=\"" + ends->top + "\">\n";
  const double y_axis = nearest_double(picture_x(w, {}));
  const double x_axis = nearest_double(picture_y(w, {}));
  const bool y_axis_shown = y_axis >= 0 && y_axis <= svg_width;
  const bool x_axis_shown = x_axis >= 0 && x_axis <= svg_height;
  // Ticks at every tenth column and every fifth row, with their numbers,
  // along the axis where it is in view and else along the edge.
  const double tick_row = x_axis_shown ? x_axis : svg_height;
  const double tick_column = y_axis_shown ? y_axis : 0;
  for (big_int k = w.first_column; k < w.first_column + columns; ++k) {
    if (k % 10 != 0) continue;
    const rational x = make_rational(k, 1) * w.x_step;
    const double at = nearest_double(picture_x(w, x));
    out += line_element("tick", at, std::max(tick_row - 3, 0.0), at,
                        std::min(tick_row + 3, double{svg_height}));
    if (const auto label = decimal_text(x, width); label && k != 0) {
      // Centred on its tick, or kept within the picture near its ends.
      const char* anchor = at < 40 ? "start" : at > svg_width - 40 ? "end" : "middle";
      out += text_element("number", at, tick_row > svg_height - 14 ? tick_row - 6 : tick_row + 14,
                          *label, anchor);
    }
  }
  for (big_int k = w.top_row; k > w.top_row - rows; --k) {
    if (k % 5 != 0) continue;
    const rational y = make_rational(k, 1) * w.y_step;
    const double at = nearest_double(picture_y(w, y));
    out += line_element("tick", std::max(tick_column - 3, 0.0), at,
                        std::min(tick_column + 3, double{svg_width}), at);
    if (const auto label = decimal_text(y, width); label && k != 0) {
      const bool room_left = tick_column > 40;
      out += text_element("number", room_left ? tick_column - 6 : tick_column + 6, at + 4, *label,
                          room_left ? "end" : "start");
    }
  }
  if (x_axis_shown) {
    out += line_element("axis", 0, x_axis, svg_width, x_axis);
    out += text_element("axis-name", svg_width - 4, x_axis > 16 ? x_axis - 6 : x_axis + 14, "x",
                        "end");
  }
  if (y_axis_shown) {
    out += line_element("axis", y_axis, 0, y_axis, svg_height);
    out += y_axis > svg_width - 20 ? text_element("axis-name", y_axis - 6, 12, "y", "end")
                                   : text_element("axis-name", y_axis + 6, 12, "y", "start");
  }
  const double vertex_x = nearest_double(picture_x(w, e.p));
  const double vertex_y = nearest_double(picture_y(w, e.q));
  if (vertex_x >= 0 && vertex_x <= svg_width) {
    out += line_element("symmetry", vertex_x, 0, vertex_x, svg_height);
  }
  // Y = Y_V + K·(X − X_V)², K = −a·x_step² / y_step in the picture's units.
  const rational k = -(e.twice_a * half()) * w.x_step * w.x_step / w.y_step *
                     ratio(row_units, column_units * column_units);
  out += curve_pieces({vertex_x, vertex_y, nearest_double(k)});

  if (inside(vertex_x, vertex_y)) out += mark_element("vertex", vertex_x, vertex_y, "W");
  if (s.kind == outcome::two_roots) {
    // The zeros at p ± √delta / 2|a|, h of them in the picture's units.
    const rational h_squared = e.delta / (e.twice_a * e.twice_a) / (w.x_step * w.x_step) *
                               ratio(column_units * column_units, 1);
    const double h = std::sqrt(nearest_double(h_squared));
    const bool upward = sign(e.twice_a) > 0;
    for (const auto& [x, name] : {std::pair{vertex_x - h, upward ? "x1" : "x2"},
                                  std::pair{vertex_x + h, upward ? "x2" : "x1"}}) {
      if (inside(x, x_axis)) out += mark_element("zero", x, x_axis, name);
    }
  } else if (s.kind == outcome::double_root && inside(vertex_x, x_axis)) {
    out += mark_element("zero", vertex_x, x_axis, "x0");
  }
  const double intercept_y = nearest_double(picture_y(w, s.c.value));
  if (inside(y_axis, intercept_y)) {
    out += mark_element("intercept", y_axis, intercept_y,
                        "(0, " + rounded_text(s.c.value, width) + ")");
  }
  return out + "</svg>\n";
}
