// The voice's pronunciation lexicon: word to phone tokens.
//
// After '#' comment lines at the top, every entry is a word, one space, and
// the pronunciation up to the end of the line. Words match byte for byte;
// when a word has several entries, the first one counts.
//
// The lexicon keeps the file's text as it was read and an open-addressing
// hash index of word offsets over it, so loading is one pass without a heap
// node per entry, the index costs four bytes a slot, and a lookup hashes the
// word once.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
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
  static constexpr uint32_t kEmpty = UINT32_MAX;

  std::string_view text() const { return {text_.get(), size_}; }
  // True when the entry starting at `start` is `word`.
  bool holds(uint32_t start, std::string_view word) const;
  // The slot holding `word`, or the empty slot where it would go.
  size_t slotOf(std::string_view word) const;
  std::string_view pronunciationOf(uint32_t start, std::string_view word) const;

  std::unique_ptr<char[]> text_;  // the file's bytes, never cleared first
  size_t size_ = 0;
  // Where each entry's word starts in the text: a word runs up to the next
  // space, its pronunciation from there to the line feed. A power of two
  // of slots, never more than half full.
  std::vector<uint32_t> slots_;
  size_t count_ = 0;
};
