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
// console's settings alone, also if the program is ended early. A console
// may take fewer characters than asked at a time, so the rest follows until
// all is shown. False when the console takes nothing at all, as when
// standard output is no console after all; failing after a part is shown
// loses the rest, which ERROR notes, as a failed write to a file does.
bool write_to_console(std::string_view text, int& error) {
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(windows_1250, 0, text.data(), size, wide.data(), size);
  if (length <= 0) return false;
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const wchar_t* next = wide.data();
  auto left = static_cast<DWORD>(length);
  while (left > 0) {
    DWORD written = 0;
    if (WriteConsoleW(output, next, left, &written, nullptr) == 0 || written == 0) {
      if (next == wide.data()) return false;
      if (error == 0) error = EIO;
      return true;
    }
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace

console open_console() {
  console con;
  con.input_is_terminal = is_console(STD_INPUT_HANDLE);
  con.output_is_terminal = is_console(STD_OUTPUT_HANDLE);
  return con;
}

void write_text(console& con, std::string_view text) {
  if (con.output_is_terminal && write_to_console(text, con.write_error)) return;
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
