// Fuzzing the reader against the C library's strtod, an independent correctly
// rounded conversion: up to three numbers in a row must end where the grammar
// says, fail for the reason it gives, and read as the bits strtod gives, with
// overflow as the one range error.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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
    require(n.error == expected_error(m.result) ||
            (m.result == token_match::verdict::number && n.error == read_error::out_of_range));
    if (m.result != token_match::verdict::number) return 0;

    const std::string token(text.substr(m.begin, m.end - m.begin));
    errno = 0;
    const double expected = std::strtod(token.c_str(), nullptr);
    const bool overflow = errno == ERANGE && (expected == HUGE_VAL || expected == -HUGE_VAL);
    if (overflow) {
      require(n.error == read_error::out_of_range);
      return 0;
    }
    require(n.error == read_error::none);
    require(std::memcmp(&expected, &n.value, sizeof expected) == 0);
    require(consumed(source, in) == m.end);  // the byte that ended it is left unread
    position = m.end;
  }
  return 0;
}
