// Whole files and stream rests as blocks of bytes: mapped or read, always
// followed by zero padding.
#include "base/stream_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/scan.h"
#include "program_runner.h"

namespace {

void expectPadded(const StreamBytes& bytes) {
  for (size_t i = 0; i < kStreamBytesPadding; ++i) {
    ASSERT_EQ(bytes.data[bytes.size + i], '\0') << "padding byte " << i;
  }
}

// Sizes around a page's end, where a mapping has no room left for the
// padding and the file is read instead.
TEST(StreamBytes, FilesOfAnySizeComeWholeAndPadded) {
  ScratchDir scratch;
  // The read copy too, past the size from which its block is mapped.
  for (size_t size : {0, 1, 100, 4087, 4088, 4089, 4095, 4096, 4097, 8192, 100000, 300000}) {
    SCOPED_TRACE(size);
    std::string content(size, 'x');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>('a' + i % 26);
    const std::string path = scratch.write("file", content);
    for (std::optional<StreamBytes> bytes : {mapFile(path), readFileBytes(path)}) {
      ASSERT_TRUE(bytes.has_value());
      EXPECT_EQ(bytes->text(), content);
      expectPadded(*bytes);
    }
  }
}

TEST(StreamBytes, FoldersAndMissingFilesAreNotFiles) {
  ScratchDir scratch;
  EXPECT_FALSE(mapFile(scratch.path()).has_value());
  EXPECT_FALSE(mapFile(scratch.file("missing")).has_value());
  EXPECT_FALSE(readFileBytes(scratch.path()).has_value());
  EXPECT_FALSE(readFileBytes(scratch.file("missing")).has_value());
}

TEST(StreamBytes, AFifoIsReadToItsEnd) {
  ScratchDir scratch;
  const std::string path = scratch.file("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const std::string content(100000, 'f');
  const std::string writer = "printf '%100000s' '' | tr ' ' f > " + path + " &";
  ASSERT_EQ(std::system(writer.c_str()), 0);
  std::optional<StreamBytes> bytes = mapFile(path);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->text(), content);
  expectPadded(*bytes);
}

// Lines read through the stream first; the rest is then handed out in place,
// and stays valid after the stream is gone.
TEST(StreamBytes, ARestAfterLinesComesFromTheSameBytes) {
  ScratchDir scratch;
  std::optional<StreamBytes> file = mapFile(scratch.write("file", "first\nsecond\nthe rest\n"));
  ASSERT_TRUE(file.has_value());
  StreamBytes rest;
  {
    BytesStream in(*file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(std::getline(in, line));
    rest = readRest(in);
    EXPECT_EQ(readRest(in).size, 0u);
  }
  file.reset();
  EXPECT_EQ(rest.text(), "the rest\n");
  expectPadded(rest);
}

TEST(StreamBytes, AnyOtherStreamIsCopied) {
  std::istringstream in("head\nrest of it");
  std::string line;
  std::getline(in, line);
  StreamBytes rest = readRest(in);
  EXPECT_EQ(rest.text(), "rest of it");
  expectPadded(rest);
}

// Every span length up to past two blocks of sixteen, with the byte at each
// place, twice, or missing: the first one is found, as std::find finds it.
TEST(FindByte, FindsTheFirstOccurrenceOrTheEnd) {
  for (size_t size = 0; size <= 40; ++size) {
    for (size_t place = 0; place <= size; ++place) {
      std::string text(size, 'a');
      if (place < size) text[place] = ' ';
      if (place + 3 < size) text[place + 3] = ' ';
      if (place > 0) text[place - 1] = '\x80';  // a byte with its top bit set
      const char* begin = text.data();
      const char* end = begin + text.size();
      EXPECT_EQ(findByte(begin, end, ' '), std::find(begin, end, ' '))
          << size << " " << place;
    }
  }
}

}  // namespace
