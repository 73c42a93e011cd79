// Input for the reader in pieces of a chosen size, so that numbers straddle
// the refills of its buffer as they do with a terminal or a pipe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "input.h"

struct pieces {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t piece;
  std::size_t handed_out = 0;
};

inline std::size_t next_piece(void* context, char* buffer, std::size_t size) {
  auto& in = *static_cast<pieces*>(context);
  const std::size_t n = std::min({in.size, size, in.piece});
  std::memcpy(buffer, in.data, n);
  in.data += n;
  in.size -= n;
  in.handed_out += n;
  return n;
}

inline input_stream stream_over(pieces& source) {
  input_stream in;
  in.source = next_piece;
  in.context = &source;
  return in;
}

// How many bytes of the input the reader has used up.
inline std::size_t consumed(const pieces& source, const input_stream& in) {
  return source.handed_out - (in.end - in.next);
}
