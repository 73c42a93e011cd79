// Checks the work that --steps prints for a·x² + b·x + c = 0 against the
// exact values, computed here in GMP from the coefficients as typed. Each
// line is read as its segments, " = " between them: every segment but the
// last is an expression that the independent evaluator (exact_evaluator.h)
// must find equal to the line's exact value, and the last is that value
// exactly or rounded once to six digits; the last exact one is in simplest
// form (integers, fractions in lowest terms, square roots with a radicand
// that has no square factor, one bar with no common factor); the root lines
// end as the result lines do; a form evaluated at several x is the
// function itself, and a factored form vanishes at both roots. Every
// exponent has the digits that PRINTF_EXPONENT_DIGITS asks for.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "exact_evaluator.h"
#include "exact_reference.h"
#include "format_number.h"

namespace work_check {

// A number as printed, read back: zero, or (−1)^negative × digits ×
// 10^(exponent − 5) with six digits.
struct printed_value {
  bool valid = false;
  bool zero = false;
  bool negative = false;
  long digits = 0;
  long exponent = 0;
};

inline printed_value read_printed(std::string text) {
  printed_value v;
  if (!text.empty() && text[0] == '-') {
    v.negative = true;
    text.erase(0, 1);
  }
  long power = 0;
  if (const auto e = text.find('e'); e != std::string::npos) {
    power = std::stol(text.substr(e + 1));
    text.erase(e);
  }
  const auto point = text.find('.');
  const long whole = static_cast<long>(point == std::string::npos ? text.size() : point);
  if (point != std::string::npos) text.erase(point, 1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return v;
  const auto first = text.find_first_not_of('0');
  v.valid = true;
  if (first == std::string::npos) {
    v.zero = true;
    return v;
  }
  std::string significant = text.substr(first);
  if (significant.size() > 6) v.valid = false;
  significant.resize(6, '0');
  v.digits = std::stol(significant);
  v.exponent = whole - 1 - static_cast<long>(first) + power;
  return v;
}

// The midpoints between V and its six-digit neighbours, in magnitude.
inline void midpoints(const printed_value& v, mpq_class& low, mpq_class& high) {
  const mpq_class unit = power_of_ten_q(v.exponent - 5);
  // Below 100000 the neighbour is 999999 of the next lower power of ten.
  low = v.digits == 100000 ? mpq_class(mpq_class(1999999, 2) * unit / 10)
                           : mpq_class(mpq_class(2 * v.digits - 1, 2) * unit);
  high = mpq_class(2 * v.digits + 1, 2) * unit;
}

// Whether X, rounded once to six digits with ties to even, prints as TEXT;
// zero as "0", never "-0".
inline bool rounds_to(const mpq_class& x, const std::string& text) {
  const printed_value v = read_printed(text);
  if (!v.valid) return false;
  if (sgn(x) == 0) return v.zero && !v.negative;
  const mpq_class magnitude = abs(x);
  mpq_class low;
  mpq_class high;
  midpoints(v, low, high);
  return !v.zero && v.negative == (sgn(x) < 0) && magnitude >= low && magnitude <= high &&
         ((magnitude != low && magnitude != high) || v.digits % 2 == 0);
}

// Whether √D, rounded once to six digits, prints as TEXT: the midpoints'
// squares must hold D between them.
inline bool square_root_rounds_to(const mpq_class& d, const std::string& text) {
  const printed_value v = read_printed(text);
  if (!v.valid || v.zero || v.negative) return false;
  mpq_class low;
  mpq_class high;
  midpoints(v, low, high);
  const mpq_class low2 = low * low;
  const mpq_class high2 = high * high;
  return d >= low2 && d <= high2 && ((d != low2 && d != high2) || v.digits % 2 == 0);
}

// The starts of the chapter's lines after the forms, in the order they come.
namespace chapter_start {
inline const std::string viete = "wzory Viete'a: x1 + x2 = -b/a = ";
inline const std::string viete_double = "wzory Viete'a (x1 = x2 = x0): x1 + x2 = -b/a = ";
inline const std::string axis = "o\x9C symetrii: x = ";
inline const std::string y_intercept =
    "punkt przeci\xEA"
    "cia z osi\xB9 OY: ";
inline const std::string value_set =
    "zbi\xF3r warto\x9C"
    "ci: ";
inline const std::string decreasing =
    "funkcja malej\xB9"
    "ca w ";
inline const std::string increasing =
    "funkcja rosn\xB9"
    "ca w ";
inline const std::string positive = "y > 0 dla x z ";
inline const std::string negative = "y < 0 dla x z ";
inline const std::string always_positive =
    "y > 0 dla ka\xBF"
    "dego x";
inline const std::string always_negative =
    "y < 0 dla ka\xBF"
    "dego x";
inline const std::string never_positive =
    "y > 0 dla \xBF"
    "adnego x";
inline const std::string never_negative =
    "y < 0 dla \xBF"
    "adnego x";
}  // namespace chapter_start

// The work's line starts, for scripts, and the text after each.
inline const std::vector<std::string>& labels() {
  static const std::vector<std::string> all = {"a = ",
                                               "delta = b^2 - 4ac = ",
                                               "pierwiastek z delty = ",
                                               "x1 = (-b - pierwiastek z delty) / 2a = ",
                                               "x2 = (-b + pierwiastek z delty) / 2a = ",
                                               "x0 = -b / 2a = ",
                                               "p = -b / 2a = ",
                                               "q = -delta / 4a = ",
                                               "W = (p, q) = ",
                                               "posta\xE6 og\xF3lna: y = ",
                                               "posta\xE6 kanoniczna: y = ",
                                               "posta\xE6 iloczynowa: y = ",
                                               "posta\xE6 iloczynowa: nie istnieje",
                                               "brak pierwiastk\xF3w rzeczywistych",
                                               chapter_start::viete,
                                               chapter_start::viete_double,
                                               chapter_start::axis,
                                               chapter_start::y_intercept,
                                               chapter_start::value_set,
                                               chapter_start::decreasing,
                                               chapter_start::increasing,
                                               chapter_start::positive,
                                               chapter_start::negative,
                                               chapter_start::always_positive,
                                               chapter_start::always_negative,
                                               chapter_start::never_positive,
                                               chapter_start::never_negative};
  return all;
}

// The lines of the chapter after the forms, in the order they come.
inline const std::vector<std::string>& chapter_labels() {
  static const std::vector<std::string> all(labels().begin() + 14, labels().end());
  return all;
}

// Where a line too long for the console goes on with its rounded value.
inline const std::string continued = "    = ";

// The line with label LABEL and value TEXT, and the rounded value ROUNDED
// of the line that goes on from it, as one: TEXT = ROUNDED; for Viete's
// line, whose continuation holds two values, each after its own.
inline std::string joined(const std::string& label, const std::string& text,
                          const std::string& rounded) {
  if (label != chapter_start::viete && label != chapter_start::viete_double) {
    return text + " = " + rounded;
  }
  const std::string product = ", x1*x2 = c/a = ";
  const auto at = text.find(product);
  const auto comma = rounded.find(", ");
  if (at == std::string::npos || comma == std::string::npos) return text + " = " + rounded;
  // A value with no exact form stands rounded on both lines.
  const auto chained = [](const std::string& exact, const std::string& value) {
    return exact == value ? exact : exact + " = " + value;
  };
  return chained(text.substr(0, at), rounded.substr(0, comma)) + product +
         chained(text.substr(at + product.size()), rounded.substr(comma + 2));
}

inline std::map<std::string, std::string> read_lines(const std::string& work, std::string& stray) {
  std::map<std::string, std::string> lines;
  std::size_t start = 0;
  const std::string* last = nullptr;
  for (std::size_t end; (end = work.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = work.substr(start, end - start);
    bool known = false;
    if (line.rfind(continued, 0) == 0 && last != nullptr) {
      lines[*last] = joined(*last, lines[*last], line.substr(continued.size()));
      last = nullptr;
      continue;
    }
    last = nullptr;
    for (const std::string& label : labels()) {
      if (line.rfind(label, 0) == 0 && lines.count(label) == 0) {
        lines[label] = line.substr(label.size());
        last = &label;
        known = true;
        break;
      }
    }
    if (!known) stray += line + "|";
  }
  if (start != work.size()) stray += "(no line end)";
  return lines;
}

inline std::vector<std::string> segments(const std::string& value) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = value.find(" = ", start)) != std::string::npos; start = at + 3)
    out.push_back(value.substr(start, at - start));
  out.push_back(value.substr(start));
  return out;
}

inline mpz_class gcd_of(const mpz_class& x, const mpz_class& y) {
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  return g;
}

// Whether S has no square factor: none of a prime up to 1000 and S itself
// no square. That settles every S up to 10^9; the constructed equations of
// the tests check larger ones against the radicand they were built with.
inline bool looks_squarefree(const mpz_class& s) {
  static const std::vector<unsigned long> primes = [] {
    std::vector<unsigned long> found;
    for (unsigned long n = 2; n <= 1000; ++n) {
      bool prime = true;
      for (const unsigned long p : found) prime = prime && n % p != 0;
      if (prime) found.push_back(n);
    }
    return found;
  }();
  if (s < 2 || mpz_perfect_square_p(s.get_mpz_t()) != 0) return false;
  for (const unsigned long p : primes) {
    if (mpz_divisible_ui_p(s.get_mpz_t(), p * p) != 0) return false;
  }
  return true;
}

// A reading of TEXT from AT on, for the shapes of simplest forms.
struct text_reader {
  const std::string& text;
  std::size_t at = 0;

  bool done() const { return at == text.size(); }
  bool take(const std::string& s) {
    if (text.compare(at, s.size(), s) != 0) return false;
    at += s.size();
    return true;
  }
  // Digits with no leading zero, or a lone 0 where ZERO allows it.
  std::optional<mpz_class> number(bool zero = false) {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) ++at;
    if (at == start || (text[start] == '0' && (at - start > 1 || !zero))) {
      at = start;
      return std::nullopt;
    }
    return mpz_class(text.substr(start, at - start), 10);
  }
  // Digits that end in no 0, after a point.
  bool places() {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) ++at;
    return at > start && text[at - 1] != '0';
  }
};

// An integer, a fraction in lowest terms with a denominator above 1, or a
// decimal without trailing zeros, fixed or scientific.
inline bool simplest_rational(const std::string& text) {
  text_reader r{text};
  r.take("-");
  const std::size_t first = r.at;
  const auto whole = r.number(true);
  if (!whole) return false;
  if (r.done()) return true;
  if (r.take("/")) {
    const auto d = r.number();
    return *whole != 0 && d && r.done() && *d > 1 && gcd_of(*whole, *d) == 1;
  }
  if (r.take(".") && !r.places()) return false;
  if (r.done()) return true;
  // Scientific: one digit before the point, not 0, then e and a signed exponent.
  if (r.at - first > 1 && text[first + 1] != '.') return false;
  if (text[first] == '0' || !(r.take("e+") || r.take("e-"))) return false;
  const std::size_t exponent = r.at;
  while (!r.done() && std::isdigit(static_cast<unsigned char>(text[r.at])) != 0) ++r.at;
  return r.at > exponent && r.done();
}

// Whether TEXT, which stands for a value exactly, is in simplest form: a
// rational as above, or (P + Q*sqrt(S))/R with S squarefree, no factor
// common to P, Q and R, and no 1 written as Q or R: "-sqrt(2)/2",
// "(3 - sqrt(5))/2", "1 - 3*sqrt(2)".
inline bool in_simplest_form(const std::string& text) {
  if (simplest_rational(text)) return true;
  text_reader r{text};
  const bool bracket = r.take("(");
  mpz_class p = 0;
  // P and the sign between the terms, where there are two; else the sign
  // of the one term.
  const std::size_t start = r.at;
  const bool negative = r.take("-");
  if (const auto first = r.number(); first && (r.take(" + ") || r.take(" - "))) {
    p = negative ? mpz_class(-*first) : *first;
  } else {
    r.at = start;
    r.take("-");
  }
  const bool sum = p != 0;
  if (bracket && !sum) return false;
  mpz_class q = 1;
  const std::size_t before_q = r.at;
  if (const auto factor = r.number()) {
    if (!r.take("*") || *factor == 1) return false;
    q = *factor;
  } else {
    r.at = before_q;
  }
  if (!r.take("sqrt(")) return false;
  const auto s = r.number();
  if (!s || !r.take(")")) return false;
  if (bracket && !r.take(")")) return false;
  // A bar under a sum needs its parentheses, and they need the bar.
  mpz_class d = 1;
  if (r.take("/")) {
    const auto bar = r.number();
    if (!bar || *bar == 1 || sum != bracket) return false;
    d = *bar;
  } else if (bracket) {
    return false;
  }
  return r.done() && looks_squarefree(*s) && gcd_of(gcd_of(abs(p), q), d) == 1;
}

// Every exponent in WORK with at least WIDTH digits, and no more unless
// needed.
inline bool exponents_have_width(const std::string& work, exponent_width width) {
  const auto least = static_cast<std::size_t>(width);
  for (std::size_t at = work.find('e'); at != std::string::npos; at = work.find('e', at + 1)) {
    // A digit, e, a sign: an exponent; its digits follow.
    if (at == 0 || at + 1 >= work.size() ||
        std::isdigit(static_cast<unsigned char>(work[at - 1])) == 0 ||
        (work[at + 1] != '+' && work[at + 1] != '-'))
      continue;
    std::size_t end = at + 2;
    while (end < work.size() && std::isdigit(static_cast<unsigned char>(work[end])) != 0) ++end;
    const std::size_t digits = end - at - 2;
    if (digits < least || (digits > least && work[at + 2] == '0')) return false;
  }
  return true;
}

// What a check found: empty when all was well.
struct findings {
  std::string text;
  void add(const std::string& what) {
    if (text.empty()) text = what;
  }
};

// Whether TEXT is V exactly or rounded once.
inline bool exact_or_rounded(const mpq_class& v, const std::string& text) {
  surd_field field;
  const auto got = evaluate(text, field);
  return rounds_to(v, text) || (got && got->f == 0 && got->r == v);
}

// Checks the segments of a line that stand for the value V in FIELD: all but
// the last exactly, the last through LAST_OK; LEADING of them write the
// formula out, and of the rest the exact value in simplest form comes
// before the rounded one, or is it. Says which segments are exact.
inline std::vector<bool> check_chain(const std::string& name, const std::string& value,
                                     surd_field& field, const surd_value& v, bool last_ok,
                                     std::size_t leading, findings& f) {
  const std::vector<std::string> parts = segments(value);
  std::vector<bool> exact;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto got = evaluate(parts[i], field);
    exact.push_back(got && field.equal(*got, v));
    if (i + 1 < parts.size() && !exact.back())
      f.add(name + ": '" + parts[i] + "' is not the value");
  }
  if (!last_ok) f.add(name + ": the last segment of '" + value + "' is not the value rounded");
  if (parts.size() > leading) {
    const std::size_t rest = parts.size() - leading;
    const std::size_t simplest = rest >= 2 ? parts.size() - 2 : parts.size() - 1;
    if (exact[simplest] && !in_simplest_form(parts[simplest]))
      f.add(name + ": '" + parts[simplest] + "' is not in simplest form");
  }
  return exact;
}

struct equation {
  mpq_class a;
  mpq_class b;
  mpq_class c;
};

// Whether FORM is a·x² + b·x + c: a form is a product of at most three
// factors in x, and agrees with a polynomial of degree 2 at four distinct x
// only if it is that polynomial.
inline bool is_identity(const std::string& form, const equation& e) {
  for (const mpq_class& x : {mpq_class(0), mpq_class(1), mpq_class(-1), mpq_class(2)}) {
    surd_field field;
    const auto y = evaluate(form, field, {x, 0});
    if (!y || y->f != 0 || y->r != e.a * x * x + e.b * x + e.c) return false;
  }
  return true;
}

// The text after LABEL in the result lines.
inline std::string result_value(const std::string& report, const std::string& label) {
  const auto at = report.find(label);
  if (at == std::string::npos) return "(none)";
  const auto end = report.find('\n', at);
  return report.substr(at + label.size(), end - at - label.size());
}

// The sign of X = R + F√S in FIELD.
inline int sign_of(const surd_field& field, const surd_value& x) {
  const int r = sgn(x.r);
  const int f = sgn(x.f);
  if (f == 0 || r == f) return r != 0 ? r : f;
  if (r == 0) return f;
  // R and F√S of opposite signs: the larger magnitude wins; they never tie,
  // as √S is irrational.
  return x.r * x.r > x.f * x.f * field.s ? r : f;
}

// a·x² + b·x + c at X, exactly.
inline surd_value at(const surd_field& field, const equation& e, const surd_value& x) {
  const surd_value bx_c = field.add(field.multiply({e.b, 0}, x), {e.c, 0});
  return field.add(field.multiply(field.multiply({e.a, 0}, x), x), bx_c);
}

// A set of reals as the chapter writes it, read back: open intervals with
// their ends as text, an empty end for infinity, or all the reals but one.
struct real_set {
  bool valid = false;
  std::vector<std::pair<std::string, std::string>> intervals;
  std::optional<std::string> all_but;
};

inline real_set read_set(const std::string& text) {
  real_set out;
  if (text.rfind("R \\ {", 0) == 0 && text.back() == '}') {
    out.all_but = text.substr(5, text.size() - 6);
    out.valid = true;
    return out;
  }
  std::size_t start = 0;
  for (;;) {
    // Ends may hold "(3 - sqrt(5))/2": the comma between the ends is the
    // first ", " outside parentheses.
    if (start >= text.size() || text[start] != '(') return out;
    int depth = 0;
    std::size_t comma = std::string::npos;
    std::size_t close = std::string::npos;
    for (std::size_t i = start; i < text.size(); ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && --depth == 0) {
        close = i;
        break;
      }
      if (depth == 1 && comma == std::string::npos && text.compare(i, 2, ", ") == 0) comma = i;
    }
    if (comma == std::string::npos || close == std::string::npos) return out;
    std::string low = text.substr(start + 1, comma - start - 1);
    std::string high = text.substr(comma + 2, close - comma - 2);
    // Only the first interval may start at -inf, and only the last end at +inf.
    if (low == "-inf" && !out.intervals.empty()) return out;
    if (!out.intervals.empty() && out.intervals.back().second.empty()) return out;
    out.intervals.emplace_back(low == "-inf" ? "" : low, high == "+inf" ? "" : high);
    start = close + 1;
    if (start == text.size()) break;
    if (text.compare(start, 3, " u ") != 0) return out;
    start += 3;
  }
  out.valid = true;
  return out;
}

// Whether X, an end of a rounded set, is the root that the result line
// LABEL shows, a zero without its sign, and one beyond the doubles by name.
inline bool shows_root(const std::string& report, const std::string& label, const std::string& x) {
  std::string shown = result_value(report, label);
  if (shown == "-0") shown = "0";
  if (shown == "inf" || shown == "-inf") shown = label.substr(0, 2);
  return x == shown;
}

// The chapter after the forms: Viète's formulas, the axis, where the graph
// meets the y axis, the set of values, where the function falls and rises,
// and the sets where it is positive and negative, whose ends must be the
// roots and on whose every interval the function, evaluated exactly inside
// it, has the sign the line says.
inline void check_chapter(const std::string& work, std::map<std::string, std::string>& lines,
                          const std::string& report, const equation& e, const surd_field& field,
                          bool within_limits, findings& f) {
  const mpq_class d = e.b * e.b - 4 * e.a * e.c;
  const int sign = sgn(d);
  const bool upward = sgn(e.a) > 0;
  const mpq_class p = -e.b / (2 * e.a);
  const mpq_class q = -d / (4 * e.a);

  // Which lines there are, and in which order.
  using namespace chapter_start;
  std::vector<std::string> expected;
  if (sign > 0) expected.push_back(viete);
  if (sign == 0) expected.push_back(viete_double);
  expected.insert(expected.end(), {axis, y_intercept, value_set});
  expected.push_back(upward ? decreasing : increasing);
  expected.push_back(upward ? increasing : decreasing);
  if (sign > 0) {
    expected.insert(expected.end(), {positive, negative});
  } else if (sign == 0) {
    if (upward) expected.insert(expected.end(), {positive, never_negative});
    if (!upward) expected.insert(expected.end(), {never_positive, negative});
  } else {
    expected.push_back(upward ? always_positive : never_positive);
    expected.push_back(upward ? never_negative : always_negative);
  }
  std::size_t previous = 0;
  for (const std::string& label : expected) {
    const std::size_t at = work.find("\n" + label);
    if (at == std::string::npos || at < previous)
      f.add("chapter: " + label + " missing or out of order");
    previous = at == std::string::npos ? previous : at;
  }
  for (const std::string& label : chapter_labels()) {
    if (lines.count(label) != 0 &&
        std::find(expected.begin(), expected.end(), label) == expected.end())
      f.add("chapter: a line " + label + " where it does not belong");
  }

  // A rational value: every segment but the last exact, the last exact or
  // rounded, and exact where the limits promise it.
  const auto rational_chain = [&](const std::string& name, const std::string& text,
                                  const mpq_class& v) {
    surd_field own;
    const auto exact =
        check_chain(name, text, own, {v, 0}, exact_or_rounded(v, segments(text).back()), 0, f);
    if (within_limits && !exact[0]) f.add(name + ": no exact value: " + text);
  };
  // A chain of values written inside OPEN ... CLOSE, each checked as above.
  const auto framed_chain = [&](const std::string& name, const std::string& text,
                                const std::string& open, const std::string& close,
                                const mpq_class& v) {
    std::string inner;
    for (const std::string& part : segments(text)) {
      if (part.size() < open.size() + close.size() || part.rfind(open, 0) != 0 ||
          part.compare(part.size() - close.size(), close.size(), close) != 0) {
        f.add(name + ": '" + part + "' is not of the shape " + open + "..." + close);
        return;
      }
      inner += (inner.empty() ? "" : " = ") +
               part.substr(open.size(), part.size() - open.size() - close.size());
    }
    rational_chain(name, inner, v);
  };

  if (sign >= 0) {
    const std::string& text = lines[sign > 0 ? viete : viete_double];
    const std::string product = ", x1*x2 = c/a = ";
    const auto at = text.find(product);
    if (at == std::string::npos) {
      f.add("Viete: no product: " + text);
    } else {
      rational_chain("Viete's sum", text.substr(0, at), -e.b / e.a);
      rational_chain("Viete's product", text.substr(at + product.size()), e.c / e.a);
    }
  }
  rational_chain("axis", lines[axis], p);
  framed_chain("y intercept", lines[y_intercept], "(0, ", ")", e.c);
  if (upward) {
    framed_chain("value set", lines[value_set], "<", ", +inf)", q);
    framed_chain("decreasing", lines[decreasing], "(-inf, ", ">", p);
    framed_chain("increasing", lines[increasing], "<", ", +inf)", p);
  } else {
    framed_chain("value set", lines[value_set], "(-inf, ", ">", q);
    framed_chain("increasing", lines[increasing], "(-inf, ", ">", p);
    framed_chain("decreasing", lines[decreasing], "<", ", +inf)", p);
  }

  // The sets: each exact segment's ends evaluated in the roots' field must
  // be roots, in order, and the function must have the line's sign inside
  // every interval; the last segment's ends are the roots as the result
  // lines show them.
  for (const auto& [label, want] : {std::pair{positive, 1}, std::pair{negative, -1}}) {
    if (lines.count(label) == 0) continue;
    const auto parts = segments(lines[label]);
    bool any_exact = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const bool last = i + 1 == parts.size();
      const real_set set = read_set(parts[i]);
      if (!set.valid) {
        f.add(label + ": '" + parts[i] + "' is no set");
        continue;
      }
      surd_field ends = field;
      std::vector<std::optional<surd_value>> values;
      const auto end_value = [&](const std::string& x) -> std::optional<surd_value> {
        const auto v = evaluate(x, ends);
        if (!v || ends.s != field.s || sign_of(ends, at(ends, e, *v)) != 0) return std::nullopt;
        return v;
      };
      bool exact = true;
      std::vector<surd_value> inside;
      if (set.all_but) {
        if (sign != 0) f.add(label + ": '" + parts[i] + "' without a double root");
        const auto x0 = end_value(*set.all_but);
        exact = x0.has_value();
        if (last && !exact_or_rounded(p, *set.all_but))
          f.add(label + ": '" + *set.all_but + "' is not x0");
        if (x0) inside = {field.add(*x0, {-1, 0}), field.add(*x0, {1, 0})};
      } else {
        // The ends, in order; the shown roots in the last segment.
        std::vector<std::string> shown;
        for (const auto& [low, high] : set.intervals) {
          for (const std::string* x : {&low, &high}) {
            if (x->empty()) continue;
            shown.push_back(*x);
            const auto v = end_value(*x);
            exact = exact && v.has_value();
            values.push_back(v);
          }
        }
        if (sign <= 0 || shown.size() != 2) {
          f.add(label + ": '" + parts[i] + "' does not end at two roots");
          continue;
        }
        if (last && !(shows_root(report, upward ? "x1 = " : "x2 = ", shown[0]) &&
                      shows_root(report, upward ? "x2 = " : "x1 = ", shown[1])))
          f.add(label + ": '" + parts[i] + "' does not end at the roots shown");
        // Two roots that print alike, as the last segment shows them, are
        // no exact ends, though one of them may be exactly what it says.
        if (exact && sign_of(field, field.add(*values[1], field.negate(*values[0]))) <= 0) {
          exact = false;
          if (!last) f.add(label + ": '" + parts[i] + "' has its ends out of order");
        }
        if (exact) {
          const surd_value low = *values[0];
          const surd_value high = *values[1];
          for (const auto& [from, to] : set.intervals) {
            if (from.empty()) inside.push_back(field.add(low, {-1, 0}));
            if (to.empty()) inside.push_back(field.add(high, {1, 0}));
            if (!from.empty() && !to.empty())
              inside.push_back(*field.divide(field.add(low, high), {2, 0}));
          }
        }
      }
      if (!exact && !last) f.add(label + ": '" + parts[i] + "' is not exact");
      any_exact = any_exact || exact;
      for (const surd_value& x : inside) {
        if (sign_of(field, at(field, e, x)) != want)
          f.add(label + ": the function has not that sign inside '" + parts[i] + "'");
      }
    }
    if (within_limits && !any_exact) f.add(label + ": no exact ends");
  }
  // No roots: the vertex, where the function comes nearest to zero, and
  // the y axis have the sign that both lines say.
  if (sign < 0) {
    for (const mpq_class& x : {p, mpq_class(0)}) {
      if (sign_of(field, at(field, e, {x, 0})) != (upward ? 1 : -1))
        f.add("chapter: no roots, and the function changes sign");
    }
  }

  // A line of the chapter goes on on the next exactly where it would not
  // fit the console, 79 columns, and has an exact and a rounded value.
  std::size_t start = work.find("\n" + expected.front());
  for (std::size_t end;
       start != std::string::npos && (end = work.find('\n', start + 1)) != std::string::npos;
       start = end) {
    const std::string line = work.substr(start + 1, end - start - 1);
    if (line.rfind(continued, 0) == 0) continue;
    const bool broken = work.compare(end + 1, continued.size(), continued) == 0;
    // Its label, and whether its values have an exact form to break off.
    const std::string* label = &line;
    for (const std::string& l : chapter_labels()) {
      if (line.rfind(l, 0) == 0) label = &l;
    }
    const std::string value = line.substr(label == &line ? 0 : label->size());
    std::string whole = line;
    if (broken) {
      const std::size_t next = end + 1 + continued.size();
      whole = *label + joined(*label, value, work.substr(next, work.find('\n', next) - next));
    }
    if (broken && whole.size() <= 79) f.add("a line broken though it fits: " + line);
    // Viete's product has a label of its own within the line.
    std::string values = value;
    if (const auto at = values.find(", x1*x2 = c/a = "); at != std::string::npos) {
      values.replace(at, 16, ", ");
    }
    if (!broken && whole.size() > 79 && values.find(" = ") != std::string::npos)
      f.add("a line too long for the console: " + line);
  }
}

// Checks WORK, what --steps printed for E, whose result lines are REPORT.
// WITHIN_LIMITS: every value has an exact form and every form is the
// function itself, as the documented limits promise. RADICAND, where given,
// is the squarefree part that √delta must show.
inline std::string check(const std::string& work, const std::string& report, const equation& e,
                         exponent_width width, bool within_limits,
                         const std::optional<mpz_class>& radicand = std::nullopt) {
  findings f;
  std::string stray;
  auto lines = read_lines(work, stray);
  if (!stray.empty()) f.add("lines without a known start: " + stray);
  if (!exponents_have_width(work, width)) f.add("an exponent without its width");
  const mpq_class d = e.b * e.b - 4 * e.a * e.c;
  const int sign = sgn(d);

  // The coefficients as read: exactly, or rounded once.
  const std::string echo = lines["a = "];
  const auto b_at = echo.find(", b = ");
  const auto c_at = echo.find(", c = ");
  if (b_at == std::string::npos || c_at == std::string::npos) return "no coefficients: " + echo;
  const std::string typed[3] = {echo.substr(0, b_at), echo.substr(b_at + 6, c_at - b_at - 6),
                                echo.substr(c_at + 6)};
  const mpq_class values[3] = {e.a, e.b, e.c};
  for (int i = 0; i < 3; ++i) {
    surd_field field;
    const auto v = evaluate(typed[i], field);
    const bool exact = v && field.equal(*v, {values[i], 0});
    if (!exact && (within_limits || !rounds_to(values[i], typed[i])))
      f.add("coefficient '" + typed[i] + "' is not as typed");
  }

  {
    surd_field field;
    const std::string& delta = lines["delta = b^2 - 4ac = "];
    const auto parts = segments(delta);
    // The substitution, and b² and 4ac evaluated.
    const bool substituted = parts.front().find("^2") != std::string::npos;
    if (within_limits && (!substituted || parts.size() < 3))
      f.add("delta: no substitution and exact value: " + delta);
    check_chain("delta", delta, field, {d, 0}, exact_or_rounded(d, parts.back()),
                substituted ? 2 : 0, f);
  }

  const std::string p_text = lines["p = -b / 2a = "];
  const std::string q_text = lines["q = -delta / 4a = "];
  const mpq_class p = -e.b / (2 * e.a);
  const mpq_class q = -d / (4 * e.a);
  std::string p_last;
  std::string q_last;
  for (const auto& [name, text, value, last] :
       {std::tuple{"p", &p_text, &p, &p_last}, std::tuple{"q", &q_text, &q, &q_last}}) {
    surd_field field;
    const auto parts = segments(*text);
    *last = parts.back();
    const auto exact =
        check_chain(name, *text, field, {*value, 0}, exact_or_rounded(*value, parts.back()), 0, f);
    if (within_limits && !exact[0]) f.add(std::string(name) + ": no exact value: " + *text);
  }
  {
    const std::string& vertex = lines["W = (p, q) = "];
    const auto parts = segments(vertex);
    if (parts.back() != "(" + p_last + ", " + q_last + ")") f.add("W: not (p, q): " + vertex);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      const std::string& pair = parts[i];
      const auto comma = pair.find(", ");
      surd_field field;
      const auto x =
          comma == std::string::npos ? std::nullopt : evaluate(pair.substr(1, comma - 1), field);
      const auto y = comma == std::string::npos
                         ? std::nullopt
                         : evaluate(pair.substr(comma + 2, pair.size() - comma - 3), field);
      if (pair.front() != '(' || pair.back() != ')' || !x || !y || x->r != p || y->r != q ||
          x->f != 0 || y->f != 0)
        f.add("W: '" + pair + "' is not the vertex");
    }
  }

  // The roots, in a field that holds √delta.
  surd_field field;
  surd_value root_of_delta;
  const bool has_square_root = lines.count("pierwiastek z delty = ") != 0;
  const std::string square_root = has_square_root ? lines["pierwiastek z delty = "] : "";
  if (sign > 0) {
    if (!has_square_root) f.add("no square root line");
    const auto parts = segments(square_root);
    // The first exact segment sets the field's radicand; √delta must lie in it.
    if (parts.size() > 1) (void)evaluate(parts[parts.size() - 2], field);
    if (const auto r = field.square_root(d)) {
      root_of_delta = *r;
    } else {
      f.add("square root: '" + square_root + "' holds a root that is not of delta's field");
    }
    const bool last_exact = parts.size() > 1 && evaluate(parts.back(), field) &&
                            field.equal(*evaluate(parts.back(), field), root_of_delta);
    const std::size_t leading = parts.size() == 3 || (parts.size() == 2 && last_exact) ? 1 : 0;
    check_chain("square root", square_root, field, root_of_delta,
                square_root_rounds_to(d, parts.back()), leading, f);
    if (within_limits && (parts.size() < 2 || parts.front().rfind("sqrt(", 0) != 0))
      f.add("square root: no sqrt(delta): " + square_root);
    if (radicand && parts.size() > 1) {
      const auto simplest = evaluate(parts[parts.size() - 2], field);
      if (field.s != *radicand && !(*radicand == 1 && simplest && simplest->f == 0))
        f.add("square root: radicand " + field.s.get_str() + " where " + radicand->get_str() +
              " is squarefree");
    }
  } else if (has_square_root) {
    f.add("a square root line without two roots");
  }
  const bool no_roots = lines.count("brak pierwiastk\xF3w rzeczywistych") != 0;
  if (no_roots != (sign < 0)) f.add("no real roots said wrongly");

  std::vector<surd_value> roots;
  const auto root_line = [&](const std::string& label, const std::string& result_label, int sigma) {
    const surd_value x =
        *field.divide(field.add({-e.b, 0}, sigma > 0 ? root_of_delta : field.negate(root_of_delta)),
                      {2 * e.a, 0});
    roots.push_back(x);
    if (lines.count(label) == 0) {
      f.add("no line " + label);
      return;
    }
    const std::string& text = lines[label];
    const auto parts = segments(text);
    if (parts.back() != result_value(report, result_label))
      f.add(label + "does not end as the result line: " + text);
    const auto exact = check_chain(label, text, field, x, true, 1, f);
    // With no exact value after it, the substitution is the simplest form
    // itself, written with spaces; a zero root ends with the formulas'
    // signed zero.
    std::string compact = parts.front();
    for (auto bar = compact.find(" / "); bar != std::string::npos; bar = compact.find(" / ", bar))
      compact.replace(bar, 3, "/");
    if (parts.size() == 2 && !exact.back() && !in_simplest_form(compact))
      f.add(label + "'" + parts.front() + "' is not in simplest form");
    if (within_limits && (parts.size() < 2 || parts.front().find(" / ") == std::string::npos))
      f.add(label + "has no substitution: " + text);
  };
  if (sign > 0) {
    root_line("x1 = (-b - pierwiastek z delty) / 2a = ", "x1 = ", -1);
    root_line("x2 = (-b + pierwiastek z delty) / 2a = ", "x2 = ", 1);
  } else if (sign == 0) {
    root_of_delta = {};
    root_line("x0 = -b / 2a = ", "x0 = ", 0);
  }

  // The forms: the function itself where the numbers are exact; a factored
  // form vanishes at both roots whatever its a, and exists where the roots
  // are known.
  for (const char* label : {"posta\xE6 og\xF3lna: y = ", "posta\xE6 kanoniczna: y = "}) {
    if (lines.count(label) == 0) f.add(std::string("no form ") + label);
    if (within_limits && !is_identity(lines[label], e))
      f.add(std::string(label) + lines[label] + " is not the function");
  }
  const std::string factored = "posta\xE6 iloczynowa: y = ";
  const bool has_factored = lines.count(factored) != 0;
  if (sign < 0) {
    if (has_factored || lines.count("posta\xE6 iloczynowa: nie istnieje") == 0)
      f.add("a factored form without roots");
  } else if (has_factored) {
    for (const surd_value& x : roots) {
      surd_field at_root = field;
      const auto y = evaluate(lines[factored], at_root, x);
      if (!y || y->r != 0 || y->f != 0 || at_root.s != field.s)
        f.add(factored + lines[factored] + " does not vanish at a root");
    }
    if (within_limits && !is_identity(lines[factored], e))
      f.add(factored + lines[factored] + " is not the function");
  } else if (within_limits) {
    f.add("no factored form");
  }
  check_chapter(work, lines, report, e, field, within_limits, f);
  return f.text;
}

}  // namespace work_check
