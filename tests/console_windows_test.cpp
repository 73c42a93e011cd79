// The Windows program in a console, under Wine in a pseudo-terminal: the
// texts reach the screen as the letters they are, through the console's
// Unicode interface, and the command interpreter's pause waits for a key.
//
// Usage: console_windows_test WINE PROGRAM.exe [gtest flags]
#include <gtest/gtest.h>

#include <string>

#include "terminal.h"

namespace {

std::string& wine() {
  static std::string path;
  return path;
}

std::string& program() {
  static std::string path;
  return path;
}

constexpr int patience_ms = 30000;  // Wine starts slowly; only reached when broken

struct console_case {
  const char* name;
  const char* input;
  const char* shown;  // UTF-8, as the terminal shows it
  const char* option = nullptr;
};

void PrintTo(const console_case& c, std::ostream* os) { *os << c.name; }

class WindowsConsole : public testing::TestWithParam<console_case> {};

TEST_P(WindowsConsole, ShowsTheLettersThenPauses) {
  const console_case& c = GetParam();
  terminal_options o;
  o.argv = {wine(), program()};
  if (c.option != nullptr) o.argv.emplace_back(c.option);
  o.set_env = {"LC_ALL=C.UTF-8", "WINEDEBUG=-all"};
  terminal_session s = start_in_terminal(o);
  ASSERT_TRUE(wait_for_screen(s, "podaj a,b,c", patience_ms)) << s.screen;
  // Wine's console reads keys raw once it waits for them; typed earlier, the
  // terminal's own line editing would turn Enter into a plain line feed.
  ASSERT_TRUE(wait_for_single_keys(s, patience_ms));
  type_keys(s, std::string(c.input) + "\r");
  ASSERT_TRUE(wait_for_screen(s, c.shown, patience_ms)) << s.screen;
  ASSERT_TRUE(wait_for_screen(s, "continue", patience_ms)) << s.screen;
  EXPECT_EQ(next_event(s, 500).kind, event_kind::none) << "did not wait for a key";
  type_keys(s, "k");
  const program_event end = next_event(s, patience_ms);
  EXPECT_EQ(end.kind, event_kind::exited);
  EXPECT_EQ(end.value, 0);
  end_session(s);
}

const console_case console_cases[] = {
    {"NoRealRoots", "1 0 1", "brak pierwiastk\xC3\xB3w rzeczywistych"},
    {"DataError", "0 1 1",
     "b\xC5\x82\xC4\x85"
     "d danych"},
    {"Roots", "1 -3 2", "x2 = 2"},
    {"Steps", "1 2 5", "posta\xC4\x87 og\xC3\xB3lna: y = x^2 + 2x + 5", "--steps"},
    {"Chapter", "1 2 5",
     "y < 0 dla \xC5\xBC"
     "adnego x",
     "--steps"},
    {"Graph", "1 2 5", "W = (-1, 4)", "--graph"},
    // ² and − as pasted from a web page: no console code page has both, so
    // they reach the reader only through the console's wide interface.
    {"PastedSquareAndMinus", "x\xC2\xB2 \xE2\x88\x92 3x + 2 = 0", "x2 = 2"},
    {"PastedSquareAndMinusSteps", "x\xC2\xB2 \xE2\x88\x92 3x + 2 = 0", "a = 1, b = -3, c = 2",
     "--steps"},
};

INSTANTIATE_TEST_SUITE_P(Texts, WindowsConsole, testing::ValuesIn(console_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// --help in a console: the letters as they are, then the end, with no pause.
TEST(WindowsConsoleOptions, HelpAnswersAtOnce) {
  terminal_options o;
  o.argv = {wine(), program(), "--help"};
  o.set_env = {"LC_ALL=C.UTF-8", "WINEDEBUG=-all"};
  terminal_session s = start_in_terminal(o);
  ASSERT_TRUE(wait_for_screen(
      s, "U\xC5\xBCycie: quadratic_solver [--steps] [--graph] [--help | --version]", patience_ms))
      << s.screen;
  ASSERT_TRUE(wait_for_screen(s,
                              "ko\xC5\x84"
                              "czy dzia\xC5\x82"
                              "anie",
                              patience_ms))
      << s.screen;
  const program_event end = next_event(s, patience_ms);
  EXPECT_EQ(end.kind, event_kind::exited);
  EXPECT_EQ(end.value, 0);
  EXPECT_EQ(s.screen.find("continue"), std::string::npos) << s.screen;
  end_session(s);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 2) {
    wine() = argv[1];
    program() = argv[2];
  }
  if (program().empty() && !GTEST_FLAG_GET(list_tests)) {
    std::fprintf(stderr, "usage: console_windows_test WINE PROGRAM.exe\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
