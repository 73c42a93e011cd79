// Converting the stored Windows-1250 texts for a terminal, by table.
#include "terminal_charset.h"

#include <array>
#include <cstdint>

#include "windows_1250.h"

namespace {

// The code points of ISO-8859-2's bytes 0xA0 to 0xBF. Below 0xA0 it has
// only ASCII and control codes; from 0xC0 on it is Windows-1250's twin.
constexpr std::array<std::uint16_t, 32> iso_8859_2_a0_to_bf = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,  //
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,  //
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,  //
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,  //
};

// What glibc's transliteration (the rules every locale shares) writes in
// ASCII for each of Windows-1250's bytes 0x80 to 0xFF; "?" where it knows
// no stand-in, and for the undefined bytes.
constexpr std::array<std::string_view, 128> ascii_stand_ins = {
    "EUR", "?",    ",", "?",  ",,", "...", "+",   "?",   //
    "?",   "?",    "S", "<",  "S",  "T",   "Z",   "Z",   //
    "?",   "'",    "'", "\"", "\"", "o",   "-",   "--",  //
    "?",   "(TM)", "s", ">",  "s",  "t",   "z",   "z",   //
    " ",   "?",    "?", "L",  "?",  "A",   "|",   "?",   //
    "?",   "(C)",  "S", "<<", "!",  "-",   "(R)", "Z",   //
    "?",   "+-",   "?", "l",  "'",  "u",   "?",   ".",   //
    ",",   "a",    "s", ">>", "L",  "''",  "l",   "z",   //
    "R",   "A",    "A", "A",  "A",  "L",   "C",   "C",   //
    "C",   "E",    "E", "E",  "E",  "I",   "I",   "D",   //
    "D",   "N",    "N", "O",  "O",  "O",   "O",   "x",   //
    "R",   "U",    "U", "U",  "U",  "Y",   "T",   "ss",  //
    "r",   "a",    "a", "a",  "a",  "l",   "c",   "c",   //
    "c",   "e",    "e", "e",  "e",  "i",   "i",   "d",   //
    "d",   "n",    "n", "o",  "o",  "o",   "o",   "/",   //
    "r",   "u",    "u", "u",  "u",  "y",   "t",   "?",   //
};

void append_utf8(std::string& out, std::uint32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// The ISO-8859-2 byte for CODE_POINT, or 0 where it has none.
unsigned char iso_8859_2_byte(std::uint16_t code_point) {
  for (std::size_t i = 0; i < iso_8859_2_a0_to_bf.size(); ++i) {
    if (iso_8859_2_a0_to_bf[i] == code_point) return static_cast<unsigned char>(0xA0 + i);
  }
  for (std::size_t byte = 0xC0; byte <= 0xFF; ++byte) {
    if (windows_1250::upper_half[byte - 0x80] == code_point)
      return static_cast<unsigned char>(byte);
  }
  return 0;
}

// A codeset name as glibc compares them: letters and digits only, upper case.
std::string normalized(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    }
  }
  return out;
}

}  // namespace

charset charset_named(std::string_view codeset) {
  const std::string name = normalized(codeset);
  if (name == "UTF8") return charset::utf8;
  if (name == "ISO88592" || name == "LATIN2" || name == "L2") return charset::iso_8859_2;
  if (name == "CP1250" || name == "WINDOWS1250") return charset::windows_1250;
  return charset::ascii;
}

std::string_view codeset_of_locale(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view rest = name.substr(dot + 1);
  return rest.substr(0, rest.find('@'));
}

std::string from_windows_1250(std::string_view text, charset target) {
  if (target == charset::windows_1250) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
      continue;
    }
    const std::uint16_t code_point = windows_1250::upper_half[byte - 0x80];
    if (target == charset::utf8 && code_point != 0) {
      append_utf8(out, code_point);
      continue;
    }
    if (target == charset::iso_8859_2 && code_point != 0) {
      if (const unsigned char latin2 = iso_8859_2_byte(code_point); latin2 != 0) {
        out += static_cast<char>(latin2);
        continue;
      }
    }
    out += ascii_stand_ins[byte - 0x80];
  }
  return out;
}
