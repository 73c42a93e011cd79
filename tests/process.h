// Running a program with given input and environment, capturing what it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// BYTES, TIMES times over: a gigabyte of input without a gigabyte of memory.
struct input_piece {
  std::string bytes;
  std::uint64_t times = 1;
};

struct process_options {
  std::vector<std::string> argv;  // the program's path first
  std::string program_name;       // passed as argv[0] instead of the path, unless empty
  std::vector<input_piece> input;
  std::vector<std::string> set_env;    // NAME=VALUE, replacing the inherited value
  std::vector<std::string> unset_env;  // names removed from the inherited environment
  bool close_stdin = false;            // start with descriptor 0 closed
  bool keep_stdin_open = false;        // after the input, leave the pipe open until the end
  bool close_stdout = false;           // start with descriptor 1 closed
  bool stdout_reader_gone = false;     // stdout is a pipe whose reading end is already closed
  bool ignore_sigpipe = false;         // start with SIGPIPE ignored, as some shells do
  std::string stdout_path;             // write standard output to this file instead of a pipe
  int timeout_ms = 20000;              // then the program is killed and timed_out set
};

struct process_result {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 unless the program exited
  int signal = 0;        // the signal that ended it, 0 if none
  bool timed_out = false;
};

process_result run_process(const process_options& options);

// This process's environment as NAME=VALUE entries, less UNSET and with SET
// replacing or adding entries.
std::vector<std::string> make_environment(const std::vector<std::string>& set,
                                          const std::vector<std::string>& unset);
