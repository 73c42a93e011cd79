// The console on Windows: the command interpreter's "pause", and texts shown
// in a console window through its Unicode interface.
#include <io.h>
#include <windows.h>

#include <algorithm>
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

// The console's next piece of input as UTF-8, in CON's pending input. Its
// own code page has no ² or − and may not be the one the user thinks in; its
// wide interface gives every character as typed or pasted. As _read in text
// mode does for a file, "\r\n" becomes "\n" and Ctrl-Z ends the input.
void read_console(console& con) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::wstring wide(1024, L'\0');
  DWORD got = 0;
  if (ReadConsoleW(input, wide.data(), static_cast<DWORD>(wide.size()), &got, nullptr) == 0 ||
      got == 0) {
    con.input_ended = true;
    return;
  }
  wide.resize(got);
  // A character split in two halves, or a line end split after its "\r",
  // is completed from the line the console holds already.
  while (!wide.empty() && (IS_HIGH_SURROGATE(wide.back()) || wide.back() == L'\r')) {
    wchar_t next = 0;
    if (ReadConsoleW(input, &next, 1, &got, nullptr) == 0 || got == 0) break;
    wide += next;
    if (next != L'\r' && !IS_HIGH_SURROGATE(next)) break;
  }
  if (const auto stop = wide.find(L'\x1A'); stop != std::wstring::npos) {
    wide.resize(stop);
    con.input_ended = true;
  }
  for (std::size_t at = wide.find(L"\r\n"); at != std::wstring::npos; at = wide.find(L"\r\n", at))
    wide.erase(at, 1);
  if (wide.empty()) return;
  const int length = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) {
    con.input_ended = true;
    return;
  }
  const std::size_t old_size = con.pending_input.size();
  con.pending_input.resize(old_size + static_cast<std::size_t>(bytes));
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, con.pending_input.data() + old_size, bytes,
                      nullptr, nullptr);
}

std::size_t read_standard_input(void* context, char* buffer, std::size_t size) {
  auto& con = *static_cast<console*>(context);
  if (con.input_is_terminal) {
    while (con.pending_input.empty() && !con.input_ended) read_console(con);
    const std::size_t n = std::min(size, con.pending_input.size());
    con.pending_input.copy(buffer, n);
    con.pending_input.erase(0, n);
    return n;
  }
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
