// quadratic_solver: asks for a, b and c and prints the real roots of
// a·x² + b·x + c = 0, then waits for a key so that a console window stays open.
#include "answer.h"
#include "command_line.h"
#include "console.h"
#include "format_number.h"
#include "input.h"
#include "solve.h"
#include "texts.h"
#include "version.h"

int main(int argc, char* argv[]) {
  console con = open_console();
  // --help and --version answer at once: no prompt, no input, no pause.
  const request asked = read_command_line(argc, argv);
  if (asked.what != action::solve) {
    write_text(con, asked.what == action::help ? text::help : text::version);
    return finish_output(con);
  }

  write_text(con, text::prompt);
  input_stream in{read_standard_input, &con};
  const solution s = solve(read_equation(in), depth_for(asked));
  // --steps shows the work that leads to the result, the result within it;
  // --graph a sketch of the parabola after it.
  write_text(con, answer(asked, s, exponent_width_from_environment()));

  pause(con);
  return finish_output(con);
}
