// The lines that tell the user the outcome.
#include "report.h"

#include "texts.h"

namespace {

std::string root_line(std::string_view label, const root& x, exponent_width width) {
  std::string line(label);
  // Formats the digits solve() settled on, since formatting x.value would round a normal root a
  // second time.
  line += format_printed(x.printed, width);
  line += '\n';
  return line;
}

}  // namespace

std::string report(const solution& s, exponent_width width) {
  switch (s.kind) {
    case outcome::two_roots:
      // x1 comes first even when it is the larger root, as for a negative a.
      return root_line(text::x1_label, s.x1, width) + root_line(text::x2_label, s.x2, width);
    case outcome::double_root:
      return root_line(text::x0_label, s.x0, width);
    case outcome::no_real_roots:
      return std::string(text::no_real_roots) + '\n';
    // Falls to the return after the switch, which gives every path a result.
    case outcome::data_error:
      break;
  }
  return std::string(text::data_error) + '\n';
}
