// What a run prints for the equation after the prompt: the result lines or
// the work, and the sketch, as every front end shows it.
#pragma once

#include <string>
#include <string_view>

#include "command_line.h"
#include "format_number.h"
#include "solve.h"

// How far ASKED needs solve to go: the work and the sketch need the whole
// analysis, the result lines alone do not.
depth depth_for(const request& asked);

// The answer to S as ASKED: the work of --steps, the result lines within
// it, or else the result lines alone; then the sketch of --graph. The
// program's own texts, in Windows-1250.
std::string answer(const request& asked, const solution& s, exponent_width width);

// What the page shows for LINE typed at the prompt, all of it from one
// solve, in UTF-8 for a front end that shows Unicode: the result lines, the
// work of --steps, the sketch of --graph (without the result lines before
// it), and the sketch as an SVG image (graph.h's graph_svg), empty where
// there is no parabola to draw; and the work again as HTML, each line a
// paragraph whose values are MathML, every <math> holding its values' ASCII
// in data-ascii.
struct page_texts {
  std::string result;
  std::string work;
  std::string sketch;
  std::string picture;
  std::string typeset_work;
};
page_texts page_for_line(std::string_view line, exponent_width width);
