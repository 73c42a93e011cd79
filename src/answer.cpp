// What a run prints for the equation after the prompt.
#include "answer.h"

#include <algorithm>
#include <cstring>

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
  return {utf8(report(s, width)), utf8(steps(s, width)), utf8(graph(s, width)), graph_svg(s)};
}
