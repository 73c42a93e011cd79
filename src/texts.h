// The program's fixed texts, stored as Windows-1250 bytes.
#pragma once

#include <string_view>

namespace text {

// Each text is written exactly as stored wherever standard output is not a
// terminal, so the escapes below are the bytes that scripts see.
inline constexpr std::string_view prompt = "podaj a,b,c";
inline constexpr std::string_view x1_label = "x1 = ";
inline constexpr std::string_view x2_label = "x2 = ";
inline constexpr std::string_view x0_label = "x0 = ";
inline constexpr std::string_view no_real_roots = "brak pierwiastk\xF3w rzeczywistych";  // ó
inline constexpr std::string_view data_error =
    "b\xB3\xB9"  // ł, ą
    "d danych";
inline constexpr std::string_view pause_prompt =
    "Naci\x9Cnij dowolny klawisz, aby kontynuowa\xE6 . . .";  // ś, ć

}  // namespace text
