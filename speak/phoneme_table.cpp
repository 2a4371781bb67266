// Reading the phoneme file row by row and looking rows up by name.
//
// Rows are parsed as the C library would read them (strtod numbers after a
// name); each new name is indexed in a table that doubles whenever it
// would pass a quarter full, so lookups stay one or two probes.
#include "speak/phoneme_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <string_view>

#include "base/fatal.h"
#include "base/packed_key.h"
#include "base/scan.h"

namespace {

size_t skipSpace(std::string_view line, size_t i) {
  while (i < line.size() && isWhiteSpace(line[i])) ++i;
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
  while (nameEnd < line.size() && !isWhiteSpace(line[nameEnd])) ++nameEnd;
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

PhonemeTable::PhonemeTable(std::istream& in) : rows_(16, kEmpty) {
  std::string line;
  std::string name;
  while (std::getline(in, line)) {
    PhonemeInfo info;
    if (!parseRow(line, name, info)) continue;
    size_t slot = slotOf(name);
    if (rows_[slot] != kEmpty) continue;  // the first row of a name wins
    rows_[slot] = static_cast<int>(entries_.size());
    Entry& entry = entries_.emplace_back(Entry{packedKey(name), name, std::move(info), {}});
    for (char letter : entry.info.featureLetters) entry.features.set(static_cast<unsigned char>(letter));
    if (entries_.size() * 4 > rows_.size()) grow();
  }
}

// Linear probing from a multiplicative hash of the key; the table always
// has empty slots, so the walk ends. Only names longer than seven bytes
// need their text compared.
size_t PhonemeTable::slotOf(std::string_view name) const {
  const uint64_t key = packedKey(name);
  const size_t mask = rows_.size() - 1;
  for (size_t slot = (key * kHashMultiplier) >> 40 & mask;; slot = (slot + 1) & mask) {
    if (rows_[slot] == kEmpty) return slot;
    const Entry& entry = entries_[rows_[slot]];
    if (entry.key == key && (name.size() <= 7 || entry.name == name)) return slot;
  }
}

void PhonemeTable::grow() {
  rows_.assign(rows_.size() * 2, kEmpty);
  for (size_t i = 0; i < entries_.size(); ++i) rows_[slotOf(entries_[i].name)] = static_cast<int>(i);
}

const PhonemeTable::Entry& PhonemeTable::entryOf(std::string_view name, const char* message) const {
  int row = rows_[slotOf(name)];
  if (row == kEmpty) fatal(kExitFailure, "%s", message);
  return entries_[row];
}

bool PhonemeTable::hasFeature(const std::string& name, char letter) const {
  return entryOf(name, "Unknown Phoneme\n").features.test(static_cast<unsigned char>(letter));
}

const PhonemeInfo& PhonemeTable::timing(const std::string& name) const {
  return entryOf(name, "Unknown Phoneme!?!\n").info;
}
