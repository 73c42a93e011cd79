// The number grammar, matched independently of the reader: which bytes of a
// text make the next number or fraction, or why none can be read there.
#pragma once

#include <cstddef>
#include <string_view>

struct token_match {
  enum class verdict { number, end_of_input, no_digits, exponent_digits, denominator_digits };
  verdict result = verdict::end_of_input;
  std::size_t begin = 0;                     // the number's first byte, after the white space
  std::size_t end = 0;                       // one past its last byte
  std::size_t bar = std::string_view::npos;  // a fraction's bar, where there is one
};

// Digits with at most one point and at least one digit, then, when e or E
// follows, an optional sign and at least one digit, from I on. Sets END, or
// says why there is no number there.
inline token_match::verdict match_unsigned(std::string_view text, std::size_t i, std::size_t& end) {
  const auto at = [&](std::size_t j) { return j < text.size() ? text[j] : '\0'; };
  const auto digit = [&](std::size_t j) { return j < text.size() && at(j) >= '0' && at(j) <= '9'; };
  std::size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (at(i) == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return token_match::verdict::no_digits;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (!digit(i)) return token_match::verdict::exponent_digits;
    while (digit(i)) ++i;
  }
  end = i;
  return token_match::verdict::number;
}

// The next number in TEXT from FROM on: white space, an optional sign and
// an unsigned number; for a fraction, a bar right after it and an unsigned
// number right after the bar.
inline token_match match_number(std::string_view text, std::size_t from) {
  const std::string_view blanks(" \t\n\v\f\r", 6);
  std::size_t i = from;
  while (i < text.size() && blanks.find(text[i]) != std::string_view::npos) ++i;
  token_match m;
  m.begin = i;
  if (i == text.size()) return m;
  if (text[i] == '+' || text[i] == '-') ++i;
  m.result = match_unsigned(text, i, m.end);
  if (m.result != token_match::verdict::number || m.end >= text.size() || text[m.end] != '/')
    return m;
  m.bar = m.end;
  const bool starts =
      m.bar + 1 < text.size() &&
      (text[m.bar + 1] == '.' || (text[m.bar + 1] >= '0' && text[m.bar + 1] <= '9'));
  if (!starts) {
    m.result = token_match::verdict::denominator_digits;
    return m;
  }
  m.result = match_unsigned(text, m.bar + 1, m.end);
  if (m.result == token_match::verdict::no_digits)
    m.result = token_match::verdict::denominator_digits;
  return m;
}
