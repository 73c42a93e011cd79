// What the command line asks of the program.
#pragma once

enum class action {
  solve,    // the program's one job
  help,     // --help: a short usage text
  version,  // --version: the name and version
};

struct request {
  action what = action::solve;
  bool steps = false;  // --steps: the work behind the answer, and the chapter after it
  bool graph = false;  // --graph: a sketch of the parabola after the answer
  bool operator==(const request&) const = default;
};

// --help or --version, whichever comes first, wherever --steps and --graph
// stand; else a solve, with the work and the sketch that they ask for.
// Every other argument is ignored, as it always was: Windows passes the
// path of a file dropped on the program, and that must not change what the
// program does.
request read_command_line(int argc, const char* const argv[]);
