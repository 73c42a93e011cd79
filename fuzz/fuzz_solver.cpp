// Fuzzing the whole path from input bytes to result lines against an exact
// reference: the grammar matched on its own, strtod for the doubles, and GMP
// for the equation as typed. The outcome must follow the exact sign of
// b² − 4ac; each root's double must be the true root correctly rounded, and
// its printed text the true root rounded once to six digits, or, for an
// infinite, zero or subnormal double, that double as %.6g writes it.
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
#include "input.h"
#include "pieces.h"
#include "printf_reference.h"
#include "report.h"
#include "require.h"
#include "solve.h"
#include "texts.h"
#include "token_reference.h"

namespace {

// The documented limit: a coefficient with more significant digits than
// this is taken as its double.
constexpr std::size_t most_exact_digits = 800;

std::size_t significant_digits(std::string_view token) {
  std::string digits;
  for (const char c : token.substr(0, token.find_first_of("eE"))) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return digits.find_last_not_of('0') - first + 1;
}

// A coefficient as the solver promises to take it: exactly as typed, unless
// it has too many digits or its double is below the normal range.
mpq_class coefficient_value(const std::string& token, double value) {
  if (value == 0 || std::fabs(value) < DBL_MIN || significant_digits(token) > most_exact_digits) {
    return exact(value);
  }
  return decimal_value(token);
}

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
  const solution s = solve(read_coefficients(in));
  const std::string lines = report(s, width);
  std::string_view out = lines;

  // The reference reading: three numbers by the grammar, each within range.
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string tokens[3];
  double doubles[3] = {};
  std::size_t position = 0;
  for (int i = 0; i < 3; ++i) {
    const token_match m = match_number(text, position);
    errno = 0;
    if (m.result == token_match::verdict::number) {
      tokens[i] = text.substr(m.begin, m.end - m.begin);
      doubles[i] = std::strtod(tokens[i].c_str(), nullptr);
    }
    const bool overflow = errno == ERANGE && std::isinf(doubles[i]);
    if (m.result != token_match::verdict::number || overflow) {
      require(out == std::string(text::data_error) + "\n");
      return 0;
    }
    position = m.end;
  }
  if (doubles[0] == 0) {
    require(out == std::string(text::data_error) + "\n");
    return 0;
  }

  const equation e{coefficient_value(tokens[0], doubles[0]),
                   coefficient_value(tokens[1], doubles[1]),
                   coefficient_value(tokens[2], doubles[2]), doubles[0], doubles[1]};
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
