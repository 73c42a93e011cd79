// The console on POSIX systems: texts converted for terminals into the
// locale's character set, and a pause that waits for one key through termios.
#include <langinfo.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console.h"
#include "standard_output.h"
#include "terminal_charset.h"
#include "texts.h"

namespace {

// A signal handler can only leave word in a variable of this kind.
volatile std::sig_atomic_t caught_signal = 0;

extern "C" void record_signal(int signal_number) {
  // A stop request never hides a request to end.
  if (signal_number != SIGTSTP || caught_signal == 0) caught_signal = signal_number;
}

// The signals that end the program at the default, and the stop from the
// keyboard: while the pause waits, each first puts the terminal back.
constexpr std::array<int, 5> watched_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

struct watch {
  sigset_t blocked;        // the watched signals, held back outside the wait
  sigset_t previous_mask;  // the mask to wait with and to restore
  std::array<struct sigaction, watched_signals.size()> previous{};
};

// Holds back the watched signals and records them instead, except those the
// program was started to ignore (nohup, background jobs): those stay ignored.
void start_watch(watch& w) {
  sigemptyset(&w.blocked);
  for (const int s : watched_signals) sigaddset(&w.blocked, s);
  sigprocmask(SIG_BLOCK, &w.blocked, &w.previous_mask);
  caught_signal = 0;
  for (std::size_t i = 0; i < watched_signals.size(); ++i) {
    sigaction(watched_signals[i], nullptr, &w.previous[i]);
    if (w.previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction recorder {};
    recorder.sa_handler = record_signal;
    recorder.sa_mask = w.blocked;
    sigaction(watched_signals[i], &recorder, nullptr);
  }
}

void stop_watch(const watch& w) {
  for (std::size_t i = 0; i < watched_signals.size(); ++i) {
    sigaction(watched_signals[i], &w.previous[i], nullptr);
  }
}

// Turns the keyboard to single keys, unechoed. TCSAFLUSH drops keys typed
// before the prompt, so only a key pressed after it counts.
void set_single_keys(const termios& saved, int when) {
  termios keys = saved;
  keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, when, &keys);
}

// Stops the process as the default action would, with the terminal as the
// user left it; on continuing, takes single keys again.
void stop_for_job_control(const watch& w, const termios& saved) {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved);
  (void)signal(SIGTSTP, SIG_DFL);
  (void)raise(SIGTSTP);
  sigset_t stop_only;
  sigemptyset(&stop_only);
  sigaddset(&stop_only, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop_only, nullptr);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &stop_only, nullptr);
  struct sigaction recorder {};
  recorder.sa_handler = record_signal;
  recorder.sa_mask = w.blocked;
  sigaction(SIGTSTP, &recorder, nullptr);
  set_single_keys(saved, TCSANOW);
}

// Waits for one key press, or for a watched signal that ends the program.
// pselect lets signals in only while it waits, so none slips in between the
// check of caught_signal and the wait.
void wait_for_key(const watch& w, const termios& saved) {
  for (;;) {
    if (caught_signal == SIGTSTP) {
      caught_signal = 0;
      stop_for_job_control(w, saved);
    }
    if (caught_signal != 0) return;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(STDIN_FILENO, &readable);
    if (pselect(STDIN_FILENO + 1, &readable, nullptr, nullptr, nullptr, &w.previous_mask) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // One read takes every byte of the key, such as the three of an arrow.
    std::array<char, 16> key{};
    if (read(STDIN_FILENO, key.data(), key.size()) < 0 && errno == EINTR) continue;
    return;
  }
}

// The character set of the user's terminal: that of the locale the
// environment names, where the system's locale data could be loaded. Where
// it could not, as a statically linked program may find on a system other
// than the one it was built on, the codeset that the locale's name carries
// (LC_ALL, LC_CTYPE or LANG, the first one set) stands in for it; the C
// locale's is ASCII.
charset terminal_charset() {
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  const bool plain =
      ctype == nullptr || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0;
  if (!plain) return charset_named(nl_langinfo(CODESET));
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name != nullptr && *name != '\0') return charset_named(codeset_of_locale(name));
  }
  return charset::ascii;
}

}  // namespace

console open_console() {
  console con;
  con.input_is_terminal = isatty(STDIN_FILENO) == 1;
  con.output_is_terminal = isatty(STDOUT_FILENO) == 1;
  // Only a terminal needs the user's character set, and only that category
  // of the locale: numbers are read and written the same way everywhere.
  if (con.output_is_terminal) (void)std::setlocale(LC_CTYPE, "");
  return con;
}

void write_text(console& con, std::string_view text) {
  if (con.output_is_terminal) {
    write_standard_output(con.write_error, from_windows_1250(text, terminal_charset()));
  } else {
    write_standard_output(con.write_error, text);
  }
}

std::size_t read_standard_input(void* /*context*/, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return 0;
  }
}

// There is no command interpreter with a "pause" here, so the program waits
// itself, and only for a person: with input or output redirected it goes on.
void pause(console& con) {
  if (!con.input_is_terminal || !con.output_is_terminal) return;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
  watch w{};
  start_watch(w);
  set_single_keys(saved, TCSAFLUSH);
  write_text(con, text::pause_prompt);
  wait_for_key(w, saved);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved);
  write_text(con, "\n");
  stop_watch(w);
  // A signal that came during the wait now ends the program as it would have
  // without the pause: raised while still held back, delivered on unblocking.
  const int ending = caught_signal;
  if (ending != 0) {
    (void)signal(ending, SIG_DFL);
    (void)raise(ending);
  }
  sigprocmask(SIG_SETMASK, &w.previous_mask, nullptr);
}

int finish_output(console& con) { return close_standard_output(con.write_error); }
