// The equation grammar.
//
//   line    = side [ "=" side ]
//   side    = [ sign ] term { sign term }
//   term    = factor { [ "*" ] later | "/" factor }
//   factor  = primary [ "^" digits | "²" ]
//   primary = number | letter | "(" side ")"
//   later   = letter | "(" side ")" [ power ], with "*" any factor
//
// Each part is read to its syntax, for the work, and to its value, a
// polynomial of degree at most 2, at once; a power above 2 anywhere is
// refused where it arises, as the school's equation never needs one.
#include "equation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

#include "input.h"
#include "polynomial.h"

namespace {

constexpr std::string_view squared = "\xC2\xB2";    // ², as UTF-8
constexpr std::string_view minus = "\xE2\x88\x92";  // −, as UTF-8

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// A letter that may be the unknown: any but e and E, the exponent's.
bool is_unknown(char c) {
  return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E';
}

// A part read: its node, its value, and whether it is a term that the
// expansion leaves as it is, a number times a power of the unknown.
struct part {
  std::size_t node = 0;
  polynomial value;
  bool plain = false;
  int power = 0;  // of the unknown, in a plain term
};

struct parser {
  std::string_view line;
  std::size_t at = 0;
  equation_work work;
  std::size_t depth = 0;
  bool fraction = false;  // a bar was typed
  bool decimals = false;  // a decimal mark was typed
  char unknown = 0;       // the letter, once one is read
  line_fault fault = line_fault::none;
  std::size_t fault_at = 0;
};

std::nullopt_t fail(parser& p, line_fault fault, std::size_t at) {
  if (p.fault == line_fault::none) {
    p.fault = fault;
    p.fault_at = at;
  }
  return std::nullopt;
}

void skip_blanks(parser& p) {
  while (p.at < p.line.size() && is_blank(p.line[p.at])) ++p.at;
}

bool ended(const parser& p) { return p.at >= p.line.size(); }

bool looking_at(const parser& p, std::string_view text) {
  return p.line.substr(p.at).substr(0, text.size()) == text;
}

// The sign at the cursor, '+' or '-' (ASCII or "−"), taken; 0 for none.
char take_sign(parser& p) {
  if (ended(p)) return 0;
  if (p.line[p.at] == '+' || p.line[p.at] == '-') return p.line[p.at++];
  if (looking_at(p, minus)) {
    p.at += minus.size();
    return '-';
  }
  return 0;
}

std::size_t add_node(parser& p, expression_node n) {
  p.work.nodes.push_back(std::move(n));
  return p.work.nodes.size() - 1;
}

// Whether every part of P's coefficients has at most largest_value_bits.
bool small_enough(const polynomial& value) {
  const auto& parts = value.coefficients;
  return std::all_of(parts.begin(), parts.end(), [](const rational& c) {
    return (sign(c) == 0 || msb(abs(c.numerator)) < largest_value_bits) &&
           msb(c.denominator) < largest_value_bits;
  });
}

std::optional<part> checked(parser& p, part x, std::size_t at) {
  if (!small_enough(x.value)) return fail(p, line_fault::numbers_too_long, at);
  return x;
}

std::optional<part> read_side(parser& p);

// Whether a decimal mark stands at the cursor with a digit after it.
bool at_mark_and_digit(const parser& p) {
  return !ended(p) && (p.line[p.at] == '.' || p.line[p.at] == ',') && p.at + 1 < p.line.size() &&
         is_digit(p.line[p.at + 1]);
}

bool starts_number(const parser& p) {
  return (!ended(p) && is_digit(p.line[p.at])) || at_mark_and_digit(p);
}

std::optional<part> read_number_part(parser& p) {
  const std::size_t start = p.at;
  const number_read n = read_number_at(p.line, p.at, decimal_mark::point_or_comma, false);
  if (n.error != read_error::none) return fail(p, fault_of_number(n.error), start);
  for (std::size_t i = start; i < p.at; ++i) {
    if (p.line[i] == '.' || p.line[i] == ',') p.decimals = true;
  }
  expression_node node;
  node.value = exact_value(n);
  const polynomial value = constant(node.value);
  return checked(p, {add_node(p, std::move(node)), value, true, 0}, start);
}

std::optional<part> read_primary(parser& p) {
  skip_blanks(p);
  const std::size_t start = p.at;
  if (starts_number(p)) return read_number_part(p);
  if (ended(p)) return fail(p, line_fault::missing_operand, start);
  const char c = p.line[p.at];
  if (is_unknown(c)) {
    if (p.unknown != 0 && p.unknown != c) return fail(p, line_fault::two_unknowns, start);
    p.unknown = c;
    ++p.at;
    expression_node node;
    node.what = expression_node::kind::unknown;
    return part{add_node(p, std::move(node)), unknown(), true, 1};
  }
  if (c == '(') {
    if (++p.depth > deepest_nesting) return fail(p, line_fault::nesting_too_deep, start);
    ++p.at;
    const std::optional<part> inside = read_side(p);
    if (!inside) return std::nullopt;
    skip_blanks(p);
    if (ended(p) || p.line[p.at] != ')') return fail(p, line_fault::unclosed_parenthesis, start);
    ++p.at;
    --p.depth;
    expression_node node;
    node.what = expression_node::kind::group;
    node.children = {inside->node};
    return part{add_node(p, std::move(node)), inside->value, false, 0};
  }
  if (c == ')' || c == '=' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' ||
      looking_at(p, minus)) {
    return fail(p, line_fault::missing_operand, start);
  }
  return fail(p, line_fault::unexpected_character, start);
}

// A power after BASE, where one is written: "^" and digits, or "²".
std::optional<part> read_power(parser& p, part base) {
  skip_blanks(p);
  const std::size_t start = p.at;
  int exponent = 0;
  if (looking_at(p, squared)) {
    p.at += squared.size();
    exponent = 2;
  } else if (!ended(p) && p.line[p.at] == '^') {
    ++p.at;
    skip_blanks(p);
    if (ended(p) || !is_digit(p.line[p.at])) {
      return fail(p, line_fault::exponent_not_allowed, p.at);
    }
    const std::size_t digits = p.at;
    while (!ended(p) && p.line[p.at] == '0') ++p.at;
    std::size_t significant = 0;
    for (; !ended(p) && is_digit(p.line[p.at]); ++p.at) {
      ++significant;
      exponent = exponent * 10 + (p.line[p.at] - '0');
      if (significant > 1) exponent = 3;  // past 9: too high all the same
    }
    if (at_mark_and_digit(p)) return fail(p, line_fault::exponent_not_allowed, digits);
    if (exponent > 2) return fail(p, line_fault::power_too_high, digits);
  } else {
    return base;
  }
  const expression_node& b = p.work.nodes[base.node];
  if (b.what == expression_node::kind::number) {
    return fail(p, line_fault::power_of_a_number, start);
  }
  std::optional<polynomial> value = power(base.value, exponent);
  if (!value) return fail(p, line_fault::power_too_high, start);
  skip_blanks(p);
  if (looking_at(p, squared) || (!ended(p) && p.line[p.at] == '^')) {
    return fail(p, line_fault::power_too_high, p.at);
  }
  expression_node node;
  node.what = expression_node::kind::power;
  node.exponent = exponent;
  node.children = {base.node};
  // x^0 is a power to work out; x^1 and x^2 stand as they are.
  const bool plain = b.what == expression_node::kind::unknown && exponent > 0;
  return checked(p, {add_node(p, std::move(node)), *value, plain, exponent}, start);
}

std::optional<part> read_factor(parser& p) {
  std::optional<part> base = read_primary(p);
  if (!base) return std::nullopt;
  return read_power(p, *base);
}

// Whether the factor at the cursor may follow another without an operator.
bool starts_implicit_factor(const parser& p) {
  if (ended(p)) return false;
  const char c = p.line[p.at];
  return c == '(' || is_unknown(c);
}

std::optional<part> read_term(parser& p) {
  std::optional<part> first = read_factor(p);
  if (!first) return std::nullopt;
  expression_node node;
  node.what = expression_node::kind::product;
  node.children = {first->node};
  node.operators = {' '};
  polynomial value = first->value;
  // A plain term: a number or a power of the unknown, or a number and a
  // power of the unknown side by side, in that order, where the number may
  // be a quotient of numbers.
  const bool first_is_number = p.work.nodes[first->node].what == expression_node::kind::number;
  int unknowns = first->plain && !first_is_number ? 1 : 0;
  bool plain = first->plain;
  int power_of_unknown = first->power;
  for (;;) {
    skip_blanks(p);
    const std::size_t start = p.at;
    char op = ' ';
    if (!ended(p) && (p.line[p.at] == '*' || p.line[p.at] == '/')) {
      op = p.line[p.at++];
    } else if (starts_number(p)) {
      return fail(p, line_fault::numbers_side_by_side, start);
    } else if (!starts_implicit_factor(p)) {
      break;
    }
    std::optional<part> next = read_factor(p);
    if (!next) return std::nullopt;
    const bool is_number = p.work.nodes[next->node].what == expression_node::kind::number;
    if (op == '/') {
      if (degree(next->value) > 0) return fail(p, line_fault::unknown_in_denominator, start);
      if (degree(next->value) < 0) return fail(p, line_fault::zero_denominator, start);
      value = quotient(value, next->value.coefficients[0]);
      p.fraction = true;
      // 1/8 and 1/3x^2 are numbers as typed; x/2 is written as (1/2)x.
      if (unknowns > 0 || !is_number) plain = false;
    } else {
      std::optional<polynomial> v = product(value, next->value);
      if (!v) return fail(p, line_fault::power_too_high, start);
      value = *v;
      if (op == '*' || is_number || !next->plain || ++unknowns > 1) plain = false;
      power_of_unknown = next->power;
    }
    node.children.push_back(next->node);
    node.operators.push_back(op);
    if (!small_enough(value)) return fail(p, line_fault::numbers_too_long, start);
  }
  if (node.children.size() == 1) return first;
  return part{add_node(p, std::move(node)), value, plain, power_of_unknown};
}

// A side, or what a parenthesis holds: its terms with their signs, each
// also put in TERMS where that is given, for the work.
std::optional<part> read_side(parser& p, std::vector<std::pair<char, part>>* terms) {
  skip_blanks(p);
  expression_node node;
  node.what = expression_node::kind::sum;
  polynomial value;
  for (char sign = take_sign(p);; sign = take_sign(p)) {
    const std::optional<part> t = read_term(p);
    if (!t) return std::nullopt;
    const char op = sign == 0 ? '+' : sign;
    node.children.push_back(t->node);
    node.operators.push_back(op);
    value = op == '-' ? value - t->value : value + t->value;
    if (!small_enough(value)) return fail(p, line_fault::numbers_too_long, p.at);
    if (terms != nullptr) terms->emplace_back(op, *t);
    skip_blanks(p);
    if (ended(p) || (p.line[p.at] != '+' && p.line[p.at] != '-' && !looking_at(p, minus))) break;
  }
  return part{add_node(p, std::move(node)), value, false, 0};
}

std::optional<part> read_side(parser& p) { return read_side(p, nullptr); }

// Appends the terms of a side's term X, signed by SIGN: as it stands where
// it is plain, else its expansion, the highest power first.
void expand_into(std::vector<term>& out, char op, const part& x, bool& expanded) {
  const polynomial v = op == '-' ? -x.value : x.value;
  if (x.plain) {
    out.push_back({v.coefficients[static_cast<std::size_t>(x.power)], x.power});
    return;
  }
  expanded = true;
  const std::size_t before = out.size();
  for (int k = 2; k >= 0; --k) {
    const rational& c = v.coefficients[static_cast<std::size_t>(k)];
    if (sign(c) != 0) out.push_back({c, k});
  }
  if (out.size() == before) out.push_back({{}, 0});
}

// The coefficient C of the equation as the solver takes it: within the
// doubles' range, as a typed number must be, and below their normal range
// taken as its double, as a typed number is.
std::optional<typed_coefficient> coefficient(const rational& c, bool fraction) {
  typed_coefficient k{c, 0.0, fraction};
  if (sign(c) == 0) return k;
  k.approximate = nearest_double(c);
  if (std::isinf(k.approximate)) return std::nullopt;
  if (std::fabs(k.approximate) < DBL_MIN) k.value = exact_rational(k.approximate);
  return k;
}

typed_equation failed(const parser& p) {
  typed_equation t;
  t.fault = p.fault;
  t.position = character_position(p.line, p.fault_at);
  return t;
}

}  // namespace

typed_equation read_equation_line(std::string_view line) {
  parser p;
  p.line = line;
  std::vector<std::pair<char, part>> left_terms;
  std::vector<std::pair<char, part>> right_terms;
  skip_blanks(p);
  if (ended(p) || p.line[p.at] == '=') {
    fail(p, line_fault::empty_side, p.at);
    return failed(p);
  }
  const std::optional<part> left = read_side(p, &left_terms);
  std::optional<part> right;
  if (left) {
    skip_blanks(p);
    if (!ended(p) && p.line[p.at] == '=') {
      ++p.at;
      skip_blanks(p);
      if (ended(p) || p.line[p.at] == '=') {
        fail(p, ended(p) ? line_fault::empty_side : line_fault::second_equals_sign, p.at);
      } else {
        right = read_side(p, &right_terms);
      }
    }
  }
  if (p.fault == line_fault::none) {
    skip_blanks(p);
    if (!ended(p)) {
      const char c = p.line[p.at];
      fail(p,
           c == ')'   ? line_fault::unopened_parenthesis
           : c == '=' ? line_fault::second_equals_sign
                      : line_fault::unexpected_character,
           p.at);
    }
  }
  if (p.fault != line_fault::none) return failed(p);

  equation_work& w = p.work;
  w.left = left->node;
  if (right) w.right = right->node;
  for (const auto& [op, x] : left_terms) expand_into(w.left_terms, op, x, w.expanded);
  for (const auto& [op, x] : right_terms) expand_into(w.right_terms, op, x, w.expanded);
  w.decimals = p.decimals && !p.fraction;
  if (p.unknown != 0) w.unknown = p.unknown;
  const polynomial moved = right ? left->value - right->value : left->value;
  typed_equation t;
  const auto a = coefficient(moved.coefficients[2], p.fraction);
  const auto b = coefficient(moved.coefficients[1], p.fraction);
  const auto c = coefficient(moved.coefficients[0], p.fraction);
  if (!a || !b || !c) {
    t.fault = line_fault::out_of_range;
    return t;
  }
  t.a = *a;
  t.b = *b;
  t.c = *c;
  t.read = true;
  t.work = std::move(p.work);
  return t;
}

bool looks_like_an_equation(std::string_view line) {
  if (line.find(squared) != std::string_view::npos) return true;
  return std::any_of(line.begin(), line.end(), [](char c) {
    return is_unknown(c) || c == '=' || c == '(' || c == ')' || c == '^' || c == '*';
  });
}

std::size_t character_position(std::string_view line, std::size_t offset) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++n;
  }
  return n;
}
