// Running a program in a pseudo-terminal, as a job-control shell would.
#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "process.h"

namespace {

struct event_message {
  int kind;
  int value;
  pid_t pid;
};

void send_event(int fd, event_kind kind, int value, pid_t pid) {
  const event_message m{static_cast<int>(kind), value, pid};
  (void)!write(fd, &m, sizeof m);
}

// The shell's side: a session of its own on the terminal, the program in a
// foreground group of its own, and a report of each change in its state.
[[noreturn]] void run_shell(const terminal_options& options, int slave, int events, int input_pipe,
                            int output_pipe) {
  // Should the test itself be killed, as a hung test is, its shell and
  // program go with it rather than spin on unseen.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  std::vector<std::string> args = options.argv;
  std::vector<std::string> env = make_environment(options.set_env, options.unset_env);
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    signal(SIGTTOU, SIG_IGN);  // a background group may not take the terminal otherwise
    setpgid(0, 0);
    if (options.in_foreground) tcsetpgrp(slave, getpid());
    signal(SIGTTOU, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Every signal at its default, as a terminal's shell starts a program,
    // whatever the test was started with: a test run in the background by
    // a non-interactive shell has SIGINT and SIGQUIT ignored, and the
    // program would keep them so.
    for (int s = 1; s < NSIG; ++s) {
      if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
    }
    for (const int s : options.ignored_signals) signal(s, SIG_IGN);
    dup2(options.stdin_is_terminal ? slave : input_pipe, 0);
    dup2(options.stdout_is_terminal ? slave : output_pipe, 1);
    dup2(slave, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  send_event(events, event_kind::none, 0, child);
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WUNTRACED | WCONTINUED) < 0) {
      if (errno == EINTR) continue;
      _exit(1);
    }
    if (WIFSTOPPED(status)) send_event(events, event_kind::stopped, WSTOPSIG(status), child);
    if (WIFCONTINUED(status)) send_event(events, event_kind::continued, 0, child);
    if (WIFEXITED(status)) {
      send_event(events, event_kind::exited, WEXITSTATUS(status), child);
      _exit(0);
    }
    if (WIFSIGNALED(status)) {
      send_event(events, event_kind::killed, WTERMSIG(status), child);
      _exit(0);
    }
  }
}

int milliseconds_left(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Moves whatever the screen and the piped output hold now into the session.
void drain(terminal_session& s, int timeout_ms) {
  pollfd fds[2] = {{s.master, POLLIN, 0}, {s.piped_output, POLLIN, 0}};
  if (poll(fds, 2, timeout_ms) <= 0) return;
  char buffer[4096];
  if ((fds[0].revents & POLLIN) != 0) {
    const ssize_t n = read(s.master, buffer, sizeof buffer);
    if (n > 0) s.screen.append(buffer, static_cast<std::size_t>(n));
  }
  if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
    const ssize_t n = read(s.piped_output, buffer, sizeof buffer);
    if (n > 0) {
      s.output.append(buffer, static_cast<std::size_t>(n));
    } else {
      close(s.piped_output);
      s.piped_output = -1;
    }
  }
}

// After the end: the pipe's end of file says all of its output has come; the
// terminal hands bytes over a little later than they were written, so its
// output is complete once it has been quiet for a while.
void collect_last_output(terminal_session& s, std::chrono::steady_clock::time_point deadline) {
  while (s.piped_output >= 0 && milliseconds_left(deadline) > 0) {
    drain(s, milliseconds_left(deadline));
  }
  for (std::size_t seen = std::string::npos; seen != s.screen.size();) {
    seen = s.screen.size();
    drain(s, 100);
  }
}

bool is_end(const program_event& e) {
  return e.kind == event_kind::exited || e.kind == event_kind::killed;
}

// The next event that the program's parent reported, which is there to
// read; an end marks the program gone. Kind none if the pipe broke.
program_event read_event(terminal_session& s) {
  event_message m{};
  if (read(s.events, &m, sizeof m) != sizeof m) return {};
  const program_event e{static_cast<event_kind>(m.kind), m.value};
  if (is_end(e)) s.program = -1;
  return e;
}

// Reads the events that have come without waiting, keeping them for
// next_event: true if the program has ended.
bool has_ended(terminal_session& s) {
  for (pollfd fd{s.events, POLLIN, 0}; poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0;) {
    const program_event e = read_event(s);
    if (e.kind == event_kind::none) return false;
    s.early_events.push_back(e);
    if (is_end(e)) return true;
  }
  return false;
}

}  // namespace

terminal_session::terminal_session(terminal_session&& other) noexcept { *this = std::move(other); }

terminal_session& terminal_session::operator=(terminal_session&& other) noexcept {
  if (this == &other) return *this;
  end_session(*this);
  master = std::exchange(other.master, -1);
  slave = std::exchange(other.slave, -1);
  events = std::exchange(other.events, -1);
  piped_output = std::exchange(other.piped_output, -1);
  program = std::exchange(other.program, -1);
  shell = std::exchange(other.shell, -1);
  screen = std::move(other.screen);
  output = std::move(other.output);
  initial = other.initial;
  early_events = std::move(other.early_events);
  return *this;
}

terminal_session::~terminal_session() { end_session(*this); }

terminal_session start_in_terminal(const terminal_options& options) {
  terminal_session s;
  if (openpty(&s.master, &s.slave, nullptr, nullptr, nullptr) != 0) {
    throw std::runtime_error("openpty failed");
  }
  // Only the descriptors made standard input, output and error reach the
  // program; it would otherwise hold the test's ends of everything open.
  fcntl(s.master, F_SETFD, FD_CLOEXEC);
  fcntl(s.slave, F_SETFD, FD_CLOEXEC);
  tcgetattr(s.slave, &s.initial);
  int events[2];
  int input[2];
  int output[2];
  if (pipe2(events, O_CLOEXEC) != 0 || pipe2(input, O_CLOEXEC) != 0 ||
      pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t shell = fork();
  if (shell == 0) {
    close(s.master);
    close(events[0]);
    close(input[1]);
    close(output[0]);
    run_shell(options, s.slave, events[1], input[0], output[1]);
  }
  close(events[1]);
  close(input[0]);
  close(output[1]);
  s.shell = shell;
  s.events = events[0];
  s.piped_output = output[0];
  (void)!write(input[1], options.piped_input.data(), options.piped_input.size());
  close(input[1]);
  fcntl(s.master, F_SETFL, O_NONBLOCK);
  event_message first{};
  if (read(s.events, &first, sizeof first) != sizeof first) {
    throw std::runtime_error("the shell did not start the program");
  }
  s.program = first.pid;
  return s;
}

bool wait_for_screen(terminal_session& s, std::string_view text, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (s.screen.find(text) == std::string::npos) {
    const int left = milliseconds_left(deadline);
    if (left == 0) return false;
    // A program that has ended shows nothing more: a wrong screen fails at
    // once rather than when the patience runs out.
    if (s.program < 0 || has_ended(s)) {
      collect_last_output(s, deadline);
      return s.screen.find(text) != std::string::npos;
    }
    drain(s, std::min(left, 20));
  }
  return true;
}

void type_keys(const terminal_session& s, std::string_view keys) {
  (void)!write(s.master, keys.data(), keys.size());
}

program_event next_event(terminal_session& s, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  if (!s.early_events.empty()) {
    const program_event e = s.early_events.front();
    s.early_events.erase(s.early_events.begin());
    if (is_end(e)) collect_last_output(s, deadline);
    return e;
  }
  for (;;) {
    pollfd fd{s.events, POLLIN, 0};
    const int left = milliseconds_left(deadline);
    if (poll(&fd, 1, std::min(left, 20)) > 0) {
      const program_event e = read_event(s);
      if (is_end(e)) collect_last_output(s, deadline);
      return e;
    }
    drain(s, 0);
    if (left == 0) return {};
  }
}

termios current_settings(const terminal_session& s) {
  termios t{};
  tcgetattr(s.slave, &t);
  return t;
}

bool wait_for_single_keys(const terminal_session& s, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while ((current_settings(s).c_lflag & ICANON) != 0) {
    if (milliseconds_left(deadline) == 0) return false;
    usleep(10000);
  }
  return true;
}

void end_session(terminal_session& s) {
  if (s.program > 0) kill(s.program, SIGKILL);
  drain(s, 0);
  for (int* fd : {&s.master, &s.slave, &s.events, &s.piped_output}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  if (s.shell > 0) waitpid(s.shell, nullptr, 0);
  s.shell = -1;
}

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

std::string describe_state(const terminal_session& s) {
  std::ostringstream out;
  out << "program ";
  if (s.program == -1) {
    out << "ended";
  } else {
    // The third field of /proc/PID/stat is the state; wchan the call it sleeps in.
    std::ifstream stat("/proc/" + std::to_string(s.program) + "/stat");
    std::string pid;
    std::string name;
    std::string state;
    stat >> pid >> name >> state;
    std::ifstream wchan("/proc/" + std::to_string(s.program) + "/wchan");
    std::string where;
    std::getline(wchan, where);
    out << s.program << " state " << (state.empty() ? "?" : state) << " in "
        << (where.empty() ? "?" : where);
  }
  const termios t = current_settings(s);
  out << "; terminal " << ((t.c_lflag & ICANON) != 0 ? "line editing" : "single keys")
      << ((t.c_lflag & ECHO) != 0 ? ", echo" : ", no echo") << "; screen ends ";
  const std::string tail = s.screen.substr(s.screen.size() > 120 ? s.screen.size() - 120 : 0);
  for (const char c : tail) {
    if (c >= ' ' && c <= '~') {
      out << c;
    } else {
      out << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec;
    }
  }
  return out.str();
}
