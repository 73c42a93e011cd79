// What the command line asks of the program.
#pragma once

enum class request {
  solve,    // the program's one job
  steps,    // --steps: the same, with the work behind the answer
  help,     // --help: a short usage text
  version,  // --version: the name and version
};

// --help or --version, whichever comes first, wherever --steps stands; else
// steps if --steps is there. Every other argument is ignored, as it always
// was: Windows passes the path of a file dropped on the program, and that
// must not change what the program does.
request read_command_line(int argc, const char* const argv[]);
