// Writing a root as people read it: six significant digits, %g style.
#include "format_number.h"

#include <cmath>
#include <cstdlib>

namespace {

// Turns a double or an exact ratio into text in two stages: first a sign, six digits and a decimal
// exponent, then their layout in fixed or scientific notation. Rounding happens only in the first
// stage, on the exact ratio, so the layout just places finished digits and drops zeros. No state
// is kept between calls, and the caller passes the exponent width in.
constexpr int significant_digits = 6;

// Removes the zeros that end a fraction, and its point once nothing follows it.
void trim_fraction(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

}  // namespace

exponent_width exponent_width_from(const char* setting) {
  // Only the first character counts, so "10" also gives two, while an empty setting gives three.
  if (setting != nullptr && setting[0] >= '0' && setting[0] <= '2') return exponent_width::two;
  return exponent_width::three;
}

exponent_width exponent_width_from_environment() {
  return exponent_width_from(std::getenv("PRINTF_EXPONENT_DIGITS"));
}

printed_number printed_ratio(const big_int& numerator, const big_int& denominator) {
  const decimal_rounding r = nearest_decimal(numerator, denominator, significant_digits);
  printed_number p;
  p.digits = static_cast<std::uint32_t>(r.significand);
  p.exponent = r.exponent;
  return p;
}

printed_number printed_form(double value) {
  printed_number p;
  // Zero and infinity skip the ratio, which must be positive, and keep digits 0.
  if (std::isfinite(value) && value != 0.0) {
    const binary_parts parts = parts_of(std::fabs(value));
    big_int n = parts.mantissa;
    big_int d = 1;
    if (parts.exponent >= 0)
      n <<= parts.exponent;
    else
      d <<= -parts.exponent;
    p = printed_ratio(n, d);
  }
  // The sign bit, unlike a comparison with zero, also catches -0.0.
  p.negative = std::signbit(value);
  p.infinite = std::isinf(value);
  return p;
}

std::string format_digits(bool negative, const std::string& digits, int exponent,
                          exponent_width width) {
  std::string out = negative ? "-" : "";
  // Fixed notation with as many places as the digits need, or d.ddddd
  // and the exponent.
  std::string body;
  // The exponent is the one after rounding: 999999.5 arrives as 100000 with exponent 6, so it
  // prints as 1e+006 at width three.
  if (exponent >= -4 && exponent < static_cast<int>(digits.size())) {
    if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      body = digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
      // "122500" with exponent -3 gets two zeros after the point: 0.00122500, trimmed to 0.001225.
      body = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    trim_fraction(body);
    return out + body;
  }
  body = digits.substr(0, 1) + "." + digits.substr(1);
  trim_fraction(body);
  std::string power = std::to_string(std::abs(exponent));
  const auto min_digits = static_cast<std::size_t>(width);
  if (power.size() < min_digits) power.insert(0, min_digits - power.size(), '0');
  return out + body + (exponent < 0 ? "e-" : "e+") + power;
}

std::string format_printed(const printed_number& number, exponent_width width) {
  if (number.infinite) return number.negative ? "-inf" : "inf";
  // Zero would give a single digit, where format_digits needs six.
  const std::string digits =
      number.digits == 0 ? std::string(significant_digits, '0') : std::to_string(number.digits);
  return format_digits(number.negative, digits, number.exponent, width);
}

std::string format_number(double value, exponent_width width) {
  // Tested first, since printed_form would leave a NaN with digits 0, which prints as a zero.
  if (std::isnan(value)) return "nan";
  return format_printed(printed_form(value), width);
}
