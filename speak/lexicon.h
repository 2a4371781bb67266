// The voice's pronunciation lexicon: word to phone tokens.
//
// After '#' comment lines at the top, every entry is a word, one space, and
// the pronunciation up to the end of the line. Words match byte for byte;
// when a word has several entries, the first one counts.
//
// The lexicon keeps the file's text as it was read and an open-addressing
// hash index over it, so loading is one pass without a heap node per entry
// and a lookup hashes the word once.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "segments/phone.h"

class Lexicon {
 public:
  explicit Lexicon(std::istream& in);

  // Sets `pronunciation` and returns true when `word` is an entry.
  bool find(std::string_view word, std::string& pronunciation) const;
  // Appends the segments of the word's pronunciation when it is an entry.
  bool lookup(std::string_view word, PhoneList& phones) const;
  size_t size() const { return count_; }

 private:
  // Offsets into `text_`: the word runs from `word` up to the space before
  // `pronunciation`; the pronunciation runs to the next line feed.
  struct Entry {
    uint32_t word = kEmpty;
    uint32_t pronunciation = 0;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;

  std::string_view wordOf(Entry entry) const;
  std::string_view pronunciationOf(Entry entry) const;
  // The slot holding `word`, or the empty slot where it would go.
  size_t slotOf(std::string_view word) const;
  void addEntry(Entry entry);

  std::string text_;
  std::vector<Entry> slots_;  // a power of two, never more than half full
  size_t count_ = 0;
};
