// The page's texts for a line held in memory, all from one solve: the same
// as the program prints for that line typed at its prompt, in UTF-8.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "answer.h"
#include "process.h"

namespace {

// The result lines for LINE, as the page shows them.
std::string result_for(std::string_view line, exponent_width width = exponent_width::three) {
  return page_for_line(line, width).result;
}

TEST(PageForLine, TheResultLinesInUtf8) {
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
    EXPECT_EQ(result_for(c.line), c.expected);
  }
  EXPECT_EQ(result_for("1 0 -1e12", exponent_width::two), "x1 = -1e+06\nx2 = 1e+06\n");
}

// A line longer than the reader's buffer is read in pieces, as standard
// input is: blanks far beyond one piece, then the numbers.
TEST(PageForLine, LongerThanOnePiece) {
  const std::string blanks(100000, ' ');
  EXPECT_EQ(result_for(blanks + "1 -3 2"), "x1 = 1\nx2 = 2\n");
  EXPECT_EQ(result_for("x^2" + std::string(5000, ' ') + "= 4"), "x1 = -2\nx2 = 2\n");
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
TEST(PageForLine, SameAsTheProgram) {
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
      // The page's texts, put together as the console prints them for
      // these options: the work or the result lines, then the sketch.
      const page_texts page = page_for_line(line, exponent_width::three);
      const bool steps = !args.empty() && args[0] == "--steps";
      const bool graph = !args.empty() && args.back() == "--graph";
      EXPECT_EQ((steps ? page.work : page.result) + (graph ? page.sketch : ""),
                utf8_of(r.out.substr(prompt.size())));
    }
  }
#endif
}

}  // namespace
