// Writing a root as people read it: six significant digits, %g style.
#include "format_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int significant_digits = 6;

// Removes the zeros that end a fraction, and its point once nothing follows it.
void trim_fraction(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

}  // namespace

exponent_width exponent_width_from(const char* setting) {
  if (setting != nullptr && setting[0] >= '0' && setting[0] <= '2') return exponent_width::two;
  return exponent_width::three;
}

exponent_width exponent_width_from_environment() {
  return exponent_width_from(std::getenv("PRINTF_EXPONENT_DIGITS"));
}

std::string format_number(double value, exponent_width width) {
  if (std::isnan(value)) return "nan";
  std::string out = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return out + "inf";

  // Step 1: the six correctly rounded digits and the exponent of the first,
  // taken from the standard library's exact scientific conversion.
  std::array<char, 32> scientific{};
  const auto result =
      std::to_chars(scientific.data(), scientific.data() + scientific.size(), std::fabs(value),
                    std::chars_format::scientific, significant_digits - 1);
  const std::string_view text(scientific.data(), result.ptr);  // d.ddddde±XX
  std::string digits;
  digits.push_back(text[0]);
  digits.append(text.substr(2, significant_digits - 1));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
  if (text[e + 1] == '-') exponent = -exponent;

  // Step 2: fixed notation with 5 - X places, or d.ddddd and the exponent.
  std::string body;
  if (exponent >= -4 && exponent < significant_digits) {
    if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      body = digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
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
