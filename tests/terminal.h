// Running a program in a pseudo-terminal, as a job-control shell would: the
// program leads its own foreground process group, so Ctrl-C and Ctrl-Z reach
// it from the keyboard.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

struct terminal_options {
  std::vector<std::string> argv;
  std::vector<std::string> set_env;
  std::vector<std::string> unset_env;
  bool stdin_is_terminal = true;   // otherwise a pipe carrying PIPED_INPUT
  bool stdout_is_terminal = true;  // otherwise a pipe, read into terminal_session::piped_output
  std::string piped_input;
  std::vector<int> ignored_signals;  // ignored from the start, as nohup and trap '' leave them
  bool in_foreground = true;         // otherwise a background job: the shell keeps the terminal
};

enum class event_kind { none, stopped, continued, exited, killed };

struct program_event {
  event_kind kind = event_kind::none;  // none: nothing within the time allowed
  int value = 0;                       // exit status or signal number
};

// Owns the terminal, the pipes and the program: whatever ends a test, a
// failed assertion too, the program is killed and everything closed.
struct terminal_session {
  terminal_session() = default;
  terminal_session(terminal_session&& other) noexcept;
  terminal_session& operator=(terminal_session&& other) noexcept;
  ~terminal_session();

  int master = -1;  // the keyboard and the screen
  int slave = -1;   // kept open to read the terminal's settings
  int events = -1;  // what the program's parent saw: stops, continues, the end
  int piped_output = -1;
  pid_t program = -1;  // -1 once it has ended
  pid_t shell = -1;
  std::string screen;  // every byte the terminal showed so far
  std::string output;  // every byte of piped standard output so far
  termios initial{};   // the settings before the program started
  // Events that wait_for_screen read on its way, which next_event gives.
  std::vector<program_event> early_events;
};

terminal_session start_in_terminal(const terminal_options& options);

// Reads the screen until it shows TEXT; false if TIMEOUT_MS passes first,
// or the program ends without showing it.
bool wait_for_screen(terminal_session& session, std::string_view text, int timeout_ms);

// Presses keys: the bytes reach the program as typed.
void type_keys(const terminal_session& session, std::string_view keys);

program_event next_event(terminal_session& session, int timeout_ms);

termios current_settings(const terminal_session& session);

// Waits until the program has turned the terminal to single keys (no line
// editing); false if TIMEOUT_MS passes first.
bool wait_for_single_keys(const terminal_session& session, int timeout_ms);

// Kills the program if it still runs, reaps it and closes everything; the
// session's end does it too.
void end_session(terminal_session& session);

bool same_settings(const termios& a, const termios& b);

// What a failed wait needs to tell its cause: the program's state as the
// kernel shows it (running, or asleep and in which call), the terminal's
// line editing and echo, and the end of the screen.
std::string describe_state(const terminal_session& session);
