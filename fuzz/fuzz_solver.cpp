// Fuzzing the whole path from input bytes to result lines: reading, solving,
// formatting and the outcome lines. Beyond crashes and undefined behaviour,
// it checks that there is exactly one outcome, that every number follows the
// format's grammar, and that reading a printed number back gives the root to
// six digits.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "format_number.h"
#include "input.h"
#include "report.h"
#include "solve.h"
#include "texts.h"

namespace {

// Hands the input over in small pieces, so that numbers straddle refills.
struct pieces {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t piece;
};

std::size_t next_piece(void* context, char* buffer, std::size_t size) {
  auto& in = *static_cast<pieces*>(context);
  const std::size_t n = std::min({in.size, size, in.piece});
  std::memcpy(buffer, in.data, n);
  in.data += n;
  in.size -= n;
  return n;
}

void require(bool condition) {
  if (!condition) std::abort();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// -?D(.D*[1-9])?(e[+-]DD+)? with the exponent's width and six digits at most,
// or inf, -inf, nan.
void require_number_grammar(std::string_view s, exponent_width width) {
  if (s == "inf" || s == "-inf" || s == "nan") return;
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  const std::size_t e = s.find('e');
  const std::string_view mantissa = s.substr(0, e);
  require(!mantissa.empty() && is_digit(mantissa[0]));
  int digits = 0;
  bool point = false;
  for (const char c : mantissa) {
    if (c == '.') {
      require(!point);
      point = true;
    } else {
      require(is_digit(c));
      ++digits;
    }
  }
  if (point) require(mantissa.back() != '0' && mantissa.back() != '.');
  if (e == std::string_view::npos) {
    // Fixed notation: no leading zeros but a single one before the point.
    require(mantissa.size() == 1 || mantissa[0] != '0' || mantissa[1] == '.');
    require(digits <= 6 || (mantissa.substr(0, 2) == "0." && digits <= 10));
    return;
  }
  require(mantissa.size() == 1 || mantissa[1] == '.');
  require(mantissa[0] != '0' && digits <= 6);
  const std::string_view exponent = s.substr(e + 1);
  require(exponent.size() >= 2 && (exponent[0] == '+' || exponent[0] == '-'));
  require(exponent.size() - 1 >= static_cast<std::size_t>(width));
  for (const char c : exponent.substr(1)) require(is_digit(c));
}

// The printed root, read back, is the root rounded to six digits.
void require_reads_back(std::string_view printed, double root, exponent_width width) {
  require(!std::isnan(root));
  if (std::isinf(root)) {
    require(printed == (root > 0 ? "inf" : "-inf"));
    return;
  }
  const std::string text(printed);
  const double back = std::strtod(text.c_str(), nullptr);
  require(std::signbit(back) == std::signbit(root));
  require(format_number(back, width) == printed);
  const double error = std::fabs(back - root);
  require(error <= std::fabs(root) * 5e-6 || error <= 5e-324 * 1e6);
}

// Reads LINE = LABEL + number + "\n" and checks the number.
void require_root_line(std::string_view& out, std::string_view label, double root,
                       exponent_width width) {
  require(out.substr(0, label.size()) == label);
  out.remove_prefix(label.size());
  const std::size_t end = out.find('\n');
  require(end != std::string_view::npos);
  const std::string_view number = out.substr(0, end);
  require_number_grammar(number, width);
  require_reads_back(number, root, width);
  out.remove_prefix(end + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the piece size and the exponent width.
  const exponent_width width = (data[0] & 0x80) != 0 ? exponent_width::two : exponent_width::three;
  pieces source{data + 1, size - 1, static_cast<std::size_t>(1 + (data[0] & 0x7F))};
  input_stream in;
  in.source = next_piece;
  in.context = &source;

  const coefficients k = read_coefficients(in);
  const solution s = solve(k);
  const std::string lines = report(s, width);
  std::string_view out = lines;

  if (k.error != read_error::none || k.a.value == 0.0) require(s.kind == outcome::data_error);
  switch (s.kind) {
    case outcome::data_error:
      require(out == std::string(text::data_error) + "\n");
      break;
    case outcome::no_real_roots:
      require(out == std::string(text::no_real_roots) + "\n");
      break;
    case outcome::double_root:
      require_root_line(out, text::x0_label, s.x0.value, width);
      require(out.empty());
      break;
    case outcome::two_roots:
      require_root_line(out, text::x1_label, s.x1.value, width);
      require_root_line(out, text::x2_label, s.x2.value, width);
      require(out.empty());
      // x1 takes −√D: the smaller root when a > 0, the larger when a < 0.
      require(k.a.value > 0 ? s.x1.value <= s.x2.value : s.x1.value >= s.x2.value);
      break;
  }
  return 0;
}
