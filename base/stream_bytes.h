// The rest of a stream, or a whole file, as one block of bytes, for readers
// that parse text in memory rather than through the stream's extraction
// operators.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

// The bytes are followed by kStreamBytesPadding zero bytes, so that a reader
// may load a word's first eight bytes at once anywhere in the text.
inline constexpr size_t kStreamBytesPadding = 8;

// A block of bytes and whatever keeps them alive: a heap copy or a
// read-only mapping of a file. Copies share the bytes.
struct StreamBytes {
  std::shared_ptr<const void> storage;
  const char* data = nullptr;
  size_t size = 0;
  std::string_view text() const { return {data, size}; }
};

// Reads `in` to its end: in one read when the stream can tell its size
// (a file), else in blocks. From a BytesStream it takes the rest as it lies,
// without a copy.
StreamBytes readRest(std::istream& in);

// The whole file at `path`: a regular file is mapped read-only, anything else
// read to its end. Nothing when it cannot be opened or is a folder (which
// opens like a file but reads as empty).
std::optional<StreamBytes> mapFile(const std::string& path);

// The whole file at `path` read into memory, as mapFile gives it otherwise.
// For bytes kept for a whole run: another program that shortens a mapped
// file in place makes reading the mapping a bus error.
std::optional<StreamBytes> readFileBytes(const std::string& path);

// A stream over bytes in memory, for readers that take a stream: lines are
// read through it as from a file, and readRest hands out the rest in place.
class BytesStream : public std::istream {
 public:
  explicit BytesStream(StreamBytes bytes) : std::istream(nullptr), buffer_(std::move(bytes)) {
    rdbuf(&buffer_);
  }

  class Buffer : public std::streambuf {
   public:
    explicit Buffer(StreamBytes bytes) : bytes_(std::move(bytes)) {
      char* begin = const_cast<char*>(bytes_.data);  // never written: no putback of other bytes
      setg(begin, begin, begin + bytes_.size);
    }
    // The bytes not read yet, which are then read.
    StreamBytes takeRest() {
      StreamBytes rest{bytes_.storage, gptr(), static_cast<size_t>(egptr() - gptr())};
      setg(eback(), egptr(), egptr());
      return rest;
    }

   private:
    StreamBytes bytes_;
  };

 private:
  Buffer buffer_;
};
