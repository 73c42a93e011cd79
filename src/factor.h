// Factoring numbers below 2^63 into primes: a deterministic Miller-Rabin test
// tells the primes, and Brent's variant of Pollard's rho splits the rest, on
// Montgomery arithmetic in 64-bit words, in microseconds where trial
// division up to the cube root would take milliseconds.
#pragma once

#include <cstdint>
#include <vector>

// The numbers factored: below 2^63, so that no sum in the arithmetic
// overflows a word.
inline constexpr std::uint64_t largest_factorable = std::uint64_t{1} << 63;

// A product of two words as two words, built from 32-bit halves, as a
// processor with no wider type computes it; one that has one takes that.
struct wide {
  std::uint64_t high;
  std::uint64_t low;
};
wide product_by_halves(std::uint64_t a, std::uint64_t b);

// Whether N, below largest_factorable, is prime: certain, as the first
// twelve primes as bases decide every number below 3.3·10^24.
bool is_prime(std::uint64_t n);

// A factor of the odd N < largest_factorable, neither a prime nor a prime's
// power, other than 1 and N, as Lenstra's elliptic curve method finds it
// within its first CURVES curves; 0 where none of them finds one.
std::uint64_t factor_by_curves(std::uint64_t n, int curves);

// The prime factors of N, 0 < N < largest_factorable, each as often as it
// divides N, from the smallest up.
std::vector<std::uint64_t> prime_factors(std::uint64_t n);
