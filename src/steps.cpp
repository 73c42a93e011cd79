// The work behind the answer, as a teacher writes it on the board.
//
// A line starts with its formula, then gives, where the numbers are short
// enough to write out (exact_text.h), the formula with the coefficients
// substituted, its exact value in simplest form, and last the value rounded
// once to six digits, as the result lines print numbers; a segment that
// would repeat the one before it is left out, and a value too long to write
// exactly is only rounded, with no substitution before it. An equation typed
// in decimals is worked in decimals wherever a value has one; one typed in
// integers or with a fraction, in fractions. The coefficients are written
// as they were typed.
//
// Every value is exact for the equation as typed: the coefficients,
// delta = b² − 4ac, p = −b/2a and q = −delta/4a are rationals, √delta is
// F√S in simplest radical form, and the roots are (−b ∓ √delta)/2a, which
// lie in Q(√S). The roots' last segments are the solution's own, as the
// result lines print them. A form holds only numbers that are exactly what
// they say, or else the coefficients' and the vertex's rounding as the
// lines above show it; a root that has no exact form leaves the factored
// form out, as rounded roots would make it false.
#include "steps.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "equation_text.h"
#include "exact_text.h"
#include "texts.h"

namespace {

using maybe = std::optional<expression>;

// Appends a segment of a chain, leaving it out where it is missing or the
// same as the one before it.
void add_segment(std::vector<expression>& out, std::optional<expression> s) {
  if (s && (out.empty() || !(out.back() == *s))) out.push_back(std::move(*s));
}

void add_segment(std::vector<expression>& out, expression s) {
  add_segment(out, std::optional<expression>(std::move(s)));
}

// The segments of a chain, A = B = C.
template <typename... Segments>
std::vector<expression> chain(Segments&&... segments) {
  std::vector<expression> out;
  out.reserve(sizeof...(segments));
  (add_segment(out, std::forward<Segments>(segments)), ...);
  return out;
}

work_piece piece(std::string_view words, std::vector<expression> values = {}) {
  return {std::string(words), std::move(values)};
}

// A line of PIECES, moved in: a braced list would copy them.
template <typename... Pieces>
work_line line_of(Pieces&&... pieces) {
  work_line out;
  out.reserve(sizeof...(pieces));
  (out.push_back(std::forward<Pieces>(pieces)), ...);
  return out;
}

work_line line(std::string_view words, std::vector<expression> values = {}) {
  return line_of(piece(words, std::move(values)));
}

// The start of a line: its words, then the formula whose values follow.
struct label {
  std::string_view words;
  std::vector<expression> formula;
};

// FORMULA = VALUES..., after L's words.
work_piece piece(label l, std::vector<expression> values) {
  for (expression& v : values) l.formula.push_back(std::move(v));
  return piece(l.words, std::move(l.formula));
}

work_line line(label l, std::vector<expression> values) {
  return line_of(piece(std::move(l), std::move(values)));
}

// What every line of the work needs: the solution and its analysis, how
// its numbers are written, and the exponent width; and the values that
// several lines show, each written once: the coefficients as typed,
// exactly where that is short (typed_a) and else rounded (a_value), and p
// and q exactly and rounded.
struct work {
  const solution& s;
  const analysis& e;
  notation n;
  exponent_width width;
  std::optional<expression> typed_a, typed_b, typed_c;
  expression a_value, b_value, c_value;
  std::optional<expression> p_exact, q_exact;
  expression p_rounded, q_rounded;
};

// Decimals for an equation typed in decimals, fractions for one typed in
// integers or with a fraction.
notation notation_of(const solution& s) {
  if (s.work) return s.work->decimals ? notation::decimal : notation::fraction;
  bool decimals = false;
  for (const exact_coefficient* k : {&s.a, &s.b, &s.c}) {
    if (k->fraction) return notation::fraction;
    decimals = decimals || !is_integer(k->value);
  }
  return decimals ? notation::decimal : notation::fraction;
}

// Coefficient K exactly as typed, where that is short.
maybe typed_exactly(const exact_coefficient& k, exponent_width width) {
  return exact_expression(k.value, k.fraction ? notation::fraction : notation::decimal, width);
}

maybe exact(const work& w, const rational& x) { return exact_expression(x, w.n, w.width); }

work work_for(const solution& s, exponent_width width) {
  const notation n = notation_of(s);
  maybe a = typed_exactly(s.a, width);
  maybe b = typed_exactly(s.b, width);
  maybe c = typed_exactly(s.c, width);
  expression a_value = a.value_or(rounded_expression(s.a.value, width));
  expression b_value = b.value_or(rounded_expression(s.b.value, width));
  expression c_value = c.value_or(rounded_expression(s.c.value, width));
  return {s,
          s.exact,
          n,
          width,
          std::move(a),
          std::move(b),
          std::move(c),
          std::move(a_value),
          std::move(b_value),
          std::move(c_value),
          exact_expression(s.exact.p, n, width),
          exact_expression(s.exact.q, n, width),
          rounded_expression(s.exact.p, width),
          rounded_expression(s.exact.q, width)};
}

expression rounded(const work& w, const rational& x) { return rounded_expression(x, w.width); }

expression two() { return number_expression(false, "2"); }

expression unknown() { return symbol("x"); }

// The formulas that start the lines, as the board has them.
expression a() { return symbol("a"); }
expression b() { return symbol("b"); }
expression c() { return symbol("c"); }
expression delta() { return symbol("delta"); }
expression root_of_delta() {
  return spoken(std::string(text::steps::root_of_delta), square_root(delta()));
}
// N·a, as 2a and 4a are written.
expression times_a(const char* n) { return coefficient(number_expression(false, n), parts(a())); }
// -b / 2a
expression minus_b_over_2a() { return division(negation(b()), times_a("2")); }
// (-b - √delta) / 2a, or with + where SIGMA is positive.
expression root_formula(int sigma) {
  return division(
      sum(parts(negation(b()), sigma < 0 ? negation(root_of_delta()) : root_of_delta())),
      times_a("2"));
}
label starting(std::vector<expression> formula) { return {"", std::move(formula)}; }

// delta = b^2 - 4ac
label delta_label() {
  return starting(parts(
      delta(), sum(parts(power(b(), two()),
                         negation(coefficient(number_expression(false, "4"), parts(a(), c())))))));
}

work_line delta_line(const work& w) {
  const maybe& a = w.typed_a;
  const maybe& b = w.typed_b;
  const maybe& c = w.typed_c;
  const maybe b_squared = exact(w, w.e.b_squared);
  const maybe four_ac = exact(w, w.e.four_ac);
  const maybe delta = exact(w, w.e.delta);
  maybe substituted;
  maybe folded;
  if (a && b && c && b_squared && four_ac && delta) {
    substituted = sum(
        parts(power(*b, two()), negation(product(parts(number_expression(false, "4"), *a, *c)))));
    // b² − 4ac with the signs folded: 4 - (-16) is 4 + 16.
    folded = sum(parts(*b_squared, negation(*four_ac)));
  }
  return line(delta_label(),
              chain(std::move(substituted), std::move(folded), delta, rounded(w, w.e.delta)));
}

work_line square_root_line(const work& w) {
  const maybe delta = exact(w, w.e.delta);
  const maybe simplest = w.e.sqrt_delta ? surd_expression(*w.e.sqrt_delta, w.n, w.width) : maybe();
  maybe under;
  if (delta && simplest) under = square_root(*delta);
  return line(
      starting(parts(root_of_delta())),
      chain(std::move(under), simplest, printed_expression(w.e.sqrt_delta_rounded, w.width)));
}

// The line of the root (−b + SIGMA·√delta) / 2a, X exactly, that the result
// line shows as PRINTED, where √delta has an exact form.
work_line root_line(const work& w, const char* name, const std::optional<quadratic_surd>& x,
                    int sigma, const root& printed) {
  const label l = starting(parts(symbol(name), root_formula(sigma)));
  const expression last = printed_expression(printed.printed, w.width);
  if (!w.e.sqrt_delta || !x) return line(l, parts(last));
  const maybe minus_b = exact(w, -w.s.b.value);
  const maybe twice_a = exact(w, w.e.twice_a);
  const maybe root_value = surd_expression(*w.e.sqrt_delta, w.n, w.width);
  const maybe value = surd_expression(*x, w.n, w.width);
  if (!minus_b || !twice_a || !root_value || !value) return line(l, parts(last));
  const expression numerator =
      sum(parts(*minus_b, sigma < 0 ? negation(*root_value) : *root_value));
  // A zero root is what its result line says, with the formulas' sign; one
  // already in lowest terms is not written twice.
  maybe simplest = value;
  if (sign(x->rational_part) == 0 && x->radicand == 1) simplest.reset();
  if (*value == quotient(numerator, *twice_a)) simplest.reset();
  return line(l, chain(division(numerator, *twice_a), std::move(simplest), last));
}

work_line double_root_line(const work& w) {
  const rational& x0 = w.e.p;
  const expression last = printed_expression(w.s.x0.printed, w.width);
  const maybe minus_b = exact(w, -w.s.b.value);
  const maybe twice_a = exact(w, w.e.twice_a);
  const maybe& value = w.p_exact;
  const label l = starting(parts(symbol("x0"), minus_b_over_2a()));
  if (!minus_b || !twice_a || !value) return line(l, parts(last));
  return line(l, chain(division(*minus_b, *twice_a), sign(x0) == 0 ? maybe() : value, last));
}

// The factor (x − R) for the number R, its sign folded.
expression factor(const expression& r) { return sum(parts(unknown(), negation(r))); }

expression general_form(const work& w) {
  const solution& s = w.s;
  std::vector<expression> terms{coefficient(w.a_value, parts(power(unknown(), two())))};
  if (sign(s.b.value) != 0) terms.push_back(coefficient(w.b_value, parts(unknown())));
  if (sign(s.c.value) != 0) terms.push_back(w.c_value);
  return sum(std::move(terms));
}

// A(x − P)² + Q, or Ax² + Q when P is zero.
expression canonical_form(const work& w) {
  const rational& p = w.e.p;
  const rational& q = w.e.q;
  const expression& a = w.a_value;
  std::vector<expression> terms{
      sign(p) == 0 ? coefficient(a, parts(power(unknown(), two())))
                   : coefficient(a, parts(power(factor(w.p_exact.value_or(w.p_rounded)), two())))};
  if (sign(q) != 0) terms.push_back(w.q_exact.value_or(w.q_rounded));
  return sum(std::move(terms));
}

// Whether PRINTED is exactly X: a zero of either sign for zero, or six
// digits that are all of X.
bool printed_exactly(const printed_number& printed, const rational& x) {
  if (printed.infinite) return false;
  if (printed.digits == 0 || sign(x) == 0) return printed.digits == 0 && sign(x) == 0;
  const big_int digits = printed.negative ? -big_int(printed.digits) : big_int(printed.digits);
  return decimal_rational(digits, printed.exponent - 5) == x;
}

// The factor (x − X) for the root X that the result line shows as PRINTED,
// x for a zero X: exact, or as printed where that is X itself; nothing
// where the root is not known exactly or not shown as it is.
maybe root_factor(const work& w, const std::optional<quadratic_surd>& x, const root& printed) {
  if (!x) return std::nullopt;
  if (auto exact_factor = factor_expression(*x, w.n, w.width)) return exact_factor;
  if (x->radicand != 1 || !printed_exactly(printed.printed, x->rational_part)) return std::nullopt;
  if (printed.printed.digits == 0) return unknown();
  return factor(printed_expression(printed.printed, w.width));
}

// A(x − X1)(x − X2), a bare x factor first, or A(x − X0)²; nothing where a
// root has no factor to write.
maybe factored_form(const work& w) {
  const solution& s = w.s;
  const expression& a = w.a_value;
  if (s.kind == outcome::double_root) {
    const maybe f = root_factor(w, make_surd(w.e.p, {}, 1), s.x0);
    if (!f) return std::nullopt;
    return coefficient(a, parts(power(*f, two())));
  }
  maybe f1 = root_factor(w, w.e.x1, s.x1);
  maybe f2 = root_factor(w, w.e.x2, s.x2);
  if (!f1 || !f2) return std::nullopt;
  if (*f2 == unknown()) std::swap(f1, f2);
  return coefficient(a, parts(*f1, *f2));
}

// A value of a line of the chapter as a chain writes it: exactly where
// that is short, and rounded.
struct both_values {
  maybe exact;
  expression rounded;
};

both_values both(const work& w, const rational& x) { return {exact(w, x), rounded(w, x)}; }

// The root X that the result line shows as PRINTED and names NAME:
// exactly where it is known and short, and as printed, though a zero as
// "0", an end of an interval having no sign, and one beyond the doubles by
// its name, as an interval that ends at inf would say what is not so.
both_values root_values(const work& w, const std::optional<quadratic_surd>& x, const root& printed,
                        const char* name) {
  both_values out{std::nullopt, printed_expression(printed.printed, w.width)};
  if (printed.printed.infinite) out.rounded = symbol(name);
  if (!printed.printed.infinite && printed.printed.digits == 0) {
    out.rounded = number_expression(false, "0");
  }
  if (x) out.exact = surd_expression(*x, w.n, w.width);
  return out;
}

// X with WRITE applied to both of its values.
template <typename Write>
both_values written(both_values x, Write write) {
  return {x.exact ? maybe(write(std::move(*x.exact))) : std::nullopt, write(std::move(x.rounded))};
}

// The same for two values, both exact or neither.
template <typename Write>
both_values written(const both_values& x, const both_values& y, Write write) {
  return {x.exact && y.exact ? maybe(write(*x.exact, *y.exact)) : std::nullopt,
          write(x.rounded, y.rounded)};
}

expression up_to(expression end, bool closed) {
  return interval(false, negation(symbol("inf")), std::move(end), closed);
}

expression onwards(expression end, bool closed) {
  return interval(closed, std::move(end), symbol("+inf"), false);
}

// The widest line that a console shows whole: an 80-column console breaks
// a line of 80 characters before its end.
constexpr std::size_t console_width = 79;

std::string ascii_line(const work_line& l) {
  std::string out;
  for (const work_piece& piece : l) out += piece.words + ascii_chain(piece.values);
  return out;
}

// A line that goes on from the one before it, with VALUES.
work_line continued_line(work_line values) {
  values.insert(values.begin(), work_piece{std::string(text::steps::continued), {}});
  return values;
}

// Adds WHOLE, its values exactly and rounded, as one line where that fits
// the console or no value has an exact form (EXACT is empty); else EXACT,
// the values exactly, and ROUNDED on a line that goes on.
void fitted(std::vector<work_line>& out, work_line whole, work_line exact_values,
            work_line rounded_values) {
  if (exact_values.empty() || ascii_line(whole).size() <= console_width) {
    out.push_back(std::move(whole));
    return;
  }
  out.push_back(std::move(exact_values));
  out.push_back(continued_line(std::move(rounded_values)));
}

// Adds L, then X exactly and rounded, as chain joins them; a line wider
// than the console goes on with the rounded value on a line of its own.
void fitted_line(std::vector<work_line>& out, label l, both_values x) {
  const bool exactly = x.exact.has_value();
  const std::size_t start = l.formula.size();
  work_line whole = line(std::move(l), chain(std::move(x.exact), std::move(x.rounded)));
  if (!exactly || ascii_line(whole).size() <= console_width) {
    out.push_back(std::move(whole));
    return;
  }
  // The chain left the rounded value out where it is the exact one.
  std::vector<expression>& values = whole[0].values;
  expression last = values.back();
  values.resize(start + 1);
  out.push_back(std::move(whole));
  out.push_back(continued_line(line_of(piece("", parts(std::move(last))))));
}

void fitted_line(std::vector<work_line>& out, std::string_view words, both_values x) {
  fitted_line(out, label{words, {}}, std::move(x));
}

// Viete's line, the sum and the product, each exactly and rounded, with
// x1 = x2 = x0 before them for a DOUBLE root; too wide for the console, it
// goes on with the two rounded values, in that order.
void viete_lines(std::vector<work_line>& out, bool double_root, const both_values& sum_of_roots,
                 const both_values& product_of_roots) {
  const auto viete_line = [&](std::vector<expression> sum_values,
                              std::vector<expression> product_values) {
    work_line l;
    if (double_root) {
      l.push_back(
          piece(text::steps::viete_double, parts(symbol("x1"), symbol("x2"), symbol("x0"))));
    }
    l.push_back(
        piece(label{double_root ? text::steps::viete_double_end : text::steps::viete,
                    parts(sum(parts(symbol("x1"), symbol("x2"))), quotient(negation(b()), a()))},
              std::move(sum_values)));
    l.push_back(piece(label{text::steps::between,
                            parts(product(parts(symbol("x1"), symbol("x2"))), quotient(c(), a()))},
                      std::move(product_values)));
    return l;
  };
  work_line exact_values;
  if (sum_of_roots.exact || product_of_roots.exact) {
    exact_values = viete_line(parts(sum_of_roots.exact.value_or(sum_of_roots.rounded)),
                              parts(product_of_roots.exact.value_or(product_of_roots.rounded)));
  }
  fitted(out,
         viete_line(chain(sum_of_roots.exact, sum_of_roots.rounded),
                    chain(product_of_roots.exact, product_of_roots.rounded)),
         std::move(exact_values),
         line_of(piece("", parts(sum_of_roots.rounded)),
                 piece(text::steps::between, parts(product_of_roots.rounded))));
}

// The rest of the function's chapter: Viète's formulas where there are
// roots, the axis, where the graph meets the y axis, the set of values,
// where the function falls and rises, and where it is positive and
// negative, each set from left to right.
void chapter(const work& w, std::vector<work_line>& out) {
  const solution& s = w.s;
  const bool upward = sign(s.a.value) > 0;
  if (s.kind != outcome::no_real_roots) {
    viete_lines(out, s.kind == outcome::double_root, both(w, w.e.sum), both(w, w.e.product));
  }
  const both_values axis{w.p_exact, w.p_rounded};
  fitted_line(out, label{text::steps::axis, parts(unknown())}, axis);
  fitted_line(out, text::steps::y_intercept, written(both(w, s.c.value), [](expression y) {
                return pair(number_expression(false, "0"), std::move(y));
              }));
  fitted_line(out, text::steps::value_set,
              written(both_values{w.q_exact, w.q_rounded}, [&](expression y) {
                return upward ? onwards(std::move(y), true) : up_to(std::move(y), true);
              }));
  const auto left = written(axis, [](expression x) { return up_to(std::move(x), true); });
  const auto right = written(axis, [](expression x) { return onwards(std::move(x), true); });
  fitted_line(out, upward ? text::steps::decreasing : text::steps::increasing, left);
  fitted_line(out, upward ? text::steps::increasing : text::steps::decreasing, right);

  switch (s.kind) {
    case outcome::two_roots: {
      // x1 is the smaller root where a > 0, the larger where a < 0.
      const both_values smaller = root_values(w, w.e.x1, s.x1, "x1");
      const both_values larger = root_values(w, w.e.x2, s.x2, "x2");
      const both_values& first = upward ? smaller : larger;
      const both_values& last = upward ? larger : smaller;
      const auto outside = written(first, last, [](const expression& x, const expression& y) {
        return set_union(up_to(x, false), onwards(y, false));
      });
      const auto inside = written(first, last, [](const expression& x, const expression& y) {
        return interval(false, x, y, false);
      });
      fitted_line(out, text::steps::positive, upward ? outside : inside);
      fitted_line(out, text::steps::negative, upward ? inside : outside);
      break;
    }
    case outcome::double_root: {
      const auto all_but_x0 = written(axis, [](expression x) { return all_but(std::move(x)); });
      if (upward) {
        fitted_line(out, text::steps::positive, all_but_x0);
        out.push_back(line(text::steps::never_negative));
      } else {
        out.push_back(line(text::steps::never_positive));
        fitted_line(out, text::steps::negative, all_but_x0);
      }
      break;
    }
    case outcome::no_real_roots:
    case outcome::data_error:
      out.push_back(line(upward ? text::steps::always_positive : text::steps::never_positive));
      out.push_back(line(upward ? text::steps::never_negative : text::steps::always_negative));
      break;
  }
}

std::string_view fault_text(line_fault fault) {
  switch (fault) {
    case line_fault::too_few_numbers:
      return text::steps::fault::too_few_numbers;
    case line_fault::not_a_number:
      return text::steps::fault::not_a_number;
    case line_fault::exponent_digits:
      return text::steps::fault::exponent_digits;
    case line_fault::out_of_range:
      return text::steps::fault::out_of_range;
    case line_fault::denominator_digits:
      return text::steps::fault::denominator_digits;
    case line_fault::zero_denominator:
      return text::steps::fault::zero_denominator;
    case line_fault::two_readings:
      return text::steps::fault::two_readings;
    case line_fault::unexpected_character:
      return text::steps::fault::unexpected_character;
    case line_fault::power_too_high:
      return text::steps::fault::power_too_high;
    case line_fault::exponent_not_allowed:
      return text::steps::fault::exponent_not_allowed;
    case line_fault::power_of_a_number:
      return text::steps::fault::power_of_a_number;
    case line_fault::unknown_in_denominator:
      return text::steps::fault::unknown_in_denominator;
    case line_fault::two_unknowns:
      return text::steps::fault::two_unknowns;
    case line_fault::unclosed_parenthesis:
      return text::steps::fault::unclosed_parenthesis;
    case line_fault::unopened_parenthesis:
      return text::steps::fault::unopened_parenthesis;
    case line_fault::second_equals_sign:
      return text::steps::fault::second_equals_sign;
    case line_fault::empty_side:
      return text::steps::fault::empty_side;
    case line_fault::missing_operand:
      return text::steps::fault::missing_operand;
    case line_fault::numbers_side_by_side:
      return text::steps::fault::numbers_side_by_side;
    case line_fault::line_too_long:
      return text::steps::fault::line_too_long;
    case line_fault::nesting_too_deep:
      return text::steps::fault::nesting_too_deep;
    case line_fault::numbers_too_long:
      return text::steps::fault::numbers_too_long;
    case line_fault::none:
      break;
  }
  return {};
}

// What could not be read, and where: "znak 7: najwyższa dozwolona potęga
// to 2".
work_line fault_line(const solution& s) {
  std::string out;
  if (s.position != 0) {
    out = std::string(text::steps::at_character) + std::to_string(s.position) +
          std::string(text::steps::after_position);
  }
  return line(out + std::string(fault_text(s.fault)));
}

// The work of an equation typed as one, up to its coefficients.
void equation_work_lines(const solution& s, exponent_width width, std::vector<work_line>& out) {
  if (!s.work) return;
  for (std::vector<expression>& sides :
       equation_lines(*s.work, s.a.value, s.b.value, s.c.value, notation_of(s), width)) {
    out.push_back(line("", std::move(sides)));
  }
}

}  // namespace

std::vector<work_line> work_lines(const solution& s, exponent_width width) {
  std::vector<work_line> out;
  if (s.kind == outcome::data_error) {
    out.push_back(line(text::data_error));
    equation_work_lines(s, width, out);
    // Read in full, and so a zero a: a linear equation, not a quadratic one.
    if (s.read_in_full) {
      out.push_back(line(text::steps::not_quadratic));
    } else if (s.fault != line_fault::none) {
      out.push_back(fault_line(s));
    }
    return out;
  }
  const work w = work_for(s, width);
  equation_work_lines(s, width, out);
  out.push_back(line_of(piece(starting(parts(a())), parts(w.a_value)),
                        piece({text::steps::between, parts(b())}, parts(w.b_value)),
                        piece({text::steps::between, parts(c())}, parts(w.c_value))));
  out.push_back(delta_line(w));

  switch (s.kind) {
    case outcome::two_roots:
      out.push_back(square_root_line(w));
      out.push_back(root_line(w, "x1", s.exact.x1, -1, s.x1));
      out.push_back(root_line(w, "x2", s.exact.x2, 1, s.x2));
      break;
    case outcome::double_root:
      out.push_back(double_root_line(w));
      break;
    case outcome::no_real_roots:
    case outcome::data_error:
      out.push_back(line(text::no_real_roots));
      break;
  }

  const expression& p_rounded = w.p_rounded;
  const expression& q_rounded = w.q_rounded;
  const maybe& p_exact = w.p_exact;
  const maybe& q_exact = w.q_exact;
  out.push_back(line(starting(parts(symbol("p"), minus_b_over_2a())), chain(p_exact, p_rounded)));
  out.push_back(line(starting(parts(symbol("q"), division(negation(delta()), times_a("4")))),
                     chain(q_exact, q_rounded)));
  const maybe vertex = p_exact && q_exact ? maybe(pair(*p_exact, *q_exact)) : std::nullopt;
  out.push_back(line(starting(parts(symbol("W"), pair(symbol("p"), symbol("q")))),
                     chain(vertex, pair(p_rounded, q_rounded))));
  out.push_back(line(label{text::steps::general_form, parts(symbol("y"))}, parts(general_form(w))));
  out.push_back(
      line(label{text::steps::canonical_form, parts(symbol("y"))}, parts(canonical_form(w))));
  if (s.kind == outcome::no_real_roots) {
    out.push_back(line(text::steps::no_factored_form));
  } else if (const maybe form = factored_form(w)) {
    out.push_back(line(label{text::steps::factored_form, parts(symbol("y"))}, parts(*form)));
  }
  chapter(w, out);
  return out;
}

std::string ascii_lines(const std::vector<work_line>& lines) {
  std::string out;
  for (const work_line& l : lines) out += ascii_line(l) + "\n";
  return out;
}

std::string steps(const solution& s, exponent_width width) {
  return ascii_lines(work_lines(s, width));
}
