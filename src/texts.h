// The program's fixed texts, written here as they read and stored as
// Windows-1250 bytes, converted while compiling.
#pragma once

#include <string_view>

#include "windows_1250.h"

namespace text {

using windows_1250::text;

// Each text is written exactly as stored wherever standard output is not a
// terminal: these bytes are what scripts see.
inline constexpr std::string_view prompt = text<u8"podaj a,b,c">;
inline constexpr std::string_view x1_label = text<u8"x1 = ">;
inline constexpr std::string_view x2_label = text<u8"x2 = ">;
inline constexpr std::string_view x0_label = text<u8"x0 = ">;
inline constexpr std::string_view no_real_roots = text<u8"brak pierwiastków rzeczywistych">;
inline constexpr std::string_view data_error = text<u8"błąd danych">;
inline constexpr std::string_view pause_prompt =
    text<u8"Naciśnij dowolny klawisz, aby kontynuować . . .">;

// The work that --steps shows, in the words and ASCII signs that Polish
// schools write it with: Windows-1250 has no delta, root or square sign.
namespace steps {
// The formulas that start the lines (delta = b^2 - 4ac = ...) are written
// by steps.cpp from expressions; these are their words.
inline constexpr std::string_view between = text<u8", ">;
// Said in words in the console, which has no root sign; √Δ on the page.
inline constexpr std::string_view root_of_delta = text<u8"pierwiastek z delty">;
inline constexpr std::string_view general_form = text<u8"postać ogólna: ">;
inline constexpr std::string_view canonical_form = text<u8"postać kanoniczna: ">;
inline constexpr std::string_view factored_form = text<u8"postać iloczynowa: ">;
inline constexpr std::string_view no_factored_form = text<u8"postać iloczynowa: nie istnieje">;
inline constexpr std::string_view not_quadratic = text<u8"a = 0: równanie nie jest kwadratowe">;

// Where a line could not be read: "znak N: " and what was wrong there.
inline constexpr std::string_view at_character = text<u8"znak ">;
inline constexpr std::string_view after_position = text<u8": ">;
namespace fault {
inline constexpr std::string_view too_few_numbers = text<u8"podano mniej niż trzy liczby">;
inline constexpr std::string_view not_a_number = text<u8"tu powinna stać liczba">;
inline constexpr std::string_view exponent_digits = text<u8"po literze e wykładnika brak cyfr">;
inline constexpr std::string_view out_of_range = text<u8"liczba poza zakresem">;
inline constexpr std::string_view denominator_digits =
    text<u8"po kresce ułamkowej musi od razu stać liczba bez znaku">;
inline constexpr std::string_view zero_denominator = text<u8"dzielenie przez zero">;
inline constexpr std::string_view two_readings =
    text<u8"wiersz można odczytać na dwa sposoby; rozdziel liczby średnikami">;
inline constexpr std::string_view unexpected_character = text<u8"nieznany znak">;
inline constexpr std::string_view power_too_high = text<u8"najwyższa dozwolona potęga to 2">;
inline constexpr std::string_view exponent_not_allowed =
    text<u8"wykładnik potęgi musi być liczbą 0, 1 lub 2">;
inline constexpr std::string_view power_of_a_number =
    text<u8"potęgować można tylko niewiadomą lub nawias">;
inline constexpr std::string_view unknown_in_denominator =
    text<u8"dzielić można tylko przez liczbę">;
inline constexpr std::string_view two_unknowns =
    text<u8"równanie może mieć tylko jedną niewiadomą">;
inline constexpr std::string_view unclosed_parenthesis = text<u8"nawias nie został zamknięty">;
inline constexpr std::string_view unopened_parenthesis =
    text<u8"nawias zamykający bez otwierającego">;
inline constexpr std::string_view second_equals_sign = text<u8"drugi znak =">;
inline constexpr std::string_view empty_side = text<u8"pusta strona równania">;
inline constexpr std::string_view missing_operand =
    text<u8"po znaku działania brak liczby lub niewiadomej">;
inline constexpr std::string_view numbers_side_by_side =
    text<u8"brak znaku działania przed liczbą">;
inline constexpr std::string_view line_too_long = text<u8"wiersz dłuższy niż 10000 znaków">;
inline constexpr std::string_view nesting_too_deep =
    text<u8"więcej niż 100 nawiasów otwartych naraz">;
inline constexpr std::string_view numbers_too_long =
    text<u8"liczby zbyt długie do obliczeń dokładnych">;
}  // namespace fault

// The rest of the function's chapter, after the forms. Intervals are
// written as Polish schools write them, a closed end with < or >, with inf
// for infinity and u for a union.
inline constexpr std::string_view viete = text<u8"wzory Viete'a: ">;
// Around x1 = x2 = x0 where the root is double: "wzory Viete'a (...): ".
inline constexpr std::string_view viete_double = text<u8"wzory Viete'a (">;
inline constexpr std::string_view viete_double_end = text<u8"): ">;
inline constexpr std::string_view axis = text<u8"oś symetrii: ">;
inline constexpr std::string_view y_intercept = text<u8"punkt przecięcia z osią OY: ">;
inline constexpr std::string_view value_set = text<u8"zbiór wartości: ">;
inline constexpr std::string_view decreasing = text<u8"funkcja malejąca w ">;
inline constexpr std::string_view increasing = text<u8"funkcja rosnąca w ">;
inline constexpr std::string_view positive = text<u8"y > 0 dla x z ">;
inline constexpr std::string_view negative = text<u8"y < 0 dla x z ">;
inline constexpr std::string_view always_positive = text<u8"y > 0 dla każdego x">;
inline constexpr std::string_view always_negative = text<u8"y < 0 dla każdego x">;
inline constexpr std::string_view never_positive = text<u8"y > 0 dla żadnego x">;
inline constexpr std::string_view never_negative = text<u8"y < 0 dla żadnego x">;
// A line too long for the console goes on with its rounded value here.
inline constexpr std::string_view continued = text<u8"    = ">;
}  // namespace steps

// The sketch that --graph draws, in ASCII but for these words.
namespace graph {
inline constexpr std::string_view x_from = text<u8"wykres: x od ">;
inline constexpr std::string_view to = text<u8" do ">;
inline constexpr std::string_view y_from = text<u8"        y od ">;
inline constexpr std::string_view beyond_scale =
    text<u8"wykres: liczby tego równania są zbyt różne, by je narysować">;
}  // namespace graph

// What --help prints. One text for every platform, so it names both places
// where the manual is in Polish: man's Polish page, whatever the locale, and
// the README of the Windows zips, which starts in Polish.
inline constexpr std::string_view help = text<
    u8"Użycie: quadratic_solver [--steps] [--graph] [--help | --version]\n"
    u8"\n"
    u8"Pyta o współczynniki a, b i c równania a*x^2 + b*x + c = 0, czyta je ze\n"
    u8"standardowego wejścia jako trzy liczby oddzielone odstępami, dziesiętne\n"
    u8"(2, -0.5, 1e3) lub ułamki (1/3, -5/6), jako listę (1,-3,2 albo 0,5; 0,25; -1)\n"
    u8"albo całe równanie tak, jak zapisuje je podręcznik (3x^2 - 2x = 5,\n"
    u8"(x - 2)(x + 3) = 0, 0,5x^2 - 2 = 0, t^2 = 4t), i wypisuje pierwiastki\n"
    u8"rzeczywiste: x1 i x2, pierwiastek podwójny x0 albo komunikat „brak\n"
    u8"pierwiastków rzeczywistych” lub „błąd danych”. Uruchomiony w konsoli\n"
    u8"czeka potem na dowolny klawisz.\n"
    u8"\n"
    u8"  --steps    pokazuje też obliczenia: deltę z podstawieniem, jej pierwiastek,\n"
    u8"             pierwiastki, wierzchołek paraboli oraz postać ogólną,\n"
    u8"             kanoniczną i iloczynową, dokładnie (ułamki, pierwiastki\n"
    u8"             w najprostszej postaci), a potem w przybliżeniu; dalej wzory\n"
    u8"             Viete'a, oś symetrii, punkt przecięcia z osią OY, zbiór wartości,\n"
    u8"             przedziały monotoniczności i znaki funkcji; równanie wpisane\n"
    u8"             jako równanie najpierw wymnaża i przenosi na lewą stronę\n"
    u8"  --graph    rysuje szkic paraboli (znakami ASCII): osie, wykres,\n"
    u8"             wierzchołek W i miejsca zerowe o, z ich wartościami\n"
    u8"  --help     wypisuje ten opis i kończy działanie\n"
    u8"  --version  wypisuje nazwę i wersję programu i kończy działanie\n"
    u8"\n"
    u8"Więcej: man -L pl quadratic_solver (w systemie Windows: README.txt).\n">;

}  // namespace text
