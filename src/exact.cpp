// Exact arithmetic: big integers, and rounding their ratios to doubles.
#include "exact.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace {

constexpr int mantissa_bits = 52;  // stored; the leading 1 of normal values is implied
constexpr int exponent_bias = 1023;
constexpr int min_quantum_exponent = -1074;  // the smallest subnormal is 2^-1074
constexpr std::uint64_t implied_one = std::uint64_t{1} << mantissa_bits;

// floor(log2(N / D)) for positive N and D.
int floor_log2(const big_int& n, const big_int& d) {
  auto e = static_cast<int>(msb(n)) - static_cast<int>(msb(d));
  const bool below = e >= 0 ? n < (d << e) : (n << -e) < d;
  return below ? e - 1 : e;
}

// A double's bits and back. memcpy rather than std::bit_cast, which the
// libc++ of Debian's Emscripten, the page's compiler, lacks; compilers turn
// either into one move.
double from_bits(std::uint64_t bits) {
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t bits_of(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// floor(log10(2^E)) without floating point: exact for |E| <= 40000, which
// holds a tenth and the ten-thousandth power of any double alike.
int floor_log10_pow2(int e) { return static_cast<int>((std::int64_t{e} * 1292913986) >> 32); }

}  // namespace

big_int power_of_ten(unsigned n) { return boost::multiprecision::pow(big_int(10), n); }

big_int from_digits(std::string_view digits) {
  // Eighteen digits at a time fit a 64-bit word: few big multiplications.
  big_int value = 0;
  while (!digits.empty()) {
    const std::size_t n = digits.size() < 18 ? digits.size() : 18;
    std::uint64_t chunk = 0;
    std::uint64_t scale = 1;
    for (const char c : digits.substr(0, n)) {
      chunk = chunk * 10 + static_cast<unsigned>(c - '0');
      scale *= 10;
    }
    value = value * scale + chunk;
    digits.remove_prefix(n);
  }
  return value;
}

big_int floor_sqrt(const big_int& n) {
  if (n < 2) return n;
  // 2^(⌊log2 N⌋/2 + 1) > √N. Set as a bit, not shifted out of big_int(1):
  // GCC 14 cannot see that the shift first grows the one-limb value, and
  // warns of writes past it.
  big_int x;
  bit_set(x, msb(n) / 2 + 1);
  for (;;) {
    big_int y = (x + n / x) >> 1;
    if (y >= x) return x;
    x = std::move(y);
  }
}

std::optional<big_int> exact_square_root(const big_int& n) {
  // A square is a square modulo 64, 63, 65 and 11, whose product divides
  // this: all but one number in a hundred that are no square fail here.
  constexpr unsigned moduli[] = {64, 63, 65, 11};
  const auto rest = static_cast<unsigned>(n % (64U * 63U * 65U * 11U));
  for (const unsigned m : moduli) {
    bool square = false;
    for (unsigned k = 0; k < m && !square; ++k) square = k * k % m == rest % m;
    if (!square) return std::nullopt;
  }
  big_int root = floor_sqrt(n);
  if (root * root != n) return std::nullopt;
  return root;
}

double nearest_double(const big_int& numerator, const big_int& denominator) {
  assert(numerator > 0 && denominator > 0);
  const double infinity = from_bits(std::uint64_t{0x7FF} << mantissa_bits);
  // Step 1: the binary exponent, and the exponent of the last bit that the
  // double keeps: 52 bits below the first, but never below the subnormals'.
  const int e = floor_log2(numerator, denominator);
  if (e > exponent_bias) return infinity;
  if (e < min_quantum_exponent - 2) return 0.0;  // below half the smallest subnormal
  int quantum = e - mantissa_bits;
  if (quantum < min_quantum_exponent) quantum = min_quantum_exponent;

  // Step 2: the value in units of that last bit, and the remainder.
  big_int q;
  big_int r;
  big_int divisor = denominator;
  if (quantum >= 0) {
    divisor <<= quantum;
    divide_qr(numerator, divisor, q, r);
  } else {
    divide_qr(big_int(numerator << -quantum), divisor, q, r);
  }

  // Step 3: round to nearest, ties to even.
  const int half = static_cast<int>(big_int(r << 1).compare(divisor));
  auto units = static_cast<std::uint64_t>(q);
  if (half > 0 || (half == 0 && (units & 1) != 0)) ++units;
  if (units == 2 * implied_one) {  // carried into the next binade
    units = implied_one;
    ++quantum;
  }

  // Step 4: assemble the bits. Subnormals have units below the implied one
  // and a zero exponent field; a carry into it yields the smallest normal.
  if (units < implied_one) return from_bits(units);
  const int biased = quantum + mantissa_bits + exponent_bias;
  if (biased >= 0x7FF) return infinity;
  return from_bits((static_cast<std::uint64_t>(biased) << mantissa_bits) | (units - implied_one));
}

decimal_rounding nearest_decimal(const big_int& numerator, const big_int& denominator, int digits) {
  assert(numerator > 0 && denominator > 0 && digits >= 1 && digits <= 19);
  // Step 1: the first digit's power of ten, from the binary exponent: exact
  // or one too small, which the quotient shows.
  int exponent = floor_log10_pow2(floor_log2(numerator, denominator));
  const big_int lowest = power_of_ten(static_cast<unsigned>(digits - 1));
  const big_int beyond = lowest * 10;
  for (;;) {
    // Step 2: the value in units of its last kept digit, and the remainder.
    big_int n = numerator;
    big_int d = denominator;
    const int shift = exponent - (digits - 1);
    if (shift >= 0)
      d *= power_of_ten(static_cast<unsigned>(shift));
    else
      n *= power_of_ten(static_cast<unsigned>(-shift));
    big_int q;
    big_int r;
    divide_qr(n, d, q, r);
    if (q >= beyond) {  // the estimate was one too small
      ++exponent;
      continue;
    }
    // Step 3: round to nearest, ties to even; 999999.5 and the like carry
    // into one more digit, which the next power of ten takes.
    const int half = static_cast<int>(big_int(r << 1).compare(d));
    if (half > 0 || (half == 0 && bit_test(q, 0))) ++q;
    if (q == beyond) {
      q = lowest;
      ++exponent;
    }
    return {static_cast<std::uint64_t>(q), exponent};
  }
}

binary_parts parts_of(double value) {
  const std::uint64_t bits = bits_of(value);
  const auto biased = static_cast<int>((bits >> mantissa_bits) & 0x7FF);
  const std::uint64_t fraction = bits & (implied_one - 1);
  if (biased == 0) return {fraction, min_quantum_exponent};
  return {fraction | implied_one, biased - exponent_bias - mantissa_bits};
}
