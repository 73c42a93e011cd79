// A fuzz target's check: a failed one stops the run with a crash report.
#pragma once

#include <cstdlib>

inline void require(bool condition) {
  if (!condition) std::abort();
}
