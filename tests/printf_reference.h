// The C library's %.6g as the reference for the number format: glibc's is
// exact and rounds ties to even, but writes at least two exponent digits and
// signs its NaNs, the only differences, applied here.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "format_number.h"

inline std::string printf_reference(double v, exponent_width width) {
  if (std::isnan(v)) return "nan";
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", v);
  std::string s = text;
  const std::size_t e = s.find('e');
  if (e != std::string::npos && width == exponent_width::three && s.size() - e - 2 < 3) {
    s = s.substr(0, e + 2) + "0" + s.substr(e + 2);
  }
  return s;
}
