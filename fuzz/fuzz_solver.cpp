// Fuzzing the whole path from input bytes to result lines and to the work
// that --steps shows, against an exact reference: the grammar matched on its
// own, strtod for the doubles, and GMP for the equation as typed, decimals
// and fractions. The outcome must follow the exact sign of b² − 4ac; each
// root's double must be the true root correctly rounded, and its printed
// text the true root rounded once to six digits, or, for an infinite, zero
// or subnormal double, that double as %.6g writes it. Every expression of
// the work must evaluate, independently, to its exact value, in simplest
// form, with forms that vanish at the roots (work_checker.h).
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exact_reference.h"
#include "format_number.h"
#include "graph.h"
#include "graph_checker.h"
#include "input.h"
#include "pieces.h"
#include "printf_reference.h"
#include "report.h"
#include "require.h"
#include "solve.h"
#include "steps.h"
#include "texts.h"
#include "token_reference.h"
#include "work_checker.h"

namespace {

// A printed nonzero number as DIGITS × 10^(EXPONENT − 5) with six digits;
// false if it has more significant digits than six.
bool six_digit_parts(const std::string& printed, bool& negative, long& digits, long& exponent) {
  const mpq_class v = decimal_value(printed);
  negative = sgn(v) < 0;
  const mpq_class magnitude = abs(v);
  exponent =
      static_cast<long>(std::floor(std::log10(std::fabs(std::strtod(printed.c_str(), nullptr)))));
  while (magnitude < power_of_ten_q(exponent)) --exponent;
  while (magnitude >= power_of_ten_q(exponent + 1)) ++exponent;
  const mpq_class scaled = magnitude / power_of_ten_q(exponent - 5);
  if (scaled.get_den() != 1) return false;
  digits = scaled.get_num().get_si();
  return true;
}

struct equation {
  mpq_class a;
  mpq_class b;
  mpq_class c;
  double a_double;
  double b_double;
};

// Reads "LABEL number\n" from OUT and checks the root X (σ = −1 for x1,
// +1 otherwise) and its printed number against the reference.
void require_root_line(std::string_view& out, std::string_view label, const equation& e, int sigma,
                       double x, exponent_width width) {
  require(out.substr(0, label.size()) == label);
  out.remove_prefix(label.size());
  const std::size_t end = out.find('\n');
  require(end != std::string_view::npos);
  const std::string printed(out.substr(0, end));
  out.remove_prefix(end + 1);

  require(check_root(e.a, e.b, e.c, sigma, x).correctly_rounded);
  if (!std::isnormal(x)) {
    require(printed == printf_reference(x, width));
    return;
  }
  // The canonical form of the six digits, and the true root rounded once.
  require(printed == printf_reference(std::strtod(printed.c_str(), nullptr), width));
  bool negative = false;
  long digits = 0;
  long exponent = 0;
  require(six_digit_parts(printed, negative, digits, exponent));
  require(rounds_to_six_digits(e.a, e.b, e.c, sigma, negative, digits, exponent));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the piece size and the exponent width.
  const exponent_width width = (data[0] & 0x80) != 0 ? exponent_width::two : exponent_width::three;
  pieces source{data + 1, size - 1, static_cast<std::size_t>(1 + (data[0] & 0x7F))};
  input_stream in = stream_over(source);
  const solution s = solve(equation_of(read_coefficients(in)), depth::work);
  const std::string lines = report(s, width);
  std::string_view out = lines;

  // The work, checked against the exact values; the result lines within
  // it are checked below, as the plain answer.
  const std::string work = steps(s, width);

  // The reference reading: three numbers or fractions by the grammar, each
  // within range.
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  coefficient_reference k[3];
  std::size_t position = 0;
  for (auto& coefficient : k) {
    const token_match m = match_number(text, position);
    if (m.result == token_match::verdict::number) {
      const std::string token(text.substr(m.begin, m.end - m.begin));
      coefficient = coefficient_of(
          token, m.bar == std::string_view::npos ? std::string::npos : m.bar - m.begin);
    }
    // A numerator beyond the doubles fails as such, whatever follows it.
    if (m.bar != std::string_view::npos &&
        coefficient_of(std::string(text.substr(m.begin, m.bar - m.begin)), std::string::npos)
                .result == coefficient_reference::verdict::out_of_range) {
      coefficient.result = coefficient_reference::verdict::out_of_range;
    }
    if (m.result != token_match::verdict::number ||
        coefficient.result != coefficient_reference::verdict::value) {
      require(out == std::string(text::data_error) + "\n");
      require(work.rfind(std::string(text::data_error) + "\n", 0) == 0);
      return 0;
    }
    position = m.end;
  }
  if (k[0].value == 0) {
    require(out == std::string(text::data_error) + "\n");
    require(work == lines + std::string(text::steps::not_quadratic) + "\n");
    return 0;
  }

  const equation e{k[0].exact, k[1].exact, k[2].exact, k[0].value, k[1].value};
  require(work_check::check(work, lines, {e.a, e.b, e.c}, width, false).empty());
  require(graph_check::check(graph(s, width), lines, {e.a, e.b, e.c}, true).empty());
  const int d = discriminant_sign(e.a, e.b, e.c);
  if (d < 0) {
    require(out == std::string(text::no_real_roots) + "\n");
    return 0;
  }
  const bool a_negative = std::signbit(e.a_double);
  if (d == 0) {
    require(s.kind == outcome::double_root);
    require_root_line(out, text::x0_label, e, 1, s.x0.value, width);
    // −b / 2a in IEEE arithmetic: the signed zero of −b over a.
    if (sgn(e.b) == 0)
      require(std::signbit(s.x0.value) == (std::signbit(e.b_double) == a_negative));
  } else {
    require(s.kind == outcome::two_roots);
    require_root_line(out, text::x1_label, e, -1, s.x1.value, width);
    require_root_line(out, text::x2_label, e, 1, s.x2.value, width);
    // A zero root is +0 / 2a in the textbook formulas.
    if (sgn(e.c) == 0) {
      const double zero = sgn(e.b) > 0 ? s.x2.value : s.x1.value;
      require(zero == 0 && std::signbit(zero) == a_negative);
    }
  }
  require(out.empty());
  return 0;
}
