// What --help and --version must print, written here as UTF-8, the way a
// person reads them; the tests convert them with iconv, not with the
// program's own table.
#pragma once

#include <iconv.h>

#include <string>

inline const std::string help_utf8 =
    "Użycie: quadratic_solver [--steps] [--graph] [--help | --version]\n"
    "\n"
    "Pyta o współczynniki a, b i c równania a*x^2 + b*x + c = 0, czyta je ze\n"
    "standardowego wejścia jako trzy liczby oddzielone odstępami, dziesiętne\n"
    "(2, -0.5, 1e3) lub ułamki (1/3, -5/6), jako listę (1,-3,2 albo 0,5; 0,25; -1)\n"
    "albo całe równanie tak, jak zapisuje je podręcznik (3x^2 - 2x = 5,\n"
    "(x - 2)(x + 3) = 0, 0,5x^2 - 2 = 0, t^2 = 4t), i wypisuje pierwiastki\n"
    "rzeczywiste: x1 i x2, pierwiastek podwójny x0 albo komunikat „brak\n"
    "pierwiastków rzeczywistych” lub „błąd danych”. Uruchomiony w konsoli\n"
    "czeka potem na dowolny klawisz.\n"
    "\n"
    "  --steps    pokazuje też obliczenia: deltę z podstawieniem, jej pierwiastek,\n"
    "             pierwiastki, wierzchołek paraboli oraz postać ogólną,\n"
    "             kanoniczną i iloczynową, dokładnie (ułamki, pierwiastki\n"
    "             w najprostszej postaci), a potem w przybliżeniu; dalej wzory\n"
    "             Viete'a, oś symetrii, punkt przecięcia z osią OY, zbiór wartości,\n"
    "             przedziały monotoniczności i znaki funkcji; równanie wpisane\n"
    "             jako równanie najpierw wymnaża i przenosi na lewą stronę\n"
    "  --graph    rysuje szkic paraboli (znakami ASCII): osie, wykres,\n"
    "             wierzchołek W i miejsca zerowe o, z ich wartościami\n"
    "  --help     wypisuje ten opis i kończy działanie\n"
    "  --version  wypisuje nazwę i wersję programu i kończy działanie\n"
    "\n"
    "Więcej: man -L pl quadratic_solver (w systemie Windows: README.txt).\n";

inline const std::string version_line = std::string("quadratic_solver ") + QS_VERSION + "\n";

// TEXT with each "\n" as "\r\n", as a terminal shows it and as Windows'
// text mode writes it.
inline std::string with_crlf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// UTF8 in the character set TARGET, by the C library's iconv.
inline std::string convert_from_utf8(const std::string& utf8, const char* target) {
  iconv_t converter = iconv_open(target, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1))
    return "(no conversion to " + std::string(target) + ")";
  std::string in = utf8;
  std::string out(in.size() * 4, '\0');
  char* from = in.data();
  std::size_t from_left = in.size();
  char* to = out.data();
  std::size_t to_left = out.size();
  const std::size_t result = iconv(converter, &from, &from_left, &to, &to_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1))
    return "(not convertible to " + std::string(target) + ")";
  out.resize(out.size() - to_left);
  return out;
}
