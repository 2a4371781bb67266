#include "speak/phoneme_table.h"

#include <cctype>
#include <cstdlib>
#include <istream>
#include <string_view>

#include "speak/fatal.h"

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }

size_t skipSpace(std::string_view line, size_t i) {
  while (i < line.size() && isSpace(line[i])) ++i;
  return i;
}

// Reads a number at `i` the way the C library reads a double, after any
// white space; false when there is none.
bool readNumber(const std::string& line, size_t& i, double& value) {
  i = skipSpace(line, i);
  const char* start = line.c_str() + i;
  char* end = nullptr;
  value = std::strtod(start, &end);
  if (end == start) return false;
  i += end - start;
  return true;
}

// Parses one row: a name, two numbers and the feature letters after them.
// False for comments and for lines without a name and two numbers.
bool parseRow(std::string line, std::string& name, PhonemeInfo& info) {
  // The row is a C string: anything after a NUL byte is not part of it.
  if (size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
  size_t i = skipSpace(line, 0);
  if (line.compare(i, 2, "##") == 0) return false;
  size_t nameEnd = i;
  while (nameEnd < line.size() && !isSpace(line[nameEnd])) ++nameEnd;
  if (nameEnd == i) return false;
  name = line.substr(i, nameEnd - i);
  i = nameEnd;
  if (!readNumber(line, i, info.baseDuration) || !readNumber(line, i, info.stretch)) {
    return false;
  }
  info.featureLetters = line.substr(skipSpace(line, i));
  return true;
}

}  // namespace

PhonemeTable::PhonemeTable(std::istream& in) {
  std::string line;
  std::string name;
  while (std::getline(in, line)) {
    PhonemeInfo info;
    // The first row of a name wins: emplace leaves an existing entry alone.
    if (parseRow(line, name, info)) rows_.emplace(name, std::move(info));
  }
}

bool PhonemeTable::hasFeature(const std::string& name, char letter) const {
  auto row = rows_.find(name);
  if (row == rows_.end()) fatal(-1, "Unknown Phoneme\n");
  return row->second.featureLetters.find(letter) != std::string::npos;
}

const PhonemeInfo& PhonemeTable::timing(const std::string& name) const {
  auto row = rows_.find(name);
  if (row == rows_.end()) fatal(-1, "Unknown Phoneme!?!\n");
  return row->second;
}
