// The rest of a stream as one block of bytes, for readers that parse text in
// memory rather than through the stream's extraction operators.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

// The bytes are followed by kStreamBytesPadding zero bytes, so that a reader
// may load a word's first eight bytes at once anywhere in the text.
inline constexpr size_t kStreamBytesPadding = 8;

struct StreamBytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
  std::string_view text() const { return {data.get(), size}; }
};

// Reads `in` to its end: in one read when the stream can tell its size
// (a file), else in blocks.
StreamBytes readRest(std::istream& in);
