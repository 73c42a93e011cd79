// Fuzzing the reader against the C library's strtod, an independent correctly
// rounded conversion: up to three numbers in a row must end where the grammar
// says, fail for the reason it gives, and read as the bits strtod gives, with
// overflow as the one range error; a fraction as its parts' exact quotient,
// rounded once (GMP), with a zero denominator as the one error more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "exact_reference.h"
#include "input.h"
#include "pieces.h"
#include "require.h"
#include "token_reference.h"

namespace {

read_error expected_error(token_match::verdict v) {
  switch (v) {
    case token_match::verdict::end_of_input:
      return read_error::end_of_input;
    case token_match::verdict::no_digits:
      return read_error::no_digits;
    case token_match::verdict::exponent_digits:
      return read_error::exponent_digits;
    case token_match::verdict::denominator_digits:
      return read_error::denominator_digits;
    case token_match::verdict::number:
      break;
  }
  return read_error::none;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the piece size.
  pieces source{data + 1, size - 1, static_cast<std::size_t>(1 + data[0])};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  input_stream in = stream_over(source);
  std::size_t position = 0;
  for (int i = 0; i < 3; ++i) {
    const token_match m = match_number(text, position);
    const number_read n = read_number(in);
    // A numerator beyond the doubles fails as such, whatever follows it.
    if (m.bar != std::string_view::npos) {
      const std::string numerator(text.substr(m.begin, m.bar - m.begin));
      if (coefficient_of(numerator, std::string::npos).result ==
          coefficient_reference::verdict::out_of_range) {
        require(n.error == read_error::out_of_range);
        return 0;
      }
    }
    require(n.error == expected_error(m.result) ||
            (m.result == token_match::verdict::number && n.error == read_error::out_of_range) ||
            (m.result == token_match::verdict::number && n.error == read_error::zero_denominator));
    if (m.result != token_match::verdict::number) return 0;

    const std::string token(text.substr(m.begin, m.end - m.begin));
    const coefficient_reference expected = coefficient_of(
        token, m.bar == std::string_view::npos ? std::string::npos : m.bar - m.begin);
    switch (expected.result) {
      case coefficient_reference::verdict::out_of_range:
        require(n.error == read_error::out_of_range);
        return 0;
      case coefficient_reference::verdict::zero_denominator:
        require(n.error == read_error::zero_denominator);
        return 0;
      case coefficient_reference::verdict::value:
        break;
    }
    require(n.error == read_error::none);
    require(std::memcmp(&expected.value, &n.value, sizeof expected.value) == 0);
    require(n.fraction == (m.bar != std::string_view::npos));
    const rational x = exact_value(n);
    require(mpq_class(mpz_class(x.numerator.str()), mpz_class(x.denominator.str())) ==
            expected.exact);
    require(consumed(source, in) == m.end);  // the byte that ended it is left unread
    position = m.end;
  }
  return 0;
}
