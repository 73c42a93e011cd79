// What the command line asks of the program.
#include "command_line.h"

#include <string_view>

request read_command_line(int argc, const char* const argv[]) {
  request asked;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Returns a fresh request at once, so "--steps --help" gives help with steps back at false.
    if (argument == "--help") return {action::help};
    if (argument == "--version") return {action::version};
    // Flags are only ever set, so order and repeats change nothing.
    if (argument == "--steps") asked.steps = true;
    if (argument == "--graph") asked.graph = true;
  }
  return asked;
}
