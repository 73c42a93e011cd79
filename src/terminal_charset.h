// The character sets a terminal may take the program's texts in, and the
// conversion of the stored Windows-1250 bytes into them. Tables only: no
// conversion module or locale file of the system is loaded, so a program
// linked statically converts the same way on every system.
#pragma once

#include <string>
#include <string_view>

enum class charset {
  windows_1250,  // the stored bytes as they are
  utf8,
  iso_8859_2,  // Latin-2, the Polish letters of Unix systems before UTF-8
  ascii,       // any other: letters without their marks, as iconv's //TRANSLIT gives them
};

// The character set that CODESET names, in any of the spellings that
// nl_langinfo(CODESET) and locale names use ("UTF-8", "utf8", "ISO-8859-2",
// "iso88592", "CP1250"); ascii for any other.
charset charset_named(std::string_view codeset);

// The codeset that the locale name NAME carries, such as "ISO-8859-2" in
// "pl_PL.ISO-8859-2@euro"; empty when it carries none.
std::string_view codeset_of_locale(std::string_view name);

// TEXT, Windows-1250 bytes, in TARGET. A letter or sign that TARGET lacks
// becomes what glibc's iconv //TRANSLIT makes of it ("ó" o, "„" ",,", "™"
// "(TM)"), or "?" where that has no stand-in; so do the five bytes that
// Windows-1250 leaves undefined.
std::string from_windows_1250(std::string_view text, charset target);
