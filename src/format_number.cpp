// Writing a root as people read it: six significant digits, %g style.
#include "format_number.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#include "exact.h"

namespace {

constexpr int significant_digits = 6;

// Removes the zeros that end a fraction, and its point once nothing follows it.
void trim_fraction(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

// floor(log10(2^E)) for |E| < 1650, without floating point.
int floor_log10_pow2(int e) { return (e * 78913) >> 18; }

// The six significant digits of VALUE (finite, nonnegative), correctly
// rounded with ties to even, and in EXPONENT the power of ten of the first.
// Zero gives "000000" and exponent 0.
std::string six_digits(double value, int& exponent) {
  exponent = 0;
  if (value == 0.0) return std::string(significant_digits, '0');
  const binary_parts parts = parts_of(value);
  // The first digit's power of ten, from the binary exponent: exact or one too small.
  const int log2 = static_cast<int>(63 - std::countl_zero(parts.mantissa)) + parts.exponent;
  exponent = floor_log10_pow2(log2);
  const big_int lowest = power_of_ten(significant_digits - 1);
  for (;;) {
    // VALUE / 10^(exponent - 5) = N / D, both integers.
    big_int n = parts.mantissa;
    big_int d = 1;
    if (parts.exponent >= 0)
      n <<= parts.exponent;
    else
      d <<= -parts.exponent;
    const int shift = exponent - (significant_digits - 1);
    if (shift >= 0)
      d *= power_of_ten(static_cast<unsigned>(shift));
    else
      n *= power_of_ten(static_cast<unsigned>(-shift));
    big_int q;
    big_int r;
    divide_qr(n, d, q, r);
    if (q >= lowest * 10) {  // the estimate was one too small
      ++exponent;
      continue;
    }
    const int half = static_cast<int>(big_int(r << 1).compare(d));
    if (half > 0 || (half == 0 && bit_test(q, 0))) ++q;
    if (q == lowest * 10) {  // 999999.5 and the like carry into a seventh digit
      q = lowest;
      ++exponent;
    }
    // Six digits fit a machine word; big_int's own conversion would set up
    // the C++ locale machinery, a cost at every start.
    return std::to_string(static_cast<std::uint64_t>(q));
  }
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

  // Step 1: the six correctly rounded digits and the exponent of the first.
  int exponent = 0;
  const std::string digits = six_digits(std::fabs(value), exponent);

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
