// Writing a root as people read it: six significant digits, %g style.
#pragma once

#include <string>

// How many digits an exponent shows at the least.
enum class exponent_width { two = 2, three = 3 };

// Three digits, unless SETTING (the value of PRINTF_EXPONENT_DIGITS, or null
// when it is unset) starts with 0, 1 or 2.
exponent_width exponent_width_from(const char* setting);

// The same, for this process's environment.
exponent_width exponent_width_from_environment();

// VALUE rounded to six significant digits (ties to even), in fixed notation
// when its decimal exponent X satisfies -4 <= X < 6 and in scientific notation
// otherwise, without trailing zeros; "-0", "inf", "-inf", and "nan" unsigned.
// The same bytes on every platform and in every locale.
std::string format_number(double value, exponent_width width);
