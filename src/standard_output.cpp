// Writing bytes to standard output and noticing when that fails.
#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void note_failure(int& error) {
  if (error == 0) error = errno != 0 ? errno : EIO;
}

}  // namespace

void write_standard_output(int& error, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t line_end = bytes.find('\n');
    const std::size_t length = line_end == std::string_view::npos ? bytes.size() : line_end + 1;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, length, stdout) != length) note_failure(error);
    errno = 0;
    if (std::fflush(stdout) != 0) note_failure(error);
    bytes.remove_prefix(length);
  }
}

int close_standard_output(int error) {
  // A buffered write can fail only when the stream is flushed or closed, so
  // both are checked: the last chance to tell the user that output was lost.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) note_failure(error);
  errno = 0;
  if (std::fclose(stdout) != 0) note_failure(error);
  if (error == 0) return 0;
  (void)std::fprintf(stderr, "quadratic_solver: write error: %s\n", std::strerror(error));
  return 1;
}
