// The number grammar, matched independently of the reader: which bytes of a
// text make the next number, or why none can be read there.
#pragma once

#include <cstddef>
#include <string_view>

struct token_match {
  enum class verdict { number, end_of_input, no_digits, exponent_digits };
  verdict result = verdict::end_of_input;
  std::size_t begin = 0;  // the number's first byte, after the white space
  std::size_t end = 0;    // one past its last byte
};

// The next number in TEXT from FROM on: white space, an optional sign, digits
// with at most one point and at least one digit, then, when e or E follows,
// an optional sign and at least one digit.
inline token_match match_number(std::string_view text, std::size_t from) {
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  const auto digit = [&](std::size_t i) { return i < text.size() && at(i) >= '0' && at(i) <= '9'; };
  const std::string_view blanks(" \t\n\v\f\r", 6);
  std::size_t i = from;
  while (i < text.size() && blanks.find(text[i]) != std::string_view::npos) ++i;
  token_match m;
  m.begin = i;
  if (i == text.size()) return m;
  if (at(i) == '+' || at(i) == '-') ++i;
  std::size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (at(i) == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) {
    m.result = token_match::verdict::no_digits;
    return m;
  }
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (!digit(i)) {
      m.result = token_match::verdict::exponent_digits;
      return m;
    }
    while (digit(i)) ++i;
  }
  m.result = token_match::verdict::number;
  m.end = i;
  return m;
}
