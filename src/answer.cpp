// What a run prints for the equation after the prompt.
#include "answer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graph.h"
#include "input.h"
#include "report.h"
#include "steps.h"
#include "terminal_charset.h"

namespace {

// A line in memory as the byte source that standard input is for the
// program, which the reader pulls from in pieces.
struct memory_source {
  std::string_view left;
};

std::size_t read_memory(void* context, char* buffer, std::size_t size) {
  auto& source = *static_cast<memory_source*>(context);
  const std::size_t n = std::min(size, source.left.size());
  std::memcpy(buffer, source.left.data(), n);
  source.left.remove_prefix(n);
  return n;
}

solution solved_line(std::string_view line) {
  memory_source source{line};
  input_stream in{read_memory, &source};
  return solve(read_equation(in), depth::work);
}

std::string utf8(const std::string& text) { return from_windows_1250(text, charset::utf8); }

// TEXT with the characters that HTML reads as markup escaped, for an
// element's text or an attribute's value.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The work's lines as paragraphs: the words as text, the values as MathML.
std::string typeset(const std::vector<work_line>& lines) {
  std::string out;
  for (const work_line& l : lines) {
    out += "<p>";
    for (const work_piece& piece : l) {
      out += escaped(utf8(piece.words));
      if (piece.values.empty()) continue;
      out += "<math data-ascii=\"" + escaped(ascii_chain(piece.values)) + "\">" +
             mathml_chain(piece.values) + "</math>";
    }
    out += "</p>";
  }
  return out;
}

}  // namespace

depth depth_for(const request& asked) {
  return asked.steps || asked.graph ? depth::work : depth::answer;
}

std::string answer(const request& asked, const solution& s, exponent_width width) {
  std::string out = asked.steps ? steps(s, width) : report(s, width);
  if (asked.graph) out += graph(s, width);
  return out;
}

page_texts page_for_line(std::string_view line, exponent_width width) {
  const solution s = solved_line(line);
  // The work is built once for both of its forms.
  const std::vector<work_line> lines = work_lines(s, width);
  return {utf8(report(s, width)), utf8(ascii_lines(lines)), utf8(graph(s, width)), graph_svg(s),
          typeset(lines)};
}
