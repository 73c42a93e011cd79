// The answer for a line held in memory, as the page gets it: the same as
// the program prints for that line typed at its prompt, in UTF-8.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "answer.h"
#include "process.h"

namespace {

request asked_for(bool steps, bool graph) { return {action::solve, steps, graph}; }

TEST(AnswerForLine, TheResultLinesInUtf8) {
  const struct {
    const char* line;
    const char* expected;
  } cases[] = {
      {"1 -3 2\n", "x1 = 1\nx2 = 2\n"},
      {"1 -3 2", "x1 = 1\nx2 = 2\n"},
      {"\t1\n\n-3\r\n 2 \n", "x1 = 1\nx2 = 2\n"},
      {"1 2 1", "x0 = -1\n"},
      {"1 0 1", "brak pierwiastk\xC3\xB3w rzeczywistych\n"},
      {"0 1 1",
       "b\xC5\x82\xC4\x85"
       "d danych\n"},
      {"",
       "b\xC5\x82\xC4\x85"
       "d danych\n"},
      {"1,-3,2", "x1 = 1\nx2 = 2\n"},
      {"0,5 0,25 -1", "x1 = -1.68614\nx2 = 1.18614\n"},
      {"3x^2 - 2x = 5", "x1 = -1\nx2 = 1.66667\n"},
      {"x\xC2\xB2 \xE2\x88\x92 4 = 0", "x1 = -2\nx2 = 2\n"},
      {"1 0 -1e12", "x1 = -1e+006\nx2 = 1e+006\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(answer_for_line(c.line, asked_for(false, false), exponent_width::three), c.expected);
  }
  EXPECT_EQ(answer_for_line("1 0 -1e12", asked_for(false, false), exponent_width::two),
            "x1 = -1e+06\nx2 = 1e+06\n");
}

// A line longer than the reader's buffer is read in pieces, as standard
// input is: blanks far beyond one piece, then the numbers.
TEST(AnswerForLine, LongerThanOnePiece) {
  const std::string blanks(100000, ' ');
  EXPECT_EQ(answer_for_line(blanks + "1 -3 2", asked_for(false, false), exponent_width::three),
            "x1 = 1\nx2 = 2\n");
  EXPECT_EQ(answer_for_line("x^2" + std::string(5000, ' ') + "= 4", asked_for(false, false),
                            exponent_width::three),
            "x1 = -2\nx2 = 2\n");
}

#ifdef QS_PROGRAM
// TEXT, Windows-1250, in UTF-8 by the C library's converter.
std::string utf8_of(const std::string& text) {
  iconv_t to_utf8 = iconv_open("UTF-8", "CP1250");
  if (to_utf8 == reinterpret_cast<iconv_t>(-1)) return "(no CP1250 converter)";
  std::string in = text;
  std::string out(4 * text.size() + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t from_left = in.size();
  std::size_t to_left = out.size();
  const std::size_t done = iconv(to_utf8, &from, &from_left, &to, &to_left);
  iconv_close(to_utf8);
  if (done == static_cast<std::size_t>(-1)) return "(not converted)";
  out.resize(out.size() - to_left);
  return out;
}

#endif

// Every mode against the built program, its output after the prompt
// converted by iconv: the work, the chapter and the sketch with their
// Polish letters.
TEST(AnswerForLine, SameAsTheProgram) {
#ifndef QS_PROGRAM
  GTEST_SKIP() << "the program is not built for this machine";
#else
  const std::string prompt = "podaj a,b,c";
  const char* lines[] = {
      "1 -3 2\n",
      "2 -5 2",
      "1 2 5",
      "1 -2 -4",
      "1/3 -1 -6",
      "0 1 1",
      "1 -3 1",
      "3x^2 - 2x = 5",
      "(x - 2)(x + 3) = 0",
      "0,5x^2 - 2x = 0",
      "1 ,2 ,3",
      "x^3 = 1",
      "1e300 1e300 1e300",
      "1/4 0 -999999866000004473",
  };
  const std::vector<std::vector<std::string> > modes = {
      {}, {"--steps"}, {"--graph"}, {"--steps", "--graph"}};
  for (const char* line : lines) {
    for (const auto& args : modes) {
      SCOPED_TRACE(std::string(line) + (args.empty() ? "" : " " + args[0]) +
                   (args.size() > 1 ? " " + args[1] : ""));
      process_options o;
      o.argv = {QS_PROGRAM};
      o.argv.insert(o.argv.end(), args.begin(), args.end());
      o.input = {{line}};
      o.unset_env = {"PRINTF_EXPONENT_DIGITS"};
      const process_result r = run_process(o);
      ASSERT_EQ(r.exit_status, 0);
      ASSERT_EQ(r.out.substr(0, prompt.size()), prompt);
      const bool steps = !args.empty() && args[0] == "--steps";
      const bool graph = !args.empty() && args.back() == "--graph";
      EXPECT_EQ(answer_for_line(line, asked_for(steps, graph), exponent_width::three),
                utf8_of(r.out.substr(prompt.size())));
    }
  }
#endif
}

}  // namespace
