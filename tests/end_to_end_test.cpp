// The built program, run as a user or a script runs it: piped input, exact
// bytes on standard output, nothing on standard error, and the exit status.
//
// Usage: end_to_end_test PROGRAM [--runner COMMAND] [--windows] [gtest flags]
// With --windows, PROGRAM is the Windows build run through COMMAND (wine):
// line ends become "\r\n" and the command interpreter's pause follows.
// QS_PROGRAM, where set, names the program in place of PROGRAM: a shipped
// one, under the tests that ctest has for the one built.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "process.h"

namespace {

struct target {
  std::string program;
  std::string runner;
  bool windows = false;
};

target& under_test() {
  static target t;
  return t;
}

const std::string prompt = "podaj a,b,c";
const std::string data_error =
    "b\xB3\xB9"
    "d danych\n";
const std::string no_real_roots = "brak pierwiastk\xF3w rzeczywistych\n";

// What Wine's command interpreter prints for "pause" with input at its end.
const std::string windows_pause = "Press any key to continue... ";

// Which part of the work a row holds: the work is long, and the table of
// the forms and the table of the chapter after them each hold their part.
// The equations' table holds the opening of the work, through the delta
// line; the sketch's window rows the two lines of the window.
enum class part { all, through_the_forms, after_the_forms, opening, window };

struct row {
  std::string name;
  std::string input;
  std::string expected;  // standard output after the prompt, "\n" line ends
  std::vector<std::string> env{};
  std::vector<std::string> args{};
  part holds = part::all;
};

std::vector<row> outcome_rows() {
  return {
      {"TwoRoots", "1 -3 2\n", "x1 = 1\nx2 = 2\n"},
      {"RootsKeepTheOrderOfTheFormulas", "-1 0 1\n", "x1 = 1\nx2 = -1\n"},
      {"SixSignificantDigits", "3 -1 0\n", "x1 = 0\nx2 = 0.333333\n"},
      {"ThreeDigitExponents", "1 0 -1e12\n", "x1 = -1e+006\nx2 = 1e+006\n"},
      {"DoubleRoot", "1 2 1\n", "x0 = -1\n"},
      {"DoubleRootNegativeZero", "1 0 0\n", "x0 = -0\n"},
      {"NoRealRoots", "1 0 1\n", no_real_roots},
      {"LinearEquationIsNotSolved", "0 5 1\n", data_error},
      {"NegativeZeroIsZero", "-0 1 1\n", data_error},
      {"InputWithoutLineEnd", "1 -3 2", "x1 = 1\nx2 = 2\n"},
      {"ExtraInputIsNotRead", "1 -3 2 4 5 x\n", "x1 = 1\nx2 = 2\n"},
      {"LinesAndTabs", "\t1\n\n-3\r\n 2 \n", "x1 = 1\nx2 = 2\n"},
      {"UnderflowToZeroA", "1e-400 1 1\n", data_error},
      {"UnderflowToZeroB", "1 1e-400 -1\n", "x1 = -1\nx2 = 1\n"},
      {"TypedPerfectSquare", "1 0.3 0.0225\n", "x0 = -0.15\n"},
      {"TypedPerfectSquareNegativeB", "1 -0.6 0.09\n", "x0 = 0.3\n"},
      // (x + 0.35)²: b² − 4ac on the doubles is −5.6e-17.
      {"TypedPerfectSquareThatDoublesMiss", "1 0.7 0.1225\n", "x0 = -0.35\n"},
      // b has too many digits and is taken as its double, whose power of
      // five is 0, below those of a and c.
      {"DoubleAmongPositiveExponents",
       "1e5 -100000000000000000000." + std::string(800, '0') + "1 1e5\n",
       "x1 = 1e-015\nx2 = 1e+015\n"},
      {"NoCancellation", "1 1e8 1\n", "x1 = -1e+008\nx2 = -1e-008\n"},
      {"NoSpuriousOverflow", "1e300 0 -1e300\n", "x1 = -1\nx2 = 1\n"},
      {"NoSpuriousUnderflow", "1e-200 3e-200 2e-200\n", "x1 = -2\nx2 = -1\n"},
      {"RootsBeyondTheRange", "1e-300 1e300 1e-300\n", "x1 = -inf\nx2 = -0\n"},
      {"ZeroRootTakesTheSignOfA", "-1 1 0\n", "x1 = 1\nx2 = -0\n"},
      {"ZeroRootSecond", "3 1 0\n", "x1 = -0.333333\nx2 = 0\n"},
      {"DoubleRootPositiveZero", "1 -0 0\n", "x0 = 0\n"},
      // Fractions, as the textbook writes them: the roots of the equation
      // as typed, rounded once.
      {"FractionCoefficient", "1/3 -1 -6\n", "x1 = -3\nx2 = 6\n"},
      {"FractionRoots", "1 -1/3 -2/9\n", "x1 = -0.333333\nx2 = 0.666667\n"},
      {"FractionsOfDecimals", "0.5/2 -1/4 0e1/7\n", "x1 = 0\nx2 = 1\n"},
      {"ThirdsThatNoDecimalIs", "1/3 0 -1/3\n", "x1 = -1\nx2 = 1\n"},
      {"FractionDoubleRoot", "1 -2/3 1/9\n", "x0 = 0.333333\n"},
      {"LongDigitStrings", "1." + std::string(2000, '0') + " -3." + std::string(3000, '0') + " 2\n",
       "x1 = 1\nx2 = 2\n"},
      // The true root rounded once to six digits, ties to even, not its double rounded again.
      {"TieRoundedOnce", "1 -5.432115 0\n", "x1 = 0\nx2 = 5.43212\n"},
      {"TieRoundedOnceToEven", "1 -1235.565 1234.565\n", "x1 = 1\nx2 = 1234.56\n"},
      {"TieRoundedOnceToEvenUp", "1 -1235.575 1234.575\n", "x1 = 1\nx2 = 1234.58\n"},
      {"TieOfAQuotient", "2 -2.46913 0\n", "x1 = 0\nx2 = 1.23456\n"},
      {"DoubleRootTie", "1 -2.46913 1.524150739225\n", "x0 = 1.23456\n"},
      // Zeros after the kept digits are real zeros; only what lies beyond them was dropped.
      {"ZerosRunPastTheKeptDigits", "1 -3." + std::string(850, '0') + "7 0\n", "x1 = 0\nx2 = 3\n"},
      {"ZerosRunPastTheKeptDigitsInteger", "1 -12345" + std::string(900, '0') + "1e-900 0\n",
       "x1 = 0\nx2 = 123450\n"},
      {"MillionZerosPastTheKeptDigits", "1 -1" + std::string(1000000, '0') + "1e-1000000 0\n",
       "x1 = 0\nx2 = 10\n"},
      // Zeros by the million, balanced by an exponent beyond a million.
      {"ExponentBalancesZerosAfterThePoint", "0." + std::string(1500000, '0') + "1e1500001 -3 2\n",
       "x1 = 1\nx2 = 2\n"},
      {"ExponentBalancesZerosBeforeThePoint", "1" + std::string(1500000, '0') + "e-1500000 -3 2\n",
       "x1 = 1\nx2 = 2\n"},
      // 800 significant digits are all taken: c is a whisker above 1, so
      // (x + 1)² + (c − 1) has no real root. With 801, c is taken as its
      // double, 1, and the root is double.
      {"EightHundredDigitsAreTakenAsTyped", "1 2 1." + std::string(798, '0') + "1\n",
       no_real_roots},
      {"EightHundredAndOneDigitsAreTakenAsTheDouble", "1 2 1." + std::string(799, '0') + "1\n",
       "x0 = -1\n"},
      // The smallest normal double, typed as a decimal, is taken as typed:
      // a·(x + 1)². Just below it, a and c are subnormal and taken as their
      // doubles, which are not quite the typed values: two roots near −1.
      {"SmallestNormalCoefficientsAreTakenAsTyped",
       "2.2250738585072014e-308 4.4501477170144028e-308 2.2250738585072014e-308\n", "x0 = -1\n"},
      {"SubnormalCoefficientsAreTakenAsTheirDoubles",
       "2.2250738585072009e-308 4.4501477170144018e-308 2.2250738585072009e-308\n",
       "x1 = -1\nx2 = -1\n"},
      // A root 1.2e-51 below the tie 1.234565, the other side of which the
      // first estimate of the square root leaves open; then the other root.
      {"TieMissedByAWhiskerFirstRoot",
       "10000000000000000000000000000000000017471 -45345650000000000000000000000000000066201 "
       "40740645000000000000000000000000000055101\n",
       "x1 = 1.23456\nx2 = 3.3\n"},
      {"TieMissedByAWhiskerSecondRoot",
       "10000000000000000000000000000000000039208 -15645650000000000000000000000000000038092 "
       "4074064499999999999999999999999999987268\n",
       "x1 = 0.33\nx2 = 1.23457\n"},
  };
}

std::vector<row> bad_input_rows() {
  std::vector<row> rows;
  const std::pair<const char*, const char*> tokens[] = {
      {"Letter", "x"},
      {"ExponentWithoutDigits", "1e"},
      {"LonePoint", "."},
      {"LoneSign", "+"},
      {"Infinity", "inf"},
      {"NaN", "nan"},
      {"Overflow", "1e400"},
      {"NegativeOverflow", "-1e400"},
      {"SignedExponentOnly", "1e-"},
  };
  for (const auto& [name, token] : tokens) {
    const std::string t = token;
    rows.push_back({std::string(name) + "InA", t + " 1 1\n", data_error});
    rows.push_back({std::string(name) + "InB", "1 " + t + " -2\n", data_error});
    rows.push_back({std::string(name) + "InC", "1 -3 " + t + "\n", data_error});
  }
  // Fractions that cannot be read, each in one place: that every place
  // fails alike the tokens above show.
  rows.push_back({"BarWithoutDenominatorInC", "1 -3 1/\n", data_error});
  rows.push_back({"ZeroDenominatorInB", "1 1/0 -2\n", data_error});
  rows.push_back({"SignedDenominatorInA", "1/-2 1 1\n", data_error});
  rows.push_back({"BlankAfterTheBarInA", "1/ 2 1 1\n", data_error});
  rows.push_back({"QuotientOverflowInB", "1 1e300/1e-300 -2\n", data_error});
  rows.push_back({"Hexadecimal", "1 0x10 1\n", data_error});
  rows.push_back({"EmptyInput", "", data_error});
  rows.push_back({"OnlyA", "1\n", data_error});
  rows.push_back({"OnlyAAndB", "1 -3", data_error});
  rows.push_back({"OnlyBlanks", "  \n\t\n", data_error});
  return rows;
}

// Lines that no form reads: a data error alone, and under --steps the one
// line that says what was not understood and at which character, worked
// here by hand; the limits, on both sides.
std::vector<row> bad_line_rows() {
  // 800 significant digits, all kept: 2658 bits over 10^800. Three such
  // factors stay within the bits that a value may have, four do not.
  const std::string eight_hundred_nines = "0." + std::string(800, '9');
  const std::string too_high = "najwy\xBFsza dozwolona pot\xEAga to 2\n";
  const std::string exponent =
      "wyk\xB3"
      "adnik pot\xEAgi musi by\xE6 liczb\xB9 0, 1 lub 2\n";
  const std::string divide = "dzieli\xE6 mo\xBFna tylko przez liczb\xEA\n";
  const std::string one_letter =
      "r\xF3wnanie mo\xBF"
      "e mie\xE6 tylko jedn\xB9 niewiadom\xB9\n";
  const std::string missing =
      "po znaku dzia\xB3"
      "ania brak liczby lub niewiadomej\n";
  const std::string side_by_side =
      "brak znaku dzia\xB3"
      "ania przed liczb\xB9\n";
  const std::string not_a_number = "tu powinna sta\xE6 liczba\n";
  const std::string too_long = "wiersz d\xB3u\xBFszy ni\xBF 10000 znak\xF3w\n";
  const std::string too_deep =
      "wi\xEA"
      "cej ni\xBF 100 nawias\xF3w otwartych naraz\n";
  struct bad_line {
    const char* name;
    std::string input;
    std::string why;  // after the data error, under --steps
  };
  const bad_line lines[] = {
      {"CubeByAProduct", "x(x^2 + 1) = 0\n", "znak 2: " + too_high},
      {"SquareOfASquare", "(x^2)^2 = 1\n", "znak 6: " + too_high},
      {"PowerOfAPower", "x^2^2 = 1\n", "znak 4: " + too_high},
      {"UnknownInADenominator", "1/x + x^2 = 0\n", "znak 2: " + divide},
      {"ParenthesisInADenominator", "x^2/(x + 1) = 1\n", "znak 4: " + divide},
      {"UnknownInAnExponent", "x^x = 1\n", "znak 3: " + exponent},
      {"NegativeExponent", "x^-1 = 1\n", "znak 3: " + exponent},
      {"FractionalExponent", "x^1.5 = 1\n", "znak 3: " + exponent},
      {"PowerOfANumber", "2^2x = 1\n",
       "znak 2: pot\xEAgowa\xE6 mo\xBFna tylko niewiadom\xB9 lub nawias\n"},
      {"TwoLetters", "x^2 + y = 1\n", "znak 7: " + one_letter},
      {"LettersDifferInCase", "x^2 = X\n", "znak 7: " + one_letter},
      {"UnclosedParenthesis", "(x - 1 = 0\n", "znak 1: nawias nie zosta\xB3 zamkni\xEAty\n"},
      {"UnopenedParenthesis", "x - 1) = 0\n",
       "znak 6: nawias zamykaj\xB9"
       "cy bez otwieraj\xB9"
       "cego\n"},
      {"TwoEqualsSigns", "x^2 = 1 = 1\n", "znak 9: drugi znak =\n"},
      {"EmptyLeftSide", "= 4\n", "znak 1: pusta strona r\xF3wnania\n"},
      {"EmptyRightSide", "x^2 =\n", "znak 6: pusta strona r\xF3wnania\n"},
      {"DanglingPlus", "x^2 + = 1\n", "znak 7: " + missing},
      {"DanglingTimes", "x^2 *\n", "znak 6: " + missing},
      {"NumbersSideBySide", "1 2 x\n", "znak 3: " + side_by_side},
      {"NumberAfterTheUnknown", "x 2 = 0\n", "znak 3: " + side_by_side},
      {"NumberAfterAParenthesis", "(x + 1)2 = 0\n", "znak 8: " + side_by_side},
      {"UnknownCharacter", "x^2 # 1\n", "znak 5: nieznany znak\n"},
      {"ExponentLetterIsNoUnknown", "e^2 = 1\n", "znak 1: nieznany znak\n"},
      {"ExponentWithoutDigits", "x^2 + 1e = 0\n",
       "znak 7: po literze e wyk\xB3"
       "adnika brak cyfr\n"},
      {"DividedByZero", "x^2 = 1/0\n", "znak 8: dzielenie przez zero\n"},
      {"BeyondTheDoublesAfterExpanding", "1e300x^2 * 1e300 = 1\n", "liczba poza zakresem\n"},
      {"NumbersTooLongToExpand",
       eight_hundred_nines + "*" + eight_hundred_nines + "*" + eight_hundred_nines + "*" +
           eight_hundred_nines + "x^2 = 1\n",
       "znak 2409: liczby zbyt d\xB3ugie do oblicze\xF1 dok\xB3"
       "adnych\n"},
      // Lists that are not three numbers, or that read two ways.
      {"TwoInAList", "1,2\n", "znak 2: " + not_a_number},
      {"FourInAList", "1,2,3,4\n", "znak 2: " + not_a_number},
      {"ListThatReadsTwoWays", "1 ,2 ,3\n",
       "wiersz mo\xBFna odczyta\xE6 na dwa sposoby; rozdziel liczby \x9Crednikami\n"},
      {"SemicolonsAndBlanksMixed", "1; 2 3\n", "znak 2: " + not_a_number},
      {"SemicolonAtTheEnd", "1;2;3;\n", "znak 2: " + not_a_number},
      // Only the first line is read again: a failure on a later one is
      // today's data error, even where the whole would read as a list.
      {"UnknownOnTheSecondLine", "1 -3\nx\n", not_a_number},
      {"DecimalCommaOnTheSecondLine", "1 -3\n2,5\n", not_a_number},
      // The limits: 100 parentheses open at once, 10000 characters a line.
      {"TooFewNumbers", "1 -3\n", "podano mniej ni\xBF trzy liczby\n"},
      // A place counts characters: the two bytes of the square are one.
      {"PlaceCountsCharactersNotBytes", "x\xC2\xB2 + y = 1\n", "znak 6: " + one_letter},
      {"NestedTooDeep", std::string(101, '(') + "x" + std::string(101, ')') + "^2 = 1\n",
       "znak 101: " + too_deep},
      {"HundredThousandParentheses",
       std::string(100000, '(') + "x" + std::string(100000, ')') + "\n", too_long},
      {"NestedTooDeepWithinTheLine", std::string(4000, '(') + "x" + std::string(4000, ')') + "\n",
       "znak 101: " + too_deep},
      {"LineTooLong", "x^2 - 1" + std::string(9994, ' ') + "\n", too_long},
      {"MillionCharacterLine", "x^2" + std::string(999996, '+') + "\n", too_long},
  };
  std::vector<row> rows;
  for (const bad_line& l : lines) {
    rows.push_back({l.name, l.input, data_error});
    rows.push_back({std::string(l.name) + "Steps", l.input, data_error + l.why, {}, {"--steps"}});
  }
  // Within the limits, the same shapes answer.
  rows.push_back({"NestedAsDeepAsAllowed",
                  std::string(100, '(') + "x" + std::string(100, ')') + "^2 = 1\n",
                  "x1 = -1\nx2 = 1\n"});
  // Parentheses closed again do not count towards the depth.
  std::string one_at_a_time = "x^2";
  for (int i = 0; i < 150; ++i) one_at_a_time += " + (1)";
  rows.push_back({"ManyParenthesesOneAtATime", one_at_a_time + " = 151\n", "x1 = -1\nx2 = 1\n"});
  // A collected coefficient below the doubles' normal range is taken as
  // its double, as a typed one is: -1e-400 is -0, and the root double.
  rows.push_back({"TinyProductTakenAsItsDouble", "x^2 - 1e-200*1e-200 = 0\n", "x0 = -0\n"});
  rows.push_back(
      {"LineAsLongAsAllowed", "x^2 - 1" + std::string(9993, ' ') + "\n", "x1 = -1\nx2 = 1\n"});
  rows.push_back({"NumbersAsLongAsAllowed",
                  eight_hundred_nines + "*" + eight_hundred_nines + "*" + eight_hundred_nines +
                      "/" + eight_hundred_nines + "/" + eight_hundred_nines + "/" +
                      eight_hundred_nines + "x^2 = 1\n",
                  "x1 = -1\nx2 = 1\n"});
  return rows;
}

// BASE^N in decimal digits, by schoolbook multiplication.
std::string power_digits(unsigned base, unsigned n) {
  std::string digits = "1";  // least significant first
  for (unsigned i = 0; i < n; ++i) {
    unsigned carry = 0;
    for (char& d : digits) {
      const unsigned v = static_cast<unsigned>(d - '0') * base + carry;
      d = static_cast<char>('0' + v % 10);
      carry = v / 10;
    }
    for (; carry != 0; carry /= 10) digits += static_cast<char>('0' + carry % 10);
  }
  return {digits.rbegin(), digits.rend()};
}

// --steps: the work as a teacher writes it on the board, worked here by hand:
// the substitution, the exact value in simplest form, then the value
// rounded once to six digits, as the result lines print numbers; an
// equation typed in decimals worked in decimals, one typed in integers or
// with fractions in fractions. The root lines end as the result lines do.
std::vector<row> steps_rows() {
  const std::vector<std::string> steps = {"--steps"};
  const std::string no_factored_form = "posta\xE6 iloczynowa: nie istnieje\n";
  // The work for 1 2 1, (x + 1)², whatever else the command line holds.
  const std::string square_of_x_plus_one =
      "a = 1, b = 2, c = 1\n"
      "delta = b^2 - 4ac = 2^2 - 4*1*1 = 4 - 4 = 0\n"
      "x0 = -b / 2a = -2 / 2 = -1\n"
      "p = -b / 2a = -1\n"
      "q = -delta / 4a = 0\n"
      "W = (p, q) = (-1, 0)\n"
      "posta\xE6 og\xF3lna: y = x^2 + 2x + 1\n"
      "posta\xE6 kanoniczna: y = (x + 1)^2\n"
      "posta\xE6 iloczynowa: y = (x + 1)^2\n";
  std::vector<row> rows = {
      // The homework equations that the textbook sets.
      {"HalvesAndQuarters", "2 -5 2\n",
       "a = 2, b = -5, c = 2\n"
       "delta = b^2 - 4ac = (-5)^2 - 4*2*2 = 25 - 16 = 9\n"
       "pierwiastek z delty = sqrt(9) = 3\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (5 - 3) / 4 = 1/2 = 0.5\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (5 + 3) / 4 = 2\n"
       "p = -b / 2a = 5/4 = 1.25\n"
       "q = -delta / 4a = -9/8 = -1.125\n"
       "W = (p, q) = (5/4, -9/8) = (1.25, -1.125)\n"
       "posta\xE6 og\xF3lna: y = 2x^2 - 5x + 2\n"
       "posta\xE6 kanoniczna: y = 2(x - 5/4)^2 - 9/8\n"
       "posta\xE6 iloczynowa: y = 2(x - 1/2)(x - 2)\n"},
      // An irrational root over one bar, and a factored form that holds it.
      {"GoldenRoots", "1 -3 1\n",
       "a = 1, b = -3, c = 1\n"
       "delta = b^2 - 4ac = (-3)^2 - 4*1*1 = 9 - 4 = 5\n"
       "pierwiastek z delty = sqrt(5) = 2.23607\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (3 - sqrt(5)) / 2 = 0.381966\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (3 + sqrt(5)) / 2 = 2.61803\n"
       "p = -b / 2a = 3/2 = 1.5\n"
       "q = -delta / 4a = -5/4 = -1.25\n"
       "W = (p, q) = (3/2, -5/4) = (1.5, -1.25)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 3x + 1\n"
       "posta\xE6 kanoniczna: y = (x - 3/2)^2 - 5/4\n"
       "posta\xE6 iloczynowa: y = (x - (3 - sqrt(5))/2)(x - (3 + sqrt(5))/2)\n"},
      // A lone root in a factor, its sign folded: (x + sqrt(2)), and no
      // parentheses around it.
      {"LoneRootInAFactor", "1 0 -2\n",
       "a = 1, b = 0, c = -2\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*(-2) = 0 + 8 = 8\n"
       "pierwiastek z delty = sqrt(8) = 2*sqrt(2) = 2.82843\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (0 - 2*sqrt(2)) / 2 = -sqrt(2) = -1.41421\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (0 + 2*sqrt(2)) / 2 = sqrt(2) = 1.41421\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -2\n"
       "W = (p, q) = (0, -2)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 2\n"
       "posta\xE6 kanoniczna: y = x^2 - 2\n"
       "posta\xE6 iloczynowa: y = (x + sqrt(2))(x - sqrt(2))\n"},
      // A sum in a factor after its sign is folded needs no parentheses:
      // (x + 1 + sqrt(2)), where a difference would, x - (1 - sqrt(5)).
      {"SumInAFactor", "1 2 -1\n",
       "a = 1, b = 2, c = -1\n"
       "delta = b^2 - 4ac = 2^2 - 4*1*(-1) = 4 + 4 = 8\n"
       "pierwiastek z delty = sqrt(8) = 2*sqrt(2) = 2.82843\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-2 - 2*sqrt(2)) / 2 = -1 - sqrt(2) = -2.41421\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-2 + 2*sqrt(2)) / 2 = -1 + sqrt(2) = 0.414214\n"
       "p = -b / 2a = -1\n"
       "q = -delta / 4a = -2\n"
       "W = (p, q) = (-1, -2)\n"
       "posta\xE6 og\xF3lna: y = x^2 + 2x - 1\n"
       "posta\xE6 kanoniczna: y = (x + 1)^2 - 2\n"
       "posta\xE6 iloczynowa: y = (x + 1 + sqrt(2))(x + 1 - sqrt(2))\n"},
      // √20 = 2√5, and the common factor 2 cancelled.
      {"SquareFactorOfFour", "1 -2 -4\n",
       "a = 1, b = -2, c = -4\n"
       "delta = b^2 - 4ac = (-2)^2 - 4*1*(-4) = 4 + 16 = 20\n"
       "pierwiastek z delty = sqrt(20) = 2*sqrt(5) = 4.47214\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (2 - 2*sqrt(5)) / 2 = 1 - sqrt(5) = -1.23607\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (2 + 2*sqrt(5)) / 2 = 1 + sqrt(5) = 3.23607\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = -5\n"
       "W = (p, q) = (1, -5)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 2x - 4\n"
       "posta\xE6 kanoniczna: y = (x - 1)^2 - 5\n"
       "posta\xE6 iloczynowa: y = (x - (1 - sqrt(5)))(x - (1 + sqrt(5)))\n"},
      {"SquareFactorOfFourAgain", "1 -4 1\n",
       "a = 1, b = -4, c = 1\n"
       "delta = b^2 - 4ac = (-4)^2 - 4*1*1 = 16 - 4 = 12\n"
       "pierwiastek z delty = sqrt(12) = 2*sqrt(3) = 3.4641\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (4 - 2*sqrt(3)) / 2 = 2 - sqrt(3) = 0.267949\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (4 + 2*sqrt(3)) / 2 = 2 + sqrt(3) = 3.73205\n"
       "p = -b / 2a = 2\n"
       "q = -delta / 4a = -3\n"
       "W = (p, q) = (2, -3)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 4x + 1\n"
       "posta\xE6 kanoniczna: y = (x - 2)^2 - 3\n"
       "posta\xE6 iloczynowa: y = (x - (2 - sqrt(3)))(x - (2 + sqrt(3)))\n"},
      {"SquareFactorOfThirtySix", "1 -2 -17\n",
       "a = 1, b = -2, c = -17\n"
       "delta = b^2 - 4ac = (-2)^2 - 4*1*(-17) = 4 + 68 = 72\n"
       "pierwiastek z delty = sqrt(72) = 6*sqrt(2) = 8.48528\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (2 - 6*sqrt(2)) / 2 = 1 - 3*sqrt(2) = -3.24264\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (2 + 6*sqrt(2)) / 2 = 1 + 3*sqrt(2) = 5.24264\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = -18\n"
       "W = (p, q) = (1, -18)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 2x - 17\n"
       "posta\xE6 kanoniczna: y = (x - 1)^2 - 18\n"
       "posta\xE6 iloczynowa: y = (x - (1 - 3*sqrt(2)))(x - (1 + 3*sqrt(2)))\n"},
      // A fractional delta: √(32/9) = 4√2 / 3; roots with a negative
      // first term fold their sign into the factor.
      {"FractionalDeltaWithASquareFactor", "1 2/3 -7/9\n",
       "a = 1, b = 2/3, c = -7/9\n"
       "delta = b^2 - 4ac = (2/3)^2 - 4*1*(-7/9) = 4/9 + 28/9 = 32/9 = 3.55556\n"
       "pierwiastek z delty = sqrt(32/9) = 4*sqrt(2)/3 = 1.88562\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-2/3 - 4*sqrt(2)/3) / 2 = (-1 - 2*sqrt(2))/3 = "
       "-1.27614\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-2/3 + 4*sqrt(2)/3) / 2 = (-1 + 2*sqrt(2))/3 = "
       "0.609476\n"
       "p = -b / 2a = -1/3 = -0.333333\n"
       "q = -delta / 4a = -8/9 = -0.888889\n"
       "W = (p, q) = (-1/3, -8/9) = (-0.333333, -0.888889)\n"
       "posta\xE6 og\xF3lna: y = x^2 + (2/3)x - 7/9\n"
       "posta\xE6 kanoniczna: y = (x + 1/3)^2 - 8/9\n"
       "posta\xE6 iloczynowa: y = (x + (1 + 2*sqrt(2))/3)(x + (1 - 2*sqrt(2))/3)\n"},
      // y = (1/3)x^2 - x - 6, typed as the textbook writes it.
      {"FractionCoefficient", "1/3 -1 -6\n",
       "a = 1/3, b = -1, c = -6\n"
       "delta = b^2 - 4ac = (-1)^2 - 4*(1/3)*(-6) = 1 + 8 = 9\n"
       "pierwiastek z delty = sqrt(9) = 3\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (1 - 3) / (2/3) = -3\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (1 + 3) / (2/3) = 6\n"
       "p = -b / 2a = 3/2 = 1.5\n"
       "q = -delta / 4a = -27/4 = -6.75\n"
       "W = (p, q) = (3/2, -27/4) = (1.5, -6.75)\n"
       "posta\xE6 og\xF3lna: y = (1/3)x^2 - x - 6\n"
       "posta\xE6 kanoniczna: y = (1/3)(x - 3/2)^2 - 27/4\n"
       "posta\xE6 iloczynowa: y = (1/3)(x + 3)(x - 6)\n"},
      // Typed in decimals, worked in decimals: 2.0625 is 33/16.
      {"DecimalsWorkedInDecimals", "0.5 0.25 -1\n",
       "a = 0.5, b = 0.25, c = -1\n"
       "delta = b^2 - 4ac = 0.25^2 - 4*0.5*(-1) = 0.0625 + 2 = 2.0625\n"
       "pierwiastek z delty = sqrt(2.0625) = sqrt(33)/4 = 1.43614\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-0.25 - sqrt(33)/4) / 1 = (-1 - sqrt(33))/4 = "
       "-1.68614\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-0.25 + sqrt(33)/4) / 1 = (-1 + sqrt(33))/4 = "
       "1.18614\n"
       "p = -b / 2a = -0.25\n"
       "q = -delta / 4a = -1.03125\n"
       "W = (p, q) = (-0.25, -1.03125)\n"
       "posta\xE6 og\xF3lna: y = 0.5x^2 + 0.25x - 1\n"
       "posta\xE6 kanoniczna: y = 0.5(x + 0.25)^2 - 1.03125\n"
       "posta\xE6 iloczynowa: y = 0.5(x + (1 + sqrt(33))/4)(x + (1 - sqrt(33))/4)\n"},
      // The same equation in fractions: √(33/16) = √33 / 4.
      {"FractionsWorkedInFractions", "1/2 1/4 -1\n",
       "a = 1/2, b = 1/4, c = -1\n"
       "delta = b^2 - 4ac = (1/4)^2 - 4*(1/2)*(-1) = 1/16 + 2 = 33/16 = 2.0625\n"
       "pierwiastek z delty = sqrt(33/16) = sqrt(33)/4 = 1.43614\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1/4 - sqrt(33)/4) / 1 = (-1 - sqrt(33))/4 = "
       "-1.68614\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1/4 + sqrt(33)/4) / 1 = (-1 + sqrt(33))/4 = "
       "1.18614\n"
       "p = -b / 2a = -1/4 = -0.25\n"
       "q = -delta / 4a = -33/32 = -1.03125\n"
       "W = (p, q) = (-1/4, -33/32) = (-0.25, -1.03125)\n"
       "posta\xE6 og\xF3lna: y = (1/2)x^2 + (1/4)x - 1\n"
       "posta\xE6 kanoniczna: y = (1/2)(x + 1/4)^2 - 33/32\n"
       "posta\xE6 iloczynowa: y = (1/2)(x + (1 + sqrt(33))/4)(x + (1 - sqrt(33))/4)\n"},
      // A negative a: x1 is the larger root, over a negative 2a.
      {"NegativeLeadingCoefficient", "-2 4 1\n",
       "a = -2, b = 4, c = 1\n"
       "delta = b^2 - 4ac = 4^2 - 4*(-2)*1 = 16 + 8 = 24\n"
       "pierwiastek z delty = sqrt(24) = 2*sqrt(6) = 4.89898\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-4 - 2*sqrt(6)) / (-4) = (2 + sqrt(6))/2 = "
       "2.22474\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-4 + 2*sqrt(6)) / (-4) = (2 - sqrt(6))/2 = "
       "-0.224745\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = 3\n"
       "W = (p, q) = (1, 3)\n"
       "posta\xE6 og\xF3lna: y = -2x^2 + 4x + 1\n"
       "posta\xE6 kanoniczna: y = -2(x - 1)^2 + 3\n"
       "posta\xE6 iloczynowa: y = -2(x - (2 + sqrt(6))/2)(x - (2 - sqrt(6))/2)\n"},
      {"TwoRoots", "2 -4 -6\n",
       "a = 2, b = -4, c = -6\n"
       "delta = b^2 - 4ac = (-4)^2 - 4*2*(-6) = 16 + 48 = 64\n"
       "pierwiastek z delty = sqrt(64) = 8\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (4 - 8) / 4 = -1\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (4 + 8) / 4 = 3\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = -8\n"
       "W = (p, q) = (1, -8)\n"
       "posta\xE6 og\xF3lna: y = 2x^2 - 4x - 6\n"
       "posta\xE6 kanoniczna: y = 2(x - 1)^2 - 8\n"
       "posta\xE6 iloczynowa: y = 2(x + 1)(x - 3)\n"},
      {"LeadingOneIsNotWritten", "1 -3 2\n",
       "a = 1, b = -3, c = 2\n"
       "delta = b^2 - 4ac = (-3)^2 - 4*1*2 = 9 - 8 = 1\n"
       "pierwiastek z delty = sqrt(1) = 1\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (3 - 1) / 2 = 1\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (3 + 1) / 2 = 2\n"
       "p = -b / 2a = 3/2 = 1.5\n"
       "q = -delta / 4a = -1/4 = -0.25\n"
       "W = (p, q) = (3/2, -1/4) = (1.5, -0.25)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 3x + 2\n"
       "posta\xE6 kanoniczna: y = (x - 3/2)^2 - 1/4\n"
       "posta\xE6 iloczynowa: y = (x - 1)(x - 2)\n"},
      // a = −1 is a bare minus; p = 0 leaves x^2, b = 0 no x term.
      {"MinusOneAndZeroVertexAbscissa", "-1 0 4\n",
       "a = -1, b = 0, c = 4\n"
       "delta = b^2 - 4ac = 0^2 - 4*(-1)*4 = 0 + 16 = 16\n"
       "pierwiastek z delty = sqrt(16) = 4\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (0 - 4) / (-2) = 2\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (0 + 4) / (-2) = -2\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = 4\n"
       "W = (p, q) = (0, 4)\n"
       "posta\xE6 og\xF3lna: y = -x^2 + 4\n"
       "posta\xE6 kanoniczna: y = -x^2 + 4\n"
       "posta\xE6 iloczynowa: y = -(x - 2)(x + 2)\n"},
      {"NoRealRoots", "1 2 5\n",
       "a = 1, b = 2, c = 5\n"
       "delta = b^2 - 4ac = 2^2 - 4*1*5 = 4 - 20 = -16\n"
       "brak pierwiastk\xF3w rzeczywistych\n"
       "p = -b / 2a = -1\n"
       "q = -delta / 4a = 4\n"
       "W = (p, q) = (-1, 4)\n"
       "posta\xE6 og\xF3lna: y = x^2 + 2x + 5\n"
       "posta\xE6 kanoniczna: y = (x + 1)^2 + 4\n" +
           no_factored_form},
      // (x + 0.35)²: on the doubles, delta is −5.6e-17.
      {"TypedPerfectSquare", "1 0.7 0.1225\n",
       "a = 1, b = 0.7, c = 0.1225\n"
       "delta = b^2 - 4ac = 0.7^2 - 4*1*0.1225 = 0.49 - 0.49 = 0\n"
       "x0 = -b / 2a = -0.7 / 2 = -0.35\n"
       "p = -b / 2a = -0.35\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (-0.35, 0)\n"
       "posta\xE6 og\xF3lna: y = x^2 + 0.7x + 0.1225\n"
       "posta\xE6 kanoniczna: y = (x + 0.35)^2\n"
       "posta\xE6 iloczynowa: y = (x + 0.35)^2\n"},
      // (x + 0.55)²: on the doubles, delta is 2.2e-16.
      {"TypedPerfectSquareDoublesSeeTwoRoots", "1 1.1 0.3025\n",
       "a = 1, b = 1.1, c = 0.3025\n"
       "delta = b^2 - 4ac = 1.1^2 - 4*1*0.3025 = 1.21 - 1.21 = 0\n"
       "x0 = -b / 2a = -1.1 / 2 = -0.55\n"
       "p = -b / 2a = -0.55\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (-0.55, 0)\n"
       "posta\xE6 og\xF3lna: y = x^2 + 1.1x + 0.3025\n"
       "posta\xE6 kanoniczna: y = (x + 0.55)^2\n"
       "posta\xE6 iloczynowa: y = (x + 0.55)^2\n"},
      // x0 = 3/2 in fractions, from 12 / 8.
      {"DoubleRootInLowestTerms", "4 -12 9\n",
       "a = 4, b = -12, c = 9\n"
       "delta = b^2 - 4ac = (-12)^2 - 4*4*9 = 144 - 144 = 0\n"
       "x0 = -b / 2a = 12 / 8 = 3/2 = 1.5\n"
       "p = -b / 2a = 3/2 = 1.5\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (3/2, 0) = (1.5, 0)\n"
       "posta\xE6 og\xF3lna: y = 4x^2 - 12x + 9\n"
       "posta\xE6 kanoniczna: y = 4(x - 3/2)^2\n"
       "posta\xE6 iloczynowa: y = 4(x - 3/2)^2\n"},
      // A zero root is a bare x, written first; the result line keeps its −0.
      {"ZeroRootOfNegativeA", "-3 6 0\n",
       "a = -3, b = 6, c = 0\n"
       "delta = b^2 - 4ac = 6^2 - 4*(-3)*0 = 36 - 0 = 36\n"
       "pierwiastek z delty = sqrt(36) = 6\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-6 - 6) / (-6) = 2\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-6 + 6) / (-6) = -0\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = 3\n"
       "W = (p, q) = (1, 3)\n"
       "posta\xE6 og\xF3lna: y = -3x^2 + 6x\n"
       "posta\xE6 kanoniczna: y = -3(x - 1)^2 + 3\n"
       "posta\xE6 iloczynowa: y = -3x(x - 2)\n"},
      {"DoubleRootAtZero", "-2 0 0\n",
       "a = -2, b = 0, c = 0\n"
       "delta = b^2 - 4ac = 0^2 - 4*(-2)*0 = 0 - 0 = 0\n"
       "x0 = -b / 2a = 0 / (-4) = 0\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (0, 0)\n"
       "posta\xE6 og\xF3lna: y = -2x^2\n"
       "posta\xE6 kanoniczna: y = -2x^2\n"
       "posta\xE6 iloczynowa: y = -2x^2\n"},
      // p = 1.234565 exactly: rounded once, ties to even.
      {"VertexOnATie", "1 -2.46913 0\n",
       "a = 1, b = -2.46913, c = 0\n"
       "delta = b^2 - 4ac = (-2.46913)^2 - 4*1*0 = 6.0966029569 - 0 = 6.0966029569 = 6.0966\n"
       "pierwiastek z delty = sqrt(6.0966029569) = 2.46913\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (2.46913 - 2.46913) / 2 = 0\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (2.46913 + 2.46913) / 2 = 2.46913\n"
       "p = -b / 2a = 1.234565 = 1.23456\n"
       "q = -delta / 4a = -1.524150739225 = -1.52415\n"
       "W = (p, q) = (1.234565, -1.524150739225) = (1.23456, -1.52415)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 2.46913x\n"
       "posta\xE6 kanoniczna: y = (x - 1.234565)^2 - 1.524150739225\n"
       "posta\xE6 iloczynowa: y = x(x - 2.46913)\n"},
      // √(10^11 + 1) = 11√826446281 = 316227.766…; a number in scientific
      // notation before an x takes a "*".
      {"ScientificCoefficients", "2.5e10 1 -1\n",
       "a = 2.5e+010, b = 1, c = -1\n"
       "delta = b^2 - 4ac = 1^2 - 4*2.5e+010*(-1) = 1 + 100000000000 = 100000000001 = 1e+011\n"
       "pierwiastek z delty = sqrt(100000000001) = 11*sqrt(826446281) = 316228\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1 - 11*sqrt(826446281)) / 50000000000 = "
       "-6.32458e-006\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1 + 11*sqrt(826446281)) / 50000000000 = "
       "6.32454e-006\n"
       "p = -b / 2a = -1/50000000000 = -2e-011\n"
       "q = -delta / 4a = -100000000001/100000000000 = -1\n"
       "W = (p, q) = (-1/50000000000, -100000000001/100000000000) = (-2e-011, -1)\n"
       "posta\xE6 og\xF3lna: y = 2.5e+010*x^2 + x - 1\n"
       "posta\xE6 kanoniczna: y = 2.5e+010(x + 1/50000000000)^2 - 100000000001/100000000000\n"
       "posta\xE6 iloczynowa: y = 2.5e+010(x + (1 + 11*sqrt(826446281))/50000000000)"
       "(x + (1 - 11*sqrt(826446281))/50000000000)\n"},
      // With PRINTF_EXPONENT_DIGITS=2 every exponent of every line has two
      // digits, the forms' coefficients too.
      {"ScientificCoefficientsTwoExponentDigits",
       "2.5e10 1 -1\n",
       "a = 2.5e+10, b = 1, c = -1\n"
       "delta = b^2 - 4ac = 1^2 - 4*2.5e+10*(-1) = 1 + 100000000000 = 100000000001 = 1e+11\n"
       "pierwiastek z delty = sqrt(100000000001) = 11*sqrt(826446281) = 316228\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1 - 11*sqrt(826446281)) / 50000000000 = "
       "-6.32458e-06\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1 + 11*sqrt(826446281)) / 50000000000 = "
       "6.32454e-06\n"
       "p = -b / 2a = -1/50000000000 = -2e-11\n"
       "q = -delta / 4a = -100000000001/100000000000 = -1\n"
       "W = (p, q) = (-1/50000000000, -100000000001/100000000000) = (-2e-11, -1)\n"
       "posta\xE6 og\xF3lna: y = 2.5e+10*x^2 + x - 1\n"
       "posta\xE6 kanoniczna: y = 2.5e+10(x + 1/50000000000)^2 - 100000000001/100000000000\n"
       "posta\xE6 iloczynowa: y = 2.5e+10(x + (1 + 11*sqrt(826446281))/50000000000)"
       "(x + (1 - 11*sqrt(826446281))/50000000000)\n",
       {"PRINTF_EXPONENT_DIGITS=2"}},
      // Delta is 1e600 − 4e600, far beyond the doubles, and exact; too long
      // to write out, it is only rounded.
      {"DeltaBeyondTheDoubles", "1e300 1e300 1e300\n",
       "a = 1e+300, b = 1e+300, c = 1e+300\n"
       "delta = b^2 - 4ac = -3e+600\n"
       "brak pierwiastk\xF3w rzeczywistych\n"
       "p = -b / 2a = -1/2 = -0.5\n"
       "q = -delta / 4a = 7.5e+299\n"
       "W = (p, q) = (-0.5, 7.5e+299)\n"
       "posta\xE6 og\xF3lna: y = 1e+300*x^2 + 1e+300*x + 1e+300\n"
       "posta\xE6 kanoniczna: y = 1e+300(x + 1/2)^2 + 7.5e+299\n" +
           no_factored_form},
      {"DeltaBelowTheDoubles", "1e-300 0 -1e-300\n",
       "a = 1e-300, b = 0, c = -1e-300\n"
       "delta = b^2 - 4ac = 0^2 - 4*1e-300*(-1e-300) = 0 + 4e-600 = 4e-600\n"
       "pierwiastek z delty = sqrt(4e-600) = 2e-300\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (0 - 2e-300) / 2e-300 = -1\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (0 + 2e-300) / 2e-300 = 1\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -1e-300\n"
       "W = (p, q) = (0, -1e-300)\n"
       "posta\xE6 og\xF3lna: y = 1e-300*x^2 - 1e-300\n"
       "posta\xE6 kanoniczna: y = 1e-300*x^2 - 1e-300\n"
       "posta\xE6 iloczynowa: y = 1e-300(x + 1)(x - 1)\n"},
      // The roots, −1e600 and −1e-600, are shown as their doubles: no
      // factored form carries an infinity.
      {"RootsBeyondTheDoublesLeaveNoFactoredForm", "1e-300 1e300 1e-300\n",
       "a = 1e-300, b = 1e+300, c = 1e-300\n"
       "delta = b^2 - 4ac = 1e+600\n"
       "pierwiastek z delty = 1e+300\n"
       "x1 = (-b - pierwiastek z delty) / 2a = -inf\n"
       "x2 = (-b + pierwiastek z delty) / 2a = -0\n"
       "p = -b / 2a = -5e+599\n"
       "q = -delta / 4a = -2.5e+899\n"
       "W = (p, q) = (-5e+599, -2.5e+899)\n"
       "posta\xE6 og\xF3lna: y = 1e-300*x^2 + 1e+300*x + 1e-300\n"
       "posta\xE6 kanoniczna: y = 1e-300(x + 5e+599)^2 - 2.5e+899\n"},
      // The roots 0, with a's sign, and −1e600: the root line shows −1e600
      // exactly before the result line's −inf, and the factored form holds it.
      {"InfiniteRootShownExactly", "1e-300 1e300 0\n",
       "a = 1e-300, b = 1e+300, c = 0\n"
       "delta = b^2 - 4ac = (1e+300)^2 - 4*1e-300*0 = 1e+600 - 0 = 1e+600\n"
       "pierwiastek z delty = sqrt(1e+600) = 1e+300\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1e+300 - 1e+300) / 2e-300 = -1e+600 = -inf\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1e+300 + 1e+300) / 2e-300 = 0\n"
       "p = -b / 2a = -5e+599\n"
       "q = -delta / 4a = -2.5e+899\n"
       "W = (p, q) = (-5e+599, -2.5e+899)\n"
       "posta\xE6 og\xF3lna: y = 1e-300*x^2 + 1e+300*x\n"
       "posta\xE6 kanoniczna: y = 1e-300(x + 5e+599)^2 - 2.5e+899\n"
       "posta\xE6 iloczynowa: y = 1e-300*x(x + 1e+600)\n"},
      // Only one root is zero: the other, −1e-600, prints as −0 but is
      // shown exactly, and so in the factored form; never 1e+300*xx.
      {"TinyRootIsNoZero", "1e300 1e-300 0\n",
       "a = 1e+300, b = 1e-300, c = 0\n"
       "delta = b^2 - 4ac = (1e-300)^2 - 4*1e+300*0 = 1e-600 - 0 = 1e-600\n"
       "pierwiastek z delty = sqrt(1e-600) = 1e-300\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1e-300 - 1e-300) / 2e+300 = -1e-600 = -0\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1e-300 + 1e-300) / 2e+300 = 0\n"
       "p = -b / 2a = -5e-601\n"
       "q = -delta / 4a = -2.5e-901\n"
       "W = (p, q) = (-5e-601, -2.5e-901)\n"
       "posta\xE6 og\xF3lna: y = 1e+300*x^2 + 1e-300*x\n"
       "posta\xE6 kanoniczna: y = 1e+300(x + 5e-601)^2 - 2.5e-901\n"
       "posta\xE6 iloczynowa: y = 1e+300*x(x + 1e-600)\n"},
      // The echo shows what was read, rounded once where it is too long.
      {"LongCoefficientIsRounded", "1.23456789012345678901234567890 0 0\n",
       "a = 1.23457, b = 0, c = 0\n"
       "delta = b^2 - 4ac = 0\n"
       "x0 = -b / 2a = -0\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (0, 0)\n"
       "posta\xE6 og\xF3lna: y = 1.23457x^2\n"
       "posta\xE6 kanoniczna: y = 1.23457x^2\n"
       "posta\xE6 iloczynowa: y = 1.23457x^2\n"},
      {"TwoExponentDigits",
       "1 0 -1e12\n",
       "a = 1, b = 0, c = -1e+12\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*(-1e+12) = 0 + 4000000000000 = 4000000000000 = 4e+12\n"
       "pierwiastek z delty = sqrt(4000000000000) = 2000000 = 2e+06\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (0 - 2000000) / 2 = -1000000 = -1e+06\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (0 + 2000000) / 2 = 1000000 = 1e+06\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -1000000000000 = -1e+12\n"
       "W = (p, q) = (0, -1000000000000) = (0, -1e+12)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 1e+12\n"
       "posta\xE6 kanoniczna: y = x^2 - 1000000000000\n"
       "posta\xE6 iloczynowa: y = (x + 1000000)(x - 1000000)\n",
       {"PRINTF_EXPONENT_DIGITS=2"}},
      // 0.1 prints with the digits of 1: still written.
      {"TenthIsWritten", "0.1 0 -0.1\n",
       "a = 0.1, b = 0, c = -0.1\n"
       "delta = b^2 - 4ac = 0^2 - 4*0.1*(-0.1) = 0 + 0.04 = 0.04\n"
       "pierwiastek z delty = sqrt(0.04) = 0.2\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (0 - 0.2) / 0.2 = -1\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (0 + 0.2) / 0.2 = 1\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -0.1\n"
       "W = (p, q) = (0, -0.1)\n"
       "posta\xE6 og\xF3lna: y = 0.1x^2 - 0.1\n"
       "posta\xE6 kanoniczna: y = 0.1x^2 - 0.1\n"
       "posta\xE6 iloczynowa: y = 0.1(x + 1)(x - 1)\n"},
      {"ScientificBeforeABareX", "2e-10 -4e-10 0\n",
       "a = 2e-010, b = -4e-010, c = 0\n"
       "delta = b^2 - 4ac = (-4e-010)^2 - 4*2e-010*0 = 1.6e-019 - 0 = 1.6e-019\n"
       "pierwiastek z delty = sqrt(1.6e-019) = 4e-010\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (4e-010 - 4e-010) / 4e-010 = 0\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (4e-010 + 4e-010) / 4e-010 = 2\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = -2e-010\n"
       "W = (p, q) = (1, -2e-010)\n"
       "posta\xE6 og\xF3lna: y = 2e-010*x^2 - 4e-010*x\n"
       "posta\xE6 kanoniczna: y = 2e-010(x - 1)^2 - 2e-010\n"
       "posta\xE6 iloczynowa: y = 2e-010*x(x - 2)\n"},
      // x2 is −1e-600 + 1e-1500, shown as the double it rounds to: −0,
      // which is no true zero to put in a factor, and too long to write.
      {"RootBelowTheDoublesLeavesNoFactoredForm", "1e300 1e300 1e-300\n",
       "a = 1e+300, b = 1e+300, c = 1e-300\n"
       "delta = b^2 - 4ac = 1e+600\n"
       "pierwiastek z delty = 1e+300\n"
       "x1 = (-b - pierwiastek z delty) / 2a = -1\n"
       "x2 = (-b + pierwiastek z delty) / 2a = -0\n"
       "p = -b / 2a = -0.5\n"
       "q = -delta / 4a = -2.5e+299\n"
       "W = (p, q) = (-0.5, -2.5e+299)\n"
       "posta\xE6 og\xF3lna: y = 1e+300*x^2 + 1e+300*x + 1e-300\n"
       "posta\xE6 kanoniczna: y = 1e+300(x + 0.5)^2 - 2.5e+299\n"},
      // b is 1.234565, a tie, which its rounding would take down to even;
      // √delta is a whisker above it, 1.234565 + 1.6e-30, and only a root
      // narrowed past the tie rounds it up. p is a tie too.
      {"SquareRootAWhiskerAboveATie", "1 1.234565 -1e-30\n",
       "a = 1, b = 1.234565, c = -1e-030\n"
       "delta = b^2 - 4ac = 1.52415\n"
       "pierwiastek z delty = 1.23457\n"
       "x1 = (-b - pierwiastek z delty) / 2a = -1.23457\n"
       "x2 = (-b + pierwiastek z delty) / 2a = 8.10002e-031\n"
       "p = -b / 2a = -0.6172825 = -0.617282\n"
       "q = -delta / 4a = -0.381038\n"
       "W = (p, q) = (-0.617282, -0.381038)\n"
       "posta\xE6 og\xF3lna: y = x^2 + 1.234565x - 1e-030\n"
       "posta\xE6 kanoniczna: y = (x + 0.6172825)^2 - 0.381038\n"},
      // Delta is 10^-497, just below 2^-1650: its power of ten is found
      // exactly, not from a rough estimate of log10 2. Its root, 10^-248.5,
      // has no exact form here, nor have the roots: no factored form.
      {"DeltaFarBelowTheDoubles", "1e-200 0 -2.5e-298\n",
       "a = 1e-200, b = 0, c = -2.5e-298\n"
       "delta = b^2 - 4ac = 0^2 - 4*1e-200*(-2.5e-298) = 0 + 1e-497 = 1e-497\n"
       "pierwiastek z delty = 3.16228e-249\n"
       "x1 = (-b - pierwiastek z delty) / 2a = -1.58114e-049\n"
       "x2 = (-b + pierwiastek z delty) / 2a = 1.58114e-049\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -2.5e-298\n"
       "W = (p, q) = (0, -2.5e-298)\n"
       "posta\xE6 og\xF3lna: y = 1e-200*x^2 - 2.5e-298\n"
       "posta\xE6 kanoniczna: y = 1e-200*x^2 - 2.5e-298\n"},
      // 2^-1060 x² + 2^-29 x + 2^1000, typed in full: a square whose double
      // root, −2^1030, lies beyond the doubles. p is exact; the result line
      // shows −inf, and no form carries it. b = 2^-29 has 21 digits, all
      // written.
      {"DoubleRootBeyondTheDoubles",
       power_digits(5, 1060) + "e-1060 " + power_digits(5, 29) + "e-29 " + power_digits(2, 1000) +
           "\n",
       "a = 8.09477e-320, b = 1.86264514923095703125e-009, c = 1.07151e+301\n"
       "delta = b^2 - 4ac = 0\n"
       "x0 = -b / 2a = -inf\n"
       "p = -b / 2a = -1.15052e+310\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (-1.15052e+310, 0)\n"
       "posta\xE6 og\xF3lna: y = 8.09477e-320*x^2 + 1.86264514923095703125e-009*x + "
       "1.07151e+301\n"
       "posta\xE6 kanoniczna: y = 8.09477e-320(x + 1.15052e+310)^2\n"},
      // A fraction among decimals: the equation is worked in fractions, the
      // decimal written as typed.
      {"FractionAmongDecimals", "1/2 0.25 -1\n",
       "a = 1/2, b = 0.25, c = -1\n"
       "delta = b^2 - 4ac = 0.25^2 - 4*(1/2)*(-1) = 1/16 + 2 = 33/16 = 2.0625\n"
       "pierwiastek z delty = sqrt(33/16) = sqrt(33)/4 = 1.43614\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1/4 - sqrt(33)/4) / 1 = (-1 - sqrt(33))/4 = "
       "-1.68614\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1/4 + sqrt(33)/4) / 1 = (-1 + sqrt(33))/4 = "
       "1.18614\n"
       "p = -b / 2a = -1/4 = -0.25\n"
       "q = -delta / 4a = -33/32 = -1.03125\n"
       "W = (p, q) = (-1/4, -33/32) = (-0.25, -1.03125)\n"
       "posta\xE6 og\xF3lna: y = (1/2)x^2 + 0.25x - 1\n"
       "posta\xE6 kanoniczna: y = (1/2)(x + 1/4)^2 - 33/32\n"
       "posta\xE6 iloczynowa: y = (1/2)(x + (1 + sqrt(33))/4)(x + (1 - sqrt(33))/4)\n"},
      // A negative fraction in front of x: its minus before the parentheses.
      {"NegativeFractionLeads", "-1/2 1 4\n",
       "a = -1/2, b = 1, c = 4\n"
       "delta = b^2 - 4ac = 1^2 - 4*(-1/2)*4 = 1 + 8 = 9\n"
       "pierwiastek z delty = sqrt(9) = 3\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (-1 - 3) / (-1) = 4\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (-1 + 3) / (-1) = -2\n"
       "p = -b / 2a = 1\n"
       "q = -delta / 4a = 9/2 = 4.5\n"
       "W = (p, q) = (1, 9/2) = (1, 4.5)\n"
       "posta\xE6 og\xF3lna: y = -(1/2)x^2 + x + 4\n"
       "posta\xE6 kanoniczna: y = -(1/2)(x - 1)^2 + 9/2\n"
       "posta\xE6 iloczynowa: y = -(1/2)(x - 4)(x + 2)\n"},
      // The double root −0 of the formulas: 0 / 2, then the result line's −0.
      {"DoubleRootNegativeZero", "1 0 0\n",
       "a = 1, b = 0, c = 0\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*0 = 0 - 0 = 0\n"
       "x0 = -b / 2a = 0 / 2 = -0\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = 0\n"
       "W = (p, q) = (0, 0)\n"
       "posta\xE6 og\xF3lna: y = x^2\n"
       "posta\xE6 kanoniczna: y = x^2\n"
       "posta\xE6 iloczynowa: y = x^2\n"},
      // Integers of seven digits and more in a decimal equation, written out
      // in fixed notation as their exact decimals.
      {"LongIntegersInDecimals", "0.5 -1234567 0\n",
       "a = 0.5, b = -1234567, c = 0\n"
       "delta = b^2 - 4ac = (-1234567)^2 - 4*0.5*0 = 1524155677489 - 0 = 1524155677489 = "
       "1.52416e+012\n"
       "pierwiastek z delty = sqrt(1524155677489) = 1234567 = 1.23457e+006\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (1234567 - 1234567) / 1 = 0\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (1234567 + 1234567) / 1 = 2469134 = "
       "2.46913e+006\n"
       "p = -b / 2a = 1234567 = 1.23457e+006\n"
       "q = -delta / 4a = -762077838744.5 = -7.62078e+011\n"
       "W = (p, q) = (1234567, -762077838744.5) = (1.23457e+006, -7.62078e+011)\n"
       "posta\xE6 og\xF3lna: y = 0.5x^2 - 1234567x\n"
       "posta\xE6 kanoniczna: y = 0.5(x - 1234567)^2 - 762077838744.5\n"
       "posta\xE6 iloczynowa: y = 0.5x(x - 2469134)\n"},
      // 4·10^23 has 24 digits, the most an exact form writes; its square
      // root has no exact form, as its numerator is beyond 2^63, so neither
      // have the roots, and no factored form is written.
      {"LongestIntegerWrittenOut", "1 0 -100000000000000000000000\n",
       "a = 1, b = 0, c = -1e+023\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*(-1e+023) = 0 + 400000000000000000000000 = "
       "400000000000000000000000 = 4e+023\n"
       "pierwiastek z delty = 6.32456e+011\n"
       "x1 = (-b - pierwiastek z delty) / 2a = -3.16228e+011\n"
       "x2 = (-b + pierwiastek z delty) / 2a = 3.16228e+011\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -100000000000000000000000 = -1e+023\n"
       "W = (p, q) = (0, -100000000000000000000000) = (0, -1e+023)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 1e+023\n"
       "posta\xE6 kanoniczna: y = x^2 - 100000000000000000000000\n"},
      // 4·10^24 has 25 digits and is only rounded; its square root, 2·10^12,
      // and the roots are short, and exact.
      {"IntegerTooLongToWriteOut", "1 0 -1000000000000000000000000\n",
       "a = 1, b = 0, c = -1e+024\n"
       "delta = b^2 - 4ac = 4e+024\n"
       "pierwiastek z delty = 2000000000000 = 2e+012\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (0 - 2000000000000) / 2 = -1000000000000 = "
       "-1e+012\n"
       "x2 = (-b + pierwiastek z delty) / 2a = (0 + 2000000000000) / 2 = 1000000000000 = "
       "1e+012\n"
       "p = -b / 2a = 0\n"
       "q = -delta / 4a = -1e+024\n"
       "W = (p, q) = (0, -1e+024)\n"
       "posta\xE6 og\xF3lna: y = x^2 - 1e+024\n"
       "posta\xE6 kanoniczna: y = x^2 - 1e+024\n"
       "posta\xE6 iloczynowa: y = (x + 1000000000000)(x - 1000000000000)\n"},
      // The root 1/(3·10^600) has no short form and prints as 0: its line
      // shows only that, and no factored form carries it as a zero.
      {"TinyRootWithNoShortForm", "3e300 -1e-300 0\n",
       "a = 3e+300, b = -1e-300, c = 0\n"
       "delta = b^2 - 4ac = (-1e-300)^2 - 4*3e+300*0 = 1e-600 - 0 = 1e-600\n"
       "pierwiastek z delty = sqrt(1e-600) = 1e-300\n"
       "x1 = (-b - pierwiastek z delty) / 2a = (1e-300 - 1e-300) / 6e+300 = 0\n"
       "x2 = (-b + pierwiastek z delty) / 2a = 0\n"
       "p = -b / 2a = 1.66667e-601\n"
       "q = -delta / 4a = -8.33333e-902\n"
       "W = (p, q) = (1.66667e-601, -8.33333e-902)\n"
       "posta\xE6 og\xF3lna: y = 3e+300*x^2 - 1e-300*x\n"
       "posta\xE6 kanoniczna: y = 3e+300(x - 1.66667e-601)^2 - 8.33333e-902\n"},
      {"LinearEquation", "0 1 1\n", data_error + "a = 0: r\xF3wnanie nie jest kwadratowe\n"},
      {"LinearEquationTypedAsAFraction", "0/7 1 1\n",
       data_error + "a = 0: r\xF3wnanie nie jest kwadratowe\n"},
      // What could not be read, and where: two numbers side by side in
      // what reads as an equation, a zero denominator among numbers.
      {"UnreadableCoefficient", "1 x 1\n",
       data_error + "znak 5: brak znaku dzia\xB3"
                    "ania przed liczb\xB9\n"},
      {"ZeroDenominator", "1/0 1 1\n", data_error + "znak 1: dzielenie przez zero\n"},
      // Another argument, as a file dropped on the program, changes nothing.
      {"AmongOtherArguments", "1 2 1\n", square_of_x_plus_one, {}, {"C:\\dane.txt", "--steps"}},
      // Asked twice, the work is still shown.
      {"AskedTwice", "1 2 1\n", square_of_x_plus_one, {}, {"--steps", "--steps"}},
  };
  for (row& r : rows) {
    if (r.args.empty()) r.args = steps;
    r.holds = part::through_the_forms;
  }
  return rows;
}

// The equation as the textbook writes it, each worked here by hand: the
// answer, and the opening of the work, from the equation as read, through
// its sides expanded, its terms moved to the left and collected, to a, b,
// c and delta; lists of three numbers as the prompt invites them.
struct equation_case {
  const char* name;
  std::string input;
  std::string answer;   // the result lines
  std::string opening;  // --steps through the delta line, or all of a data error
};

std::vector<equation_case> equation_cases() {
  const std::string not_quadratic = "a = 0: r\xF3wnanie nie jest kwadratowe\n";
  return {
      {"BothSides", "3x^2 - 2x = 5\n", "x1 = -1\nx2 = 1.66667\n",
       "3x^2 - 2x = 5\n"
       "3x^2 - 2x - 5 = 0\n"
       "a = 3, b = -2, c = -5\n"
       "delta = b^2 - 4ac = (-2)^2 - 4*3*(-5) = 4 + 60 = 64\n"},
      {"NoConstant", "x^2 = 4x\n", "x1 = 0\nx2 = 4\n",
       "x^2 = 4x\n"
       "x^2 - 4x = 0\n"
       "a = 1, b = -4, c = 0\n"
       "delta = b^2 - 4ac = (-4)^2 - 4*1*0 = 16 - 0 = 16\n"},
      {"ProductOfFactors", "(x - 2)(x + 3) = 0\n", "x1 = -3\nx2 = 2\n",
       "(x - 2)(x + 3) = 0\n"
       "x^2 + x - 6 = 0\n"
       "a = 1, b = 1, c = -6\n"
       "delta = b^2 - 4ac = 1^2 - 4*1*(-6) = 1 + 24 = 25\n"},
      {"SquaredBinomial", "2(x - 1)^2 - 8 = 0\n", "x1 = -1\nx2 = 3\n",
       "2(x - 1)^2 - 8 = 0\n"
       "2x^2 - 4x + 2 - 8 = 0\n"
       "2x^2 - 4x - 6 = 0\n"
       "a = 2, b = -4, c = -6\n"
       "delta = b^2 - 4ac = (-4)^2 - 4*2*(-6) = 16 + 48 = 64\n"},
      {"UnknownTimesAParenthesis", "x(x + 5) = -6\n", "x1 = -3\nx2 = -2\n",
       "x(x + 5) = -6\n"
       "x^2 + 5x = -6\n"
       "x^2 + 5x + 6 = 0\n"
       "a = 1, b = 5, c = 6\n"
       "delta = b^2 - 4ac = 5^2 - 4*1*6 = 25 - 24 = 1\n"},
      {"DecimalComma", "0,5x^2 - 2x = 0\n", "x1 = 0\nx2 = 4\n",
       "0.5x^2 - 2x = 0\n"
       "a = 0.5, b = -2, c = 0\n"
       "delta = b^2 - 4ac = (-2)^2 - 4*0.5*0 = 4 - 0 = 4\n"},
      {"FractionBeforeTheUnknown", "1/3x^2 - x - 6 = 0\n", "x1 = -3\nx2 = 6\n",
       "(1/3)x^2 - x - 6 = 0\n"
       "a = 1/3, b = -1, c = -6\n"
       "delta = b^2 - 4ac = (-1)^2 - 4*(1/3)*(-6) = 1 + 8 = 9\n"},
      // A number in scientific notation before the unknown it multiplies
      // gets a sign of multiplication, as 1e+007x would read as an exponent.
      {"ScientificBeforeTheUnknown", "1e7x^2 - 1 = 0\n", "x1 = -0.000316228\nx2 = 0.000316228\n",
       "1e+007*x^2 - 1 = 0\n"
       "10000000x^2 - 1 = 0\n"
       "a = 1e+007, b = 0, c = -1\n"
       "delta = b^2 - 4ac = 0^2 - 4*1e+007*(-1) = 0 + 40000000 = 40000000 = 4e+007\n"},
      // Moved to the left, a is negative.
      {"NegativeAfterMoving", "5 = x^2 + 4x\n", "x1 = 1\nx2 = -5\n",
       "5 = x^2 + 4x\n"
       "5 - x^2 - 4x = 0\n"
       "-x^2 - 4x + 5 = 0\n"
       "a = -1, b = -4, c = 5\n"
       "delta = b^2 - 4ac = (-4)^2 - 4*(-1)*5 = 16 + 20 = 36\n"},
      {"OmittedZero", "x^2 - x - 2\n", "x1 = -1\nx2 = 2\n",
       "x^2 - x - 2 = 0\n"
       "a = 1, b = -1, c = -2\n"
       "delta = b^2 - 4ac = (-1)^2 - 4*1*(-2) = 1 + 8 = 9\n"},
      {"LeadingMinus", "-x^2 + 4 = 0\n", "x1 = 2\nx2 = -2\n",
       "-x^2 + 4 = 0\n"
       "a = -1, b = 0, c = 4\n"
       "delta = b^2 - 4ac = 0^2 - 4*(-1)*4 = 0 + 16 = 16\n"},
      {"AnotherLetter", "t^2 - 5t + 6 = 0\n", "x1 = 2\nx2 = 3\n",
       "t^2 - 5t + 6 = 0\n"
       "a = 1, b = -5, c = 6\n"
       "delta = b^2 - 4ac = (-5)^2 - 4*1*6 = 25 - 24 = 1\n"},
      // Pasted from a PDF: the superscript two and the minus sign in UTF-8.
      {"PastedSquareAndMinus", "3x\xC2\xB2 \xE2\x88\x92 2x = 5\n", "x1 = -1\nx2 = 1.66667\n",
       "3x^2 - 2x = 5\n"
       "3x^2 - 2x - 5 = 0\n"
       "a = 3, b = -2, c = -5\n"
       "delta = b^2 - 4ac = (-2)^2 - 4*3*(-5) = 4 + 60 = 64\n"},
      {"NoBlanks",
       "x\xC2\xB2\xE2\x88\x92"
       "4=0\n",
       "x1 = -2\nx2 = 2\n",
       "x^2 - 4 = 0\n"
       "a = 1, b = 0, c = -4\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*(-4) = 0 + 16 = 16\n"},
      {"DoubleRoot", "x^2+2x+1=0\n", "x0 = -1\n",
       "x^2 + 2x + 1 = 0\n"
       "a = 1, b = 2, c = 1\n"
       "delta = b^2 - 4ac = 2^2 - 4*1*1 = 4 - 4 = 0\n"},
      {"SquareOfABinomialIsZero", "(x + 3)^2 = 0\n", "x0 = -3\n",
       "(x + 3)^2 = 0\n"
       "x^2 + 6x + 9 = 0\n"
       "a = 1, b = 6, c = 9\n"
       "delta = b^2 - 4ac = 6^2 - 4*1*9 = 36 - 36 = 0\n"},
      {"NoRealRoots", "x^2 + 1 = 0\n", no_real_roots,
       "x^2 + 1 = 0\n"
       "a = 1, b = 0, c = 1\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*1 = 0 - 4 = -4\n"},
      {"DecimalsOnBothSides", "x^2 - 0,5x = 0,5\n", "x1 = -0.5\nx2 = 1\n",
       "x^2 - 0.5x = 0.5\n"
       "x^2 - 0.5x - 0.5 = 0\n"
       "a = 1, b = -0.5, c = -0.5\n"
       "delta = b^2 - 4ac = (-0.5)^2 - 4*1*(-0.5) = 0.25 + 2 = 2.25\n"},
      {"DividedByNumbers", "x^2/2 - x/3 = 0\n", "x1 = 0\nx2 = 0.666667\n",
       "x^2/2 - x/3 = 0\n"
       "(1/2)x^2 - (1/3)x = 0\n"
       "a = 1/2, b = -1/3, c = 0\n"
       "delta = b^2 - 4ac = (-1/3)^2 - 4*(1/2)*0 = 1/9 - 0 = 1/9 = 0.111111\n"},
      // A decimal and a fraction: worked in fractions.
      {"DecimalAndFraction", "0,5x^2 = 1/8\n", "x1 = -0.5\nx2 = 0.5\n",
       "0.5x^2 = 1/8\n"
       "(1/2)x^2 - 1/8 = 0\n"
       "a = 1/2, b = 0, c = -1/8\n"
       "delta = b^2 - 4ac = 0^2 - 4*(1/2)*(-1/8) = 0 + 1/4 = 1/4 = 0.25\n"},
      {"ProductWithACoefficient", "(2x - 1)(x + 3) = 0\n", "x1 = -3\nx2 = 0.5\n",
       "(2x - 1)(x + 3) = 0\n"
       "2x^2 + 5x - 3 = 0\n"
       "a = 2, b = 5, c = -3\n"
       "delta = b^2 - 4ac = 5^2 - 4*2*(-3) = 25 + 24 = 49\n"},
      {"IrrationalRoots", "x(x - 2) = 4\n", "x1 = -1.23607\nx2 = 3.23607\n",
       "x(x - 2) = 4\n"
       "x^2 - 2x = 4\n"
       "x^2 - 2x - 4 = 0\n"
       "a = 1, b = -2, c = -4\n"
       "delta = b^2 - 4ac = (-2)^2 - 4*1*(-4) = 4 + 16 = 20\n"},
      // Squares on both sides; a zero root with the sign of a, as the
      // formulas' arithmetic gives it.
      {"SquaresOnBothSides", "(x - 1)^2 = (2x + 1)^2\n", "x1 = -0\nx2 = -2\n",
       "(x - 1)^2 = (2x + 1)^2\n"
       "x^2 - 2x + 1 = 4x^2 + 4x + 1\n"
       "x^2 - 2x + 1 - 4x^2 - 4x - 1 = 0\n"
       "-3x^2 - 6x = 0\n"
       "a = -3, b = -6, c = 0\n"
       "delta = b^2 - 4ac = (-6)^2 - 4*(-3)*0 = 36 - 0 = 36\n"},
      {"NumberOnTheRight", "2x^2 = 8\n", "x1 = -2\nx2 = 2\n",
       "2x^2 = 8\n"
       "2x^2 - 8 = 0\n"
       "a = 2, b = 0, c = -8\n"
       "delta = b^2 - 4ac = 0^2 - 4*2*(-8) = 0 + 64 = 64\n"},
      {"ExplicitProducts", "2*x^2 - 3*x = -1\n", "x1 = 0.5\nx2 = 1\n",
       "2*x^2 - 3*x = -1\n"
       "2x^2 - 3x = -1\n"
       "2x^2 - 3x + 1 = 0\n"
       "a = 2, b = -3, c = 1\n"
       "delta = b^2 - 4ac = (-3)^2 - 4*2*1 = 9 - 8 = 1\n"},
      {"NestedParentheses", "x(x - (1 - x)) = 0\n", "x1 = 0\nx2 = 0.5\n",
       "x(x - (1 - x)) = 0\n"
       "2x^2 - x = 0\n"
       "a = 2, b = -1, c = 0\n"
       "delta = b^2 - 4ac = (-1)^2 - 4*2*0 = 1 - 0 = 1\n"},
      // After collecting, no x^2 is left: the data error of a zero a.
      {"SquaresCancel", "x^2 + 3x = x^2 + 6\n", data_error,
       data_error +
           "x^2 + 3x = x^2 + 6\n"
           "x^2 + 3x - x^2 - 6 = 0\n"
           "3x - 6 = 0\n" +
           not_quadratic},
      {"NoUnknownAtAll", "2 = 2\n", data_error,
       data_error +
           "2 = 2\n"
           "2 - 2 = 0\n"
           "0 = 0\n" +
           not_quadratic},
      {"PowerAboveTwo", "x^3 = 1\n", data_error,
       data_error + "znak 3: najwy\xBFsza dozwolona pot\xEAga to 2\n"},
      // The lists that the prompt invites, and decimal commas.
      {"CommaList", "1,-3,2\n", "x1 = 1\nx2 = 2\n",
       "a = 1, b = -3, c = 2\n"
       "delta = b^2 - 4ac = (-3)^2 - 4*1*2 = 9 - 8 = 1\n"},
      {"CommaListWithBlanks", "1, -3, 2\n", "x1 = 1\nx2 = 2\n",
       "a = 1, b = -3, c = 2\n"
       "delta = b^2 - 4ac = (-3)^2 - 4*1*2 = 9 - 8 = 1\n"},
      {"CommaListOfThreeCoefficients", "1,2,3\n", no_real_roots,
       "a = 1, b = 2, c = 3\n"
       "delta = b^2 - 4ac = 2^2 - 4*1*3 = 4 - 12 = -8\n"},
      {"DecimalCommasAndBlanks", "0,5 0,25 -1\n", "x1 = -1.68614\nx2 = 1.18614\n",
       "a = 0.5, b = 0.25, c = -1\n"
       "delta = b^2 - 4ac = 0.25^2 - 4*0.5*(-1) = 0.0625 + 2 = 2.0625\n"},
      {"DecimalCommasAndSemicolons", "0,5; 0,25; -1\n", "x1 = -1.68614\nx2 = 1.18614\n",
       "a = 0.5, b = 0.25, c = -1\n"
       "delta = b^2 - 4ac = 0.25^2 - 4*0.5*(-1) = 0.0625 + 2 = 2.0625\n"},
      // A decimal comma in the third number is not cut off at the comma.
      {"DecimalCommaInTheThird", "1 -3 2,5\n", no_real_roots,
       "a = 1, b = -3, c = 2.5\n"
       "delta = b^2 - 4ac = (-3)^2 - 4*1*2.5 = 9 - 10 = -1\n"},
      // Decimals typed, integers collected: the lines are in decimals.
      {"HalvesThatMakeAWhole", "0,5x^2 + 0,5x^2 = 1 - x\n", "x1 = -1.61803\nx2 = 0.618034\n",
       "0.5x^2 + 0.5x^2 = 1 - x\n"
       "0.5x^2 + 0.5x^2 - 1 + x = 0\n"
       "x^2 + x - 1 = 0\n"
       "a = 1, b = 1, c = -1\n"
       "delta = b^2 - 4ac = 1^2 - 4*1*(-1) = 1 + 4 = 5\n"},
      {"PowerZero", "x^2 + 3x^0 = 4\n", "x1 = -1\nx2 = 1\n",
       "x^2 + 3x^0 = 4\n"
       "x^2 + 3 = 4\n"
       "x^2 + 3 - 4 = 0\n"
       "x^2 - 1 = 0\n"
       "a = 1, b = 0, c = -1\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*(-1) = 0 + 4 = 4\n"},
      {"ZeroTimesAParenthesis", "x^2 + 0(x + 1) = 1\n", "x1 = -1\nx2 = 1\n",
       "x^2 + 0(x + 1) = 1\n"
       "x^2 + 0 = 1\n"
       "x^2 + 0 - 1 = 0\n"
       "x^2 - 1 = 0\n"
       "a = 1, b = 0, c = -1\n"
       "delta = b^2 - 4ac = 0^2 - 4*1*(-1) = 0 + 4 = 4\n"},
      {"FractionsInAList", "1/3; -1; -6\n", "x1 = -3\nx2 = 6\n",
       "a = 1/3, b = -1, c = -6\n"
       "delta = b^2 - 4ac = (-1)^2 - 4*(1/3)*(-6) = 1 + 8 = 9\n"},
  };
}

std::vector<row> equation_rows() {
  std::vector<row> rows;
  for (const equation_case& c : equation_cases()) {
    rows.push_back({std::string(c.name), c.input, c.answer});
    rows.push_back(
        {std::string(c.name) + "Steps", c.input, c.opening, {}, {"--steps"}, part::opening});
  }
  return rows;
}

// --steps after the forms: the rest of the chapter on the quadratic
// function, worked here by hand, one row for each pattern of signs.
std::vector<row> chapter_rows() {
  const std::string axis = "o\x9C symetrii: x = ";
  const std::string y_axis =
      "punkt przeci\xEA"
      "cia z osi\xB9 OY: ";
  const std::string values =
      "zbi\xF3r warto\x9C"
      "ci: ";
  const std::string falls =
      "funkcja malej\xB9"
      "ca w ";
  const std::string rises =
      "funkcja rosn\xB9"
      "ca w ";
  const std::string every =
      "dla ka\xBF"
      "dego x\n";
  const std::string none =
      "dla \xBF"
      "adnego x\n";
  std::vector<row> rows = {
      {"TwoZerosOpeningUp", "2 -4 -6\n",
       "wzory Viete'a: x1 + x2 = -b/a = 2, x1*x2 = c/a = -3\n" + axis + "1\n" + y_axis +
           "(0, -6)\n" + values + "<-8, +inf)\n" + falls + "(-inf, 1>\n" + rises +
           "<1, +inf)\n"
           "y > 0 dla x z (-inf, -1) u (3, +inf)\n"
           "y < 0 dla x z (-1, 3)\n"},
      // b = 0: the y axis is the axis of symmetry.
      {"TwoZerosOpeningDown", "-1 0 4\n",
       "wzory Viete'a: x1 + x2 = -b/a = 0, x1*x2 = c/a = -4\n" + axis + "0\n" + y_axis +
           "(0, 4)\n" + values + "(-inf, 4>\n" + rises + "(-inf, 0>\n" + falls +
           "<0, +inf)\n"
           "y > 0 dla x z (-2, 2)\n"
           "y < 0 dla x z (-inf, -2) u (2, +inf)\n"},
      {"DoubleZeroOpeningUp", "1 2 1\n",
       "wzory Viete'a (x1 = x2 = x0): x1 + x2 = -b/a = -2, x1*x2 = c/a = 1\n" + axis + "-1\n" +
           y_axis + "(0, 1)\n" + values + "<0, +inf)\n" + falls + "(-inf, -1>\n" + rises +
           "<-1, +inf)\n"
           "y > 0 dla x z R \\ {-1}\n"
           "y < 0 " +
           none},
      {"DoubleZeroOpeningDown", "-2 0 0\n",
       "wzory Viete'a (x1 = x2 = x0): x1 + x2 = -b/a = 0, x1*x2 = c/a = 0\n" + axis + "0\n" +
           y_axis + "(0, 0)\n" + values + "(-inf, 0>\n" + rises + "(-inf, 0>\n" + falls +
           "<0, +inf)\n"
           "y > 0 " +
           none + "y < 0 dla x z R \\ {0}\n"},
      // Viete's line too wide for the console, 93 and 90 characters in one,
      // goes on with its two rounded values, as every line of the chapter.
      {"VieteLineGoesOn", "9 6 1\n",
       "wzory Viete'a (x1 = x2 = x0): x1 + x2 = -b/a = -2/3, x1*x2 = c/a = 1/9\n"
       "    = -0.666667, 0.111111\n" +
           axis + "-1/3 = -0.333333\n" + y_axis + "(0, 1)\n" + values + "<0, +inf)\n" + falls +
           "(-inf, -1/3> = (-inf, -0.333333>\n" + rises + "<-1/3, +inf) = <-0.333333, +inf)\n" +
           "y > 0 dla x z R \\ {-1/3} = R \\ {-0.333333}\n" + "y < 0 " + none},
      {"VieteLineGoesOnAgain", "9 -12 4\n",
       "wzory Viete'a (x1 = x2 = x0): x1 + x2 = -b/a = 4/3, x1*x2 = c/a = 4/9\n"
       "    = 1.33333, 0.444444\n" +
           axis + "2/3 = 0.666667\n" + y_axis + "(0, 4)\n" + values + "<0, +inf)\n" + falls +
           "(-inf, 2/3> = (-inf, 0.666667>\n" + rises + "<2/3, +inf) = <0.666667, +inf)\n" +
           "y > 0 dla x z R \\ {2/3} = R \\ {0.666667}\n" + "y < 0 " + none},
      // No zeros: Viete's formulas are left out.
      {"NoZerosOpeningUp", "1 2 5\n",
       axis + "-1\n" + y_axis + "(0, 5)\n" + values + "<4, +inf)\n" + falls + "(-inf, -1>\n" +
           rises + "<-1, +inf)\n" + "y > 0 " + every + "y < 0 " + none},
      {"NoZerosOpeningDown", "-1 1 -1\n",
       axis + "1/2 = 0.5\n" + y_axis + "(0, -1)\n" + values + "(-inf, -3/4> = (-inf, -0.75>\n" +
           rises + "(-inf, 1/2> = (-inf, 0.5>\n" + falls + "<1/2, +inf) = <0.5, +inf)\n" +
           "y > 0 " + none + "y < 0 " + every},
      {"FractionalCoefficient", "1/3 -1 -6\n",
       "wzory Viete'a: x1 + x2 = -b/a = 3, x1*x2 = c/a = -18\n" + axis + "3/2 = 1.5\n" + y_axis +
           "(0, -6)\n" + values + "<-27/4, +inf) = <-6.75, +inf)\n" + falls +
           "(-inf, 3/2> = (-inf, 1.5>\n" + rises +
           "<3/2, +inf) = <1.5, +inf)\n"
           "y > 0 dla x z (-inf, -3) u (6, +inf)\n"
           "y < 0 dla x z (-3, 6)\n"},
      // A zero root, the second root of the formulas and -0 in its result
      // line: an end of an interval has no sign.
      {"ZeroRootOpeningDown", "-3 1 0\n",
       "wzory Viete'a: x1 + x2 = -b/a = 1/3 = 0.333333, x1*x2 = c/a = 0\n" + axis +
           "1/6 = 0.166667\n" + y_axis + "(0, 0)\n" + values +
           "(-inf, 1/12> = (-inf, 0.0833333>\n" + rises + "(-inf, 1/6> = (-inf, 0.166667>\n" +
           falls +
           "<1/6, +inf) = <0.166667, +inf)\n"
           "y > 0 dla x z (0, 1/3) = (0, 0.333333)\n"
           "y < 0 dla x z (-inf, 0) u (1/3, +inf) = (-inf, 0) u (0.333333, +inf)\n"},
      // Irrational ends: a line too long for the console goes on with its
      // rounded value on the next.
      {"IrrationalZeros", "2 -4 -3\n",
       "wzory Viete'a: x1 + x2 = -b/a = 2, x1*x2 = c/a = -3/2 = -1.5\n" + axis + "1\n" + y_axis +
           "(0, -3)\n" + values + "<-5, +inf)\n" + falls + "(-inf, 1>\n" + rises +
           "<1, +inf)\n"
           "y > 0 dla x z (-inf, (2 - sqrt(10))/2) u ((2 + sqrt(10))/2, +inf)\n"
           "    = (-inf, -0.581139) u (2.58114, +inf)\n"
           "y < 0 dla x z ((2 - sqrt(10))/2, (2 + sqrt(10))/2) = (-0.581139, 2.58114)\n"},
      // The widest line that fits an 80-column console, 79 characters, and
      // one character more, which goes on on the next line.
      {"LineOfTheConsoleWidth", "1 -11 -8\n",
       "wzory Viete'a: x1 + x2 = -b/a = 11, x1*x2 = c/a = -8\n" + axis + "11/2 = 5.5\n" + y_axis +
           "(0, -8)\n" + values + "<-153/4, +inf) = <-38.25, +inf)\n" + falls +
           "(-inf, 11/2> = (-inf, 5.5>\n" + rises +
           "<11/2, +inf) = <5.5, +inf)\n"
           "y > 0 dla x z (-inf, (11 - 3*sqrt(17))/2) u ((11 + 3*sqrt(17))/2, +inf)\n"
           "    = (-inf, -0.684658) u (11.6847, +inf)\n"
           "y < 0 dla x z ((11 - 3*sqrt(17))/2, (11 + 3*sqrt(17))/2) = (-0.684658, 11.6847)\n"},
      {"LineBeyondTheConsoleWidth", "1 11 -1\n",
       "wzory Viete'a: x1 + x2 = -b/a = -11, x1*x2 = c/a = -1\n" + axis + "-11/2 = -5.5\n" +
           y_axis + "(0, -1)\n" + values + "<-125/4, +inf) = <-31.25, +inf)\n" + falls +
           "(-inf, -11/2> = (-inf, -5.5>\n" + rises +
           "<-11/2, +inf) = <-5.5, +inf)\n"
           "y > 0 dla x z (-inf, (-11 - 5*sqrt(5))/2) u ((-11 + 5*sqrt(5))/2, +inf)\n"
           "    = (-inf, -11.0902) u (0.0901699, +inf)\n"
           "y < 0 dla x z ((-11 - 5*sqrt(5))/2, (-11 + 5*sqrt(5))/2)\n"
           "    = (-11.0902, 0.0901699)\n"},
      {"DecimalCoefficients", "0.5 0.25 -1\n",
       "wzory Viete'a: x1 + x2 = -b/a = -0.5, x1*x2 = c/a = -2\n" + axis + "-0.25\n" + y_axis +
           "(0, -1)\n" + values + "<-1.03125, +inf)\n" + falls + "(-inf, -0.25>\n" + rises +
           "<-0.25, +inf)\n"
           "y > 0 dla x z (-inf, (-1 - sqrt(33))/4) u ((-1 + sqrt(33))/4, +inf)\n"
           "    = (-inf, -1.68614) u (1.18614, +inf)\n"
           "y < 0 dla x z ((-1 - sqrt(33))/4, (-1 + sqrt(33))/4) = (-1.68614, 1.18614)\n"},
      // A root beyond the doubles, -1e600, is named: an interval that ends
      // at -inf would say what is not so.
      {"RootBeyondTheDoubles", "1e-300 1e300 1\n",
       "wzory Viete'a: x1 + x2 = -b/a = -1e+600, x1*x2 = c/a = 1e+300\n" + axis + "-5e+599\n" +
           y_axis + "(0, 1)\n" + values + "<-2.5e+899, +inf)\n" + falls + "(-inf, -5e+599>\n" +
           rises +
           "<-5e+599, +inf)\n"
           "y > 0 dla x z (-inf, x1) u (-1e-300, +inf)\n"
           "y < 0 dla x z (x1, -1e-300)\n"},
  };
  for (row& r : rows) {
    r.args = {"--steps"};
    r.holds = part::after_the_forms;
  }
  return rows;
}

// --graph: the sketch after the result lines, or after the chapter with
// --steps. Each sketch here is the one that steps_test's read-back check
// redraws cell by cell from the exact values (SketchesOfTheTable).
// The sketch's window as the README states its rules, worked here by hand:
// its two lines alone.
std::vector<row> graph_window_rows() {
  const std::vector<std::string> graph = {"--graph"};
  std::vector<row> rows = {
      // (x - 3)(x - 5): h = 1 and the vertex at 4 = 4h, exactly where the
      // window is widened to take in the y axis, to 4 + h/2 either side;
      // 9 over 75 gaps is 0.12, a step that fits exactly; the ends are
      // 76 steps apart.
      {"YAxisTakenInAtFourTimesTheDistance", "1 -8 15\n",
       "wykres: x od -0.6 do 8.52\n"
       "        y od -6 do 24\n"},
      // Just beyond it, at 4.2h, the window is twice h either side alone:
      // 4 over 75 gaps is 0.0533, and the step 0.06.
      {"YAxisLeftOutBeyondIt", "1 -8.4 16.64\n",
       "wykres: x od 1.92 do 6.48\n"
       "        y od -2 do 4\n"},
      // The window's ends in scientific notation follow the exponent's width.
      {"WindowInScientificNotation", "1 0 -1e12\n",
       "wykres: x od -2.28e+006 do 2.28e+006\n"
       "        y od -2e+012 do 4e+012\n"},
      {"WindowInScientificNotationTwoDigits",
       "1 0 -1e12\n",
       "wykres: x od -2.28e+06 do 2.28e+06\n"
       "        y od -2e+12 do 4e+12\n",
       {"PRINTF_EXPONENT_DIGITS=2"}},
  };
  for (row& r : rows) {
    r.args = graph;
    r.holds = part::window;
  }
  return rows;
}

std::vector<row> graph_rows() {
  return {
      // Nothing to draw: the data error alone, as without --graph.
      {"UnreadableCoefficient",
       "1 x 1\n",
       "b\xB3\xB9"
       "d danych\n",
       {},
       {"--graph"}},
      {"LinearEquation",
       "0 1 1\n",
       "b\xB3\xB9"
       "d danych\n",
       {},
       {"--graph"}},
      {"TwoZeros",
       "2 -4 -6\n",
       "x1 = -1\n"
       "x2 = 3\n"
       "wykres: x od -3.6 do 5.52\n"
       "        y od -15 do 30\n"
       "                              y\n"
       "  *                           |                                           **\n"
       "   **                         |                                          *\n"
       "     *                        |                                        **\n"
       "      **                      |                                       *\n"
       "        **                    |                                     **\n"
       "          **                  |                                   **\n"
       "            *                 |                                 **\n"
       "             ***              |                               **\n"
       "                **            |                             **\n"
       "                  ***         |                          ***\n"
       "---------------------*o*------+-----------------------*o*-------------------- x\n"
       "                        ****  |                   ****\n"
       "                            *******        *******\n"
       "                              |    ***W****\n"
       "                              |\n"
       "                              |\n"
       "W = (1, -8), o: x1 = -1, x2 = 3\n",
       {},
       {"--graph"}},
      {"DoubleZero",
       "1 2 1\n",
       "x0 = -1\n"
       "wykres: x od -3.3 do 1.26\n"
       "        y od -1.2 do 4.8\n"
       "                                                       y\n"
       "  *                                                    |                   *\n"
       "   **                                                  |                 **\n"
       "     *                                                 |               **\n"
       "      **                                               |              *\n"
       "        **                                             |            **\n"
       "          **                                           |          **\n"
       "            **                                         |        **\n"
       "              **                                       |     ***\n"
       "                ***                                    |   **\n"
       "                   ***                                 ****\n"
       "                      ****                          ***|\n"
       "                          *****               ******   |\n"
       "-------------------------------*******W*******---------+--------------------- x\n"
       "                                                       |\n"
       "                                                       |\n"
       "                                                       |\n"
       "W = (-1, 0), o: x0 = -1\n",
       {},
       {"--graph"}},
      {"NoZeros",
       "1 2 5\n",
       "brak pierwiastk\xF3"
       "w rzeczywistych\n"
       "wykres: x od -5.52 do 3.6\n"
       "        y od -6 do 24\n"
       "                                              y\n"
       "**                                            |                           **\n"
       "  **                                          |                          *\n"
       "    **                                        |                       ***\n"
       "      **                                      |                     **\n"
       "        ***                                   |                   **\n"
       "           **                                 |                ***\n"
       "             ***                              |             ***\n"
       "                ****                          |          ***\n"
       "                    ****                      |      ****\n"
       "                        ******                *******\n"
       "                              ********W*******|\n"
       "                                              |\n"
       "----------------------------------------------+------------------------------ x\n"
       "                                              |\n"
       "                                              |\n"
       "                                              |\n"
       "W = (-1, 4)\n",
       {},
       {"--graph"}},
      {"OpeningDown",
       "-1 0 4\n",
       "x1 = 2\n"
       "x2 = -2\n"
       "wykres: x od -4.56 do 4.56\n"
       "        y od -16.5 do 6\n"
       "                                      y\n"
       "                                      |\n"
       "                                  ****W****\n"
       "                           *******    |    *******\n"
       "                       ****           |           ****\n"
       "--------------------*o*---------------+---------------*o*-------------------- x\n"
       "                  **                  |                  **\n"
       "               ***                    |                    ***\n"
       "             **                       |                       **\n"
       "           **                         |                         **\n"
       "         **                           |                           **\n"
       "        *                             |                             *\n"
       "      **                              |                              **\n"
       "    **                                |                                **\n"
       "   *                                  |                                  *\n"
       " **                                   |                                   **\n"
       "*                                     |                                     *\n"
       "W = (0, 4), o: x1 = 2, x2 = -2\n",
       {},
       {"--graph"}},
      // The y axis, near the zeros: the window widens about the vertex to
      // take it in.
      {"YAxisBeyondTheZeros",
       "1 -3 2\n",
       "x1 = 1\n"
       "x2 = 2\n"
       "wykres: x od -0.4 do 3.4\n"
       "        y od -1.2 do 3.3\n"
       "        y\n"
       "**      |                                                                  **\n"
       "  *     |                                                                 *\n"
       "   **   |                                                               **\n"
       "     ** |                                                             **\n"
       "       **                                                           **\n"
       "        |**                                                       **\n"
       "        |  **                                                   **\n"
       "        |    ***                                             ***\n"
       "        |       ***                                       ***\n"
       "        |          ***                                 ***\n"
       "        |             ****                         ****\n"
       "--------+-----------------**o***-------------***o**-------------------------- x\n"
       "        |                       ******W******\n"
       "        |\n"
       "        |\n"
       "        |\n"
       "W = (1.5, -0.25), o: x1 = 1, x2 = 2\n",
       {},
       {"--graph"}},
      {"VertexFarFromTheOrigin",
       "1 -200 10001\n",
       "brak pierwiastk\xF3"
       "w rzeczywistych\n"
       "wykres: x od 97.74 do 102.3\n"
       "        y od -1.5 do 6\n"
       "**                                                                        **\n"
       "  **                                                                     *\n"
       "    **                                                                ***\n"
       "      **                                                            **\n"
       "        ***                                                       **\n"
       "           **                                                  ***\n"
       "             ***                                            ***\n"
       "                ****                                     ***\n"
       "                    ****                             ****\n"
       "                        ******                *******\n"
       "                              ********W*******\n"
       "\n"
       "----------------------------------------------------------------------------- x\n"
       "\n"
       "\n"
       "\n"
       "W = (100, 1)\n",
       {},
       {"--graph"}},
      {"BeyondWhatTheGridShows",
       "1e-300 1e300 1\n",
       "x1 = -inf\n"
       "x2 = -1e-300\n"
       "wykres: liczby tego r\xF3"
       "wnania s\xB9"
       " zbyt r\xF3"
       "\xBF"
       "ne, by je narysowa\xE6"
       "\n",
       {},
       {"--graph"}},
      // Its zeros and vertex are within the scale, but its values at the
      // window's ends, 1.5e301, lie beyond 2^1000: refused.
      {"ValuesBeyondTheScale",
       "5e300 0 -5e300\n",
       "x1 = -1\nx2 = 1\n"
       "wykres: liczby tego r\xF3wnania s\xB9 zbyt r\xF3\xBFne, by je narysowa\xE6\n",
       {},
       {"--graph"}},
      // Columns of 1e-50 about -0.15: the window's ends have more digits
      // than an exact form may, so the sketch is refused.
      {"ColumnsTooNarrowToPlace",
       "1 0.3 0.0225" + std::string(96, '0') + "7\n",
       "brak pierwiastk\xF3w rzeczywistych\n"
       "wykres: liczby tego r\xF3wnania s\xB9 zbyt r\xF3\xBFne, by je narysowa\xE6\n",
       {},
       {"--graph"}},
      {"AfterTheChapter",
       "1/3 -1 -6\n",
       "wzory Viete'a: x1 + x2 = -b/a = 3, x1*x2 = c/a = -18\n"
       "o\x9C"
       " symetrii: x = 3/2 = 1.5\n"
       "punkt przeci\xEA"
       "cia z osi\xB9"
       " OY: (0, -6)\n"
       "zbi\xF3"
       "r warto\x9C"
       "ci: <-27/4, +inf) = <-6.75, +inf)\n"
       "funkcja malej\xB9"
       "ca w (-inf, 3/2> = (-inf, 1.5>\n"
       "funkcja rosn\xB9"
       "ca w <3/2, +inf) = <1.5, +inf)\n"
       "y > 0 dla x z (-inf, -3) u (6, +inf)\n"
       "y < 0 dla x z (-3, 6)\n"
       "wykres: x od -8 do 11\n"
       "        y od -12.5 do 25\n"
       "                                y\n"
       "                                |\n"
       "**                              |                                          **\n"
       "  **                            |                                        **\n"
       "    *                           |                                       *\n"
       "     **                         |                                     **\n"
       "       **                       |                                   **\n"
       "         **                     |                                 **\n"
       "           ***                  |                              ***\n"
       "              **                |                            **\n"
       "                ***             |                         ***\n"
       "-------------------*o*----------+----------------------*o*------------------- x\n"
       "                      *****     |                 *****\n"
       "                           *******         *******\n"
       "                                | ****W****\n"
       "                                |\n"
       "                                |\n"
       "W = (1.5, -6.75), o: x1 = -3, x2 = 6\n",
       {},
       {"--steps", "--graph"},
       part::after_the_forms},
  };
}

// PRINTF_EXPONENT_DIGITS: two exponent digits when its first character is
// 0, 1 or 2; three when it is unset or starts otherwise.
std::vector<row> exponent_setting_rows() {
  const std::string two = "x1 = -1e+06\nx2 = 1e+06\n";
  const std::string three = "x1 = -1e+006\nx2 = 1e+006\n";
  return {
      {"ExponentDigitsTwo", "1 0 -1e12\n", two, {"PRINTF_EXPONENT_DIGITS=2"}},
      {"ExponentDigitsOne", "1 0 -1e12\n", two, {"PRINTF_EXPONENT_DIGITS=1"}},
      {"ExponentDigitsZero", "1 0 -1e12\n", two, {"PRINTF_EXPONENT_DIGITS=0"}},
      {"ExponentDigitsTwentyFive", "1 0 -1e12\n", two, {"PRINTF_EXPONENT_DIGITS=25"}},
      {"ExponentDigitsThree", "1 0 -1e12\n", three, {"PRINTF_EXPONENT_DIGITS=3"}},
      {"ExponentDigitsEmpty", "1 0 -1e12\n", three, {"PRINTF_EXPONENT_DIGITS="}},
      {"ExponentDigitsNotADigit", "1 0 -1e12\n", three, {"PRINTF_EXPONENT_DIGITS=x"}},
      {"ExponentDigitsUnset", "1 0 -1e12\n", three},
  };
}

std::string with_platform_line_ends(const std::string& text) {
  return under_test().windows ? with_crlf(text) : text;
}

process_options options_for(const std::string& input, const std::vector<std::string>& env,
                            const std::vector<std::string>& args = {}) {
  process_options o;
  if (!under_test().runner.empty()) o.argv.push_back(under_test().runner);
  o.argv.push_back(under_test().program);
  o.argv.insert(o.argv.end(), args.begin(), args.end());
  o.input.push_back({input});
  o.set_env = env;
  o.set_env.push_back("LC_ALL=C");
  o.unset_env = {"PRINTF_EXPONENT_DIGITS", "LANG", "LANGUAGE"};
  return o;
}

std::string expected_output(const std::string& after_prompt) {
  std::string out = prompt + with_platform_line_ends(after_prompt);
  if (under_test().windows) out += windows_pause;
  return out;
}

// 32-bit Wine without the 32-bit FreeType library says so on standard error
// from each command interpreter it starts, the one for the pause among them.
// That warning alone is taken out; any other message still fails a test.
const std::string wine_freetype_warning =
    "Wine cannot find the FreeType font library.  To enable Wine to\n"
    "use TrueType fonts please install a version of FreeType greater than\n"
    "or equal to 2.0.5.\n"
    "http://www.freetype.org\n";

process_result run_target(const process_options& options) {
  process_result result = run_process(options);
  if (under_test().windows) {
    for (std::size_t at; (at = result.err.find(wine_freetype_warning)) != std::string::npos;) {
      result.err.erase(at, wine_freetype_warning.size());
    }
  }
  return result;
}

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const row& r, std::ostream* os) { *os << r.name; }

class EndToEnd : public testing::TestWithParam<row> {};

// The part of OUT that a row holds: the work up to the chapter after the
// forms, which opens with Viete's formulas or, with no roots, the axis; or
// the chapter on; with the prompt and Windows' pause.
std::string part_of(const std::string& out, part holds) {
  if (holds == part::window) {
    const auto start = out.find("wykres: x od ");
    if (start == std::string::npos) return out;
    const auto end = out.find('\n', out.find('\n', start) + 1) + 1;
    const bool paused =
        out.size() >= windows_pause.size() &&
        out.compare(out.size() - windows_pause.size(), std::string::npos, windows_pause) == 0;
    return prompt + out.substr(start, end - start) + (paused ? windows_pause : "");
  }
  if (holds == part::opening) {
    const auto delta = out.find("\ndelta = b^2 - 4ac = ");
    if (delta == std::string::npos) return out;
    const bool paused =
        out.size() >= windows_pause.size() &&
        out.compare(out.size() - windows_pause.size(), std::string::npos, windows_pause) == 0;
    return out.substr(0, out.find('\n', delta + 1) + 1) + (paused ? windows_pause : "");
  }
  auto start = out.find("\nwzory Viete'a");
  if (start == std::string::npos) start = out.find("\no\x9C symetrii: ");
  if (holds == part::all || start == std::string::npos) return out;
  const auto end = start + 1;
  const bool paused =
      out.size() >= windows_pause.size() &&
      out.compare(out.size() - windows_pause.size(), std::string::npos, windows_pause) == 0;
  if (holds == part::through_the_forms) return out.substr(0, end) + (paused ? windows_pause : "");
  return prompt + out.substr(end);
}

// Wine itself, about once in two thousand runs, loses the command
// interpreter's pause prompt or fails to start a program at all. Those two
// shapes alone, and only under Wine, earn a row one more run, which is said
// on standard error and noted in the file that QS_WINE_RETRY_LOG names, for
// the stage's summary; any other difference fails at once, and so does the
// same shape twice.
const char* wine_flake(const process_result& result, const std::string& expected,
                       part holds = part::all) {
  if (!under_test().windows || result.timed_out) return nullptr;
  if (result.exit_status == 0 && result.err.empty() &&
      part_of(result.out, holds) + windows_pause == expected) {
    return "pause prompt lost";
  }
  if (result.exit_status != 0 && result.out.empty() && result.err.empty()) {
    return "no start, no output";
  }
  return nullptr;
}

void note_retry(const char* shape) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string line = std::string("wine retry: ") + test->test_suite_name() + "." +
                           test->name() + ": " + shape + "\n";
  std::fputs(line.c_str(), stderr);
  if (const char* log = std::getenv("QS_WINE_RETRY_LOG"); log != nullptr && *log != '\0') {
    if (FILE* f = std::fopen(log, "a"); f != nullptr) {
      std::fputs(line.c_str(), f);
      std::fclose(f);
    }
  }
}

TEST_P(EndToEnd, WritesExactlyTheExpectedBytes) {
  const row& r = GetParam();
  process_result result = run_target(options_for(r.input, r.env, r.args));
  if (const char* shape = wine_flake(result, expected_output(r.expected), r.holds);
      shape != nullptr) {
    note_retry(shape);
    result = run_target(options_for(r.input, r.env, r.args));
  }
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(part_of(result.out, r.holds), expected_output(r.expected));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

std::string row_name(const testing::TestParamInfo<row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Outcomes, EndToEnd, testing::ValuesIn(outcome_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(BadInput, EndToEnd, testing::ValuesIn(bad_input_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(BadLines, EndToEnd, testing::ValuesIn(bad_line_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(Equations, EndToEnd, testing::ValuesIn(equation_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(Steps, EndToEnd, testing::ValuesIn(steps_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(Chapter, EndToEnd, testing::ValuesIn(chapter_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(Graph, EndToEnd, testing::ValuesIn(graph_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(GraphWindow, EndToEnd, testing::ValuesIn(graph_window_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(ExponentSetting, EndToEnd, testing::ValuesIn(exponent_setting_rows()),
                         row_name);

// --help and --version answer at once: the text alone, no prompt, no pause,
// and no input read, though input is there and stays open.
TEST(EndToEndOptions, AnswerAtOnceWithoutReadingInput) {
  struct option_case {
    std::vector<std::string> args;
    std::string expected;
  };
  const std::string help = convert_from_utf8(help_utf8, "CP1250");
  const option_case cases[] = {
      {{"--version"}, version_line},
      {{"--help"}, help},
      {{"C:\\dane.txt", "--help", "--version"}, help},
      {{"--version", "--help"}, version_line},
      {{"--steps", "--help"}, help},
      {{"--steps", "--version", "--steps"}, version_line},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    process_options o = options_for("1 -3 2\n", {});
    o.argv.insert(o.argv.end(), c.args.begin(), c.args.end());
    o.keep_stdin_open = true;
    o.timeout_ms = 10000;
    const process_result result = run_target(o);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.out, with_platform_line_ends(c.expected));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
  }
}

// What the menu's sketch shows fits the default console window, 80
// columns by 24 rows: from the prompt, the input typed after it on its
// line, to the pause, without scrolling, however long the numbers.
TEST(EndToEndOptions, GraphFitsAConsoleWindow) {
  for (const char* input :
       {"1 -3 2\n", "-1.23456e-100 1.23456e-99 9.87654e-99\n", "1 -200 10001\n", "1 0 -1e-12\n",
        "1/3 -1 -6\n", "1 2 1\n", "7 -3e10 -1.234567\n", "1e-300 1e300 1\n"}) {
    SCOPED_TRACE(input);
    process_options o = options_for(input, {});
    o.argv.emplace_back("--graph");
    const process_result result = run_target(o);
    ASSERT_EQ(result.exit_status, 0);
    std::size_t lines = 1;  // the pause's, which no line end closes
    std::size_t start = 0;
    for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos;
         start = end + 1, ++lines) {
      std::size_t width = end - start - (end > start && result.out[end - 1] == '\r' ? 1 : 0);
      EXPECT_LE(width, 79u) << result.out.substr(start, end - start);
    }
    EXPECT_LE(lines, 24u) << result.out;
  }
}

// Any other argument changes nothing, such as the path that Windows passes
// for a file dropped on the program.
TEST(EndToEndOptions, OtherArgumentsAreIgnored) {
  for (const char* argument : {"C:\\Users\\ala\\dane.txt", "-h", "--verbose", "/?", "--HELP",
                               "--STEPS", "--step", "-steps"}) {
    SCOPED_TRACE(argument);
    process_options o = options_for("1 -3 2\n", {});
    o.argv.emplace_back(argument);
    const process_result result = run_target(o);
    EXPECT_EQ(result.out, expected_output("x1 = 1\nx2 = 2\n"));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
  }
}

// argv[0] says how the program was started, and is no option: started
// through a link or by exec -a under the name --help, it prompts and solves.
TEST(EndToEndOptions, ProgramNameIsNoOption) {
  if (under_test().windows) GTEST_SKIP() << "Wine gives the Windows program a name of its own";
  for (const char* name : {"--help", "--version"}) {
    SCOPED_TRACE(name);
    process_options o = options_for("1 -3 2\n", {});
    o.program_name = name;
    const process_result result = run_target(o);
    EXPECT_EQ(result.out, expected_output("x1 = 1\nx2 = 2\n"));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
  }
}

// Input that stays open: the program must finish once it has all it needs,
// and also after a failed coefficient, without waiting for more lines.
TEST(EndToEndInput, DoesNotWaitForInputItDoesNotNeed) {
  if (under_test().windows) GTEST_SKIP() << "the command interpreter's pause reads the input";
  const std::pair<const char*, std::string> cases[] = {
      {"1 -3 2\n", "x1 = 1\nx2 = 2\n"},
      {"1e\n", data_error},
      {"1 1e400\n", data_error},
      {"x\n", data_error},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    process_options o = options_for(input, {});
    o.keep_stdin_open = true;
    o.timeout_ms = 10000;
    const process_result result = run_target(o);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.out, expected_output(expected));
    EXPECT_EQ(result.exit_status, 0);
  }
}

TEST(EndToEndInput, ClosedStandardInputIsADataError) {
  process_options o = options_for("", {});
  o.close_stdin = true;
  const process_result result = run_target(o);
  EXPECT_EQ(result.out, expected_output(data_error));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

// Output that cannot be written is the one failure reported as such.
TEST(EndToEndOutput, FullDeviceIsAWriteError) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  process_options o = options_for("1 -3 2\n", {});
  o.stdout_path = "/dev/full";
  const process_result result = run_target(o);
  EXPECT_EQ(result.err, "quadratic_solver: write error: No space left on device" +
                            with_platform_line_ends("\n"));
  EXPECT_EQ(result.exit_status, 1);
}

// The answer to --version is output like the results, and its loss is reported too.
TEST(EndToEndOutput, ClosedStandardOutputIsAWriteError) {
  for (const char* option : {"", "--version"}) {
    SCOPED_TRACE(option);
    process_options o = options_for("1 -3 2\n", {});
    if (*option != '\0') o.argv.emplace_back(option);
    o.close_stdout = true;
    const process_result result = run_target(o);
    EXPECT_EQ(result.err,
              "quadratic_solver: write error: Bad file descriptor" + with_platform_line_ends("\n"));
    EXPECT_EQ(result.exit_status, 1);
  }
}

// The last write error shows only when standard output is closed, as on a
// file system that reports deferred write errors at close.
TEST(EndToEndOutput, FailedCloseIsAWriteError) {
#ifdef QS_FAILING_CLOSE
  if (under_test().windows)
    GTEST_SKIP() << "a Linux library cannot be preloaded into Wine's program";
  for (const char* option : {"", "--version"}) {
    SCOPED_TRACE(option);
    process_options o = options_for("1 -3 2\n", {});
    if (*option != '\0') o.argv.emplace_back(option);
    o.set_env.push_back(std::string("LD_PRELOAD=") + QS_FAILING_CLOSE);
    const process_result result = run_target(o);
    EXPECT_EQ(result.err, "quadratic_solver: write error: Input/output error\n");
    EXPECT_EQ(result.exit_status, 1);
  }
#else
  GTEST_SKIP() << "built with the sanitizers, whose fclose no preloaded library can replace, "
                  "or static, loading no library";
#endif
}

// A gigabyte through a pipe: read in bounded memory (measured by
// bench/measure) and without stalling.
TEST(EndToEndHostile, GigabyteInputs) {
  if (under_test().windows) GTEST_SKIP() << "the same reader; Wine's pipes only slow it down";
  constexpr std::uint64_t gib_in_mib = 1024;
  const std::string mib_of(1 << 20, ' ');
  struct big_case {
    const char* name;
    std::vector<input_piece> input;
    std::string expected;
  };
  const big_case cases[] = {
      {"blanks", {{mib_of, gib_in_mib}, {"1 -3 2\n"}}, "x1 = 1\nx2 = 2\n"},
      {"zeros after a point",
       {{"1 -3."}, {std::string(1 << 20, '0'), gib_in_mib}, {" 2\n"}},
       "x1 = 1\nx2 = 2\n"},
      {"digits beyond the kept ones",
       {{"0."}, {std::string(1 << 20, '3'), gib_in_mib}, {" 0 -3\n"}},
       "x1 = -3\nx2 = 3\n"},
      {"an exponent", {{"1e-"}, {std::string(1 << 20, '9'), gib_in_mib}, {" 1 1\n"}}, data_error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    process_options o = options_for("", {});
    o.input = c.input;
    o.timeout_ms = 120000;
    const process_result result = run_target(o);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.out, expected_output(c.expected));
    EXPECT_EQ(result.exit_status, 0);
  }
}

// A reader that has gone away ends the program the Unix way, by SIGPIPE and
// without a word; where SIGPIPE is ignored, the write error is reported.
TEST(EndToEndOutput, PipeClosedByTheReader) {
  process_options o = options_for("1 -3 2\n", {});
  o.stdout_reader_gone = true;
  process_result result = run_target(o);
  if (under_test().windows) {
    // No SIGPIPE there: the failed write is reported, in the runtime's words.
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err.rfind("quadratic_solver: write error: ", 0), 0u) << result.err;
    return;
  }
  EXPECT_EQ(result.signal, SIGPIPE);
  EXPECT_EQ(result.err, "");

  o.ignore_sigpipe = true;
  result = run_target(o);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "quadratic_solver: write error: Broken pipe\n");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  target& t = under_test();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runner" && i + 1 < argc) {
      t.runner = argv[++i];
    } else if (arg == "--windows") {
      t.windows = true;
    } else {
      t.program = arg;
    }
  }
  if (const char* shipped = std::getenv("QS_PROGRAM"); shipped != nullptr && *shipped != '\0') {
    t.program = shipped;
  }
  if (t.program.empty() && !GTEST_FLAG_GET(list_tests)) {
    std::fprintf(stderr, "usage: end_to_end_test PROGRAM [--runner COMMAND] [--windows]\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
