// Reading numbers: every accepted and rejected form, and correct rounding
// checked against the C library's strtod, an independent correctly rounded
// conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cinttypes>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chunked_input.h"
#include "exact_reference.h"
#include "input.h"

namespace {

std::string describe(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (%.17g)", v, v);
  return text;
}

// The rest of the stream after one number: what the reader left unread.
std::string rest_of(input_stream& in, chunked_input& input) {
  std::string rest(in.buffer.data() + in.next, in.end - in.next);
  for (std::size_t i = input.pulls; i < input.chunks.size(); ++i) rest += input.chunks[i];
  return rest;
}

number_read read_one(const std::string& text, std::string* rest = nullptr) {
  chunked_input input{{text}};
  input_stream in = stream_over(input);
  number_read n = read_number(in);
  if (rest != nullptr) *rest = rest_of(in, input);
  return n;
}

void expect_same_double(double expected, double actual) {
  EXPECT_EQ(std::signbit(expected), std::signbit(actual))
      << "expected " << describe(expected) << ", got " << describe(actual);
  EXPECT_EQ(expected, actual) << "expected " << describe(expected) << ", got " << describe(actual);
}

// The reference: strtod on exactly the characters the number is made of.
double reference_value(const std::string& number) { return std::strtod(number.c_str(), nullptr); }

struct accepted_case {
  const char* input;
  const char* number;  // the characters that make the number, white space skipped
  const char* rest;    // what stays unread
};

const accepted_case accepted_cases[] = {
    {"1", "1", ""},
    {"-3 2", "-3", " 2"},
    {"+2", "+2", ""},
    {" \t\n\v\f\r7\n", "7", "\n"},
    {"0.5", "0.5", ""},
    {".5", ".5", ""},
    {"-.5", "-.5", ""},
    {"5.", "5.", ""},
    {"007", "007", ""},
    {"-0", "-0", ""},
    {"-0.000", "-0.000", ""},
    {"0e999999999999999999999999", "0e999999999999999999999999", ""},
    {"1e5", "1e5", ""},
    {"1E+05x", "1E+05", "x"},
    {"1e-05", "1e-05", ""},
    {"1.5x", "1.5", "x"},
    {"1.2.3", "1.2", ".3"},          // a second point starts the next number
    {"1,2,3", "1", ",2,3"},          // commas separate nothing
    {"0x10", "0", "x10"},            // no hexadecimal
    {"12e3e4", "12e3", "e4"},        // one exponent
    {"3\xC2\xA0", "3", "\xC2\xA0"},  // no-break space is not white space
    {"1e-400", "1e-400", ""},        // below the smallest double: zero
    {"-1e-400", "-1e-400", ""},      // keeps its sign
    {"1e-99999999999999999999999", "1e-99999999999999999999999", ""},
    {"4.9406564584124654e-324", "4.9406564584124654e-324", ""},
    {"2.4703282292062328e-324", "2.4703282292062328e-324", ""},  // just above half the smallest
    {"2.4703282292062327e-324", "2.4703282292062327e-324", ""},  // just below: zero
    {"2.2250738585072011e-308", "2.2250738585072011e-308", ""},
    {"1.7976931348623157e308", "1.7976931348623157e308", ""},
    {"1.7976931348623158e308", "1.7976931348623158e308", ""},
    {"0.000000000000000000000000000000000000001e39", "0.000000000000000000000000000000000000001e39",
     ""},
    {"100000000000000000000000000000000000000e-38", "100000000000000000000000000000000000000e-38",
     ""},
    {"9007199254740993", "9007199254740993", ""},  // halfway: ties to even
    {"9007199254740995", "9007199254740995", ""},
};

TEST(ReadNumber, AcceptsEveryFormOfTheGrammar) {
  for (const auto& row : accepted_cases) {
    SCOPED_TRACE(row.input);
    std::string rest;
    const number_read n = read_one(row.input, &rest);
    ASSERT_EQ(n.error, read_error::none);
    expect_same_double(reference_value(row.number), n.value);
    EXPECT_EQ(rest, row.rest);
  }
}

struct rejected_case {
  const char* input;
  read_error error;
};

const rejected_case rejected_cases[] = {
    {"", read_error::end_of_input},
    {" \n\t ", read_error::end_of_input},
    {"x", read_error::no_digits},
    {"+", read_error::no_digits},
    {"-", read_error::no_digits},
    {".", read_error::no_digits},
    {"-.", read_error::no_digits},
    {"+-1", read_error::no_digits},
    {"e5", read_error::no_digits},
    {".e5", read_error::no_digits},
    {",5", read_error::no_digits},
    {"inf", read_error::no_digits},
    {"nan", read_error::no_digits},
    {"-infinity", read_error::no_digits},
    {"\xB3", read_error::no_digits},
    {"1e", read_error::exponent_digits},
    {"1e\n2", read_error::exponent_digits},
    {"1e+", read_error::exponent_digits},
    {"1E-x", read_error::exponent_digits},
    {"1e 5", read_error::exponent_digits},
    {"1e400", read_error::out_of_range},
    {"-1e400", read_error::out_of_range},
    {"1.7976931348623159e308", read_error::out_of_range},
    {"1e99999999999999999999999", read_error::out_of_range},
    {"0.0000001e99999999999", read_error::out_of_range},
};

TEST(ReadNumber, RejectsIncompleteNumbersAndOverflow) {
  for (const auto& row : rejected_cases) {
    SCOPED_TRACE(row.input);
    const number_read n = read_one(row.input);
    EXPECT_EQ(n.error, row.error);
    EXPECT_EQ(n.value, 0.0);
  }
  // A NUL byte is a character like any other, not the end of the input.
  EXPECT_EQ(read_one(std::string("\0"
                                 "1",
                                 2))
                .error,
            read_error::no_digits);
}

// A number's exact value is its digits, in lowest terms; below the normal
// doubles or with digits dropped, its double.
TEST(ReadNumber, StandsForItsDigitsExactly) {
  for (const char* text :
       {"0.5", "-0.2", "0.125", "2.5e-3", "12e2", "-0", "0.1225", "6.25e-10", "1e-310", "3."}) {
    SCOPED_TRACE(text);
    const number_read n = read_one(text);
    ASSERT_EQ(n.error, read_error::none);
    const rational x = exact_value(n);
    const mpq_class expected = std::fabs(n.value) < DBL_MIN ? exact(n.value) : decimal_value(text);
    EXPECT_EQ(x.numerator.str(), expected.get_num().get_str());
    EXPECT_EQ(x.denominator.str(), expected.get_den().get_str());
  }
  const std::string long_third = "0." + std::string(900, '3');
  const rational x = exact_value(read_one(long_third));
  EXPECT_EQ(mpq_class(mpz_class(x.numerator.str()), mpz_class(x.denominator.str())),
            exact(std::strtod(long_third.c_str(), nullptr)));
}

TEST(ReadNumber, KeepsTheNumberAsWritten) {
  struct row {
    const char* input;
    bool negative;
    const char* digits;
    std::int64_t exponent;
  };
  const row rows[] = {
      {"0.00120", false, "12", -4},     {"1000", false, "1", 3}, {"-0.0", true, "", 0},
      {"12.5e-3", false, "125", -4},    {"-7E2", true, "7", 2},  {"0e5", false, "", 0},
      {"100.001", false, "100001", -3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.input);
    const number_read n = read_one(r.input);
    EXPECT_EQ(n.written.negative, r.negative);
    EXPECT_EQ(n.written.digits, r.digits);
    EXPECT_EQ(n.written.exponent, r.exponent);
    EXPECT_FALSE(n.written.truncated);
  }
}

// Digits beyond the kept ones are counted: the exponent stays right, the flag
// says whether anything but zeros was dropped.
TEST(ReadNumber, DropsDigitsBeyondTheKeptOnesButCountsThem) {
  const std::string many = "0." + std::string(5000, '7');
  number_read n = read_one(many);
  EXPECT_EQ(n.written.digits, std::string(max_kept_digits, '7'));
  EXPECT_TRUE(n.written.truncated);
  EXPECT_EQ(n.written.exponent, -static_cast<std::int64_t>(max_kept_digits));
  expect_same_double(reference_value(many), n.value);

  EXPECT_EQ(read_one(std::string(400, '7')).error, read_error::out_of_range);

  n = read_one("1" + std::string(5000, '0') + "e-5000");
  EXPECT_EQ(n.written.digits, "1");
  EXPECT_FALSE(n.written.truncated);
  EXPECT_EQ(n.value, 1.0);

  n = read_one("0." + std::string(5000, '0') + "3e5001");
  EXPECT_EQ(n.written.digits, "3");
  EXPECT_EQ(n.written.exponent, 0);
  EXPECT_EQ(n.value, 3.0);

  n = read_one("2" + std::string(max_kept_digits, '0') + "1");  // the 1 is dropped
  EXPECT_EQ(n.written.digits, "2");
  EXPECT_TRUE(n.written.truncated);
  EXPECT_EQ(n.written.exponent, static_cast<std::int64_t>(max_kept_digits) + 1);
}

TEST(ReadNumber, SaturatesHugeExponents) {
  const std::string huge(100000, '9');
  EXPECT_EQ(read_one("1e" + huge).error, read_error::out_of_range);
  const number_read tiny = read_one("-1e-" + huge);
  EXPECT_EQ(tiny.error, read_error::none);
  expect_same_double(-0.0, tiny.value);
  EXPECT_EQ(read_one("0e" + huge).value, 0.0);
}

// The exact decimal value of a double or of the midpoint of two neighbours,
// all of its digits: long double holds the midpoint exactly and glibc prints
// it exactly.
std::string exact_decimal(long double v) {
  char text[1200];
  std::snprintf(text, sizeof text, "%.1100Le", v);
  return text;
}

// Halfway points decide rounding on their last digit, which may be the 767th;
// a nonzero digit after hundreds of zeros must still round them up.
TEST(ReadNumber, RoundsLongDigitStringsCorrectly) {
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<std::uint64_t> bits(0, 0x7FEFFFFFFFFFFFFEu);
  for (int i = 0; i < 3000; ++i) {
    double low = 0;
    const std::uint64_t b = bits(random);
    std::memcpy(&low, &b, sizeof low);
    const double high = std::nextafter(low, INFINITY);
    const long double middle = (static_cast<long double>(low) + high) / 2;
    std::string text = exact_decimal(middle);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::string exponent = text.substr(e);
    while (mantissa.back() == '0') mantissa.pop_back();
    const std::string variants[] = {
        mantissa + exponent,                                // exactly halfway
        mantissa + std::string(900, '0') + "1" + exponent,  // a hair above
        mantissa + std::string(1500, '0') + exponent,       // halfway, padded
    };
    for (const auto& v : variants) {
      SCOPED_TRACE(v);
      const number_read n = read_one(v);
      ASSERT_EQ(n.error, read_error::none);
      expect_same_double(reference_value(v), n.value);
    }
    if (HasFailure()) break;
  }
}

TEST(ReadNumber, RoundsRandomDecimalsCorrectly) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 40);
  std::uniform_int_distribution<int> exponent(-360, 330);
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    const int n = length(random);
    for (int d = 0; d < n; ++d) text.push_back(static_cast<char>('0' + digit(random)));
    text.insert(static_cast<std::size_t>(digit(random)) % text.size(), ".");
    text += "e" + std::to_string(exponent(random));
    const number_read read = read_one(text);
    errno = 0;
    const double expected = reference_value(text);
    if (std::isinf(expected)) {
      ASSERT_EQ(read.error, read_error::out_of_range) << text;
    } else {
      ASSERT_EQ(read.error, read_error::none) << text;
      ASSERT_EQ(expected, read.value) << text << ": " << describe(read.value);
    }
  }
}

// The reader's own limits: 17 digits (a 64-bit word's worth), 768 (the
// most a halfway point needs), max_kept_digits and one either side, the
// 4096-byte buffer, and a million. Runs of zeros, nines and ones straddle
// them, where a digit standing for dropped ones can land in the wrong place,
// with the point anywhere, leading zeros after it, and the value placed
// across the whole exponent range and at both of its ends.
class DigitRunSweep {
 public:
  explicit DigitRunSweep(std::uint64_t seed) : random_(seed) {}

  std::string next(std::size_t run_length) {
    std::string digits = pick(leads_) + run(run_length) + pick(tails_);
    if (digits.empty()) digits = "0";
    const std::size_t point = choose(digits.size() + 2);  // past the end: no point
    if (point <= digits.size()) digits.insert(point, ".");
    if (digits == ".") digits = "0.";
    std::string text = choose(4) == 0 ? "-" : "";
    text += digits;
    // The exponent puts the first significant digit at a chosen power of ten.
    const std::int64_t target = pick_leading_power();
    text += (choose(2) == 0 ? "e" : "E") + std::to_string(target - leading_power(digits));
    return text;
  }

 private:
  std::string run(std::size_t length) {
    const char kinds[] = {'0', '9', '1', '*'};
    const char kind = kinds[choose(4)];
    std::string r(length, kind);
    if (kind == '*')
      for (char& c : r) c = static_cast<char>('0' + choose(10));
    return r;
  }

  std::string pick(const std::vector<std::string>& options) {
    std::string s = options[choose(options.size())];
    if (s == "*")
      for (s.clear(); s.size() < 1 + choose(20);) s.push_back(static_cast<char>('0' + choose(10)));
    return s;
  }

  std::int64_t pick_leading_power() {
    switch (choose(4)) {
      case 0:
        return 306 + static_cast<std::int64_t>(choose(5));  // 10^306 .. 10^310: overflow
      case 1:
        return -326 + static_cast<std::int64_t>(choose(20));  // the subnormals and below
      default:
        return -330 + static_cast<std::int64_t>(choose(645));
    }
  }

  // The power of ten of the first nonzero digit; 0 when there is none.
  static std::int64_t leading_power(const std::string& digits) {
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string::npos) return 0;
    const auto p = static_cast<std::int64_t>(point);
    const auto f = static_cast<std::int64_t>(first);
    return f < p ? p - f - 1 : p - f;
  }

  std::size_t choose(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

  std::mt19937_64 random_;
  const std::vector<std::string> leads_ = {"", "0", "0.000", "1", "5", "9", "12345", "*"};
  const std::vector<std::string> tails_ = {"", "1", "5", "9", "0001", "49", "51", "*"};
};

// Whether the reader reads TEXT as strtod does: the same bits, and overflow
// as the error the reader reports for it.
bool reads_like_strtod(const std::string& text) {
  errno = 0;
  const double expected = reference_value(text);
  const bool overflow = std::isinf(expected) && errno == ERANGE;
  const number_read n = read_one(text);
  const bool same = overflow ? n.error == read_error::out_of_range
                             : n.error == read_error::none &&
                                   std::memcmp(&expected, &n.value, sizeof expected) == 0;
  if (!same) {
    const std::string shown =
        text.size() <= 160 ? text : text.substr(0, 80) + "..." + text.substr(text.size() - 80);
    ADD_FAILURE() << shown << " (" << text.size() << " bytes): strtod gives " << describe(expected)
                  << (overflow ? " (overflow)" : "") << ", the reader " << describe(n.value)
                  << " with error " << static_cast<int>(n.error);
  }
  return same;
}

TEST(ReadNumber, DigitRunsAcrossEveryLimitMatchStrtod) {
  const std::size_t run_lengths[] = {0,   1,   16,  17,  18,  766, 767,  768,  769,
                                     770, 798, 799, 800, 801, 802, 4094, 4096, 4097};
  DigitRunSweep sweep(20261214);
  long cases = 0;
  for (int round = 0; round < 12000; ++round) {
    for (const std::size_t length : run_lengths) {
      ++cases;
      if (!reads_like_strtod(sweep.next(length))) return;
    }
  }
  for (int round = 0; round < 40; ++round) {
    ++cases;
    if (!reads_like_strtod(sweep.next(1000000))) return;
  }
  std::printf("%ld numbers checked against strtod\n", cases);
}

TEST(ReadCoefficients, ReadsThreeAndStopsAtTheThird) {
  chunked_input input{{"1 -3 2\n", "never pulled"}};
  input_stream in = stream_over(input);
  const coefficients k = read_coefficients(in);
  EXPECT_EQ(k.error, read_error::none);
  EXPECT_EQ(k.a.value, 1.0);
  EXPECT_EQ(k.b.value, -3.0);
  EXPECT_EQ(k.c.value, 2.0);
  EXPECT_EQ(input.pulls, 1u);  // the line end ended the third number
}

TEST(ReadCoefficients, WaitsForLinesUntilAllThreeAreThere) {
  chunked_input input{{"1\n", "\n", "-3", " 2\n", "never pulled"}};
  input_stream in = stream_over(input);
  const coefficients k = read_coefficients(in);
  EXPECT_EQ(k.error, read_error::none);
  EXPECT_EQ(k.c.value, 2.0);
  EXPECT_EQ(input.pulls, 4u);
}

// Once the source has said that the input ended, it is not asked again: on
// a terminal each further question would wait for another Ctrl-D.
TEST(ReadCoefficients, AsksNoMoreOnceTheInputHasEnded) {
  struct row {
    const char* input;  // all of it, with no line end
    read_error error;
  };
  const row rows[] = {
      {"1 -3 2", read_error::none},        {"1 -3 2.5e1", read_error::none},
      {"1 -3 2.", read_error::none},       {"1 -3", read_error::end_of_input},
      {"1 -3 ", read_error::end_of_input}, {"1 -3 2e", read_error::exponent_digits},
      {"1 -3 -", read_error::no_digits},   {"", read_error::end_of_input},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.input);
    chunked_input input;
    if (*r.input != '\0') input.chunks.emplace_back(r.input);
    input_stream in = stream_over(input);
    EXPECT_EQ(read_coefficients(in).error, r.error);
    // The input, then the one answer that it has ended.
    EXPECT_EQ(input.pulls, input.chunks.size() + 1);
  }
}

// Whether D is Q correctly rounded: Q lies between the midpoints to D's
// neighbours, on one only where D's last bit is even; zero and infinity as
// the ends of the range. Q is not zero.
bool correctly_rounded(const mpq_class& q, double d) {
  if (std::signbit(d) != (sgn(q) < 0)) return false;
  const mpq_class magnitude = abs(q);
  const double m = std::fabs(d);
  const double inf = std::numeric_limits<double>::infinity();
  const double below = m == 0 ? 0.0 : std::nextafter(m, 0.0);
  const double above = std::nextafter(m, inf);
  if (std::isinf(m)) return false;
  const mpq_class low = m == 0 ? mpq_class(0) : mpq_class((exact(below) + exact(m)) / 2);
  const mpq_class high = std::isinf(above) ? mpq_class(exact(m) + (exact(m) - exact(below)) / 2)
                                           : mpq_class((exact(m) + exact(above)) / 2);
  const bool even = (std::bit_cast<std::uint64_t>(m) & 1) == 0;
  return magnitude >= low && magnitude <= high && ((magnitude != low && magnitude != high) || even);
}

struct fraction_case {
  const char* input;
  const char* numerator;  // what the value is the quotient of
  const char* denominator;
  const char* rest;  // what stays unread
};

// A fraction: a number, a bar and an unsigned number right after it. Its
// value is the exact quotient, its double that quotient rounded once.
const fraction_case fraction_cases[] = {
    {"1/3", "1", "3", ""},
    {"-5/6 1", "-5", "6", " 1"},
    {"+2.5/4", "2.5", "4", ""},
    {"1e3/7", "1e3", "7", ""},
    {"7E-1/1E+1x", "7E-1", "1E+1", "x"},
    {".5/.25", ".5", ".25", ""},
    {"6/3", "6", "3", ""},
    {"1/2e2", "1", "2e2", ""},
    {"1/3/4", "1", "3", "/4"},  // one bar: the second starts the next number
    {"1/3.5.2", "1", "3.5", ".2"},
    {"1e300/1e-8", "1e300", "1e-8", ""},
    {"1e-300/1e10", "1e-300", "1e10", ""},    // subnormal: the quotient's double
    {"1e-310/1e-10", "1e-310", "1e-10", ""},  // a subnormal part: its double
    {"22250738585072014e-324/1", "22250738585072014e-324", "1", ""},
    {"9007199254740993/1", "9007199254740993", "1", ""},  // a tie, to even
};

TEST(ReadFraction, AcceptsAFractionAndTakesTheQuotient) {
  for (const auto& row : fraction_cases) {
    SCOPED_TRACE(row.input);
    std::string rest;
    const number_read n = read_one(row.input, &rest);
    ASSERT_EQ(n.error, read_error::none);
    EXPECT_TRUE(n.fraction);
    EXPECT_EQ(rest, row.rest);
    // The parts as typed, or their doubles where these lie below the normal
    // range; the quotient rounded once, and exactly that quotient where it
    // lies in the normal range, below it its double.
    mpq_class parts[2];
    for (int i = 0; i < 2; ++i) {
      const std::string part = i == 0 ? row.numerator : row.denominator;
      const double d = std::strtod(part.c_str(), nullptr);
      parts[i] = std::fabs(d) < DBL_MIN ? exact(d) : decimal_value(part);
    }
    const mpq_class q = parts[0] / parts[1];
    EXPECT_TRUE(correctly_rounded(q, n.value)) << describe(n.value);
    const rational x = exact_value(n);
    const mpq_class expected = std::fabs(n.value) < DBL_MIN ? exact(n.value) : q;
    EXPECT_EQ(mpq_class(mpz_class(x.numerator.str()), mpz_class(x.denominator.str())), expected);
  }
  // A zero numerator keeps its sign, as a zero does.
  const number_read zero = read_one("-0/5");
  EXPECT_EQ(zero.error, read_error::none);
  expect_same_double(-0.0, zero.value);
}

// Each part follows the rule for a number: one of more than max_kept_digits
// significant digits is taken as its double, and the quotient is of those.
TEST(ReadFraction, PartsOfTooManyDigitsAreTheirDoubles) {
  const std::string third = "0." + std::string(900, '3');
  for (const std::string& text : {"1/" + third, third + "/3", third + "/" + third}) {
    SCOPED_TRACE(text.substr(0, 40));
    const number_read n = read_one(text);
    ASSERT_EQ(n.error, read_error::none);
    const auto bar = text.find('/');
    const std::string parts[2] = {text.substr(0, bar), text.substr(bar + 1)};
    mpq_class value[2];
    for (int i = 0; i < 2; ++i) {
      const bool long_part = parts[i].size() > max_kept_digits;
      value[i] =
          long_part ? exact(std::strtod(parts[i].c_str(), nullptr)) : decimal_value(parts[i]);
    }
    const rational x = exact_value(n);
    EXPECT_EQ(mpq_class(mpz_class(x.numerator.str()), mpz_class(x.denominator.str())),
              mpq_class(value[0] / value[1]));
    EXPECT_TRUE(correctly_rounded(value[0] / value[1], n.value));
  }
  // 800 digits are all kept: 0.333…3 / 0.333…3 is exactly 1.
  const std::string kept = "0." + std::string(max_kept_digits, '3');
  EXPECT_EQ(read_one(kept + "/" + kept).value, 1.0);
}

TEST(ReadFraction, RejectsABarWithoutANumberAndZeroDenominators) {
  const rejected_case cases[] = {
      {"1/", read_error::denominator_digits},
      {"1/x", read_error::denominator_digits},
      {"1/-3", read_error::denominator_digits},  // the denominator is unsigned
      {"1/+3", read_error::denominator_digits},
      {"1/ 3", read_error::denominator_digits},  // no blank after the bar
      {"1/\n3", read_error::denominator_digits},
      {"1/.", read_error::denominator_digits},
      {"1/e5", read_error::denominator_digits},
      {"1//2", read_error::denominator_digits},
      {"1/2e", read_error::exponent_digits},
      {"1/2e+", read_error::exponent_digits},
      {"1/0", read_error::zero_denominator},
      {"0/0", read_error::zero_denominator},
      {"1/0.000", read_error::zero_denominator},
      {"1/0e99", read_error::zero_denominator},
      {"1/1e-400", read_error::zero_denominator},  // rounds to zero, as a number does
      {"1/1e400", read_error::out_of_range},
      {"1e400/2", read_error::out_of_range},
      {"1e300/1e-300", read_error::out_of_range},  // the quotient is beyond the doubles
      {"-1.7976931348623157e308/0.5", read_error::out_of_range},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.input);
    const number_read n = read_one(row.input);
    EXPECT_EQ(n.error, row.error);
    EXPECT_EQ(n.value, 0.0);
  }
  // A blank before the bar ends the number; the bar starts no other.
  chunked_input input{{"1 /3 1\n"}};
  input_stream in = stream_over(input);
  EXPECT_EQ(read_coefficients(in).error, read_error::no_digits);
}

// A failed coefficient ends the reading, so a typing mistake never leaves
// the program waiting for more lines.
TEST(ReadCoefficients, StopsAtTheFirstFailure) {
  struct row {
    const char* line;
    read_error error;
  };
  const row rows[] = {
      {"1e\n", read_error::exponent_digits}, {"1 1e400\n", read_error::out_of_range},
      {"1 2 x\n", read_error::no_digits},    {"1 2 .\n", read_error::no_digits},
      {"1 2\n", read_error::end_of_input},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line);
    chunked_input input{{r.line, "4 5 6\n"}};
    if (r.error == read_error::end_of_input) input.chunks.pop_back();
    input_stream in = stream_over(input);
    EXPECT_EQ(read_coefficients(in).error, r.error);
    if (r.error != read_error::end_of_input) {
      EXPECT_EQ(input.pulls, 1u);
    }
  }
}

}  // namespace
