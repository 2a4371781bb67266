// The voice's pronunciation lexicon: word to phone tokens.
//
// After '#' comment lines at the top, every entry is a word, one space, and
// the pronunciation up to the end of the line. Words match byte for byte;
// when a word has several entries, the first one counts.
//
// The lexicon keeps the file's text as it was read and an open-addressing
// hash index of word offsets over it, so loading is one pass without a heap
// node per entry, the index costs four bytes a slot, and a lookup hashes the
// word once. Text and index can also be used in place where they were
// stored together (a compiled voice image).
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/scan.h"
#include "segments/phone.h"

// One entry of a lexicon file's text, as the voice reads it: the word runs
// from the entry's start to the next space, the pronunciation from after that
// space to the next line feed. Only a space ends a word, so a line without a
// space, an empty line among them, becomes the start of the next entry's word
// (line feed included), and no typed word can match it. The last entry may
// end the text without a space; it then has no pronunciation.
struct LexiconEntry {
  std::string_view word;
  std::string_view pronunciation;
  bool endsText = false;  // no space after the word: it runs to the end
};

// The entries of a lexicon file's text in file order, after the header:
// white space, and as long as a '#' follows, the line up to and including its
// line feed and the white space after it. Comments are recognised only there.
// The voice's Lexicon and the trainer's readDictionary both read lexicon
// files through it.
class LexiconScanner {
 public:
  explicit LexiconScanner(std::string_view text) : text_(text), at_(headerEnd(text)) {}

  // The next entry; false after the last one.
  bool next(LexiconEntry& entry) {
    if (at_ >= text_.size()) return false;
    const char* start = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    const char* space = findByte(start, end, ' ');
    entry.word = std::string_view(start, space - start);
    entry.endsText = space == end;
    if (entry.endsText) {
      entry.pronunciation = {};
      at_ = text_.size();
      return true;
    }
    const char* newline = findByte(space + 1, end, '\n');
    entry.pronunciation = std::string_view(space + 1, newline - space - 1);
    at_ = newline == end ? text_.size() : newline + 1 - text_.data();
    return true;
  }

 private:
  static size_t headerEnd(std::string_view text);

  std::string_view text_;
  size_t at_;
};

class Lexicon {
 public:
  explicit Lexicon(std::istream& in);
  // A lexicon over a text and its index kept alive by `storage`, as `text()`
  // and `slots()` give them; null when the index cannot be one (its size is
  // not a power of two).
  static std::unique_ptr<Lexicon> view(std::string_view text, std::span<const uint32_t> slots,
                                       size_t count, std::shared_ptr<const void> storage);

  // Sets `pronunciation` and returns true when `word` is an entry.
  bool find(std::string_view word, std::string& pronunciation) const;
  // Appends the segments of the word's pronunciation when it is an entry.
  bool lookup(std::string_view word, PhoneList& phones) const;
  size_t size() const { return count_; }
  std::string_view text() const { return {text_, size_}; }
  std::span<const uint32_t> slots() const { return slots_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  Lexicon() = default;
  // Fills the slots from the text's entries.
  void buildIndex();
  // The word of the entry starting at `start`.
  std::string_view wordAt(uint32_t start) const;
  // True when the entry starting at `start` is `word`.
  bool holds(uint32_t start, std::string_view word) const;
  // The slot holding `word`, or the empty slot where it would go.
  size_t slotOf(std::string_view word) const;
  // Where the entry of `word` starts, or kEmpty.
  uint32_t startOf(std::string_view word) const;
  std::string_view pronunciationOf(uint32_t start, std::string_view word) const;

  struct FreeMemory {
    void operator()(void* memory) const { ::operator delete(memory); }
  };

  std::unique_ptr<void, FreeMemory> ownedSlots_;
  std::shared_ptr<const void> storage_;  // where the text (and a view's slots) live
  const char* text_ = nullptr;
  size_t size_ = 0;
  // Where each entry's word starts in the text: a word runs up to the next
  // space, its pronunciation from there to the line feed. A power of two
  // of slots, never more than half full when built here.
  std::span<const uint32_t> slots_;
  size_t count_ = 0;
};
