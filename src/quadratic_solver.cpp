// quadratic_solver: asks for a, b and c and prints the real roots of
// a·x² + b·x + c = 0, then waits for a key so that a console window stays open.
#include "console.h"
#include "format_number.h"
#include "input.h"
#include "report.h"
#include "solve.h"
#include "texts.h"

int main() {
  console con = open_console();
  write_text(con, text::prompt);

  input_stream in{read_standard_input};
  const coefficients k = read_coefficients(in);
  const solution s = solve(k);
  write_text(con, report(s, exponent_width_from_environment()));

  pause(con);
  return finish_output(con);
}
