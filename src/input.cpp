// Reading the coefficients from a byte stream, by the program's own number grammar.
#include "input.h"

#include <cfloat>
#include <cmath>

#include <optional>

#include "equation.h"
#include "exact.h"

namespace {

constexpr int end_of_input = -1;

// The C locale's white space, spelled out so that no locale can change it.
bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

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

// Notes C, just read, in the first line that holds more than white space:
// a blank line before it is dropped, and its end ends the record.
void keep(input_stream& in, char c) {
  using state = input_stream::line_state;
  if (c == '\n') {
    if (in.state == state::within) {
      in.state = state::after;
      return;
    }
    in.line.clear();
    in.line_cut = false;
    return;
  }
  if (in.state == state::before && !is_space(static_cast<unsigned char>(c))) {
    in.state = state::within;
  }
  if (in.line.size() < longest_line) {
    in.line.push_back(c);
  } else {
    in.line_cut = true;
  }
}

void advance(input_stream& in) {
  if (in.state != input_stream::line_state::after) keep(in, in.buffer[in.next]);
  ++in.next;
}

// A line in memory, read by the same grammar.
struct text_cursor {
  std::string_view text;
  std::size_t next = 0;
};

int peek(const text_cursor& in) {
  return in.next < in.text.size() ? static_cast<unsigned char>(in.text[in.next]) : end_of_input;
}

void advance(text_cursor& in) { ++in.next; }

// Whether C, just peeked, is a decimal mark that the number may have.
bool is_mark(const input_stream& /*in*/, int c, decimal_mark /*mark*/) { return c == '.'; }

bool is_mark(const text_cursor& in, int c, decimal_mark mark) {
  if (c == '.') return true;
  if (c != ',' || mark != decimal_mark::point_or_comma) return false;
  return in.next + 1 < in.text.size() && is_digit(static_cast<unsigned char>(in.text[in.next + 1]));
}

// Exponents saturate here: far beyond any double, yet far from overflowing
// the sums they take part in, however many digits the input holds.
constexpr std::int64_t exponent_limit = std::int64_t{1} << 40;

// Gathers the digits and the decimal point. Digits after the kept ones still
// move the exponent; the count of places after the last kept digit waits in
// TAIL, so trailing zeros are only stored once a nonzero digit follows them.
template <typename Source>
bool read_significand(Source& in, decimal_number& number, decimal_mark mark) {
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
    } else if (!seen_point && is_mark(in, c, mark)) {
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
template <typename Source>
bool read_exponent(Source& in, std::int64_t& exponent) {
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
template <typename Source>
read_error read_unsigned(Source& in, decimal_number& number, decimal_mark mark) {
  if (!read_significand(in, number, mark)) return read_error::no_digits;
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
template <typename Source>
read_error read_denominator(Source& in, number_read& n, double numerator, decimal_mark mark) {
  // Only a number right after the bar: no blank, no sign.
  const int c = peek(in);
  if (!is_digit(c) && !is_mark(in, c, mark)) return read_error::denominator_digits;
  read_error error = read_unsigned(in, n.denominator, mark);
  if (error == read_error::no_digits) return read_error::denominator_digits;  // "1/."
  double denominator = 0.0;
  if (error == read_error::none) error = to_double(n.denominator, denominator);
  if (error != read_error::none) return error;
  if (denominator == 0.0) return read_error::zero_denominator;
  n.value = nearest(part_value(n.written, numerator) / part_value(n.denominator, denominator),
                    n.written.negative);
  return std::isinf(n.value) ? read_error::out_of_range : read_error::none;
}

template <typename Source>
number_read read_any_number(Source& in, decimal_mark mark, bool fractions) {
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
  result.error = read_unsigned(in, result.written, mark);
  if (result.error == read_error::none) result.error = to_double(result.written, result.value);
  if (fractions && result.error == read_error::none && peek(in) == '/') {
    advance(in);
    result.fraction = true;
    result.error = read_denominator(in, result, result.value, mark);
  }
  if (result.error != read_error::none) result.value = 0.0;
  return result;
}

}  // namespace

number_read read_number(input_stream& in) { return read_any_number(in, decimal_mark::point, true); }

number_read read_number_at(std::string_view line, std::size_t& offset, decimal_mark mark,
                           bool fractions) {
  text_cursor cursor{line, offset};
  number_read n = read_any_number(cursor, mark, fractions);
  offset = cursor.next;
  return n;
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

namespace {

// read_coefficients, noting in START where in the first line the number
// that failed starts, after its white space.
coefficients read_three_numbers(input_stream& in, std::size_t& start) {
  coefficients k;
  for (number_read* n : {&k.a, &k.b, &k.c}) {
    while (is_space(peek(in))) advance(in);
    start = in.line.size();
    *n = read_number(in);
    if (n->error != read_error::none) {
      k.error = n->error;
      break;
    }
  }
  return k;
}

}  // namespace

coefficients read_coefficients(input_stream& in) {
  std::size_t start = 0;
  return read_three_numbers(in, start);
}

namespace {

typed_coefficient typed_number(const number_read& n) {
  return {exact_value(n), n.value, n.fraction};
}

bool is_blank(int c) { return c != '\n' && is_space(c); }

void skip_blanks(text_cursor& in) {
  while (is_blank(peek(in))) advance(in);
}

// Three numbers of LINE with MARK, each but the last followed by a
// separator that SEPARATOR takes; then only blanks.
template <typename Separator>
std::optional<typed_equation> read_three(std::string_view line, decimal_mark mark,
                                         Separator separator) {
  typed_equation t;
  text_cursor in{line};
  typed_coefficient* const parts[] = {&t.a, &t.b, &t.c};
  for (std::size_t i = 0; i < 3; ++i) {
    const number_read n = read_any_number(in, mark, true);
    if (n.error != read_error::none) return std::nullopt;
    *parts[i] = typed_number(n);
    if (i < 2 && !separator(in)) return std::nullopt;
  }
  skip_blanks(in);
  if (peek(in) != end_of_input) return std::nullopt;
  t.read = true;
  return t;
}

}  // namespace

line_fault fault_of_number(read_error e) {
  switch (e) {
    case read_error::none:
      return line_fault::none;
    case read_error::end_of_input:
      return line_fault::too_few_numbers;
    case read_error::no_digits:
      return line_fault::not_a_number;
    case read_error::exponent_digits:
      return line_fault::exponent_digits;
    case read_error::out_of_range:
      return line_fault::out_of_range;
    case read_error::denominator_digits:
      return line_fault::denominator_digits;
    case read_error::zero_denominator:
      return line_fault::zero_denominator;
  }
  return line_fault::not_a_number;
}

typed_equation equation_of(const coefficients& k) {
  typed_equation t;
  t.read = k.error == read_error::none;
  t.fault = fault_of_number(k.error);
  if (!t.read) return t;
  t.a = typed_number(k.a);
  t.b = typed_number(k.b);
  t.c = typed_number(k.c);
  return t;
}

typed_equation read_list(std::string_view line) {
  const auto comma = [](text_cursor& in) {
    skip_blanks(in);
    if (peek(in) != ',') return false;
    advance(in);
    return true;
  };
  // Semicolons, or blanks, throughout: the first separator says which.
  char chosen = 0;
  const auto semicolon_or_blank = [&chosen](text_cursor& in) {
    const std::size_t start = in.next;
    skip_blanks(in);
    const char found = peek(in) == ';' ? ';' : ' ';
    if (found == ';') advance(in);
    if (found == ' ' && in.next == start && peek(in) != '+' && peek(in) != '-') return false;
    if (chosen == 0) chosen = found;
    return chosen == found;
  };
  std::optional<typed_equation> by_commas = read_three(line, decimal_mark::point, comma);
  const std::optional<typed_equation> by_others =
      read_three(line, decimal_mark::point_or_comma, semicolon_or_blank);
  if (by_commas && by_others) {
    typed_equation t;
    t.fault = line_fault::two_readings;
    return t;
  }
  if (by_commas) return *by_commas;
  if (by_others) return *by_others;
  typed_equation t;
  t.fault = line_fault::not_a_number;
  return t;
}

typed_equation read_equation(input_stream& in) {
  std::size_t start = 0;
  const coefficients k = read_three_numbers(in, start);
  const bool on_first_line = in.state != input_stream::line_state::after;
  // A third number that runs on into more than white space is no number
  // of its own: "2,5" or "2x".
  const int after = k.error == read_error::none ? peek(in) : end_of_input;
  if (k.error == read_error::none && (after == end_of_input || is_space(after)))
    return equation_of(k);
  typed_equation numbers = equation_of(k);
  numbers.read = false;
  if (numbers.fault == line_fault::none) numbers.fault = line_fault::not_a_number;
  // Nothing but white space before the end: no line to read again.
  if (!on_first_line ||
      (in.state == input_stream::line_state::before && peek(in) == end_of_input)) {
    return numbers;
  }
  // Where they stopped, counted in the line as typed: at the number that
  // failed, or at what ran on after the third.
  numbers.position =
      character_position(in.line, k.error == read_error::none ? in.line.size() : start);
  // The rest of the first line, but no more than it may hold.
  while (in.state != input_stream::line_state::after && !in.line_cut && peek(in) != end_of_input) {
    advance(in);
  }
  if (in.line_cut) {
    typed_equation t;
    t.fault = line_fault::line_too_long;
    return t;
  }
  if (looks_like_an_equation(in.line)) return read_equation_line(in.line);
  typed_equation list = read_list(in.line);
  if (list.read || list.fault == line_fault::two_readings) return list;
  return numbers;
}
