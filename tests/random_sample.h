// The size of the uniform random sample of equations: QS_RANDOM_SAMPLE,
// 300000 unless it says otherwise. The stages that run the tests under an
// emulated processor or the sanitizers take a tenth, which reaches the same
// shapes, where the whole sample would cost minutes.
#pragma once

#include <cstdlib>

inline constexpr long full_random_sample = 300000;

inline long random_sample_size() {
  const char* size = std::getenv("QS_RANDOM_SAMPLE");
  return size != nullptr && *size != '\0' ? std::strtol(size, nullptr, 10) : full_random_sample;
}
