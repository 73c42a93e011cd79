// The work of an equation typed as one.
#include "equation_text.h"

#include <optional>
#include <utility>

namespace {

using maybe = std::optional<expression>;

struct writer {
  const equation_work& w;
  notation n;
  exponent_width width;
};

expression unknown(const writer& out) { return symbol(std::string(1, out.w.unknown)); }

// TERMS joined with their signs, or 0 for none.
maybe terms_expression(const writer& out, const std::vector<term>& terms) {
  if (terms.empty()) return number_expression(false, "0");
  std::vector<expression> parts_of_sum;
  for (const term& t : terms) {
    maybe c = exact_expression(t.coefficient, out.n, out.width);
    if (!c) return std::nullopt;
    if (t.power == 0) {
      parts_of_sum.push_back(std::move(*c));
      continue;
    }
    expression x = unknown(out);
    if (t.power == 2) x = power(std::move(x), number_expression(false, "2"));
    parts_of_sum.push_back(coefficient(std::move(*c), parts(std::move(x))));
  }
  return sum(std::move(parts_of_sum));
}

// The node at INDEX as typed: a number in its notation, the unknown, a
// parenthesis, a power, a product with its operators, implicit ones left
// so, and a sum with its signs.
maybe node_expression(const writer& out, std::size_t index) {
  const expression_node& x = out.w.nodes[index];
  switch (x.what) {
    case expression_node::kind::number:
      return exact_expression(x.value, notation::decimal, out.width);
    case expression_node::kind::unknown:
      return unknown(out);
    case expression_node::kind::group: {
      maybe inside = node_expression(out, x.children[0]);
      if (!inside) return std::nullopt;
      return group(std::move(*inside));
    }
    case expression_node::kind::power: {
      maybe base = node_expression(out, x.children[0]);
      if (!base) return std::nullopt;
      return power(std::move(*base), number_expression(false, std::to_string(x.exponent)));
    }
    case expression_node::kind::product:
    case expression_node::kind::sum: {
      std::vector<expression> children;
      for (const std::size_t child : x.children) {
        maybe e = node_expression(out, child);
        if (!e) return std::nullopt;
        children.push_back(std::move(*e));
      }
      std::string operators(x.operators.begin(), x.operators.end());
      if (x.what == expression_node::kind::sum) {
        return typed_sum(std::move(children), std::move(operators));
      }
      return typed_product(std::move(children), std::move(operators));
    }
  }
  return std::nullopt;
}

// Whether TERMS is 0 alone.
bool is_zero(const std::vector<term>& terms) {
  return terms.size() == 1 && sign(terms[0].coefficient) == 0 && terms[0].power == 0;
}

}  // namespace

std::vector<std::vector<expression>> equation_lines(const equation_work& w, const rational& a,
                                                    const rational& b, const rational& c,
                                                    notation n, exponent_width width) {
  const writer out{w, n, width};
  std::vector<std::vector<expression>> lines;
  const auto add = [&lines](maybe left, maybe right) {
    if (!left || !right) return;
    std::vector<expression> line = parts(std::move(*left), std::move(*right));
    // The equation as typed and its terms collected are other expressions
    // that may read the same: a line is left out where it would read as the
    // one before it.
    if (lines.empty() || ascii_chain(lines.back()) != ascii_chain(line)) {
      lines.push_back(std::move(line));
    }
  };
  add(node_expression(out, w.left),
      w.right ? node_expression(out, *w.right) : number_expression(false, "0"));
  if (w.expanded) add(terms_expression(out, w.left_terms), terms_expression(out, w.right_terms));
  if (w.right && !is_zero(w.right_terms)) {
    std::vector<term> moved = w.left_terms;
    for (const term& t : w.right_terms) moved.push_back({-t.coefficient, t.power});
    add(terms_expression(out, moved), number_expression(false, "0"));
  }
  std::vector<term> collected;
  for (const term& t : {term{a, 2}, term{b, 1}, term{c, 0}}) {
    if (sign(t.coefficient) != 0) collected.push_back(t);
  }
  add(terms_expression(out, collected), number_expression(false, "0"));
  return lines;
}
