// What the command line asks of the program.
#include "command_line.h"

#include <string_view>

request read_command_line(int argc, const char* const argv[]) {
  bool steps = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") return request::help;
    if (argument == "--version") return request::version;
    if (argument == "--steps") steps = true;
  }
  return steps ? request::steps : request::solve;
}
