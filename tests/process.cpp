// Running a program with given input and environment, capturing what it writes.
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>

// Spawns a child with its standard streams redirected, feeds it input while collecting its output,
// and reports how it ended. Spawn actions and attributes are set up first, since they take effect
// in the child before its program starts. After the spawn, one poll loop serves all the pipes,
// because finishing one direction before the other could leave both processes waiting on full
// pipes. The loop ends when both outputs reach end of file or the deadline passes, and only then
// is the child reaped.
extern char** environ;

namespace {

// The result points into the strings themselves, so they must outlive it and stay unmodified. The
// closing null is how exec finds the end of argv and envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (auto& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// The posix_spawn functions return their error number instead of setting errno, so rc itself goes
// to strerror.
void check(int rc, const char* what) {
  if (rc != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(rc));
}

// Walks the input pieces as one stream of bytes.
struct input_cursor {
  // Held by reference: the pieces must outlive the cursor.
  const std::vector<input_piece>& pieces;
  std::size_t piece = 0;
  std::uint64_t round = 0;
  std::size_t offset = 0;

  // Also moves past finished and empty pieces, so it must have returned false before chunk() or
  // consume() is called. With "ab" times 2, consuming two bytes twice brings round to 2, and the
  // next done() steps to the following piece.
  bool done() {
    while (piece < pieces.size() && (pieces[piece].bytes.empty() || round == pieces[piece].times)) {
      ++piece;
      round = 0;
      offset = 0;
    }
    return piece == pieces.size();
  }
  std::string_view chunk() const { return std::string_view(pieces[piece].bytes).substr(offset); }
  void consume(std::size_t n) {
    offset += n;
    if (offset == pieces[piece].bytes.size()) {
      offset = 0;
      ++round;
    }
  }
};

}  // namespace

// A name in both lists ends up set, since the inherited entry is dropped and the new one appended
// afterwards.
std::vector<std::string> make_environment(const std::vector<std::string>& set,
                                          const std::vector<std::string>& unset) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    auto named = [&](const std::string& s) { return s.substr(0, s.find('=')) == name; };
    if (std::any_of(unset.begin(), unset.end(), named)) continue;
    if (std::any_of(set.begin(), set.end(), named)) continue;
    env.push_back(entry);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

process_result run_process(const process_options& options) {
  int in_pipe[2] = {-1, -1};
  int out_pipe[2] = {-1, -1};
  int err_pipe[2] = {-1, -1};
  // Close-on-exec leaves the child only the duplicates made below. If it inherited the writing end
  // of its own input pipe, it would never see end of file there.
  if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0 ||
      pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }

  posix_spawn_file_actions_t actions;
  check(posix_spawn_file_actions_init(&actions), "file actions");
  if (options.close_stdin) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  }
  if (options.close_stdout) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else if (!options.stdout_path.empty()) {
    // Without O_CREAT the file must already exist.
    posix_spawn_file_actions_addopen(&actions, 1, options.stdout_path.c_str(), O_WRONLY | O_TRUNC,
                                     0600);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

  posix_spawnattr_t attributes;
  check(posix_spawnattr_init(&attributes), "spawn attributes");
  sigset_t defaults;
  sigemptyset(&defaults);
  if (!options.ignore_sigpipe) sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // Ignored signals stay ignored across exec, so the parent ignores SIGPIPE
  // around the spawn when the child is to start that way; it must ignore it
  // anyway, to survive writing input to a program that has stopped reading.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);

  // Closed before the spawn, so that even the child's first write finds no reader.
  if (options.stdout_reader_gone) close(out_pipe[0]);

  const std::string path = options.argv.at(0);
  std::vector<std::string> args = options.argv;
  if (!options.program_name.empty()) args[0] = options.program_name;
  std::vector<std::string> env = make_environment(options.set_env, options.unset_env);
  auto argv = pointers(args);
  auto envp = pointers(env);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The child's ends must go from the parent too: a writing end kept here would hold off end of
  // file on the outputs forever.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  check(spawned, "posix_spawn");

  process_result result;
  int stdin_fd = in_pipe[1];
  int stdout_fd = options.stdout_reader_gone ? -1 : out_pipe[0];
  int stderr_fd = err_pipe[0];
  // A blocking write larger than the pipe's free space would stall the parent, which could then
  // neither drain the outputs nor notice the deadline.
  fcntl(stdin_fd, F_SETFL, O_NONBLOCK);
  input_cursor cursor{options.input};
  if (cursor.done() && !options.keep_stdin_open) {
    close(stdin_fd);
    stdin_fd = -1;
  }

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeout_ms);
  while (stdout_fd >= 0 || stderr_fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      result.timed_out = true;
      break;
    }
    // poll skips negative descriptors. Once the input is used up, an open stdin pipe would
    // otherwise report itself writable every time and make the loop spin.
    const int writable = cursor.done() ? -1 : stdin_fd;
    pollfd fds[3] = {{writable, POLLOUT, 0}, {stdout_fd, POLLIN, 0}, {stderr_fd, POLLIN, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      // Starting over recomputes the time left, so interruptions don't extend the deadline.
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    if (writable >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const std::string_view chunk = cursor.chunk();
      const ssize_t n = write(stdin_fd, chunk.data(), std::min<std::size_t>(chunk.size(), 65536));
      if (n > 0) cursor.consume(static_cast<std::size_t>(n));
      // A write error such as EPIPE means the child stopped reading; the remaining input is
      // dropped, but its output is still collected.
      if ((n < 0 && errno != EAGAIN) || (cursor.done() && !options.keep_stdin_open)) {
        close(stdin_fd);
        stdin_fd = -1;
      }
    }
    for (int i = 1; i < 3; ++i) {
      // A hangup can arrive with data still buffered, so reading goes on until read returns 0.
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 1 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        (i == 1 ? stdout_fd : stderr_fd) = -1;
      }
    }
  }
  for (int fd : {stdin_fd, stdout_fd, stderr_fd}) {
    if (fd >= 0) close(fd);
  }
  int status = 0;
  // After a timeout this reaps the killed child, and signal becomes SIGKILL unless it had already
  // ended by itself.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}
