// Fuzzing the reader of the first line, the lists and the equations,
// against the tests' own evaluator of a line (line_evaluator.h): where the
// program reads a line as an equation, both sides read on their own must
// give, at rational points, the value of a·x² + b·x + c that it found; a
// fault's place lies within the line; and the work and the sketch of
// whatever was read are written without fault.
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string>

#include "as_gmp.h"
#include "exact_reference.h"
#include "graph.h"
#include "input.h"
#include "line_evaluator.h"
#include "pieces.h"
#include "require.h"
#include "solve.h"
#include "steps.h"

namespace {

// Whether every number of LINE is taken exactly as typed: within 700
// significant digits and well inside the doubles' normal range, where the
// program takes no double in its place.
bool numbers_taken_as_typed(const std::string& line) {
  const auto tokens = line_evaluator::tokens_of(line);
  if (!tokens) return false;
  for (const line_evaluator::token& t : *tokens) {
    if (t.what != line_evaluator::token::number) continue;
    std::size_t digits = 0;
    long exponent = 0;
    const std::size_t e = t.text.find_first_of("eE");
    for (std::size_t i = 0; i < t.text.size() && i < e; ++i) digits += t.text[i] != '.';
    if (e != std::string::npos) {
      const std::string ex = t.text.substr(e + 1);
      if (ex.size() > 5) return false;
      exponent = std::stol(ex);
    }
    if (digits > 700 || exponent > 250 || exponent < -250) return false;
  }
  return true;
}

std::size_t characters(const std::string& line) {
  std::size_t n = 0;
  for (const char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  pieces source{data + 1, size - 1, static_cast<std::size_t>(1 + (data[0] & 0x7F))};
  input_stream in = stream_over(source);
  const typed_equation t = read_equation(in);
  const std::string& line = in.line;

  if (t.fault != line_fault::none && t.position != 0) {
    require(t.position <= characters(line) + 1);
  }
  if (t.read && t.work && numbers_taken_as_typed(line)) {
    // The coefficients from the line's values at 0, 1 and -1, and a fourth
    // point that a power above 2 would miss.
    const auto v0 = line_evaluator::value_at(line, 0);
    const auto v1 = line_evaluator::value_at(line, 1);
    const auto v2 = line_evaluator::value_at(line, -1);
    const auto v3 = line_evaluator::value_at(line, mpq_class(3, 2));
    require(v0 && v1 && v2 && v3);
    const mpq_class c = *v0;
    const mpq_class a = (*v1 + *v2) / 2 - c;
    const mpq_class b = (*v1 - *v2) / 2;
    require(*v3 == (a * mpq_class(3, 2) + b) * mpq_class(3, 2) + c);
    // A coefficient below the doubles' normal range is taken as its
    // double, as a typed number is.
    const auto as_taken = [](const mpq_class& k) {
      return k != 0 && abs(k) < mpq_class(DBL_MIN) ? mpq_class(nearest_double_of(k)) : k;
    };
    require(as_gmp(t.a.value) == as_taken(a));
    require(as_gmp(t.b.value) == as_taken(b));
    require(as_gmp(t.c.value) == as_taken(c));
  }
  // The work and the sketch of whatever was read.
  const solution s = solve(t, depth::work);
  const std::string work = steps(s, exponent_width::three);
  require(!work.empty() && work.back() == '\n');
  const std::string sketch = graph(s, exponent_width::three);
  require(sketch.empty() || sketch.back() == '\n');
  return 0;
}
