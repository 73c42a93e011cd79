// The size of the uniform random sample of equations: QS_RANDOM_SAMPLE,
// 300000 unless it says otherwise. The stages that run the tests under an
// emulated processor or the sanitizers take a tenth, which reaches the same
// shapes, where the whole sample would cost minutes.
#pragma once

#include <cstdlib>
#include <random>
#include <string>

inline constexpr long full_random_sample = 300000;

inline long random_sample_size() {
  const char* size = std::getenv("QS_RANDOM_SAMPLE");
  return size != nullptr && *size != '\0' ? std::strtol(size, nullptr, 10) : full_random_sample;
}

// A small coefficient as typed: N/D for N from -LARGEST to LARGEST and D
// from 1 to DENOMINATOR, or the integer N where D is 1; never zero where
// NONZERO. Squares and square factors come up often among such numbers.
inline std::string small_fraction(std::mt19937_64& random, int largest, int denominator,
                                  bool nonzero) {
  std::uniform_int_distribution<int> value(-largest, largest);
  int n = value(random);
  while (nonzero && n == 0) n = value(random);
  const int d = std::uniform_int_distribution<int>(1, denominator)(random);
  return d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d);
}
