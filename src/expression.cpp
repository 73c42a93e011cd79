// The work's expressions and their two writers.
#include "expression.h"

#include <cstddef>
#include <utility>

using kind = expression::kind;

namespace {

// The builders of every kind but number and symbol come through here. The sign, the digits and the
// interval flags stay at their defaults, so a builder whose kind uses one of them sets it
// afterwards, as interval and typed_sum do.
expression node(kind what, std::vector<expression> children) {
  expression e;
  e.what = what;
  e.parts = std::move(children);
  return e;
}

// Looks at the denominator's text alone, so 1/2 built by number_expression counts, while a
// quotient node of 1 and 2 does not; code that cares about both tests both.
bool is_fraction(const expression& x) { return x.what == kind::number && !x.denominator.empty(); }

// The test for the kind matters: the symbol "delta" also has an e in its digits.
bool is_scientific(const expression& x) {
  return x.what == kind::number && x.digits.find('e') != std::string::npos;
}

// The sign is not looked at, so -1 passes as well. The comparison is of text: "1.0" and "1e+000"
// do not count as one.
bool is_one(const expression& x) {
  return x.what == kind::number && x.digits == "1" && x.denominator.empty();
}

// Whether X, a factor of a product, is put in parentheses: 4*(-6),
// 4*(1/3), 2*(x + 1).
bool bracketed_factor(const expression& x) {
  // is_negative comes first because it also sees a minus at the front of a nested product,
  // coefficient or quotient. A power or a root needs no parentheses here, since both bind tighter
  // than the multiplication around them.
  return is_negative(x) || is_fraction(x) || x.what == kind::sum || x.what == kind::quotient ||
         x.what == kind::division;
}

// Whether X, raised to a power, is put in parentheses: (-3)^2, (1/2)^2,
// (2.5e+010)^2, (x - 1)^2.
bool bracketed_base(const expression& x) {
  // Everything that needs parentheses as a factor needs them as a base too; the kinds added here
  // would otherwise lose part of themselves to the exponent: 2x squared has to be (2x)^2, as 2x^2
  // squares only x.
  return bracketed_factor(x) || is_scientific(x) || x.what == kind::product ||
         x.what == kind::coefficient || x.what == kind::power;
}

// Whether the factors after a coefficient start with the unknown, where a
// number in scientific notation needs a sign of multiplication: 1e+300*x^2
// would otherwise read as an exponent of 300x.
bool starts_with_unknown(const std::vector<expression>& parts) {
  // parts[0] is the number itself, so the first factor is parts[1]; with fewer than two parts
  // there is none to look at.
  if (parts.size() < 2) return false;
  const expression& first = parts[1];
  return first.what == kind::symbol ||
         (first.what == kind::power && first.parts[0].what == kind::symbol);
}

// The ASCII writer.

std::string write(const expression& x);

std::string bracketed(const std::string& text) { return "(" + text + ")"; }

// For the places where a bare sum would be torn apart: after a minus, or on the left of a
// division. With 3 - sqrt(5) over 2, leaving the parentheses out would divide only the root.
std::string term(const expression& x) {
  return x.what == kind::sum ? bracketed(write(x)) : write(x);
}

std::string factor(const expression& x) {
  return bracketed_factor(x) ? bracketed(write(x)) : write(x);
}

std::string write_number(const expression& x) {
  std::string out = x.negative ? "-" + x.digits : x.digits;
  if (!x.denominator.empty()) out += "/" + x.denominator;
  return out;
}

// The first part has to be a number node, because its own sign flag is read here; a negation node
// around a number would not show its minus that way. For 1/3 and x^2 the result is (1/3)x^2, and
// for -1/3 the minus goes outside, -(1/3)x^2.
std::string write_coefficient(const expression& x) {
  const expression& c = x.parts[0];
  std::string out;
  if (is_one(magnitude(c))) {
    // A one is left out and only its sign remains, so -1 before x gives -x.
    out = c.negative ? "-" : "";
  } else if (is_fraction(c)) {
    out = (c.negative ? "-(" : "(") + write(magnitude(c)) + ")";
  } else {
    out = write(c);
    if (is_scientific(c) && starts_with_unknown(x.parts)) out += "*";
  }
  for (std::size_t i = 1; i < x.parts.size(); ++i) {
    const expression& f = x.parts[i];
    out += f.what == kind::sum ? bracketed(write(f)) : write(f);
  }
  return out;
}

// A product as typed, its operators kept. After a division, a factor with
// no sign multiplies the quotient, 1/3x being (1/3)x, and says so; one after
// a number in scientific notation gets a sign, 1e+300*x.
std::string write_typed_product(const expression& x) {
  // For 1/3x the parts are 1, 3 and x and the operators ' ', '/' and ' '. After two rounds the
  // text is 1/3; the third finds a blank operator after a division, wraps what is there and
  // appends x, which gives (1/3)x.
  std::string out;
  bool divided = false;
  for (std::size_t i = 0; i < x.parts.size(); ++i) {
    const char op = x.digits[i];
    // Wraps all that is written so far, and has to come before the sign of multiplication is
    // appended, which would otherwise land inside the parentheses.
    if (i > 0 && op == ' ' && divided) out = bracketed(out);
    if (i > 0 && op == ' ' && is_scientific(x.parts[i - 1])) out += "*";
    if (op == '*' || op == '/') out += op;
    out += write(x.parts[i]);
    // Once set, this stays set, so each later factor without a sign wraps the text again.
    divided = divided || op == '/';
  }
  return out;
}

std::string write(const expression& x) {
  // Without a default label, a compiler that checks switches over enumerations can point out a
  // kind added to the header but not handled here. The same holds for the switch in ml.
  switch (x.what) {
    case kind::number:
      return write_number(x);
    case kind::symbol:
      return x.digits;
    case kind::negation:
      return "-" + term(x.parts[0]);
    case kind::sum: {
      // The first term keeps its own minus; only the later ones turn theirs into a subtraction.
      // The terms 3 and -sqrt(5) give 3 - sqrt(5).
      std::string out = write(x.parts[0]);
      for (std::size_t i = 1; i < x.parts.size(); ++i) {
        const expression& t = x.parts[i];
        // Only a subtraction needs a sum in parentheses: x - (1 - sqrt(5)),
        // x + 1 + sqrt(2).
        out += is_negative(t) ? " - " + term(magnitude(t)) : " + " + write(t);
      }
      return out;
    }
    case kind::product: {
      std::string out;
      for (const expression& f : x.parts) out += (out.empty() ? "" : "*") + factor(f);
      return out;
    }
    case kind::coefficient:
      return write_coefficient(x);
    case kind::quotient:
      // The two sides differ: a fraction may stand on the left, where 1/2/3 still reads from left
      // to right, but on the right it needs parentheses, 1/(2/3).
      return term(x.parts[0]) + "/" + factor(x.parts[1]);
    case kind::division:
      return term(x.parts[0]) + " / " + factor(x.parts[1]);
    case kind::power: {
      const expression& base = x.parts[0];
      return (bracketed_base(base) ? bracketed(write(base)) : write(base)) + "^" +
             write(x.parts[1]);
    }
    case kind::square_root:
      return "sqrt(" + write(x.parts[0]) + ")";
    case kind::pair:
      return "(" + write(x.parts[0]) + ", " + write(x.parts[1]) + ")";
    case kind::interval:
      return (x.closed_left ? "<" : "(") + write(x.parts[0]) + ", " + write(x.parts[1]) +
             (x.closed_right ? ">" : ")");
    case kind::set_union:
      return write(x.parts[0]) + " u " + write(x.parts[1]);
    case kind::all_but:
      return "R \\ {" + write(x.parts[0]) + "}";
    case kind::spoken:
      return x.digits;
    case kind::group:
      return bracketed(write(x.parts[0]));
    case kind::typed_sum: {
      std::string out;
      for (std::size_t i = 0; i < x.parts.size(); ++i) {
        const bool minus = x.digits[i] == '-';
        // A leading plus is dropped, while a leading minus stands without spaces, unlike those
        // between terms.
        out += i == 0 ? (minus ? "-" : "") : (minus ? " - " : " + ");
        out += write(x.parts[i]);
      }
      return out;
    }
    case kind::typed_product:
      return write_typed_product(x);
  }
  return {};
}

// The MathML writer.

std::string ml(const expression& x);

// CONTENT is inserted as it stands, so markup built by one call can be nested in the next.
std::string tag(const char* name, const std::string& content) {
  return std::string("<") + name + ">" + content + "</" + name + ">";
}

std::string mo(const char* sign) { return tag("mo", sign); }

std::string row(const std::string& content) { return tag("mrow", content); }

std::string ml_bracketed(const std::string& content) { return row(mo("(") + content + mo(")")); }

// These escapes stand in narrow literals, which are encoded in the execution character set; that
// has to be UTF-8 for the output to be UTF-8.
constexpr const char* minus_sign = "\u2212";
constexpr const char* times_sign = "\u00b7";
constexpr const char* invisible_times = "\u2062";

// A number's magnitude: 12, 0.1225, 2.5·10^10, ∞.
std::string ml_digits(const std::string& digits) {
  // Comes before the search for an exponent, so that infinity is set as a sign and not as the
  // letters of a number.
  if (digits == "inf") return tag("mi", "\u221e");
  const std::size_t e = digits.find('e');
  if (e == std::string::npos) return tag("mn", digits);
  // For 2.5e+010 the exponent's text is +010: the sign goes first, then the leading zeros, which
  // leaves 10. The last digit is kept whatever it is, so +000 becomes 0 and not an empty element.
  std::string exponent = digits.substr(e + 1);
  const bool negative = !exponent.empty() && exponent[0] == '-';
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
  while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
  const std::string power = (negative ? mo(minus_sign) : "") + tag("mn", exponent);
  // msup takes exactly two children, and a negative power consists of two elements, the minus and
  // the number, so the row has to hold them together.
  return row(tag("mn", digits.substr(0, e)) + mo(times_sign) +
             tag("msup", tag("mn", "10") + row(power)));
}

std::string ml_magnitude(const expression& x) {
  if (x.denominator.empty()) return ml_digits(x.digits);
  return tag("mfrac", ml_digits(x.digits) + tag("mn", x.denominator));
}

// The minus stands before the whole magnitude, thus beside a stacked fraction and not in its
// numerator.
std::string ml_number(const expression& x) {
  if (!x.negative) return ml_magnitude(x);
  return row(mo(minus_sign) + ml_magnitude(x));
}

std::string ml_symbol(const std::string& name) {
  if (name == "inf") return tag("mi", "\u221e");
  if (name == "delta") return tag("mi", "\u0394");
  if (name == "+inf") return row(mo("+") + tag("mi", "\u221e"));
  // Only an x with one digit gets a subscript: x1 does, x12 is set as a plain name.
  if (name.size() == 2 && name[0] == 'x' && name[1] >= '0' && name[1] <= '9') {
    return tag("msub", tag("mi", "x") + tag("mn", name.substr(1)));
  }
  return tag("mi", name);
}

std::string ml_term(const expression& x) {
  return x.what == kind::sum ? ml_bracketed(ml(x)) : ml(x);
}

// A factor of a product: a stacked fraction needs no parentheses, a
// negative number or a sum does: 4·(−6), 4·(−½), 2·(x + 1).
std::string ml_factor(const expression& x) {
  return is_negative(x) || x.what == kind::sum ? ml_bracketed(ml(x)) : ml(x);
}

std::string ml_coefficient(const expression& x) {
  const expression& c = x.parts[0];
  std::string out;
  // With a one left out there is nothing to multiply, so no invisible sign follows. That is why
  // the signs between the factors, further down, start only with the second factor.
  if (is_one(magnitude(c))) {
    out = c.negative ? mo(minus_sign) : "";
  } else {
    // The number brings its own sign, and a fraction comes stacked, so neither needs the
    // parentheses of the ASCII form.
    out = ml(c);
    out += is_scientific(c) ? mo(times_sign) : mo(invisible_times);
  }
  for (std::size_t i = 1; i < x.parts.size(); ++i) {
    const expression& f = x.parts[i];
    if (i > 1) out += mo(invisible_times);
    out += f.what == kind::sum ? ml_bracketed(ml(f)) : ml(f);
  }
  return row(out);
}

std::string ml_typed_product(const expression& x) {
  std::string out;
  bool divided = false;
  for (std::size_t i = 0; i < x.parts.size(); ++i) {
    const char op = x.digits[i];
    // Follows the same steps as write_typed_product; the two have to change together, or the page
    // and the console would group a typed equation differently.
    if (i > 0 && op == ' ' && divided) out = ml_bracketed(out);
    if (i > 0 && op == ' ') {
      out += is_scientific(x.parts[i - 1]) ? mo(times_sign) : mo(invisible_times);
    }
    if (op == '*') out += mo(times_sign);
    // The slash stays in the line instead of becoming a stacked fraction, which keeps the equation
    // in the form it was typed.
    if (op == '/') out += mo("/");
    out += ml(x.parts[i]);
    divided = divided || op == '/';
  }
  return row(out);
}

// Each case yields exactly one element. The callers that build mfrac and msup count on this, since
// those take two children by position: a case returning two neighbours without a row around them
// would break the layout.
std::string ml(const expression& x) {
  switch (x.what) {
    case kind::number:
      return ml_number(x);
    case kind::symbol:
      return ml_symbol(x.digits);
    case kind::negation:
      return row(mo(minus_sign) + ml_term(x.parts[0]));
    case kind::sum: {
      std::string out = ml(x.parts[0]);
      for (std::size_t i = 1; i < x.parts.size(); ++i) {
        const expression& t = x.parts[i];
        out += is_negative(t) ? mo(minus_sign) + ml_term(magnitude(t)) : mo("+") + ml(t);
      }
      return row(out);
    }
    case kind::product: {
      std::string out;
      for (const expression& f : x.parts) out += (out.empty() ? "" : mo(times_sign)) + ml_factor(f);
      return row(out);
    }
    case kind::coefficient:
      return ml_coefficient(x);
    case kind::quotient:
    case kind::division:
      // The bar itself groups both sides, so no parentheses are needed, and the two kinds that
      // differ in ASCII look the same here.
      return tag("mfrac", row(ml(x.parts[0])) + row(ml(x.parts[1])));
    case kind::power: {
      const expression& base = x.parts[0];
      return tag("msup",
                 (bracketed_base(base) ? ml_bracketed(ml(base)) : ml(base)) + row(ml(x.parts[1])));
    }
    case kind::square_root:
      return tag("msqrt", ml(x.parts[0]));
    case kind::pair:
      return row(mo("(") + ml(x.parts[0]) + mo(",") + ml(x.parts[1]) + mo(")"));
    case kind::interval:
      return row(mo(x.closed_left ? "\u27e8" : "(") + ml(x.parts[0]) + mo(",") + ml(x.parts[1]) +
                 mo(x.closed_right ? "\u27e9" : ")"));
    case kind::set_union:
      return row(ml(x.parts[0]) + mo("\u222a") + ml(x.parts[1]));
    case kind::all_but:
      return row("<mi mathvariant=\"normal\">\u211d</mi>" + mo("\u2216") + mo("{") +
                 ml(x.parts[0]) + mo("}"));
    case kind::spoken:
      // The words in digits are for the ASCII writer alone; here only the formula counts.
      return ml(x.parts[0]);
    case kind::group:
      return ml_bracketed(ml(x.parts[0]));
    case kind::typed_sum: {
      std::string out;
      for (std::size_t i = 0; i < x.parts.size(); ++i) {
        const bool minus = x.digits[i] == '-';
        if (i > 0 || minus) out += mo(minus ? minus_sign : "+");
        out += ml(x.parts[i]);
      }
      return row(out);
    }
    case kind::typed_product:
      return ml_typed_product(x);
  }
  return {};
}

}  // namespace

// DIGITS is the magnitude and carries no minus: is_negative reads only the flag, so a sign inside
// the text would escape the rules for parentheses and subtraction.
expression number_expression(bool negative, std::string digits, std::string denominator) {
  expression e;
  e.negative = negative;
  e.digits = std::move(digits);
  e.denominator = std::move(denominator);
  return e;
}

expression symbol(std::string name) {
  expression e;
  e.what = kind::symbol;
  e.digits = std::move(name);
  return e;
}

expression negation(expression a) {
  if (a.what == kind::number) {
    a.negative = !a.negative;
    return a;
  }
  return node(kind::negation, parts(std::move(a)));
}

// TERMS must not be empty, as both writers read the first one before their loop.
expression sum(std::vector<expression> terms) {
  if (terms.size() == 1) return std::move(terms[0]);
  return node(kind::sum, std::move(terms));
}

expression product(std::vector<expression> factors) {
  return node(kind::product, std::move(factors));
}

// The number goes to the front because the writers, is_negative and magnitude all take the first
// part as the one that carries the sign.
expression coefficient(expression number, std::vector<expression> factors) {
  factors.insert(factors.begin(), std::move(number));
  return node(kind::coefficient, std::move(factors));
}

expression quotient(expression numerator, expression denominator) {
  return node(kind::quotient, parts(std::move(numerator), std::move(denominator)));
}

expression division(expression numerator, expression denominator) {
  return node(kind::division, parts(std::move(numerator), std::move(denominator)));
}

expression power(expression base, expression exponent) {
  return node(kind::power, parts(std::move(base), std::move(exponent)));
}

expression square_root(expression radicand) {
  return node(kind::square_root, parts(std::move(radicand)));
}

expression pair(expression x, expression y) {
  return node(kind::pair, parts(std::move(x), std::move(y)));
}

expression interval(bool closed_left, expression from, expression to, bool closed_right) {
  expression e = node(kind::interval, parts(std::move(from), std::move(to)));
  e.closed_left = closed_left;
  e.closed_right = closed_right;
  return e;
}

expression set_union(expression left, expression right) {
  return node(kind::set_union, parts(std::move(left), std::move(right)));
}

expression all_but(expression x) { return node(kind::all_but, parts(std::move(x))); }

expression group(expression inside) { return node(kind::group, parts(std::move(inside))); }

// SIGNS holds one character for each term, in the same order; the writers index it by the term's
// position.
expression typed_sum(std::vector<expression> terms, std::string signs) {
  expression e = node(kind::typed_sum, std::move(terms));
  e.digits = std::move(signs);
  return e;
}

// OPERATORS needs one character for each factor too, the first included, although nothing stands
// before that one.
expression typed_product(std::vector<expression> factors, std::string operators) {
  expression e = node(kind::typed_product, std::move(factors));
  e.digits = std::move(operators);
  return e;
}

expression spoken(std::string words, expression formula) {
  expression e = node(kind::spoken, parts(std::move(formula)));
  e.digits = std::move(words);
  return e;
}

// Tells whether the written form can give up a minus at its front. A product, coefficient or
// quotient has the sign of its first part: -5x is negative, 6/(-2) is not. A sum is not, even when
// its first term is, because taking that minus off would change only one term; nor is a power,
// whose negative base stands inside parentheses.
bool is_negative(const expression& x) {
  switch (x.what) {
    case kind::number:
      return x.negative;
    case kind::negation:
      return true;
    case kind::product:
    case kind::coefficient:
    case kind::quotient:
    case kind::division:
      return is_negative(x.parts[0]);
    default:
      return false;
  }
}

// Goes down the same first parts as is_negative, so the two have to be changed together. In a sum,
// the later term -5x is found negative, its coefficient -5 becomes 5 here, and the writer puts " -
// " before 5x.
expression magnitude(const expression& x) {
  if (!is_negative(x)) return x;
  // The number is known to be negative at this point, so flipping its sign makes it positive.
  if (x.what == kind::number) return negation(x);
  if (x.what == kind::negation) return x.parts[0];
  expression out = x;
  out.parts[0] = magnitude(x.parts[0]);
  return out;
}

std::string ascii(const expression& x) { return write(x); }

std::string mathml(const expression& x) { return ml(x); }

std::string ascii_chain(const std::vector<expression>& chain) {
  std::string out;
  for (const expression& x : chain) out += (out.empty() ? "" : " = ") + write(x);
  return out;
}

std::string mathml_chain(const std::vector<expression>& chain) {
  std::string out;
  // The links become neighbours with no row around them, unlike what ml returns, so a caller that
  // needs a single element has to wrap the result. An empty chain gives an empty string.
  for (const expression& x : chain) out += (out.empty() ? "" : mo("=")) + ml(x);
  return out;
}
