// The console on Windows: the command interpreter's "pause", and texts shown
// in a console window through its Unicode interface.
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "console.h"
#include "standard_output.h"

namespace {

constexpr UINT windows_1250 = 1250;

bool is_console(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

// A console shows the bytes of its own code page, which is rarely 1250; the
// wide interface shows every letter whatever the code page, and leaves the
// console's settings alone, also if the program is ended early.
bool write_to_console(std::string_view text) {
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(windows_1250, 0, text.data(), size, wide.data(), size);
  if (length <= 0) return false;
  DWORD written = 0;
  return WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), wide.data(), static_cast<DWORD>(length),
                       &written, nullptr) != 0;
}

}  // namespace

console open_console() {
  console con;
  con.input_is_terminal = is_console(STD_INPUT_HANDLE);
  con.output_is_terminal = is_console(STD_OUTPUT_HANDLE);
  return con;
}

void write_text(console& con, std::string_view text) {
  if (con.output_is_terminal && write_to_console(text)) return;
  // Pipes and files get the stored bytes, each "\n" written as "\r\n" by
  // the runtime's text mode.
  write_standard_output(con.write_error, text);
}

std::size_t read_standard_input(void* /*context*/, char* buffer, std::size_t size) {
  // _read in text mode turns "\r\n" into "\n" and ends the input at Ctrl-Z,
  // as console users expect.
  const unsigned n = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
  const int got = _read(0, buffer, n);
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// The command interpreter's own "pause" keeps a console window open; its
// result does not matter, since the program is done by then.
void pause(console& /*con*/) { (void)std::system("pause"); }

int finish_output(console& con) { return close_standard_output(con.write_error); }
