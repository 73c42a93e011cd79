// The terminal conversion of the stored Windows-1250 texts, against glibc's
// iconv, which converts with the system's own tables and transliteration.
#include "terminal_charset.h"

#include "windows_1250.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <clocale>
#include <optional>
#include <string>

namespace {

// BYTES converted by iconv from SOURCE (CP1250 unless named) to TARGET,
// with the transliteration rules that every locale shares (those of
// C.UTF-8); nothing where iconv refuses a byte.
std::optional<std::string> iconv_reference(const std::string& bytes, const char* target,
                                           const char* source = "CP1250") {
  locale_t rules = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (rules == locale_t{}) {
    ADD_FAILURE() << "the C.UTF-8 locale cannot be loaded";
    return std::nullopt;
  }
  locale_t previous = uselocale(rules);
  iconv_t converter = iconv_open(target, source);
  std::optional<std::string> out;
  if (converter != reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    std::array<char, 512> buffer{};
    char* in = const_cast<char*>(bytes.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    std::size_t in_left = bytes.size();
    char* next = buffer.data();
    std::size_t room = buffer.size();
    if (iconv(converter, &in, &in_left, &next, &room) != static_cast<std::size_t>(-1)) {
      out = std::string(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
    }
    iconv_close(converter);
  }
  uselocale(previous);
  freelocale(rules);
  return out;
}

// The texts are written in the source in UTF-8 and stored as Windows-1250
// while compiling: every character of the code page's upper half, and ASCII
// around it, must become the byte that iconv makes of it.
constexpr windows_1250::utf8_literal every_character{
    u8"ASCII ~\t"
    u8"€‚„…†‡‰Š‹ŚŤŽŹ‘’“"
    u8"”•–—™š›śťžź ˇ˘Ł¤"
    u8"Ą¦§¨©Ş«¬­®Ż°±˛ł´"
    u8"µ¶·¸ąş»Ľ˝ľżŔÁÂĂÄ"
    u8"ĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔ"
    u8"ŐÖ×ŘŮÚŰÜÝŢßŕáâăä"
    u8"ĺćçčéęëěíîďđńňóô"
    u8"őö÷řůúűüýţ˙"
    u8" end"};

TEST(StoredTexts, AreTheBytesIconvMakesOfTheirUtf8) {
  constexpr std::string_view stored = windows_1250::text<every_character>;
  const std::string utf8(every_character.text.begin(), every_character.text.end() - 1);
  const std::optional<std::string> reference = iconv_reference(utf8, "CP1250", "UTF-8");
  ASSERT_TRUE(reference.has_value());
  EXPECT_EQ(std::string(stored), *reference);
  // One byte a character: the code page's 128 less the five it leaves undefined.
  EXPECT_EQ(stored.size(), std::string_view("ASCII ~\t end").size() + 128 - 5);
}

struct target_case {
  const char* name;
  charset target;
  const char* iconv_target;
};

void PrintTo(const target_case& c, std::ostream* os) { *os << c.name; }

class EveryByte : public testing::TestWithParam<target_case> {};

// Each of the 256 bytes alone: what iconv makes of it, and "?" for the five
// that Windows-1250 leaves undefined, which iconv refuses.
TEST_P(EveryByte, ConvertsAsIconvDoes) {
  const target_case& c = GetParam();
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::optional<std::string> expected = iconv_reference(byte, c.iconv_target);
    EXPECT_EQ(from_windows_1250(byte, c.target), expected.value_or("?")) << "byte " << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, EveryByte,
                         testing::Values(target_case{"Utf8", charset::utf8, "UTF-8"},
                                         target_case{"Latin2", charset::iso_8859_2,
                                                     "ISO-8859-2//TRANSLIT"},
                                         target_case{"Ascii", charset::ascii, "ASCII//TRANSLIT"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FromWindows1250, KeepsTheStoredBytesForWindows1250) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(from_windows_1250(all, charset::windows_1250), all);
}

// A whole text: one letter's conversion must not disturb its neighbours.
TEST(FromWindows1250, ConvertsAWholeText) {
  const std::string data_error =
      "b\xB3\xB9"
      "d danych \x84x\x94";
  EXPECT_EQ(from_windows_1250(data_error, charset::utf8),
            "b\xC5\x82\xC4\x85"
            "d danych \xE2\x80\x9Ex\xE2\x80\x9D");
  EXPECT_EQ(from_windows_1250(data_error, charset::iso_8859_2),
            "b\xB3\xB1"
            "d danych ,,x\"");
  EXPECT_EQ(from_windows_1250(data_error, charset::ascii), "blad danych ,,x\"");
}

TEST(CharsetNamed, ReadsTheSpellingsOfNamesAndLocales) {
  const std::pair<const char*, charset> cases[] = {
      {"UTF-8", charset::utf8},
      {"utf8", charset::utf8},
      {"Utf-8", charset::utf8},
      {"ISO-8859-2", charset::iso_8859_2},
      {"iso88592", charset::iso_8859_2},
      {"ISO_8859-2", charset::iso_8859_2},
      {"latin2", charset::iso_8859_2},
      {"CP1250", charset::windows_1250},
      {"windows-1250", charset::windows_1250},
      {"ANSI_X3.4-1968", charset::ascii},
      {"ISO-8859-1", charset::ascii},
      {"ISO-8859-22", charset::ascii},
      {"UTF-16", charset::ascii},
      {"", charset::ascii},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(charset_named(name), expected) << name;
  }
}

TEST(CodesetOfLocale, TakesThePartBetweenTheDotAndTheModifier) {
  const std::pair<const char*, const char*> cases[] = {
      {"pl_PL.UTF-8", "UTF-8"},
      {"C.UTF-8", "UTF-8"},
      {"pl_PL.ISO-8859-2@euro", "ISO-8859-2"},
      {"sr_RS.UTF-8@latin", "UTF-8"},
      {"pl_PL", ""},
      {"pl_PL@euro", ""},
      {"C", ""},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(codeset_of_locale(name), expected) << name;
  }
}

}  // namespace
