// Windows-1250, the code page that the program's texts are stored in: its
// table, and the conversion of UTF-8 literals into it while compiling, so
// that the texts are written in the source as they read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace windows_1250 {

// The Unicode code points of bytes 0x80 to 0xFF; 0 where the code page
// defines none.
inline constexpr std::array<std::uint16_t, 128> upper_half = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  //
};

// A UTF-8 string literal as a template argument, terminator included.
template <std::size_t N>
struct utf8_literal {
  std::array<char8_t, N> text{};
  // Implicit, so that a text is named by its literal alone.
  consteval utf8_literal(const char8_t (&literal)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) text.at(i) = literal[i];
  }
};

// Called only where a literal holds what the code page cannot store: being
// no constant expression, it stops the compilation there.
void not_in_windows_1250();

template <std::size_t N>
struct stored_text {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

// TEXT's characters as Windows-1250 bytes: ASCII as it is, each other
// character as the byte that stands for it in the table.
template <std::size_t N>
consteval stored_text<N> converted(const utf8_literal<N>& literal) {
  stored_text<N> out;
  const std::size_t end = N - 1;  // the terminator
  for (std::size_t i = 0; i < end;) {
    const auto lead = static_cast<std::uint32_t>(literal.text.at(i));
    std::size_t length = 1;
    std::uint32_t code_point = lead;
    if (lead >= 0xE0) {
      length = 3;
      code_point = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2;
      code_point = lead & 0x1F;
    } else if (lead >= 0x80) {
      not_in_windows_1250();  // a continuation byte with no lead
    }
    if (i + length > end) not_in_windows_1250();
    for (std::size_t k = 1; k < length; ++k) {
      code_point = (code_point << 6) | (static_cast<std::uint32_t>(literal.text.at(i + k)) & 0x3F);
    }
    i += length;
    if (code_point < 0x80) {
      out.bytes.at(out.size++) = static_cast<char>(code_point);
      continue;
    }
    std::size_t byte = 0;
    while (byte < upper_half.size() && upper_half.at(byte) != code_point) ++byte;
    if (byte == upper_half.size()) not_in_windows_1250();
    out.bytes.at(out.size++) = static_cast<char>(0x80 + byte);
  }
  return out;
}

template <utf8_literal Text>
inline constexpr stored_text stored = converted(Text);

// The Windows-1250 bytes of the UTF-8 literal TEXT, converted while
// compiling: windows_1250::text<u8"błąd danych">.
template <utf8_literal Text>
inline constexpr std::string_view text{stored<Text>.bytes.data(), stored<Text>.size};

}  // namespace windows_1250
