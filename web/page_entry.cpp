// The page's way into the solver: the text of its field, typed as at the
// console's prompt, and the console's answer to it in UTF-8.
#include <string>

#include "answer.h"

// PART 0 gives the result lines, 1 the work, 2 the result lines and the
// sketch, 3 the sketch as SVG. The text stays until the next call: a C
// function cannot hand JavaScript a string that it owns, so it is kept here.
extern "C" const char* qs_answer(const char* field, int part) {
  static std::string kept;
  const std::string line = std::string(field) + "\n";
  if (part == 3) {
    kept = sketch_for_line(line);
  } else {
    const request asked{action::solve, part == 1, part == 2};
    kept = answer_for_line(line, asked, exponent_width::three);
  }
  return kept.c_str();
}
