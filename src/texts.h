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

// The work that --steps shows, in the words and ASCII signs that Polish
// schools write it with: Windows-1250 has no delta, root or square sign.
namespace steps {
inline constexpr std::string_view coefficients = "a = ";
inline constexpr std::string_view b = ", b = ";
inline constexpr std::string_view c = ", c = ";
inline constexpr std::string_view delta = "delta = b^2 - 4ac = ";
inline constexpr std::string_view square_root = "pierwiastek z delty = ";
inline constexpr std::string_view x1 = "x1 = (-b - pierwiastek z delty) / 2a = ";
inline constexpr std::string_view x2 = "x2 = (-b + pierwiastek z delty) / 2a = ";
inline constexpr std::string_view x0 = "x0 = -b / 2a = ";
inline constexpr std::string_view p = "p = -b / 2a = ";
inline constexpr std::string_view q = "q = -delta / 4a = ";
inline constexpr std::string_view vertex = "W = (p, q) = ";
inline constexpr std::string_view general_form = "posta\xE6 og\xF3lna: y = ";     // ć, ó
inline constexpr std::string_view canonical_form = "posta\xE6 kanoniczna: y = ";  // ć
inline constexpr std::string_view factored_form = "posta\xE6 iloczynowa: y = ";   // ć
inline constexpr std::string_view no_factored_form = "posta\xE6 iloczynowa: nie istnieje";   // ć
inline constexpr std::string_view not_quadratic = "a = 0: r\xF3wnanie nie jest kwadratowe";  // ó
}  // namespace steps

// What --help prints. One text for every platform, so it names both places
// where the manual is in Polish: man's Polish page, whatever the locale, and
// the README of the Windows zips, which starts in Polish.
inline constexpr std::string_view help =
    "U\xBFycie: quadratic_solver [--steps] [--help | --version]\n"  // ż
    "\n"
    "Pyta o wsp\xF3\xB3"
    "czynniki a, b i c r\xF3wnania a*x^2 + b*x + c = 0, czyta je ze\n"  // ó, ł
    "standardowego wej\x9C"
    "cia jako trzy liczby oddzielone odst\xEApami, dziesi\xEAtne\n"  // ś, ę
    "(2, -0.5, 1e3) lub u\xB3"
    "amki (1/3, -5/6), i wypisuje pierwiastki rzeczywiste:\n"  // ł
    "x1 i x2, pierwiastek podw\xF3jny x0 albo komunikat \x84"
    "brak pierwiastk\xF3w\n"  // ó, „
    "rzeczywistych\x94 lub \x84"
    "b\xB3\xB9"
    "d danych\x94. Uruchomiony w konsoli czeka potem\n"  // ”, „, ł, ą
    "na dowolny klawisz.\n"
    "\n"
    "  --steps    pokazuje te\xBF obliczenia: delt\xEA z podstawieniem, jej pierwiastek,\n"  // ż, ę
    "             pierwiastki, wierzcho\xB3"
    "ek paraboli oraz posta\xE6 og\xF3ln\xB9,\n"  // ł, ć, ó, ą
    "             kanoniczn\xB9 i iloczynow\xB9, dok\xB3"
    "adnie (u\xB3"
    "amki, pierwiastki\n"  // ą, ł
    "             w najprostszej postaci), a potem w przybli\xBF"
    "eniu\n"  // ż
    "  --help     wypisuje ten opis i ko\xF1"
    "czy dzia\xB3"
    "anie\n"  // ń, ł
    "  --version  wypisuje nazw\xEA i wersj\xEA programu i ko\xF1"
    "czy dzia\xB3"
    "anie\n"  // ę, ń, ł
    "\n"
    "Wi\xEA"
    "cej: man -L pl quadratic_solver (w systemie Windows: README.txt).\n";  // ę

}  // namespace text
