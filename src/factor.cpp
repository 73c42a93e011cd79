// Factoring numbers below 2^63 into primes.
#include "factor.h"

#include <algorithm>
#include <cassert>
#include <cmath>

wide product_by_halves(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t half = 0xFFFFFFFF;
  const std::uint64_t a0 = a & half;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & half;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t middle = (p00 >> 32) + (p01 & half) + (p10 & half);
  return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & half)};
}

namespace {

wide multiply(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  // The same product in one instruction where the compiler has the type.
  __extension__ using product_type = unsigned __int128;
  const product_type p = static_cast<product_type>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return product_by_halves(a, b);
#endif
}

// Arithmetic modulo an odd N < 2^63 on numbers in Montgomery form, x·2^64
// mod N, where a product needs no division.
struct montgomery {
  std::uint64_t n;
  std::uint64_t minus_inverse;  // −1/N mod 2^64
  std::uint64_t r_squared;      // 2^128 mod N
};

montgomery modulo(std::uint64_t n) {
  assert(n % 2 == 1 && n < largest_factorable);
  // Newton's iteration doubles the bits right each time: 1/N mod 2^64.
  std::uint64_t inverse = n;
  for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
  std::uint64_t r = (0 - n) % n;  // 2^64 mod N
  for (int i = 0; i < 64; ++i) r = r >= n - r ? r - (n - r) : r + r;
  return {n, 0 - inverse, r};
}

// T / 2^64 mod N, for T < N·2^64; both halves of the sum below stay under
// N < 2^63, so it cannot overflow.
std::uint64_t reduce(const montgomery& m, wide t) {
  const std::uint64_t q = t.low * m.minus_inverse;
  const wide qn = multiply(q, m.n);
  const std::uint64_t carry = t.low != 0 ? 1 : 0;  // t.low + qn.low is 0 or 2^64
  const std::uint64_t r = t.high + qn.high + carry;
  return r >= m.n ? r - m.n : r;
}

std::uint64_t times(const montgomery& m, std::uint64_t x, std::uint64_t y) {
  return reduce(m, multiply(x, y));
}

std::uint64_t in_form(const montgomery& m, std::uint64_t x) {
  return times(m, x % m.n, m.r_squared);
}

std::uint64_t plus(const montgomery& m, std::uint64_t x, std::uint64_t y) {
  return x >= m.n - y ? x - (m.n - y) : x + y;
}

std::uint64_t gcd(std::uint64_t a, std::uint64_t b) {
  while (b != 0) {
    const std::uint64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Whether the odd N > 2, with N − 1 = D·2^S, passes the strong test to
// the base A.
bool strong_probable_prime(const montgomery& m, std::uint64_t a, std::uint64_t d, int s) {
  const std::uint64_t one = in_form(m, 1);
  const std::uint64_t minus_one = in_form(m, m.n - 1);
  std::uint64_t x = one;
  for (std::uint64_t base = in_form(m, a), e = d; e != 0; e >>= 1, base = times(m, base, base)) {
    if ((e & 1) != 0) x = times(m, x, base);
  }
  if (x == one || x == minus_one) return true;
  for (int i = 1; i < s; ++i) {
    x = times(m, x, x);
    if (x == minus_one) return true;
  }
  return false;
}

// A factor of the odd composite N other than 1 and N, by Brent's cycle
// finding on x -> x² + c, the product of 128 differences taken before each
// greatest common divisor, and the steps retraced one by one where that
// product has taken in all of N.
std::uint64_t split(std::uint64_t n) {
  const montgomery m = modulo(n);
  constexpr std::uint64_t batch = 128;
  for (std::uint64_t c = 1;; ++c) {
    const std::uint64_t step = in_form(m, c);
    const auto next = [&](std::uint64_t x) { return plus(m, times(m, x, x), step); };
    std::uint64_t y = in_form(m, 2);
    std::uint64_t x = y;
    std::uint64_t saved = y;
    std::uint64_t product = in_form(m, 1);
    std::uint64_t g = 1;
    for (std::uint64_t r = 1; g == 1; r *= 2) {
      x = y;
      for (std::uint64_t i = 0; i < r; ++i) y = next(y);
      for (std::uint64_t k = 0; k < r && g == 1; k += batch) {
        saved = y;
        for (std::uint64_t i = 0; i < std::min(batch, r - k); ++i) {
          y = next(y);
          product = times(m, product, x > y ? x - y : y - x);
        }
        g = gcd(product, n);
      }
    }
    if (g == n) {
      do {
        saved = next(saved);
        g = gcd(x > saved ? x - saved : saved - x, n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

std::uint64_t floor_square_root(std::uint64_t n) {
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

bool is_prime(std::uint64_t n) {
  assert(n < largest_factorable);
  constexpr std::uint64_t bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (const std::uint64_t p : bases) {
    if (n % p == 0) return n == p;
  }
  std::uint64_t d = n - 1;
  int s = 0;
  for (; d % 2 == 0; d /= 2) ++s;
  const montgomery m = modulo(n);
  return std::all_of(std::begin(bases), std::end(bases),
                     [&](std::uint64_t a) { return strong_probable_prime(m, a, d, s); });
}

std::vector<std::uint64_t> prime_factors(std::uint64_t n) {
  assert(n > 0 && n < largest_factorable);
  std::vector<std::uint64_t> primes;
  // The small primes at once, by division.
  constexpr std::uint64_t small[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
  for (const std::uint64_t p : small) {
    for (; n % p == 0; n /= p) primes.push_back(p);
  }
  std::vector<std::uint64_t> left;
  if (n > 1) left.push_back(n);
  while (!left.empty()) {
    const std::uint64_t x = left.back();
    left.pop_back();
    if (is_prime(x)) {
      primes.push_back(x);
      continue;
    }
    // A square is split at its root, where the cycle of x² + c would
    // often meet all of it at once.
    const std::uint64_t root = floor_square_root(x);
    const std::uint64_t d = root * root == x ? root : split(x);
    left.push_back(d);
    left.push_back(x / d);
  }
  std::sort(primes.begin(), primes.end());
  return primes;
}
