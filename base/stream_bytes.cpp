#include "base/stream_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <string>

namespace {

// Large blocks are mapped with their pages made in one call, which costs a
// fraction of faulting them in one by one as they are first written.
constexpr size_t kPopulatedFrom = size_t{1} << 18;

StreamBytes allocate(size_t size) {
  const size_t total = size + kStreamBytesPadding;
  if (total >= kPopulatedFrom) {
    void* address = mmap(nullptr, total, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (address != MAP_FAILED) {
      std::shared_ptr<const void> block(address, [total](const void* at) {
        munmap(const_cast<void*>(at), total);
      });
      return {std::move(block), static_cast<const char*>(address), size};  // zero-filled
    }
  }
  std::shared_ptr<char[]> block(new char[total]);
  std::memset(block.get() + size, 0, kStreamBytesPadding);
  return {block, block.get(), size};
}

StreamBytes copied(std::string_view text) {
  StreamBytes bytes = allocate(text.size());
  std::memcpy(const_cast<char*>(bytes.data), text.data(), text.size());
  return bytes;
}

// Closes a file descriptor when it goes.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
};

// A mapping of a regular file of `size` bytes, when the rest of its last page
// (which the system fills with zeros) holds the padding; else nothing.
std::optional<StreamBytes> mapped(int fd, size_t size) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  if (size == 0 || size % page == 0 || page - size % page < kStreamBytesPadding) return {};
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (address == MAP_FAILED) return {};
  std::shared_ptr<const void> mapping(address, [size](const void* at) {
    munmap(const_cast<void*>(at), size);
  });
  return StreamBytes{std::move(mapping), static_cast<const char*>(address), size};
}

// Reads up to `size` bytes straight into a block of that size; the block is
// cut to what was there when the file turned out shorter.
std::optional<StreamBytes> readSized(int fd, size_t size) {
  StreamBytes bytes = allocate(size);
  char* data = const_cast<char*>(bytes.data);
  size_t used = 0;
  while (used < size) {
    ssize_t got = read(fd, data + used, size - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    used += static_cast<size_t>(got);
  }
  if (used < size) {
    bytes.size = used;
    std::memset(data + used, 0, kStreamBytesPadding);
  }
  return bytes;
}

// Reads a file of unknown size (a pipe, a device) to its end.
std::optional<StreamBytes> readAll(int fd) {
  std::string text;
  text.resize(1 << 16);
  size_t used = 0;
  while (true) {
    if (used == text.size()) text.resize(text.size() * 2);
    ssize_t got = read(fd, text.data() + used, text.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    used += static_cast<size_t>(got);
  }
  text.resize(used);
  return copied(text);
}

}  // namespace

StreamBytes readRest(std::istream& in) {
  if (auto* buffer = dynamic_cast<BytesStream::Buffer*>(in.rdbuf())) return buffer->takeRest();
  std::streampos here = in.tellg();
  if (here != std::streampos(-1) && in.seekg(0, std::ios::end)) {
    std::streamoff size = in.tellg() - here;
    in.seekg(here);
    StreamBytes bytes = allocate(size);
    char* data = const_cast<char*>(bytes.data);
    in.read(data, size);
    if (static_cast<std::streamoff>(in.gcount()) < size) {  // the file shrank meanwhile
      bytes.size = static_cast<size_t>(in.gcount());
      std::memset(data + bytes.size, 0, kStreamBytesPadding);
    }
    return bytes;
  }
  in.clear();
  std::string text;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, in.gcount());
  return copied(text);
}

namespace {

// A regular file is mapped when `mayMap` and its last page has room for the
// padding, else read; anything else that opens is read to its end.
std::optional<StreamBytes> fileBytes(const std::string& path, bool mayMap) {
  OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat status;
  if (file.fd < 0 || fstat(file.fd, &status) != 0 || S_ISDIR(status.st_mode)) return {};
  if (!S_ISREG(status.st_mode)) return readAll(file.fd);
  const size_t size = static_cast<size_t>(status.st_size);
  if (mayMap) {
    if (std::optional<StreamBytes> bytes = mapped(file.fd, size)) return bytes;
  }
  return readSized(file.fd, size);
}

}  // namespace

std::optional<StreamBytes> readFileBytes(const std::string& path) { return fileBytes(path, false); }

std::optional<StreamBytes> mapFile(const std::string& path) { return fileBytes(path, true); }
