// Factoring below 2^63 against GMP: every number said to be prime is one,
// every factorization multiplies back to its number in primes, and the
// curves find factors by themselves. The
// cases aim at what fools a primality test or a factoring loop: strong
// pseudoprimes to the first bases, Carmichael numbers, squares and cubes of
// large primes, products of two primes near 2^31.5, the ends of the range.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <vector>

#include "factor.h"

namespace {

mpz_class to_mpz(std::uint64_t n) { return mpz_class(std::to_string(n)); }

bool gmp_prime(std::uint64_t n) { return mpz_probab_prime_p(to_mpz(n).get_mpz_t(), 40) != 0; }

void check(std::uint64_t n) {
  SCOPED_TRACE(n);
  ASSERT_EQ(is_prime(n), gmp_prime(n));
  const std::vector<std::uint64_t> primes = prime_factors(n);
  mpz_class product = 1;
  for (std::size_t i = 0; i < primes.size(); ++i) {
    ASSERT_TRUE(gmp_prime(primes[i])) << primes[i];
    if (i > 0) {
      ASSERT_LE(primes[i - 1], primes[i]);
    }
    product *= to_mpz(primes[i]);
  }
  ASSERT_EQ(product, to_mpz(n));
}

std::uint64_t next_prime_below(std::uint64_t n) {
  mpz_class p = to_mpz(n) - 1;
  while (mpz_probab_prime_p(p.get_mpz_t(), 40) == 0) --p;
  return std::stoull(p.get_str());
}

TEST(Factor, NumbersThatFoolTheTests) {
  const std::uint64_t cases[] = {
      1,
      2,
      3,
      4,
      9,
      25,
      47,
      49,
      53,
      2209,  // 47²
      561,
      1105,
      1729,
      41041,
      825265,  // Carmichael numbers
      2047,
      1373653,
      25326001,
      3215031751,  // strong pseudoprimes to 2; 2, 3; 2, 3, 5; 2 to 7
      2152302898747,
      3474749660383,
      341550071728321,
      3825123056546413051,  // strong pseudoprime to the bases 2 to 23
      (std::uint64_t{1} << 62),
      (std::uint64_t{1} << 63) - 1,
      (std::uint64_t{1} << 63) - 25,
      9223372036854775783,  // the largest prime below 2^63
      999999999999999989,
      999999866000004473,
      999999874000003969,
      1000000016000000063,
      3037000493ULL * 3037000453ULL,         // two primes near 2^31.5
      3037000493ULL * 3037000493ULL,         // a prime near 2^31.5, squared
      2097143ULL * 2097143ULL * 2097143ULL,  // a prime near 2^21, cubed
      2097143ULL * 2097131ULL * 2097133ULL,
      4294967291ULL * 2147483647ULL,  // primes near 2^32 and 2^31
  };
  for (const std::uint64_t n : cases) {
    check(n);
    if (HasFailure()) return;
  }
}

TEST(Factor, PrimesNearTheTopAndTheirProducts) {
  std::vector<std::uint64_t> primes;
  for (std::uint64_t p = 3037000499; primes.size() < 6; p = next_prime_below(p)) {
    if (gmp_prime(p)) primes.push_back(p);
  }
  for (const std::uint64_t p : primes) {
    for (const std::uint64_t q : primes) {
      if (static_cast<double>(p) * static_cast<double>(q) < 9.2e18) check(p * q);
    }
  }
}

// The product that 32-bit processors use, on every processor, against GMP:
// the carries out of the middle words, and the largest words.
TEST(Factor, ProductByHalvesIsTheWholeProduct) {
  std::mt19937_64 rng(63);
  const std::uint64_t top = ~std::uint64_t{0};
  const std::uint64_t edges[] = {0, 1, 0xFFFFFFFF, 0x100000000, 0xFFFFFFFFFFFF, top - 1, top};
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  for (const std::uint64_t a : edges) {
    for (const std::uint64_t b : edges) pairs.emplace_back(a, b);
  }
  for (int i = 0; i < 10000; ++i) pairs.emplace_back(rng(), rng() >> (rng() % 64));
  for (const auto& [a, b] : pairs) {
    const wide p = product_by_halves(a, b);
    const mpz_class whole = to_mpz(p.high) * mpz_class("18446744073709551616") + to_mpz(p.low);
    ASSERT_EQ(whole, to_mpz(a) * to_mpz(b)) << a << " * " << b;
  }
}

std::uint64_t random_prime(std::mt19937_64& rng, std::uint64_t low, std::uint64_t high) {
  for (;;) {
    const std::uint64_t p = (low + rng() % (high - low)) | 1;
    if (gmp_prime(p)) return p;
  }
}

// The curves alone, on what the short cycle leaves them: two primes of 20
// to 31.5 bits, the balanced ones the hardest; a prime's square times
// another; three primes near 2^21. Each must give a proper divisor (by
// GMP) within 100 curves, where a wrong sum or doubling finds none.
TEST(Factor, CurvesFindAFactor) {
  std::mt19937_64 rng(31);
  std::vector<std::uint64_t> cases = {
      3037000493ULL * 3037000453ULL,        4294967291ULL * 2147483647ULL,
      2097143ULL * 2097143ULL * 2097131ULL, 2097143ULL * 2097131ULL * 2097133ULL,
      1048583ULL * 8796034302337ULL,
  };
  constexpr std::uint64_t top = 3037000499;
  while (cases.size() < 205) {
    const std::uint64_t p = random_prime(rng, top / 2, top);
    const std::uint64_t q = random_prime(rng, top / 2, top);
    // Both near 2^31.5, their product may pass 2^63, which is not factored.
    if (p < largest_factorable / q) cases.push_back(p * q);
  }
  for (int bits = 20; bits <= 31; ++bits) {
    const std::uint64_t p = random_prime(rng, std::uint64_t{1} << bits, std::uint64_t{2} << bits);
    const std::uint64_t q = random_prime(rng, p, (std::uint64_t{1} << 62) / p);
    cases.push_back(p * q);
  }
  for (int i = 0; i < 20; ++i) {
    const std::uint64_t p = random_prime(rng, 1 << 20, 1 << 21);
    cases.push_back(p * p * random_prime(rng, 1 << 20, 1 << 21));
  }
  for (const std::uint64_t n : cases) {
    SCOPED_TRACE(n);
    const std::uint64_t g = factor_by_curves(n, 100);
    ASSERT_GT(g, 1U);
    ASSERT_LT(g, n);
    ASSERT_NE(mpz_divisible_p(to_mpz(n).get_mpz_t(), to_mpz(g).get_mpz_t()), 0);
  }
}

TEST(Factor, RandomNumbersOfEverySize) {
  std::mt19937_64 rng(2026);
  for (int i = 0; i < 20000; ++i) {
    const int bits = 1 + static_cast<int>(rng() % 63);
    const std::uint64_t n = (rng() >> (64 - bits)) | 1;
    check(n);
    if (HasFailure()) return;
  }
}

}  // namespace
