#include "base/stream_bytes.h"

#include <cstring>
#include <istream>
#include <string>

namespace {

StreamBytes allocate(size_t size) {
  StreamBytes bytes{std::make_unique_for_overwrite<char[]>(size + kStreamBytesPadding), size};
  std::memset(bytes.data.get() + size, 0, kStreamBytesPadding);
  return bytes;
}

StreamBytes copied(const std::string& text) {
  StreamBytes bytes = allocate(text.size());
  std::memcpy(bytes.data.get(), text.data(), text.size());
  return bytes;
}

}  // namespace

StreamBytes readRest(std::istream& in) {
  std::streampos here = in.tellg();
  if (here != std::streampos(-1) && in.seekg(0, std::ios::end)) {
    std::streamoff size = in.tellg() - here;
    in.seekg(here);
    StreamBytes bytes = allocate(size);
    in.read(bytes.data.get(), size);
    if (static_cast<std::streamoff>(in.gcount()) < size) {  // the file shrank meanwhile
      bytes.size = static_cast<size_t>(in.gcount());
      std::memset(bytes.data.get() + bytes.size, 0, kStreamBytesPadding);
    }
    return bytes;
  }
  in.clear();
  std::string text;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, in.gcount());
  return copied(text);
}
