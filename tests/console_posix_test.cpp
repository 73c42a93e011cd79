// The program in a real terminal. Its texts appear in the character set of
// the user's locale. The pause waits for exactly one key, unechoed and
// without Enter, puts the terminal settings back as they were, also when a
// signal ends or stops the program, and never waits when input or output is
// redirected.
//
// Usage: console_posix_test PROGRAM [gtest flags]
// QS_PROGRAM, where set, names the program in place of PROGRAM.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "expected_texts.h"
#include "process.h"

#include "terminal.h"

namespace {

std::string& program() {
  static std::string path;
  return path;
}

// In the C locale the letters that ASCII lacks are transliterated.
const std::string pause_prompt = "Nacisnij dowolny klawisz, aby kontynuowac . . .";
constexpr int patience_ms = 10000;  // only ever reached when something is broken

terminal_options options() {
  terminal_options o;
  o.argv = {program()};
  o.set_env = {"LC_ALL=C"};
  o.unset_env = {"LANG", "LANGUAGE", "PRINTF_EXPONENT_DIGITS"};
  return o;
}

struct signal_case {
  const char* name;
  int signal;
  const char* key;  // typed on the keyboard, or null to send the signal directly
};

void PrintTo(const signal_case& c, std::ostream* os) { *os << c.name; }

// Starts the program, answers its prompt and waits for the pause.
class PausedProgram : public testing::Test {
 protected:
  void SetUp() override {
    session = start_in_terminal(start_options());
    ASSERT_TRUE(wait_for_screen(session, "podaj a,b,c", patience_ms)) << session.screen;
    type_keys(session, answer());
    ASSERT_TRUE(wait_for_screen(session, pause_prompt, patience_ms)) << session.screen;
  }
  void TearDown() override { end_session(session); }

  // How the program is started and what is typed at its prompt, in one
  // write; a fixture that does either otherwise says so.
  virtual terminal_options start_options() { return options(); }
  virtual std::string answer() { return "1 -3 2\n"; }

  void send(const signal_case& c) {
    if (c.key != nullptr) {
      type_keys(session, c.key);
    } else {
      kill(session.program, c.signal);
    }
  }

  void expect_waiting_for_a_single_key() {
    EXPECT_EQ(next_event(session, 200).kind, event_kind::none) << "did not wait";
    const termios now = current_settings(session);
    EXPECT_EQ(now.c_lflag & ICANON, 0u) << "waits for Enter";
    EXPECT_EQ(now.c_lflag & ECHO, 0u) << "echoes the key";
  }

  void press_a_key_and_expect_a_clean_exit() {
    type_keys(session, "k");
    const program_event end = next_event(session, patience_ms);
    EXPECT_EQ(end.kind, event_kind::exited);
    EXPECT_EQ(end.value, 0);
    EXPECT_TRUE(same_settings(current_settings(session), session.initial));
  }

  terminal_session session;
};

TEST_F(PausedProgram, WaitsForOneKeyThenRestoresTheTerminal) {
  expect_waiting_for_a_single_key();
  press_a_key_and_expect_a_clean_exit();
  EXPECT_EQ(session.screen, "podaj a,b,c1 -3 2\r\nx1 = 1\r\nx2 = 2\r\n" + pause_prompt + "\r\n");
}

// An arrow key sends several bytes at once; none of them may be left over.
TEST_F(PausedProgram, TakesAllBytesOfOneKey) {
  type_keys(session, "\x1b[A");
  EXPECT_EQ(next_event(session, patience_ms).kind, event_kind::exited);
  // Whatever the shell reads next must be only what is typed next.
  type_keys(session, "\n");
  pollfd line{session.slave, POLLIN, 0};
  ASSERT_EQ(poll(&line, 1, patience_ms), 1);
  char next[16] = {};
  EXPECT_EQ(read(session.slave, next, sizeof next), 1) << "left over: " << next;
}

class SignalDuringPause : public PausedProgram, public testing::WithParamInterface<signal_case> {};

TEST_P(SignalDuringPause, RestoresTheTerminalThenEndsByTheSignal) {
  const signal_case& c = GetParam();
  expect_waiting_for_a_single_key();
  send(c);
  const program_event end = next_event(session, patience_ms);
  EXPECT_EQ(end.kind, event_kind::killed);
  EXPECT_EQ(end.value, c.signal);
  EXPECT_TRUE(same_settings(current_settings(session), session.initial));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringPause,
                         testing::Values(signal_case{"CtrlC", SIGINT, "\x03"},
                                         signal_case{"CtrlBackslash", SIGQUIT, "\x1c"},
                                         signal_case{"Interrupt", SIGINT, nullptr},
                                         signal_case{"Terminate", SIGTERM, nullptr},
                                         signal_case{"HangUp", SIGHUP, nullptr},
                                         signal_case{"Quit", SIGQUIT, nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

// A signal that the program was started to ignore (nohup, trap '' INT, a
// shell without job control for Ctrl-Z) stays ignored during the pause:
// the program keeps waiting for its key, then ends as usual.
class IgnoredSignalDuringPause : public PausedProgram,
                                 public testing::WithParamInterface<signal_case> {
 protected:
  terminal_options start_options() override {
    terminal_options o = options();
    o.ignored_signals = {GetParam().signal};
    return o;
  }
};

TEST_P(IgnoredSignalDuringPause, KeepsWaitingForTheKey) {
  expect_waiting_for_a_single_key();
  send(GetParam());
  EXPECT_EQ(next_event(session, 300).kind, event_kind::none) << "did not keep waiting";
  press_a_key_and_expect_a_clean_exit();
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignalDuringPause,
                         testing::Values(signal_case{"CtrlC", SIGINT, "\x03"},
                                         signal_case{"CtrlZ", SIGTSTP, "\x1a"},
                                         signal_case{"Interrupt", SIGINT, nullptr},
                                         signal_case{"Terminate", SIGTERM, nullptr},
                                         signal_case{"HangUp", SIGHUP, nullptr},
                                         signal_case{"Quit", SIGQUIT, nullptr},
                                         signal_case{"Stop", SIGTSTP, nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

// Input ended by Ctrl-D at the end of a line: the first hands over what was
// typed, the second says that the input has ended, and the program answers
// then, without waiting for a third.
TEST(EndOfInputOnATerminal, AnswersAfterTwoCtrlD) {
  const std::pair<const char*, std::string> cases[] = {
      {"1 -3 2", "x1 = 1\r\nx2 = 2\r\n"},
      {"1 -3", "blad danych\r\n"},
  };
  for (const auto& [typed, answer] : cases) {
    SCOPED_TRACE(typed);
    terminal_session s = start_in_terminal(options());
    // Each wait that fails says where the program and the terminal were.
    ASSERT_TRUE(wait_for_screen(s, "podaj a,b,c", patience_ms)) << describe_state(s);
    type_keys(s, std::string(typed) + "\x04");
    ASSERT_TRUE(wait_for_screen(s, typed, patience_ms)) << describe_state(s);
    type_keys(s, "\x04");
    ASSERT_TRUE(wait_for_screen(s, answer + pause_prompt, patience_ms)) << describe_state(s);
    type_keys(s, "k");
    const program_event end = next_event(s, patience_ms);
    EXPECT_EQ(end.kind, event_kind::exited) << describe_state(s);
    EXPECT_EQ(end.value, 0);
    end_session(s);
  }
}

// Ctrl-Z hands the terminal back as it was; on continuing (fg), the pause
// takes single keys again, and so on at every later Ctrl-Z at the same pause.
class StopAndContinue : public PausedProgram, public testing::WithParamInterface<int> {};

TEST_P(StopAndContinue, RestoresTheTerminalAtEveryStop) {
  const int stops = GetParam();
  for (int round = 1; round <= stops; ++round) {
    SCOPED_TRACE("stop " + std::to_string(round));
    type_keys(session, "\x1a");
    const program_event stop = next_event(session, patience_ms);
    ASSERT_EQ(stop.kind, event_kind::stopped);
    EXPECT_EQ(stop.value, SIGTSTP);
    EXPECT_TRUE(same_settings(current_settings(session), session.initial));
    kill(session.program, SIGCONT);
    ASSERT_EQ(next_event(session, patience_ms).kind, event_kind::continued);
    // The program turns to single keys again just after the continue is reported.
    ASSERT_TRUE(wait_for_single_keys(session, patience_ms));
    expect_waiting_for_a_single_key();
  }
  press_a_key_and_expect_a_clean_exit();
}

INSTANTIATE_TEST_SUITE_P(Stops, StopAndContinue, testing::Values(1, 2, 3),
                         [](const auto& row) { return std::to_string(row.param) + "Stops"; });

// Keys typed in one go with the answer, before the pause prompt: a fast
// typist's Enter and next key, or a key held down. None of them may end
// the pause; only a key pressed after the prompt does.
struct key_case {
  const char* name;
  const char* keys;
};

void PrintTo(const key_case& c, std::ostream* os) { *os << c.name; }

class KeysTypedAhead : public PausedProgram, public testing::WithParamInterface<key_case> {
 protected:
  std::string answer() override { return std::string("1 -3 2\n") + GetParam().keys; }
};

TEST_P(KeysTypedAhead, DoNotEndThePause) {
  expect_waiting_for_a_single_key();
  press_a_key_and_expect_a_clean_exit();
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysTypedAhead,
                         testing::Values(key_case{"OneKey", "k"}, key_case{"SecondEnter", "\n"},
                                         key_case{"HeldKey", "kkkk"}, key_case{"Arrow", "\x1b[A"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A terminal window resized during the pause sends SIGWINCH; the pause
// keeps waiting for its key.
TEST_F(PausedProgram, KeepsWaitingWhenTheWindowIsResized) {
  expect_waiting_for_a_single_key();
  const winsize sizes[] = {{30, 100, 0, 0}, {20, 40, 0, 0}, {24, 80, 0, 0}};
  for (const winsize& size : sizes) ASSERT_EQ(ioctl(session.master, TIOCSWINSZ, &size), 0);
  expect_waiting_for_a_single_key();
  press_a_key_and_expect_a_clean_exit();
}

// A script's pipe on either side means no person is there to press a key.
TEST(PauseWithRedirection, DoesNotWaitWhenInputIsPiped) {
  terminal_options o = options();
  o.stdin_is_terminal = false;
  o.piped_input = "1 -3 2\n";
  terminal_session s = start_in_terminal(o);
  const program_event end = next_event(s, patience_ms);
  EXPECT_EQ(end.kind, event_kind::exited);
  EXPECT_EQ(end.value, 0);
  wait_for_screen(s, "x2 = 2\r\n", patience_ms);
  EXPECT_EQ(s.screen, "podaj a,b,cx1 = 1\r\nx2 = 2\r\n");
  end_session(s);
}

TEST(PauseWithRedirection, DoesNotWaitWhenOutputIsRedirected) {
  terminal_options o = options();
  o.stdout_is_terminal = false;
  terminal_session s = start_in_terminal(o);
  type_keys(s, "1 -3 2\n");
  const program_event end = next_event(s, patience_ms);
  EXPECT_EQ(end.kind, event_kind::exited);
  EXPECT_EQ(end.value, 0);
  EXPECT_EQ(s.output, "podaj a,b,cx1 = 1\nx2 = 2\n");
  EXPECT_TRUE(same_settings(current_settings(s), s.initial));
  end_session(s);
}

// A background job that ignores SIGTTIN gets EIO for every read of the
// terminal: its input ends at once, and the key pressed at the pause ends
// the wait with a failed read, which must not be retried for ever.
TEST(PauseWithRedirection, AFailedReadEndsTheWait) {
  terminal_options o = options();
  o.in_foreground = false;
  o.ignored_signals = {SIGTTIN, SIGTTOU};
  terminal_session s = start_in_terminal(o);
  ASSERT_TRUE(wait_for_screen(s, "blad danych\r\n" + pause_prompt, patience_ms)) << s.screen;
  type_keys(s, " ");
  const program_event end = next_event(s, patience_ms);
  EXPECT_EQ(end.kind, event_kind::exited) << s.screen;
  EXPECT_EQ(end.value, 0);
  EXPECT_TRUE(same_settings(current_settings(s), s.initial));
  end_session(s);
}

// --help and --version in a terminal: the answer in the terminal's character
// set, then the end, with no prompt, no pause and the terminal untouched.
TEST(OptionsInATerminal, AnswerAtOnce) {
  struct option_case {
    const char* option;
    const char* locale;
    std::string screen;
  };
  const option_case cases[] = {
      {"--help", "LC_ALL=C.UTF-8", with_crlf(help_utf8)},
      {"--version", "LC_ALL=C.UTF-8", with_crlf(version_line)},
      {"--version", "LC_ALL=C", with_crlf(version_line)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.locale);
    terminal_options o = options();
    o.argv.emplace_back(c.option);
    o.set_env = {c.locale};
    terminal_session s = start_in_terminal(o);
    const program_event end = next_event(s, patience_ms);
    EXPECT_EQ(end.kind, event_kind::exited);
    EXPECT_EQ(end.value, 0);
    wait_for_screen(s, c.screen, patience_ms);
    EXPECT_EQ(s.screen, c.screen);
    EXPECT_TRUE(same_settings(current_settings(s), s.initial));
    end_session(s);
  }
}

// Where the character set lacks the Polish letters, they are transliterated.
TEST(OptionsInATerminal, HelpInPlainAscii) {
  terminal_options o = options();
  o.argv.emplace_back("--help");
  terminal_session s = start_in_terminal(o);
  EXPECT_EQ(next_event(s, patience_ms).kind, event_kind::exited);
  const std::string last_line =
      "Wiecej: man -L pl quadratic_solver (w systemie Windows: README.txt).\r\n";
  ASSERT_TRUE(wait_for_screen(s, last_line, patience_ms)) << s.screen;
  EXPECT_EQ(
      s.screen.rfind("Uzycie: quadratic_solver [--steps] [--graph] [--help | --version]\r\n", 0),
      0u)
      << s.screen;
  EXPECT_TRUE(std::all_of(s.screen.begin(), s.screen.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  })) << s.screen;
  end_session(s);
}

// A Latin-2 Polish locale, generated for the tests, since the system may
// have none; removed again when the tests end. Its files are in the byte
// order of the program that reads them, which under qemu need not be that
// of the machine whose localedef writes them.
struct generated_locales {
  std::string dir = testing::TempDir() + "qs_locales_" + std::to_string(getpid());
  bool ready = false;
  generated_locales() {
    const char* byte_order =
        std::endian::native == std::endian::big ? "--big-endian" : "--little-endian";
    const std::string localedef =
        std::string("localedef -c ") + byte_order + " -i pl_PL -f ISO-8859-2 '" + dir;
    process_options o;
    o.argv = {"sh", "-c",
              "mkdir -p '" + dir + "' && " + localedef + "/pl_PL.ISO-8859-2' && " + localedef +
                  "/pl_PL'"};
    (void)run_process(o);
    ready = access((dir + "/pl_PL.ISO-8859-2/LC_CTYPE").c_str(), R_OK) == 0 &&
            access((dir + "/pl_PL/LC_CTYPE").c_str(), R_OK) == 0;
  }
  ~generated_locales() { std::filesystem::remove_all(dir); }
};

std::string latin2_locales() {
  static const generated_locales locales;
  return locales.ready ? locales.dir : "";
}

struct locale_case {
  const char* name;
  std::vector<std::string> env;
  const char* input;
  std::string after_input;  // the screen after the echoed input line
  bool needs_latin2 = false;
  std::vector<std::string> args{};
};

void PrintTo(const locale_case& c, std::ostream* os) { *os << c.name; }

const std::string utf8_pause = "Naci\xC5\x9Bnij dowolny klawisz, aby kontynuowa\xC4\x87 . . .";
const std::string latin2_pause = "Naci\xB6nij dowolny klawisz, aby kontynuowa\xE6 . . .";

// What --steps shows for 1 2 5, with each Polish letter, as UTF-8.
const std::string steps_utf8 =
    "a = 1, b = 2, c = 5\r\n"
    "delta = b^2 - 4ac = 2^2 - 4*1*5 = 4 - 20 = -16\r\n"
    "brak pierwiastków rzeczywistych\r\n"
    "p = -b / 2a = -1\r\n"
    "q = -delta / 4a = 4\r\n"
    "W = (p, q) = (-1, 4)\r\n"
    "postać ogólna: y = x^2 + 2x + 5\r\n"
    "postać kanoniczna: y = (x + 1)^2 + 4\r\n"
    "postać iloczynowa: nie istnieje\r\n"
    "oś symetrii: x = -1\r\n"
    "punkt przecięcia z osią OY: (0, 5)\r\n"
    "zbiór wartości: <4, +inf)\r\n"
    "funkcja malejąca w (-inf, -1>\r\n"
    "funkcja rosnąca w <-1, +inf)\r\n"
    "y > 0 dla każdego x\r\n"
    "y < 0 dla żadnego x\r\n";

const locale_case locale_cases[] = {
    {"Utf8NoRoots",
     {"LC_ALL=C.UTF-8"},
     "1 0 1",
     "brak pierwiastk\xC3\xB3w rzeczywistych\r\n" + utf8_pause},
    {"Utf8DataError",
     {"LANG=C.UTF-8"},
     "0 1 1",
     "b\xC5\x82\xC4\x85"
     "d danych\r\n" +
         utf8_pause},
    {"Utf8FromCtypeOnly",
     {"LC_CTYPE=C.UTF-8"},
     "0 1 1",
     "b\xC5\x82\xC4\x85"
     "d danych\r\n" +
         utf8_pause},
    {"CtypeOverridesLang",
     {"LANG=C.UTF-8", "LC_CTYPE=C"},
     "0 1 1",
     "blad danych\r\n" + pause_prompt},
    {"AllOverridesCtype",
     {"LC_ALL=C", "LC_CTYPE=C.UTF-8"},
     "1 0 1",
     "brak pierwiastkow rzeczywistych\r\n" + pause_prompt},
    {"PlainCTransliterates", {"LC_ALL=C"}, "0 1 1", "blad danych\r\n" + pause_prompt},
    {"UnknownLocaleIsPlainC", {"LC_ALL=xx_XX.NOPE"}, "0 1 1", "blad danych\r\n" + pause_prompt},
    // A locale that the system lacks, or whose data a statically linked
    // program cannot read there: the codeset in its name still counts.
    {"Utf8FromTheLocaleNameAlone",
     {"LC_ALL=xx_XX.UTF-8"},
     "0 1 1",
     "b\xC5\x82\xC4\x85"
     "d danych\r\n" +
         utf8_pause},
    {"EmptyVariablesAreUnset",
     {"LC_ALL=", "LC_CTYPE=", "LANG=xx_XX.UTF-8"},
     "0 1 1",
     "b\xC5\x82\xC4\x85"
     "d danych\r\n" +
         utf8_pause},
    {"Latin2FromTheLocaleNameAlone",
     {"LANG=xx_XX.iso88592@euro"},
     "1 0 1",
     "brak pierwiastk\xF3w rzeczywistych\r\n" + latin2_pause},
    {"NumbersIgnoreTheLocale", {"LC_ALL=C.UTF-8"}, "1 0.3 0.0225", "x0 = -0.15\r\n" + utf8_pause},
    {"Latin2",
     {"LC_ALL=pl_PL.ISO-8859-2"},
     "0 1 1",
     "b\xB3\xB1"
     "d danych\r\n" +
         latin2_pause,
     true},
    {"Latin2NoRoots",
     {"LANG=pl_PL.ISO-8859-2"},
     "1 0 1",
     "brak pierwiastk\xF3w rzeczywistych\r\n" + latin2_pause,
     true},
    // The classic pl_PL names no codeset; its locale data says Latin-2.
    {"Latin2FromTheLocaleDataAlone",
     {"LANG=pl_PL"},
     "0 1 1",
     "b\xB3\xB1"
     "d danych\r\n" +
         latin2_pause,
     true},
    // Polish writes a decimal comma; the program reads and writes points.
    {"Latin2NumbersKeepThePoint",
     {"LC_ALL=pl_PL.ISO-8859-2"},
     "1 0.3 0.0225",
     "x0 = -0.15\r\n" + latin2_pause,
     true},
    {"StepsInUtf8", {"LC_ALL=C.UTF-8"}, "1 2 5", steps_utf8 + utf8_pause, false, {"--steps"}},
    {"StepsInLatin2",
     {"LC_ALL=pl_PL.ISO-8859-2"},
     "1 2 5",
     convert_from_utf8(steps_utf8, "ISO-8859-2") + latin2_pause,
     true,
     {"--steps"}},
    {"StepsInAscii",
     {"LC_ALL=C"},
     "1 2 5",
     "a = 1, b = 2, c = 5\r\n"
     "delta = b^2 - 4ac = 2^2 - 4*1*5 = 4 - 20 = -16\r\n"
     "brak pierwiastkow rzeczywistych\r\n"
     "p = -b / 2a = -1\r\n"
     "q = -delta / 4a = 4\r\n"
     "W = (p, q) = (-1, 4)\r\n"
     "postac ogolna: y = x^2 + 2x + 5\r\n"
     "postac kanoniczna: y = (x + 1)^2 + 4\r\n"
     "postac iloczynowa: nie istnieje\r\n"
     "os symetrii: x = -1\r\n"
     "punkt przeciecia z osia OY: (0, 5)\r\n"
     "zbior wartosci: <4, +inf)\r\n"
     "funkcja malejaca w (-inf, -1>\r\n"
     "funkcja rosnaca w <-1, +inf)\r\n"
     "y > 0 dla kazdego x\r\n"
     "y < 0 dla zadnego x\r\n" +
         pause_prompt,
     false,
     {"--steps"}},
    {"Latin2NumericOnly",
     {"LC_NUMERIC=pl_PL.ISO-8859-2", "LC_CTYPE=C.UTF-8"},
     "1 -1e7 -2.5",
     "x1 = -2.5e-007\r\nx2 = 1e+007\r\n" + utf8_pause,
     true},
};

// The options for a run in the locale that ENV names alone, with the
// generated Latin-2 locales where NEEDS_LATIN2.
terminal_options options_in_locale(const std::vector<std::string>& env, bool needs_latin2) {
  terminal_options o = options();
  o.set_env = env;
  o.unset_env = {
      "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LOCPATH", "PRINTF_EXPONENT_DIGITS"};
  // Skipping would leave the Latin-2 promises untested without a word.
  if (needs_latin2 && latin2_locales().empty()) {
    ADD_FAILURE() << "no Latin-2 locale could be generated: localedef needs the locales package";
  } else if (needs_latin2) {
    o.set_env.push_back("LOCPATH=" + latin2_locales());
  }
  return o;
}

class TextsOnATerminal : public testing::TestWithParam<locale_case> {};

TEST_P(TextsOnATerminal, AppearInTheLocalesCharacterSet) {
  const locale_case& c = GetParam();
  terminal_options o = options_in_locale(c.env, c.needs_latin2);
  o.argv.insert(o.argv.end(), c.args.begin(), c.args.end());
  terminal_session s = start_in_terminal(o);
  ASSERT_TRUE(wait_for_screen(s, "podaj a,b,c", patience_ms)) << s.screen;
  type_keys(s, std::string(c.input) + "\n");
  ASSERT_TRUE(wait_for_screen(s, " . . .", patience_ms)) << s.screen;
  type_keys(s, " ");
  EXPECT_EQ(next_event(s, patience_ms).kind, event_kind::exited);
  EXPECT_EQ(s.screen, "podaj a,b,c" + std::string(c.input) + "\r\n" + c.after_input + "\r\n");
  end_session(s);
}

INSTANTIATE_TEST_SUITE_P(Locales, TextsOnATerminal, testing::ValuesIn(locale_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// Standard output alone decides: a terminal there gets the texts in its
// locale's character set whatever the input is; a file or pipe there gets
// the stored Windows-1250 bytes, whatever terminal the input comes from.
struct one_side_case {
  const char* name;
  std::vector<std::string> env;
  bool input_piped;  // otherwise the output is piped, and the input typed
  const char* input;
  std::string expected;  // what the terminal shows, or what the pipe gets
  bool needs_latin2 = false;
};

void PrintTo(const one_side_case& c, std::ostream* os) { *os << c.name; }

const one_side_case one_side_cases[] = {
    {"PipedInputUtf8Terminal",
     {"LC_ALL=C.UTF-8"},
     true,
     "1 0 1\n",
     "podaj a,b,cbrak pierwiastk\xC3\xB3w rzeczywistych\r\n"},
    // The locale's data, not its name, says Latin-2.
    {"PipedInputLatin2Terminal",
     {"LANG=pl_PL"},
     true,
     "0 1 1\n",
     "podaj a,b,cb\xB3\xB1"
     "d danych\r\n",
     true},
    {"Utf8TerminalOutputToFile",
     {"LC_ALL=C.UTF-8"},
     false,
     "1 0 1\n",
     "podaj a,b,cbrak pierwiastk\xF3w rzeczywistych\n"},
    {"Latin2TerminalOutputToFile",
     {"LANG=pl_PL"},
     false,
     "0 1 1\n",
     "podaj a,b,cb\xB3\xB9"
     "d danych\n",
     true},
};

class TextsWithOneSideRedirected : public testing::TestWithParam<one_side_case> {};

TEST_P(TextsWithOneSideRedirected, FollowStandardOutput) {
  const one_side_case& c = GetParam();
  terminal_options o = options_in_locale(c.env, c.needs_latin2);
  if (c.input_piped) {
    o.stdin_is_terminal = false;
    o.piped_input = c.input;
  } else {
    o.stdout_is_terminal = false;
  }
  terminal_session s = start_in_terminal(o);
  if (!c.input_piped) type_keys(s, c.input);
  const program_event end = next_event(s, patience_ms);
  EXPECT_EQ(end.kind, event_kind::exited);
  EXPECT_EQ(end.value, 0);
  if (c.input_piped) {
    wait_for_screen(s, c.expected, patience_ms);
    EXPECT_EQ(s.screen, c.expected);
  } else {
    EXPECT_EQ(s.output, c.expected);
  }
  end_session(s);
}

INSTANTIATE_TEST_SUITE_P(Locales, TextsWithOneSideRedirected, testing::ValuesIn(one_side_cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) program() = argv[1];
  // A shipped program in place of the one built, as for end_to_end_test.
  if (const char* shipped = std::getenv("QS_PROGRAM"); shipped != nullptr && *shipped != '\0') {
    program() = shipped;
  }
  if (program().empty() && !GTEST_FLAG_GET(list_tests)) {
    std::fprintf(stderr, "usage: console_posix_test PROGRAM\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
