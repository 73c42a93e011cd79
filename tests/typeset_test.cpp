// The work as the page typesets it, read back here: each <math> is parsed,
// written out in the ASCII grammar (a stacked fraction in parentheses of its
// own, a power's base as it stands, so that a base that lacks its
// parentheses in the MathML lacks them here too) and evaluated exactly by
// the independent evaluator; it must have the value of its ASCII twin,
// segment by segment of its chain, and the ends and brackets of its
// intervals, pairs and unions. The paragraphs, with each <math> as its twin,
// must be the work's lines, as the console prints them.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "answer.h"
#include "exact_evaluator.h"

namespace {

// One element of the MathML that the page gets: its tag, its text, its
// children.
struct element {
  std::string tag;
  std::string text;
  std::vector<element> children;
};

// A reader of that MathML: elements, attributes skipped, text without
// entities (the writer puts none in).
class markup_reader {
 public:
  explicit markup_reader(std::string text) : text_(std::move(text)) {}

  std::optional<std::vector<element>> all() {
    std::vector<element> out;
    while (at_ < text_.size()) {
      auto e = next();
      if (!e) return std::nullopt;
      out.push_back(*e);
    }
    return out;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;

  std::optional<element> next() {
    if (text_.compare(at_, 1, "<") != 0) return std::nullopt;
    const std::size_t end = text_.find('>', at_);
    if (end == std::string::npos) return std::nullopt;
    element e;
    e.tag = text_.substr(at_ + 1, end - at_ - 1);
    e.tag = e.tag.substr(0, e.tag.find(' '));
    at_ = end + 1;
    const std::string close = "</" + e.tag + ">";
    while (text_.compare(at_, close.size(), close) != 0) {
      if (at_ >= text_.size()) return std::nullopt;
      if (text_[at_] == '<') {
        auto child = next();
        if (!child) return std::nullopt;
        e.children.push_back(*child);
      } else {
        e.text += text_[at_++];
      }
    }
    at_ += close.size();
    return e;
  }
};

std::string linear(const element& e);

std::string linear_all(const std::vector<element>& children) {
  std::string out;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // A number in scientific notation, m·10^k, as the evaluator reads it:
    // m e±k.
    if (i + 2 < children.size() && children[i].tag == "mn" && children[i + 1].tag == "mo" &&
        children[i + 1].text == "\u00b7" && children[i + 2].tag == "msup" &&
        children[i + 2].children.size() == 2 && children[i + 2].children[0].text == "10") {
      const std::string exponent = linear(children[i + 2].children[1]);
      out += children[i].text + "e" + (exponent[0] == '-' ? "" : "+") + exponent;
      i += 2;
      continue;
    }
    out += linear(children[i]);
  }
  return out;
}

std::string linear(const element& e) {
  if (e.tag == "mn") return e.text;
  if (e.tag == "mi") {
    if (e.text == "\u221e") return "inf";
    if (e.text == "\u211d") return "R";
    if (e.text == "\u0394") return "delta";
    return e.text;
  }
  if (e.tag == "mo") {
    const std::pair<const char*, const char*> signs[] = {
        {"\u2212", "-"}, {"\u00b7", "*"},   {"\u2062", "*"},  {"\u27e8", "<"},
        {"\u27e9", ">"}, {"\u222a", " u "}, {"\u2216", "\\"}, {"=", " = "}};
    for (const auto& [sign, ascii] : signs) {
      if (e.text == sign) return ascii;
    }
    return e.text;
  }
  if (e.tag == "mrow") return linear_all(e.children);
  if (e.tag == "mfrac" && e.children.size() == 2) {
    return "((" + linear(e.children[0]) + ")/(" + linear(e.children[1]) + "))";
  }
  if (e.tag == "msup" && e.children.size() == 2) {
    return linear(e.children[0]) + "^" + linear(e.children[1]);
  }
  if (e.tag == "msqrt") return "sqrt(" + linear_all(e.children) + ")";
  if (e.tag == "msub" && e.children.size() == 2) {
    return linear(e.children[0]) + linear(e.children[1]);
  }
  return "<unknown " + e.tag + ">";
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  std::size_t from = 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // < and > are an interval's closed ends: the values hold no comparison.
    if (text[i] == '(' || text[i] == '{' || text[i] == '<') ++depth;
    if (text[i] == ')' || text[i] == '}' || text[i] == '>') --depth;
    if (depth == 0 && text.compare(i, separator.size(), separator) == 0) {
      out.push_back(text.substr(from, i - from));
      from = i + separator.size();
      i = from - 1;
    }
  }
  out.push_back(text.substr(from));
  return out;
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// TEXT with the letters of the formulas that start the lines given values
// (delta one with a rational root), for the evaluator, which knows only x:
// a formula's MathML and ASCII are then compared as values too. The
// console says the root of delta in words.
std::string with_values(const std::string& text) {
  const std::pair<const char*, const char*> names[] = {
      {"pierwiastek z delty", "sqrt(9/4)"},
      {"sqrt", "sqrt"},
      {"delta", "(9/4)"},
      {"inf", "inf"},
      {"x0", "(1/8)"},
      {"x1", "(1/5)"},
      {"x2", "(1/6)"},
      {"a", "(3/7)"},
      {"b", "(-5/11)"},
      {"c", "(2/13)"},
      {"p", "(1/3)"},
      {"q", "(-2/9)"},
      {"W", "(17)"},
      {"y", "(19)"},
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool named = false;
    for (const auto& [name, value] : names) {
      const std::string n = name;
      if (text.compare(i, n.size(), n) == 0) {
        out += value;
        i += n.size();
        named = true;
        break;
      }
    }
    if (named) continue;
    // Another letter is the unknown the equation was typed in; an e after
    // a digit is an exponent's.
    const char ch = text[i];
    const bool exponent =
        ch == 'e' && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0;
    out += std::islower(static_cast<unsigned char>(ch)) != 0 && !exponent && ch != 'u' ? 'x' : ch;
    ++i;
  }
  return out;
}

// A product's factors, where TEXT is one at its top level: cut at * and
// where a factor starts right after a number or a parenthesis, (1/3)x^2,
// 2(x - 1)(x + 3); nothing for a sum, whose value alone is compared. The
// value of a product of conjugate factors hides a pair of them swapped.
std::vector<std::string> factors(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (depth == 0 && i > 0 && (ch == '+' || ch == '-') && text[i - 1] != '^') return {};
    const bool starts = ch == '(' || ch == 'x';
    const char before = i > 0 ? text[i - 1] : ' ';
    if (depth == 0 && !current.empty() && current != "-" &&
        (ch == '*' ||
         (starts && (before == ')' || std::isdigit(static_cast<unsigned char>(before)) != 0)))) {
      out.push_back(current);
      current.clear();
      if (ch == '*') continue;
    }
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
    current += ch;
  }
  out.push_back(current);
  return out;
}

// Why OURS (the MathML's segment) and THEIRS (the twin's) differ, or
// nothing: an expression's value at x = 7/3, or an interval's brackets and
// ends, a union's parts, R \ {a}'s a, inf's sign and a root's name.
std::optional<std::string> difference(std::string ours, std::string theirs) {
  ours = trimmed(ours);
  theirs = trimmed(theirs);
  const auto union_ours = split(ours, " u ");
  const auto union_theirs = split(theirs, " u ");
  if (union_ours.size() != union_theirs.size()) return "unions of other sizes";
  if (union_ours.size() > 1) {
    for (std::size_t i = 0; i < union_ours.size(); ++i) {
      if (auto d = difference(union_ours[i], union_theirs[i])) return d;
    }
    return std::nullopt;
  }
  const auto bare = [](const std::string& s) {
    std::string out;
    for (const char c : s) {
      if (c != ' ') out += c;
    }
    return out;
  };
  if (bare(ours).rfind("R\\{", 0) == 0 || bare(theirs).rfind("R\\{", 0) == 0) {
    if (bare(ours).rfind("R\\{", 0) != 0 || bare(theirs).rfind("R\\{", 0) != 0) {
      return "one is all but a point";
    }
    const std::string a = bare(ours).substr(3, bare(ours).size() - 4);
    const std::string b = bare(theirs).substr(3, bare(theirs).size() - 4);
    return difference(a, b);
  }
  for (const char* end : {"-inf", "+inf", "inf", "x1", "x2"}) {
    if (ours == end || theirs == end) {
      if (ours != theirs) return ours + " against " + theirs;
      return std::nullopt;
    }
  }
  const bool bracketed_ours = !ours.empty() && (ours[0] == '(' || ours[0] == '<');
  const auto ends_ours =
      bracketed_ours ? split(ours.substr(1, ours.size() - 2), ",") : std::vector<std::string>{};
  const bool bracketed_theirs = !theirs.empty() && (theirs[0] == '(' || theirs[0] == '<');
  const auto ends_theirs = bracketed_theirs ? split(theirs.substr(1, theirs.size() - 2), ",")
                                            : std::vector<std::string>{};
  if (ends_ours.size() == 2 || ends_theirs.size() == 2) {
    if (ends_ours.size() != 2 || ends_theirs.size() != 2) return "one is an interval or a pair";
    if (ours.front() != theirs.front() || ours.back() != theirs.back()) {
      return "other brackets: " + ours + " against " + theirs;
    }
    for (std::size_t i = 0; i < 2; ++i) {
      if (auto d = difference(ends_ours[i], ends_theirs[i])) return d;
    }
    return std::nullopt;
  }
  const auto factors_ours = factors(ours);
  const auto factors_theirs = factors(theirs);
  if (factors_ours.size() > 1 && factors_ours.size() == factors_theirs.size()) {
    for (std::size_t i = 0; i < factors_ours.size(); ++i) {
      if (auto d = difference(factors_ours[i], factors_theirs[i])) return d;
    }
  }
  surd_field field;
  const surd_value x{mpq_class(7, 3), 0};
  // " / " divides by all that follows it, as the board writes (-b) / (2a):
  // -b / 2a.
  const auto value_of = [&](const std::string& text) -> std::optional<surd_value> {
    const auto halves = split(text, " / ");
    if (halves.size() == 1) return evaluate(with_values(text), field, x);
    if (halves.size() != 2) return std::nullopt;
    const auto n = evaluate(with_values(halves[0]), field, x);
    const auto d = evaluate(with_values(halves[1]), field, x);
    if (!n || !d) return std::nullopt;
    return field.divide(*n, *d);
  };
  const auto theirs_value = value_of(theirs);
  const auto ours_value = value_of(ours);
  if (!theirs_value) return "the twin cannot be read: " + theirs;
  if (!ours_value) return "the MathML cannot be read: " + ours;
  if (!field.equal(*ours_value, *theirs_value))
    return "other values: " + ours + " against " + theirs;
  return std::nullopt;
}

std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::pair<const char*, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    bool replaced = false;
    for (const auto& [entity, c] : entities) {
      const std::string e = entity;
      if (text.compare(i, e.size(), e) == 0) {
        out += c;
        i += e.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i];
  }
  return out;
}

// Checks the typeset work of LINE; returns how many <math> it read.
int check_line(const std::string& line) {
  SCOPED_TRACE(line);
  const page_texts page = page_for_line(line + "\n", exponent_width::three);
  const std::string& html = page.typeset_work;
  std::string told;
  int read = 0;
  for (std::size_t at = 0; at < html.size();) {
    EXPECT_EQ(html.compare(at, 3, "<p>"), 0) << html.substr(at, 40);
    const std::size_t end = html.find("</p>", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "no end of a paragraph";
      return read;
    }
    std::string paragraph = html.substr(at + 3, end - at - 3);
    at = end + 4;
    for (std::size_t p = 0; p < paragraph.size();) {
      const std::size_t math = paragraph.find("<math data-ascii=\"", p);
      told += unescaped(paragraph.substr(p, math - p));
      if (math == std::string::npos) break;
      const std::size_t twin_end = paragraph.find("\">", math);
      const std::size_t math_end = paragraph.find("</math>", twin_end);
      const std::string twin = unescaped(paragraph.substr(math + 18, twin_end - math - 18));
      const std::string markup = paragraph.substr(twin_end + 2, math_end - twin_end - 2);
      told += twin;
      p = math_end + 7;
      ++read;
      // The page writes the letters and signs of the board: Δ, √, never
      // the console's words for them.
      EXPECT_EQ(markup.find("delta"), std::string::npos) << markup;
      EXPECT_EQ(markup.find("sqrt("), std::string::npos) << markup;
      EXPECT_EQ(markup.find("pierwiastek"), std::string::npos) << markup;
      auto elements = markup_reader(markup).all();
      if (!elements) {
        ADD_FAILURE() << "cannot read the MathML " << markup;
        continue;
      }
      const auto ours = split(linear_all(*elements), " = ");
      const auto theirs = split(twin, " = ");
      if (ours.size() != theirs.size()) {
        ADD_FAILURE() << "chains of other lengths: " << linear_all(*elements) << " against "
                      << twin;
        continue;
      }
      for (std::size_t i = 0; i < ours.size(); ++i) {
        if (auto d = difference(ours[i], theirs[i])) ADD_FAILURE() << twin << ": " << *d;
      }
    }
    told += "\n";
  }
  EXPECT_EQ(told, page.work);
  return read;
}

// The README's examples, every kind of value the work writes (fractions,
// decimals, scientific notation, roots over a bar, intervals, unions, the
// double root's R \ {x0}, a root beyond the doubles), and equations typed
// as such.
TEST(TypesetWork, MathMLHasItsTwinsValue) {
  const char* lines[] = {
      "2 -5 2",
      "1 -3 1",
      "1 -2 -4",
      "1/3 -1 -6",
      "3x^2 - 2x = 5",
      "(x - 2)(x + 3) = 0",
      "1 2 5",
      "1 -3 2",
      "-1 0 1",
      "3 -1 0",
      "1 0 -1e12",
      "1 2 1",
      "-1 2 -1",
      "1 0 0",
      "1 0 1",
      "1 0.7 0.1225",
      "0.5 -2 0.25",
      "2 4 -3",
      "-2 4 3",
      "4 -4 -1",
      "1/4 0 -2",
      "1e300 1e300 1e300",
      "1e-300 1 -1e300",
      "1 -2e10 100000000000000000001",
      "9 6 1",
      "1/4 0 -999999866000004473",
      "1 -2.46913 1.524149",
      "5 = x^2 + 4x",
      "0,5x^2 - 2x = 0",
      "2 -5 2 ",
      "1,-3,2",
      "-3 7 -2",
      "6 -5 -6",
      "1 1 -1",
      "7 0 -3",
      "-1/2 1/3 1/5",
      "t^2 - 5t + 6 = 0",
      "2(x - 1)^2 - 8 = 0",
      "x(x + 5) = -6",
      "1/3x^2 - x - 6 = 0",
      "2x/4 + x^2 = 1",
      "x\u00b2 \u2212 4 = 0",
      "-x^2 + 4 = 0",
      "x^2 - x - 2",
      "1e7x^2 - 1 = 0",
      "3x^2 - 2x = 5 - (x - 1)(x + 1)",
      "-(x + 1)^2 + 2*x*x = 3",
  };
  int read = 0;
  for (const char* line : lines) read += check_line(line);
  EXPECT_GT(read, 500);
}

TEST(TypesetWork, GeneratedEquations) {
  std::mt19937 rng(43);
  std::uniform_int_distribution<int> small(-12, 12);
  int read = 0;
  for (int i = 0; i < 300; ++i) {
    const int a = small(rng) == 0 ? 1 : small(rng);
    std::string line;
    switch (i % 3) {
      case 0:
        line =
            std::to_string(a) + " " + std::to_string(small(rng)) + " " + std::to_string(small(rng));
        break;
      case 1:
        line = std::to_string(a) + "/" + std::to_string(1 + i % 7) + " " +
               std::to_string(small(rng)) + "/3 " + std::to_string(small(rng));
        break;
      default:
        line = std::to_string(a) + ".5 " + std::to_string(small(rng)) + ".25 " +
               std::to_string(small(rng));
        break;
    }
    read += check_line(line);
    if (HasFailure()) return;
  }
  EXPECT_GT(read, 3000);
}

}  // namespace
