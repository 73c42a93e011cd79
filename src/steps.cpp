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

#include "equation_text.h"
#include "exact_text.h"
#include "texts.h"

namespace {

using maybe_text = std::optional<std::string>;

// The segments of a line joined by " = ", leaving out any that is missing or
// the same as the one before it.
std::string chain(std::initializer_list<maybe_text> segments) {
  std::string out;
  const std::string* last = nullptr;
  for (const maybe_text& s : segments) {
    if (!s || (last != nullptr && *last == *s)) continue;
    if (last != nullptr) out += " = ";
    out += *s;
    last = &*s;
  }
  return out;
}

std::string line(std::string_view label, const std::string& value) {
  return std::string(label) + value + "\n";
}

// What every line of the work needs: the solution and its analysis, how
// its numbers are written, and the exponent width.
struct work {
  const solution& s;
  const analysis& e;
  notation n;
  exponent_width width;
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
maybe_text typed_exactly(const exact_coefficient& k, exponent_width width) {
  return exact_text(k.value, k.fraction ? notation::fraction : notation::decimal, width);
}

// Coefficient K as typed, exactly where that is short, else rounded.
std::string typed_text(const exact_coefficient& k, exponent_width width) {
  return typed_exactly(k, width).value_or(rounded_text(k.value, width));
}

maybe_text exact(const work& w, const rational& x) { return exact_text(x, w.n, w.width); }

// X as a factor of a product: negative numbers and fractions in parentheses,
// 4*(-6), 4*(1/3). As the base of a power, numbers in scientific notation
// too: (2.5e+010)^2.
std::string in_product(const std::string& x) {
  if (is_negative(x) || x.find('/') != std::string::npos) return "(" + x + ")";
  return x;
}

std::string as_base(const std::string& x) {
  return x.find('e') != std::string::npos ? "(" + x + ")" : in_product(x);
}

std::string delta_line(const work& w) {
  const solution& s = w.s;
  const maybe_text a = typed_exactly(s.a, w.width);
  const maybe_text b = typed_exactly(s.b, w.width);
  const maybe_text c = typed_exactly(s.c, w.width);
  const maybe_text b_squared = exact(w, w.e.b_squared);
  const maybe_text four_ac_text = exact(w, w.e.four_ac);
  const maybe_text delta = exact(w, w.e.delta);
  maybe_text substituted;
  if (a && b && c && b_squared && four_ac_text && delta) {
    // b² − 4ac with the signs folded: 4 - (-16) is 4 + 16.
    substituted = as_base(*b) + "^2 - 4*" + in_product(*a) + "*" + in_product(*c) + " = " +
                  *b_squared + (is_negative(*four_ac_text) ? " + " : " - ") +
                  magnitude(*four_ac_text);
  }
  return line(text::steps::delta, chain({substituted, delta, rounded_text(w.e.delta, w.width)}));
}

std::string square_root_line(const work& w) {
  const maybe_text delta = exact(w, w.e.delta);
  const maybe_text simplest =
      w.e.sqrt_delta ? surd_text(*w.e.sqrt_delta, w.n, w.width) : std::nullopt;
  maybe_text under;
  if (delta && simplest) under = "sqrt(" + *delta + ")";
  return line(text::steps::square_root,
              chain({under, simplest, format_printed(w.e.sqrt_delta_rounded, w.width)}));
}

// The line of the root (−b + SIGMA·√delta) / 2a, X exactly, that the result
// line shows as PRINTED, where √delta has an exact form.
std::string root_line(const work& w, std::string_view label, const std::optional<quadratic_surd>& x,
                      int sigma, const root& printed) {
  const std::string last = format_printed(printed.printed, w.width);
  if (!w.e.sqrt_delta || !x) return line(label, last);
  const maybe_text minus_b = exact(w, -w.s.b.value);
  const maybe_text twice_a = exact(w, w.e.twice_a);
  const maybe_text root_text = surd_text(*w.e.sqrt_delta, w.n, w.width);
  const maybe_text value = surd_text(*x, w.n, w.width);
  if (!minus_b || !twice_a || !root_text || !value) return line(label, last);
  const std::string numerator = "(" + *minus_b + (sigma < 0 ? " - " : " + ") + *root_text + ")";
  const std::string divisor = in_product(*twice_a);
  // A zero root is what its result line says, with the formulas' sign; one
  // already in lowest terms is not written twice.
  maybe_text simplest = value;
  if (sign(x->rational_part) == 0 && x->radicand == 1) simplest.reset();
  if (*value == numerator + "/" + divisor) simplest.reset();
  return line(label, chain({numerator + " / " + divisor, simplest, last}));
}

std::string double_root_line(const work& w) {
  const rational& x0 = w.e.p;
  const std::string last = format_printed(w.s.x0.printed, w.width);
  const maybe_text minus_b = exact(w, -w.s.b.value);
  const maybe_text twice_a = exact(w, w.e.twice_a);
  const maybe_text value = exact(w, x0);
  if (!minus_b || !twice_a || !value) return line(text::steps::x0, last);
  const std::string substituted = *minus_b + " / " + in_product(*twice_a);
  return line(text::steps::x0, chain({substituted, sign(x0) == 0 ? std::nullopt : value, last}));
}

// The factor (x − R) for a number R written as TEXT, its sign folded.
std::string factor(const std::string& r) {
  return (is_negative(r) ? "(x + " : "(x - ") + magnitude(r) + ")";
}

std::string general_form(const work& w) {
  const solution& s = w.s;
  std::string out = coefficient(typed_text(s.a, w.width), true) + "x^2";
  if (sign(s.b.value) != 0) {
    const std::string b = typed_text(s.b, w.width);
    out += (is_negative(b) ? " - " : " + ") + coefficient(magnitude(b), true) + "x";
  }
  if (sign(s.c.value) != 0) out += signed_term(typed_text(s.c, w.width));
  return out;
}

// X exactly where that is short, else rounded.
std::string exact_or_rounded(const work& w, const rational& x) {
  return exact(w, x).value_or(rounded_text(x, w.width));
}

// A(x − P)² + Q, or Ax² + Q when P is zero.
std::string canonical_form(const work& w) {
  const rational& p = w.e.p;
  const rational& q = w.e.q;
  const std::string a = typed_text(w.s.a, w.width);
  std::string out = sign(p) == 0 ? coefficient(a, true) + "x^2"
                                 : coefficient(a, false) + factor(exact_or_rounded(w, p)) + "^2";
  if (sign(q) != 0) out += signed_term(exact_or_rounded(w, q));
  return out;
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
// "x" for a zero X: exact, or as printed where that is X itself; nothing
// where the root is not known exactly or not shown as it is.
maybe_text root_factor(const work& w, const std::optional<quadratic_surd>& x, const root& printed) {
  if (!x) return std::nullopt;
  if (auto exact = factor_text(*x, w.n, w.width)) return exact;
  if (x->radicand != 1 || !printed_exactly(printed.printed, x->rational_part)) return std::nullopt;
  if (printed.printed.digits == 0) return "x";
  return factor(format_printed(printed.printed, w.width));
}

// A(x − X1)(x − X2), a bare x factor first, or A(x − X0)²; nothing where a
// root has no factor to write.
maybe_text factored_form(const work& w) {
  const solution& s = w.s;
  const std::string a = typed_text(s.a, w.width);
  if (s.kind == outcome::double_root) {
    const maybe_text f = root_factor(w, make_surd(w.e.p, {}, 1), s.x0);
    if (!f) return std::nullopt;
    if (*f == "x") return coefficient(a, true) + "x^2";
    return coefficient(a, false) + *f + "^2";
  }
  maybe_text f1 = root_factor(w, w.e.x1, s.x1);
  maybe_text f2 = root_factor(w, w.e.x2, s.x2);
  if (!f1 || !f2) return std::nullopt;
  if (*f2 == "x") std::swap(f1, f2);
  return coefficient(a, *f1 == "x") + *f1 + *f2;
}

// A value of a line of the chapter as a chain writes it: exactly where
// that is short, and rounded.
struct both_texts {
  maybe_text exact;
  std::string rounded;
};

both_texts both(const work& w, const rational& x) {
  return {exact(w, x), rounded_text(x, w.width)};
}

// The root X that the result line shows as PRINTED and names NAME:
// exactly where it is known and short, and as
// printed, though a zero as "0", an end of an interval having no sign, and
// one beyond the doubles by its name, as an interval that ends at inf
// would say what is not so.
both_texts root_texts(const work& w, const std::optional<quadratic_surd>& x, const root& printed,
                      const char* name) {
  both_texts out{std::nullopt, format_printed(printed.printed, w.width)};
  if (printed.printed.infinite) out.rounded = name;
  if (!printed.printed.infinite && printed.printed.digits == 0) out.rounded = "0";
  if (x) out.exact = surd_text(*x, w.n, w.width);
  return out;
}

// X with WRITE applied to both of its texts.
template <typename Write>
both_texts written(const both_texts& x, Write write) {
  return {x.exact ? maybe_text(write(*x.exact)) : std::nullopt, write(x.rounded)};
}

// The same for two values, both exact or neither.
template <typename Write>
both_texts written(const both_texts& x, const both_texts& y, Write write) {
  return {x.exact && y.exact ? maybe_text(write(*x.exact, *y.exact)) : std::nullopt,
          write(x.rounded, y.rounded)};
}

std::string up_to(const std::string& end, bool closed) {
  return "(-inf, " + end + (closed ? ">" : ")");
}

std::string onwards(const std::string& end, bool closed) {
  return (closed ? "<" : "(") + end + ", +inf)";
}

// The widest line that a console shows whole: an 80-column console breaks
// a line of 80 characters before its end.
constexpr std::size_t console_width = 79;

// LABEL and WHOLE, its values exactly and rounded, on one line where that
// fits the console or no value has an exact form; else LABEL and EXACT, the
// values exactly, and ROUNDED on a line that goes on.
std::string fitted(std::string_view label, const std::string& whole, const maybe_text& exact,
                   const std::string& rounded) {
  if (!exact || label.size() + whole.size() <= console_width) return line(label, whole);
  return line(label, *exact) + line(text::steps::continued, rounded);
}

// LABEL, then X exactly and rounded, as chain joins them; a line wider than
// the console goes on with the rounded value on a line of its own.
std::string fitted_line(std::string_view label, const both_texts& x) {
  return fitted(label, chain({x.exact, x.rounded}), x.exact, x.rounded);
}

// Viete's line, LABEL, the sum and the product, each exactly and rounded;
// too wide for the console, it goes on with the two rounded values, in
// that order.
std::string viete_lines(std::string_view label, const both_texts& sum, const both_texts& product) {
  const std::string product_label(text::steps::viete_product);
  maybe_text exact;
  if (sum.exact || product.exact) {
    exact =
        sum.exact.value_or(sum.rounded) + product_label + product.exact.value_or(product.rounded);
  }
  return fitted(
      label,
      chain({sum.exact, sum.rounded}) + product_label + chain({product.exact, product.rounded}),
      exact, sum.rounded + ", " + product.rounded);
}

// The rest of the function's chapter: Viète's formulas where there are
// roots, the axis, where the graph meets the y axis, the set of values,
// where the function falls and rises, and where it is positive and
// negative, each set from left to right.
std::string chapter(const work& w) {
  const solution& s = w.s;
  const bool upward = sign(s.a.value) > 0;
  std::string out;
  if (s.kind != outcome::no_real_roots) {
    const both_texts sum = both(w, w.e.sum);
    const both_texts product = both(w, w.e.product);
    out +=
        viete_lines(s.kind == outcome::double_root ? text::steps::viete_double : text::steps::viete,
                    sum, product);
  }
  const both_texts axis = both(w, w.e.p);
  out += fitted_line(text::steps::axis, axis);
  out += fitted_line(
      text::steps::y_intercept,
      written(both(w, s.c.value), [](const std::string& y) { return "(0, " + y + ")"; }));
  out += fitted_line(text::steps::value_set, written(both(w, w.e.q), [&](const std::string& y) {
                       return upward ? onwards(y, true) : up_to(y, true);
                     }));
  const auto left = written(axis, [](const std::string& x) { return up_to(x, true); });
  const auto right = written(axis, [](const std::string& x) { return onwards(x, true); });
  out += fitted_line(upward ? text::steps::decreasing : text::steps::increasing, left);
  out += fitted_line(upward ? text::steps::increasing : text::steps::decreasing, right);

  switch (s.kind) {
    case outcome::two_roots: {
      // x1 is the smaller root where a > 0, the larger where a < 0.
      const both_texts smaller = root_texts(w, w.e.x1, s.x1, "x1");
      const both_texts larger = root_texts(w, w.e.x2, s.x2, "x2");
      const both_texts& first = upward ? smaller : larger;
      const both_texts& last = upward ? larger : smaller;
      const auto outside = written(first, last, [](const std::string& x, const std::string& y) {
        return up_to(x, false) + " u " + onwards(y, false);
      });
      const auto inside = written(first, last, [](const std::string& x, const std::string& y) {
        return "(" + x + ", " + y + ")";
      });
      out += fitted_line(text::steps::positive, upward ? outside : inside);
      out += fitted_line(text::steps::negative, upward ? inside : outside);
      break;
    }
    case outcome::double_root: {
      const auto all_but_x0 =
          written(axis, [](const std::string& x) { return "R \\ {" + x + "}"; });
      if (upward) {
        out += fitted_line(text::steps::positive, all_but_x0);
        out += line(text::steps::never_negative, "");
      } else {
        out += line(text::steps::never_positive, "");
        out += fitted_line(text::steps::negative, all_but_x0);
      }
      break;
    }
    case outcome::no_real_roots:
    case outcome::data_error:
      out += line(upward ? text::steps::always_positive : text::steps::never_positive, "");
      out += line(upward ? text::steps::never_negative : text::steps::always_negative, "");
      break;
  }
  return out;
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
std::string fault_line(const solution& s) {
  std::string out;
  if (s.position != 0) {
    out = std::string(text::steps::at_character) + std::to_string(s.position) +
          std::string(text::steps::after_position);
  }
  return line(out, std::string(fault_text(s.fault)));
}

// The work of an equation typed as one, up to its coefficients.
std::string equation_work_lines(const solution& s, exponent_width width) {
  if (!s.work) return {};
  return equation_lines(*s.work, s.a.value, s.b.value, s.c.value, notation_of(s), width);
}

}  // namespace

std::string steps(const solution& s, exponent_width width) {
  if (s.kind == outcome::data_error) {
    std::string out = line(text::data_error, "");
    out += equation_work_lines(s, width);
    // Read in full, and so a zero a: a linear equation, not a quadratic one.
    if (s.read_in_full) {
      out += line(text::steps::not_quadratic, "");
    } else if (s.fault != line_fault::none) {
      out += fault_line(s);
    }
    return out;
  }
  const work w{s, s.exact, notation_of(s), width};
  std::string out = equation_work_lines(s, width);
  out += text::steps::coefficients;
  out += typed_text(s.a, width);
  out += text::steps::b;
  out += typed_text(s.b, width);
  out += text::steps::c;
  out += typed_text(s.c, width) + "\n";
  out += delta_line(w);

  switch (s.kind) {
    case outcome::two_roots:
      out += square_root_line(w);
      out += root_line(w, text::steps::x1, s.exact.x1, -1, s.x1);
      out += root_line(w, text::steps::x2, s.exact.x2, 1, s.x2);
      break;
    case outcome::double_root:
      out += double_root_line(w);
      break;
    case outcome::no_real_roots:
    case outcome::data_error:
      out += line(text::no_real_roots, "");
      break;
  }

  const std::string p_rounded = rounded_text(s.exact.p, width);
  const std::string q_rounded = rounded_text(s.exact.q, width);
  const maybe_text p_exact = exact(w, s.exact.p);
  const maybe_text q_exact = exact(w, s.exact.q);
  out += line(text::steps::p, chain({p_exact, p_rounded}));
  out += line(text::steps::q, chain({q_exact, q_rounded}));
  const maybe_text vertex =
      p_exact && q_exact ? maybe_text("(" + *p_exact + ", " + *q_exact + ")") : std::nullopt;
  out += line(text::steps::vertex, chain({vertex, "(" + p_rounded + ", " + q_rounded + ")"}));
  out += line(text::steps::general_form, general_form(w));
  out += line(text::steps::canonical_form, canonical_form(w));
  if (s.kind == outcome::no_real_roots) {
    out += line(text::steps::no_factored_form, "");
  } else if (const maybe_text form = factored_form(w)) {
    out += line(text::steps::factored_form, *form);
  }
  return out + chapter(w);
}
