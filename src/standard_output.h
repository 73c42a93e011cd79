// Writing bytes to standard output and noticing when that fails.
#pragma once

#include <string_view>

// Writes BYTES and flushes after each line end and at the end. The first
// failure's errno lands in ERROR; later writes are still tried.
void write_standard_output(int& error, std::string_view bytes);

// Flushes and closes standard output. On any failure, now or in ERROR from
// before, writes "quadratic_solver: write error: REASON" on standard error and
// returns 1; otherwise returns 0.
int close_standard_output(int error);
