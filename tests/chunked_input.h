// Input for the reader from fixed chunks, one chunk a pull, as a terminal
// hands over one line at a time.
#pragma once

#include <string>
#include <vector>

#include "input.h"

struct chunked_input {
  std::vector<std::string> chunks;
  std::size_t pulls = 0;  // how many times the reader asked for more
};

inline std::size_t pull_chunk(void* context, char* buffer, std::size_t size) {
  auto& input = *static_cast<chunked_input*>(context);
  if (input.pulls >= input.chunks.size()) {
    ++input.pulls;
    return 0;
  }
  std::string& chunk = input.chunks[input.pulls];
  const std::size_t n = std::min(size, chunk.size());
  chunk.copy(buffer, n);
  chunk.erase(0, n);
  if (chunk.empty()) ++input.pulls;
  return n;
}

inline input_stream stream_over(chunked_input& input) {
  input_stream in;
  in.source = pull_chunk;
  in.context = &input;
  return in;
}
