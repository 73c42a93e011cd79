// Factoring numbers below 2^63 into primes.
#include "factor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>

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

std::uint64_t minus(const montgomery& m, std::uint64_t x, std::uint64_t y) {
  return x >= y ? x - y : x + (m.n - y);
}

// A factor of N other than 1 and N by Brent's cycle finding on x -> x² + c,
// or 0 where none turned up before the cycle's length passed LONGEST. The
// product of 128 differences is taken before each greatest common divisor,
// and the steps are retraced one by one where that product has taken in all
// of N.
std::uint64_t factor_by_cycle(const montgomery& m, std::uint64_t c, std::uint64_t longest) {
  constexpr std::uint64_t batch = 128;
  const std::uint64_t n = m.n;
  const std::uint64_t step = in_form(m, c);
  const auto next = [&](std::uint64_t x) { return plus(m, times(m, x, x), step); };
  std::uint64_t y = in_form(m, 2);
  std::uint64_t x = y;
  std::uint64_t saved = y;
  std::uint64_t product = in_form(m, 1);
  std::uint64_t g = 1;
  for (std::uint64_t r = 1; g == 1; r *= 2) {
    if (r > longest) return 0;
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
  return g != n ? g : 0;
}

// The curves' bounds, for the factors that are left to them, of 20 to 32
// bits: every prime up to the first bound divides the multiplier of the
// first stage, and the second stage takes one more prime up to the second,
// as the steps of 60 from a point and the points that lie 1 to 29 from them.
constexpr std::size_t first_bound = 165;
constexpr std::size_t second_bound = 25 * first_bound;
constexpr std::size_t giant_step = 60;
static_assert(first_bound >= 2 * giant_step, "the giant steps start from a multiple of 60");

// Which numbers up to the second bound (and a giant step beyond) are prime,
// sieved once at compile time.
constexpr auto small_primes = [] {
  std::array<bool, second_bound + giant_step + 1> prime{};
  for (std::size_t i = 2; i < prime.size(); ++i) prime[i] = true;
  for (std::size_t i = 2; i * i < prime.size(); ++i) {
    if (prime[i]) {
      for (std::size_t j = i * i; j < prime.size(); j += i) prime[j] = false;
    }
  }
  return prime;
}();

// A point on a curve in Montgomery's form, B·y² = x³ + A·x² + x, with x as
// X/Z, which is all that the sums below need.
struct point {
  std::uint64_t x;
  std::uint64_t z;
};

// (A + 2)/4 as a fraction, so that no division modulo N is needed.
struct curve {
  std::uint64_t numerator;
  std::uint64_t denominator;
};

point twice(const montgomery& m, const curve& e, point p) {
  const std::uint64_t sum = plus(m, p.x, p.z);
  const std::uint64_t difference = minus(m, p.x, p.z);
  const std::uint64_t s = times(m, sum, sum);
  const std::uint64_t d = times(m, difference, difference);
  const std::uint64_t t = minus(m, s, d);  // 4·X·Z
  const std::uint64_t dd = times(m, e.denominator, d);
  return {times(m, dd, s), times(m, t, plus(m, dd, times(m, e.numerator, t)))};
}

// P + Q from P, Q and P − Q.
point sum(const montgomery& m, point p, point q, point difference) {
  const std::uint64_t u = times(m, minus(m, p.x, p.z), plus(m, q.x, q.z));
  const std::uint64_t v = times(m, plus(m, p.x, p.z), minus(m, q.x, q.z));
  const std::uint64_t a = plus(m, u, v);
  const std::uint64_t b = minus(m, u, v);
  return {times(m, difference.z, times(m, a, a)), times(m, difference.x, times(m, b, b))};
}

// K·P for K >= 1, by Montgomery's ladder, which keeps the two points one P
// apart.
point multiple(const montgomery& m, const curve& e, point p, std::uint64_t k) {
  point low = p;
  point high = twice(m, e, p);
  for (int bit = static_cast<int>(std::bit_width(k)) - 2; bit >= 0; --bit) {
    if (((k >> bit) & 1) != 0) {
      low = sum(m, high, low, p);
      high = twice(m, e, high);
    } else {
      high = sum(m, high, low, p);
      low = twice(m, e, low);
    }
  }
  return low;
}

// A factor of N other than 1 and N from Lenstra's elliptic curve method on
// the curve of Suyama's parameter SIGMA, whose order is a multiple of 12,
// or 0 where this curve finds none. It finds the prime p when the order of
// the point modulo p has no prime factor above the first bound but one,
// which may reach the second.
std::uint64_t factor_by_curve(const montgomery& m, std::uint64_t sigma) {
  const std::uint64_t s = in_form(m, sigma);
  const std::uint64_t u = minus(m, times(m, s, s), in_form(m, 5));
  const std::uint64_t v = times(m, in_form(m, 4), s);
  const std::uint64_t u3 = times(m, u, times(m, u, u));
  const std::uint64_t v_u = minus(m, v, u);
  const std::uint64_t v_u3 = times(m, v_u, times(m, v_u, v_u));
  const curve e{times(m, v_u3, plus(m, plus(m, u, plus(m, u, u)), v)),
                times(m, in_form(m, 16), times(m, u3, v))};
  point p{u3, times(m, v, times(m, v, v))};
  for (std::size_t prime = 2; prime <= first_bound; ++prime) {
    if (!small_primes[prime]) continue;
    std::uint64_t power = prime;
    while (power * prime <= first_bound) power *= prime;
    p = multiple(m, e, p, power);
  }
  // The second stage: for each prime q = j·60 ± i up to the second bound,
  // x(j·60·P) = x(i·P) modulo p where q·P is the identity there.
  std::array<point, giant_step / 2> near{};
  near[1] = p;
  const point two = twice(m, e, p);
  near[3] = sum(m, two, p, p);
  for (std::size_t i = 5; i < near.size(); i += 2) near[i] = sum(m, near[i - 2], two, near[i - 4]);
  const point step = multiple(m, e, p, giant_step);
  std::size_t j = first_bound / giant_step;
  point far = multiple(m, e, p, j * giant_step);
  point before = multiple(m, e, p, (j - 1) * giant_step);
  std::uint64_t product = p.z;
  for (; j * giant_step <= second_bound; ++j) {
    for (std::size_t i = 1; i < near.size(); i += 2) {
      const std::size_t centre = j * giant_step;
      if (small_primes[centre - i] || small_primes[centre + i]) {
        const std::uint64_t cross =
            minus(m, times(m, far.x, near[i].z), times(m, near[i].x, far.z));
        product = times(m, product, cross);
      }
    }
    const point after = sum(m, far, step, before);
    before = far;
    far = after;
  }
  const std::uint64_t g = gcd(product, m.n);
  return g != m.n ? (g != 1 ? g : 0) : 0;
}

std::uint64_t floor_square_root(std::uint64_t n) {
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

std::uint64_t factor_by_curves(std::uint64_t n, int curves) {
  assert(n % 2 == 1 && n < largest_factorable);
  const montgomery m = modulo(n);
  std::uint64_t factor = 0;
  for (std::uint64_t sigma = 6; factor == 0 && sigma < 6 + static_cast<std::uint64_t>(curves);
       ++sigma) {
    factor = factor_by_curve(m, sigma);
  }
  return factor;
}

namespace {

// A factor of the odd composite N other than 1 and N: a short cycle for a
// small factor, then the curves, whose time grows with the factor more
// slowly than the cycle's, and the cycle without limit should they all fail.
std::uint64_t split(std::uint64_t n) {
  const montgomery m = modulo(n);
  std::uint64_t factor = factor_by_cycle(m, 1, 256);
  if (factor == 0) factor = factor_by_curves(n, 300);
  for (std::uint64_t c = 2; factor == 0; ++c) factor = factor_by_cycle(m, c, ~std::uint64_t{0});
  return factor;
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
