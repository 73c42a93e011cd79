// Reading the coefficients from a byte stream, by the program's own number grammar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rational.h"
#include "typed_equation.h"

// The longest first line that is read again in the other forms (a list, an
// equation) where it does not start with three numbers: far beyond any
// equation a textbook sets, and few enough that the slowest line to expand
// still answers at once.
inline constexpr std::size_t longest_line = 10000;

// Stores up to SIZE bytes of further input in BUFFER and returns how many it
// stored; 0 means the input has ended.
using byte_source = std::size_t (*)(void* context, char* buffer, std::size_t size);

// Buffered input: the reader pulls bytes from SOURCE only when it has used up
// what it holds, so it never asks for more than the number being read needs.
struct input_stream {
  byte_source source = nullptr;
  void* context = nullptr;
  std::array<char, 4096> buffer{};
  std::size_t next = 0;
  std::size_t end = 0;
  bool ended = false;
  // The first line that holds more than white space, from its first such
  // character, as far as it has been read, up to longest_line bytes; the
  // stream of a line in memory keeps none.
  enum class line_state : unsigned char { before, within, after } state = line_state::before;
  std::string line{};
  bool line_cut = false;  // it went on beyond longest_line
};

// Why a number could not be read. The grammar: white space; an optional sign;
// decimal digits with at most one decimal point and at least one digit; an
// optional exponent of e or E, an optional sign and at least one digit; and,
// for a fraction, a bar right after it and an unsigned number of the same
// grammar right after the bar.
enum class read_error {
  none,
  end_of_input,        // Input ended before a number started.
  no_digits,           // A number needs a digit before its exponent: "x", "+", ".".
  exponent_digits,     // An exponent letter needs digits after it: "1e", "1e+".
  out_of_range,        // The value is beyond the largest double: "1e400", "1e300/1e-300".
  denominator_digits,  // A bar needs an unsigned number after it: "1/", "1/x", "1/-3", "1/ 3".
  zero_denominator,    // A fraction's denominator is zero: "1/0", "1/0.0", "1/1e-400".
};

// Which decimal marks a number may have, at most one of them: the point of
// the three numbers, or also the comma of Polish schools, in a list or an
// equation.
enum class decimal_mark { point, point_or_comma };

// How many significant digits a number keeps. Deciding the correctly rounded
// double never needs more than 768; the rest are only noted as dropped.
inline constexpr std::size_t max_kept_digits = 800;

// A decimal number as written. Its value is DIGITS × 10^EXPONENT, exactly
// unless TRUNCATED says that nonzero digits beyond the kept ones were dropped.
struct decimal_number {
  bool negative = false;
  std::string digits;  // significant digits, without leading or trailing zeros; empty for zero
  bool truncated = false;
  std::int64_t exponent = 0;
};

// A number as written: a decimal, or a fraction of two.
struct number_read {
  double value = 0.0;          // correctly rounded; 0 when ERROR is set
  decimal_number written;      // the number, or the fraction's numerator
  bool fraction = false;       // whether a bar and DENOMINATOR followed
  decimal_number denominator;  // never negative
  read_error error = read_error::none;
};

// Reads the next number from IN and leaves the character that ended it unread.
// Memory stays bounded whatever the input: white space and digits beyond
// max_kept_digits are counted, never stored. Values below the smallest double
// round to zero like any other; only values above the largest fail.
number_read read_number(input_stream& in);

// The same grammar on LINE from OFFSET, with the decimal marks that MARK
// allows, and with a fraction's bar where FRACTIONS says: the number that
// starts there, OFFSET moved past it. A comma is a decimal mark only
// before a digit: "1,5" is one number, "1," a number and a comma.
number_read read_number_at(std::string_view line, std::size_t& offset, decimal_mark mark,
                           bool fractions);

// The exact value that N, read without error, stands for: its digits, or the
// quotient of its two parts' values. Where digits were dropped, or a value
// lies below the smallest normal double (where its double has already lost
// digits), that double stands in: for a fraction's part, and for the
// number itself. Zero is unsigned here; N's double keeps the sign.
rational exact_value(const number_read& n);

// Why a line could not be read, where E is why its number could not be.
line_fault fault_of_number(read_error e);

// The three coefficients of a·x² + b·x + c = 0, in the order they are read.
struct coefficients {
  number_read a;
  number_read b;
  number_read c;
  read_error error = read_error::none;  // the first failure; later coefficients stay unread
};

// Reads a, b and c from IN. Stops at the first failure, so that a mistyped
// coefficient never leaves the program waiting for more input.
coefficients read_coefficients(input_stream& in);

// The equation that K holds, read without error.
typed_equation equation_of(const coefficients& k);

// Reads the equation from IN: three numbers, which may span lines, as
// read_coefficients reads them; else, where they fail on the first line
// that holds anything, that whole line as a list of three (read_list) or
// an equation in one unknown (equation.h). The third number must end at
// white space or at the end of the input: "1 -3 2,5" is no equation of a
// c of 2. Input after the three numbers, or after the first line, is not
// read.
typed_equation read_equation(input_stream& in);

// LINE as a list of three numbers, in exactly one of two readings:
// separated by commas, with decimal points ("1,-3,2", "1, -3, 2"); or
// separated by semicolons, or by blanks, with decimal commas or points
// ("0,5; 0,25; -1", "0,5 0,25 -1"). Its fault where it is neither, or both.
typed_equation read_list(std::string_view line);
