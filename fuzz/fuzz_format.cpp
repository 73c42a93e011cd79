// Fuzzing the formatter against the C library's %.6g, exact and with ties to
// even, in both exponent widths. Eight bytes are a double's bits; any other
// input is decimal text, read by strtod, with the doubles either side of it,
// so that seeds such as 0.1234565 aim at six-digit ties.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "format_number.h"
#include "printf_reference.h"
#include "require.h"

namespace {

void check(double value) {
  for (const auto width : {exponent_width::three, exponent_width::two}) {
    require(format_number(value, width) == printf_reference(value, width));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double value = 0;
  if (size == sizeof value) {
    std::memcpy(&value, data, sizeof value);
    check(value);
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  value = std::strtod(text.c_str(), nullptr);
  check(value);
  check(std::nextafter(value, -HUGE_VAL));
  check(std::nextafter(value, HUGE_VAL));
  return 0;
}
