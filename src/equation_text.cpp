// The work of an equation typed as one.
#include "equation_text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

using maybe_text = std::optional<std::string>;

struct writer {
  const equation_work& w;
  notation n;
  exponent_width width;
};

maybe_text number_text(const writer& out, const rational& x) {
  return exact_text(x, out.n, out.width);
}

// TERMS joined with their signs, or "0" for none.
maybe_text terms_text(const writer& out, const std::vector<term>& terms) {
  if (terms.empty()) return "0";
  std::string text;
  for (const term& t : terms) {
    const maybe_text c = number_text(out, t.coefficient);
    if (!c) return std::nullopt;
    std::string one = *c;
    if (t.power > 0) {
      one = coefficient(*c) + out.w.unknown;
      if (t.power == 2) one += "^2";
    }
    text += text.empty() ? one : signed_term(one);
  }
  return text;
}

// The node at INDEX as typed, in ASCII: a number in its notation, the
// unknown, a parenthesis, a power, a product with its operators, implicit
// ones left so, and a sum with its signs.
maybe_text node_text(const writer& out, std::size_t index) {
  const expression_node& x = out.w.nodes[index];
  switch (x.what) {
    case expression_node::kind::number:
      return exact_text(x.value, notation::decimal, out.width);
    case expression_node::kind::unknown:
      return std::string(1, out.w.unknown);
    case expression_node::kind::group: {
      const maybe_text inside = node_text(out, x.children[0]);
      if (!inside) return std::nullopt;
      return "(" + *inside + ")";
    }
    case expression_node::kind::power: {
      const maybe_text base = node_text(out, x.children[0]);
      if (!base) return std::nullopt;
      return *base + "^" + std::to_string(x.exponent);
    }
    case expression_node::kind::product: {
      std::string text;
      bool divided = false;
      bool scientific = false;
      for (std::size_t i = 0; i < x.children.size(); ++i) {
        const maybe_text factor = node_text(out, x.children[i]);
        if (!factor) return std::nullopt;
        const char op = x.operators[i];
        // After a division, an implicit factor multiplies the quotient:
        // 1/3x is (1/3)x, as it is read.
        if (i > 0 && op == ' ' && divided) text.insert(0, "(").push_back(')');
        if (i > 0 && op == ' ' && scientific) text += "*";
        if (op == '*' || op == '/') text += op;
        text += *factor;
        divided = divided || op == '/';
        scientific = out.w.nodes[x.children[i]].what == expression_node::kind::number &&
                     factor->find('e') != std::string::npos;
      }
      return text;
    }
    case expression_node::kind::sum: {
      std::string text;
      for (std::size_t i = 0; i < x.children.size(); ++i) {
        const maybe_text t = node_text(out, x.children[i]);
        if (!t) return std::nullopt;
        const char op = x.operators[i];
        if (i == 0) {
          text = (op == '-' ? "-" : "") + *t;
        } else {
          text += (op == '-' ? " - " : " + ") + *t;
        }
      }
      return text;
    }
  }
  return std::nullopt;
}

// Whether TERMS is 0 alone.
bool is_zero(const std::vector<term>& terms) {
  return terms.size() == 1 && sign(terms[0].coefficient) == 0 && terms[0].power == 0;
}

}  // namespace

std::string equation_lines(const equation_work& w, const rational& a, const rational& b,
                           const rational& c, notation n, exponent_width width) {
  const writer out{w, n, width};
  std::vector<std::string> lines;
  const auto add = [&lines](const maybe_text& left, const maybe_text& right) {
    if (!left || !right) return;
    std::string line = *left + " = " + *right;
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  };
  add(node_text(out, w.left), w.right ? node_text(out, *w.right) : maybe_text("0"));
  if (w.expanded) add(terms_text(out, w.left_terms), terms_text(out, w.right_terms));
  if (w.right && !is_zero(w.right_terms)) {
    std::vector<term> moved = w.left_terms;
    for (const term& t : w.right_terms) moved.push_back({-t.coefficient, t.power});
    add(terms_text(out, moved), "0");
  }
  std::vector<term> collected;
  for (const term& t : {term{a, 2}, term{b, 1}, term{c, 0}}) {
    if (sign(t.coefficient) != 0) collected.push_back(t);
  }
  add(terms_text(out, collected), "0");
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}
