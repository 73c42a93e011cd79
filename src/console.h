// The console: standard input and output, and the pause before exit. The one
// place where the platforms differ; the build picks one implementation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct console {
  bool input_is_terminal = false;
  bool output_is_terminal = false;
  int write_error = 0;  // errno of the first failed write; 0 while all went well
  // Where the platform converts what a console gives before the reader sees
  // it: what is converted but not yet read, and whether the input ended.
  std::string pending_input{};
  bool input_ended = false;
};

// Finds out what standard input and output are connected to.
console open_console();

// Writes TEXT, Windows-1250 bytes, to standard output and flushes it after
// each line end and at the end. Bytes go out unchanged unless standard output
// is a terminal, which gets them in its own character set where it can.
void write_text(console& con, std::string_view text);

// Stores up to SIZE bytes of standard input in BUFFER and returns how many;
// 0 at end of input, and when standard input cannot be read. Fits byte_source,
// CONTEXT the console. A console's input arrives as UTF-8, where the platform
// has to convert it.
std::size_t read_standard_input(void* context, char* buffer, std::size_t size);

// Keeps the user's console window open until a key is pressed.
void pause(console& con);

// Flushes and closes standard output. Returns the exit status: 0, or 1 after
// any write to standard output failed, which one line on standard error says.
int finish_output(console& con);
