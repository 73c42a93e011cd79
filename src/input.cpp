// Reading the coefficients from a byte stream, by the program's own number grammar.
#include "input.h"

#include <cmath>

#include "exact.h"

namespace {

constexpr int end_of_input = -1;

int peek(input_stream& in) {
  if (in.next == in.end) {
    if (in.ended) return end_of_input;
    in.next = 0;
    in.end = in.source(in.context, in.buffer.data(), in.buffer.size());
    if (in.end == 0) {
      in.ended = true;
      return end_of_input;
    }
  }
  return static_cast<unsigned char>(in.buffer[in.next]);
}

void advance(input_stream& in) { ++in.next; }

// The C locale's white space, spelled out so that no locale can change it.
bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Exponents saturate here: far beyond any double, yet far from overflowing
// the sums they take part in, however many digits the input holds.
constexpr std::int64_t exponent_limit = std::int64_t{1} << 40;

// Gathers the digits and the decimal point. Digits after the kept ones still
// move the exponent; the count of places after the last kept digit waits in
// TAIL, so trailing zeros are only stored once a nonzero digit follows them.
bool read_significand(input_stream& in, decimal_number& number) {
  bool seen_digit = false;
  bool seen_point = false;
  std::int64_t tail = 0;
  std::int64_t places_after_point = 0;
  for (int c = peek(in);; c = peek(in)) {
    if (is_digit(c)) {
      seen_digit = true;
      if (seen_point) ++places_after_point;
      if (c != '0') {
        const std::size_t needed = number.digits.size() + static_cast<std::size_t>(tail) + 1;
        if (!number.truncated && needed <= max_kept_digits) {
          number.digits.append(static_cast<std::size_t>(tail), '0');
          number.digits.push_back(static_cast<char>(c));
          tail = 0;
        } else {
          number.truncated = true;
          ++tail;
        }
      } else if (!number.digits.empty()) {
        ++tail;
      }
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    advance(in);
  }
  number.exponent = tail - places_after_point;
  return seen_digit;
}

// Reads the digits of an exponent after its letter; false if there are none.
bool read_exponent(input_stream& in, std::int64_t& exponent) {
  bool negative = false;
  int c = peek(in);
  if (c == '+' || c == '-') {
    negative = c == '-';
    advance(in);
    c = peek(in);
  }
  if (!is_digit(c)) return false;
  std::int64_t value = 0;
  for (; is_digit(c); c = peek(in)) {
    if (value < exponent_limit) value = value * 10 + (c - '0');
    advance(in);
  }
  if (value > exponent_limit) value = exponent_limit;
  exponent = negative ? -value : value;
  return true;
}

// Converts DIGITS × 10^EXPONENT with correct rounding. A truncated number
// lies strictly between two neighbours of max_kept_digits significant digits:
// the zeros after the kept digits up to that length are real, and only
// beyond it was anything dropped. It gets one nonzero digit just past that
// length, which stands for the dropped ones: then it can neither look exact
// nor sit on a halfway point between doubles, and no such point, which never
// needs more than 768 significant digits, lies between it and the true value.
read_error to_double(const decimal_number& number, double& value) {
  value = 0.0;
  if (!number.digits.empty()) {
    const auto kept = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t leading = number.exponent + kept - 1;  // power of ten of the first digit
    if (leading > 308) return read_error::out_of_range;
    if (leading >= -325) {  // below that, a value rounds to zero
      big_int digits = from_digits(number.digits);
      std::int64_t exponent = number.exponent;
      if (number.truncated) {
        const auto padding = static_cast<unsigned>(max_kept_digits) - static_cast<unsigned>(kept);
        digits = digits * power_of_ten(padding + 1) + 1;
        exponent -= padding + 1;
      }
      const auto scale = power_of_ten(static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
      value = exponent < 0 ? nearest_double(digits, scale) : nearest_double(digits * scale, 1);
      if (std::isinf(value)) return read_error::out_of_range;
    }
  }
  if (number.negative) value = -value;
  return read_error::none;
}

}  // namespace

number_read read_number(input_stream& in) {
  number_read result;
  int c = peek(in);
  while (is_space(c)) {
    advance(in);
    c = peek(in);
  }
  if (c == end_of_input) {
    result.error = read_error::end_of_input;
    return result;
  }
  if (c == '+' || c == '-') {
    result.written.negative = c == '-';
    advance(in);
  }
  if (!read_significand(in, result.written)) {
    result.error = read_error::no_digits;
    return result;
  }
  c = peek(in);
  if (c == 'e' || c == 'E') {
    advance(in);
    std::int64_t exponent = 0;
    if (!read_exponent(in, exponent)) {
      result.error = read_error::exponent_digits;
      return result;
    }
    result.written.exponent += exponent;
  }
  if (result.written.digits.empty()) result.written.exponent = 0;
  result.error = to_double(result.written, result.value);
  if (result.error != read_error::none) result.value = 0.0;
  return result;
}

coefficients read_coefficients(input_stream& in) {
  coefficients k;
  for (number_read* n : {&k.a, &k.b, &k.c}) {
    *n = read_number(in);
    if (n->error != read_error::none) {
      k.error = n->error;
      break;
    }
  }
  return k;
}
