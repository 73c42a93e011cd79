// The equation grammar: one line in one unknown, LEFT = RIGHT or one
// expression that means "= 0", expanded and moved to the left exactly.
#pragma once

#include <cstddef>
#include <string_view>

#include "typed_equation.h"

// The most parentheses open at once: no textbook nests more than three,
// and the reader's depth, which this bounds, is its stack's.
inline constexpr std::size_t deepest_nesting = 100;

// The most bits in a part of an exact value while the line is expanded:
// three times what a fraction of two 800-digit numbers needs, and few
// enough that no line of longest_line characters takes long to expand.
inline constexpr unsigned largest_value_bits = 8192;

// LINE as an equation in one letter, not e or E (the exponent's): numbers
// in the program's grammar with a decimal point or comma; +, -, * and /
// by a number; products written out or implicit, where each factor after
// the first is the unknown or a parenthesis ("3x", "2(x - 1)", "(x - 2)(x
// + 3)"), never a number ("1 2 x"); powers ^0 to ^2 of the unknown or of a
// parenthesis; the UTF-8 "²" and "−"; blanks anywhere. "1/3x^2" is
// (1/3)x^2, as a letter is never divided by. Every side is expanded and
// moved to the left, exactly: the coefficients are those of LEFT − RIGHT,
// with its work; or the fault, and where it lies.
typed_equation read_equation_line(std::string_view line);

// Whether LINE looks like an equation rather than numbers: it has a letter
// other than an exponent's, or "=", "(", ")", "^", "*" or "²". A line of
// numbers that cannot be read is told so as numbers.
bool looks_like_an_equation(std::string_view line);

// The character of LINE, from 1, at byte OFFSET: UTF-8 continuation bytes
// are not counted.
std::size_t character_position(std::string_view line, std::size_t offset);
