// Reading the coefficients from a byte stream, by the program's own number grammar.
#include "input.h"

#include <cfloat>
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

// Reads what follows a number's sign: digits with a point, and an exponent.
read_error read_unsigned(input_stream& in, decimal_number& number) {
  if (!read_significand(in, number)) return read_error::no_digits;
  const int c = peek(in);
  if (c == 'e' || c == 'E') {
    advance(in);
    std::int64_t exponent = 0;
    if (!read_exponent(in, exponent)) return read_error::exponent_digits;
    number.exponent += exponent;
  }
  if (number.digits.empty()) number.exponent = 0;
  return read_error::none;
}

// What a part of a number stands for: its digits, unless some were dropped
// or its double VALUE lies below the normal range; then that double.
rational part_value(const decimal_number& number, double value) {
  if (number.truncated || std::fabs(value) < DBL_MIN) return exact_rational(value);
  const rational v = decimal_rational(from_digits(number.digits), number.exponent);
  return number.negative ? -v : v;
}

// The double nearest to X, infinite beyond the range.
double nearest(const rational& x, bool negative) {
  const double magnitude = sign(x) == 0 ? 0.0 : nearest_double(abs(x.numerator), x.denominator);
  return negative ? -magnitude : magnitude;
}

// Reads the denominator after the bar of N, whose numerator's double is
// NUMERATOR, and sets N's value to the quotient, rounded once.
read_error read_denominator(input_stream& in, number_read& n, double numerator) {
  // Only a number right after the bar: no blank, no sign.
  const int c = peek(in);
  if (!is_digit(c) && c != '.') return read_error::denominator_digits;
  read_error error = read_unsigned(in, n.denominator);
  if (error == read_error::no_digits) return read_error::denominator_digits;  // "1/."
  double denominator = 0.0;
  if (error == read_error::none) error = to_double(n.denominator, denominator);
  if (error != read_error::none) return error;
  if (denominator == 0.0) return read_error::zero_denominator;
  n.value = nearest(part_value(n.written, numerator) / part_value(n.denominator, denominator),
                    n.written.negative);
  return std::isinf(n.value) ? read_error::out_of_range : read_error::none;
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
  result.error = read_unsigned(in, result.written);
  if (result.error == read_error::none) result.error = to_double(result.written, result.value);
  if (result.error == read_error::none && peek(in) == '/') {
    advance(in);
    result.fraction = true;
    result.error = read_denominator(in, result, result.value);
  }
  if (result.error != read_error::none) result.value = 0.0;
  return result;
}

rational exact_value(const number_read& n) {
  // The number's own double, where it has lost digits below the normal range.
  if (std::fabs(n.value) < DBL_MIN) return exact_rational(n.value);
  if (!n.fraction) return part_value(n.written, n.value);
  double numerator = 0.0;
  double denominator = 0.0;
  to_double(n.written, numerator);
  to_double(n.denominator, denominator);
  return part_value(n.written, numerator) / part_value(n.denominator, denominator);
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
