// The lines that tell the user the outcome.
#pragma once

#include <string>

#include "format_number.h"
#include "solve.h"

// The result lines for S, each ending in "\n", as Windows-1250 bytes.
std::string report(const solution& s, exponent_width width);
