// The command line: --help and --version, the first of them that appears,
// and every other argument ignored, such as a path that Windows passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace {

request read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "quadratic_solver");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  return read_command_line(static_cast<int>(arguments.size()), argv.data());
}

TEST(ReadCommandLine, AnswersHelpAndVersionAndIgnoresTheRest) {
  struct row {
    std::vector<std::string> arguments;
    action expected;
  };
  const row rows[] = {
      {{}, action::solve},
      {{"--help"}, action::help},
      {{"--version"}, action::version},
      {{"--version", "--help"}, action::version},  // the first one counts
      {{"--help", "--version"}, action::help},
      {{"C:\\Users\\ala\\Pulpit\\dane.txt"}, action::solve},  // a file dropped on the program
      {{"C:\\dane.txt", "--help"}, action::help},
      {{"-h"}, action::solve},
      {{"/?"}, action::solve},
      {{"--HELP"}, action::solve},
      {{"--help=1"}, action::solve},
      {{"--hel"}, action::solve},
      {{"help"}, action::solve},
      {{"-"}, action::solve},
      {{""}, action::solve},
  };
  for (const row& r : rows) {
    std::string shown;
    for (const std::string& a : r.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    EXPECT_EQ(read(r.arguments).what, r.expected);
  }
}

// argv[0] is how the program was started, never an option: a link named
// --help, or exec -a --version, still solves.
// --steps and --graph, each anywhere and in any number, add to the answer;
// --help and --version still answer alone.
TEST(ReadCommandLine, StepsAndGraphAddUp) {
  struct row {
    std::vector<std::string> arguments;
    request expected;
  };
  const row rows[] = {
      {{"--steps"}, {action::solve, true, false}},
      {{"--graph"}, {action::solve, false, true}},
      {{"--graph", "--steps"}, {action::solve, true, true}},
      {{"--steps", "dane.txt", "--graph", "--graph"}, {action::solve, true, true}},
      {{"--graph", "--help"}, {action::help, false, false}},
      {{"--GRAPH", "--graphs", "-graph"}, {}},
  };
  for (const row& r : rows) {
    std::string shown;
    for (const std::string& a : r.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    EXPECT_EQ(read(r.arguments), r.expected);
  }
}

TEST(ReadCommandLine, ProgramNameIsNoOption) {
  for (const char* name : {"--help", "--version"}) {
    SCOPED_TRACE(name);
    const char* const alone[] = {name, nullptr};
    EXPECT_EQ(read_command_line(1, alone), request{});
    const char* const with_a_file[] = {name, "dane.txt", nullptr};
    EXPECT_EQ(read_command_line(2, with_a_file), request{});
  }
}

TEST(ReadCommandLine, NoArgumentsAtAll) {
  // argc is 0 when a program is started with an empty argument vector.
  const char* const argv[] = {nullptr};
  EXPECT_EQ(read_command_line(0, argv), request{});
}

}  // namespace
