// The page's way into the solver: the text of its field, typed as at the
// console's prompt, and what the page shows for it, in UTF-8.
#include <string>

#include "answer.h"

namespace {

// The texts of the last line solved, until the next: a C function cannot
// hand JavaScript a string that it owns, so they are kept here.
page_texts kept;

}  // namespace

// Solves FIELD once, for every text that qs_text then gives.
extern "C" void qs_solve(const char* field) {
  kept = page_for_line(std::string(field) + "\n", exponent_width::three);
}

// PART 0 is the result lines, 1 the work, 2 the sketch, 3 the sketch as
// SVG, 4 the work as HTML with MathML.
extern "C" const char* qs_text(int part) {
  switch (part) {
    case 0:
      return kept.result.c_str();
    case 1:
      return kept.work.c_str();
    case 2:
      return kept.sketch.c_str();
    case 4:
      return kept.typeset_work.c_str();
    default:
      return kept.picture.c_str();
  }
}
