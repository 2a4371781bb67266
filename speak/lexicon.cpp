// Loading reads the whole file into one buffer and walks its entries once
// with the LexiconScanner: a word ends at the first space, its pronunciation
// at the next line feed. Each entry's start goes into a hash
// table sized from the number of lines (an entry never has fewer than one
// line to itself, bar the last), so the table never grows. A word already
// present keeps its slot, which makes the first entry win.
#include "speak/lexicon.h"

#include <bit>
#include <cstring>
#include <istream>

#include "base/fatal.h"
#include "base/packed_key.h"
#include "base/scan.h"
#include "base/stream_bytes.h"

namespace {

size_t countLines(std::string_view text) {
  size_t lines = 1;
  for (const char* at = text.data(); const void* newline = std::memchr(at, '\n', text.end() - at);
       at = static_cast<const char*>(newline) + 1) {
    ++lines;
  }
  return lines;
}

uint64_t load64(const char* at) {
  uint64_t bytes;
  std::memcpy(&bytes, at, 8);
  return bytes;
}

uint64_t load32(const char* at) {
  uint32_t bytes;
  std::memcpy(&bytes, at, 4);
  return bytes;
}

uint64_t byteAt(const char* at) { return static_cast<unsigned char>(*at); }

uint64_t mix(uint64_t hash, uint64_t bytes) {
  hash = (hash ^ bytes) * kHashMultiplier;
  return hash ^ (hash >> 32);
}

// Multiply and fold, eight bytes at a time, without a loop over the bytes
// of a short word: the bytes read always determine the word, given its
// length. Words are short, and std::hash's byte-wise mixing was a fifth of
// the time to load.
uint64_t hashOf(std::string_view word) {
  const char* at = word.data();
  const size_t size = word.size();
  uint64_t hash = size * kHashMultiplier;
  if (size >= 8) {
    for (size_t i = 0; i + 8 <= size; i += 8) hash = mix(hash, load64(at + i));
    if (size % 8 != 0) hash = mix(hash, load64(at + size - 8));  // overlapping
  } else if (size >= 4) {
    hash = mix(hash, load32(at) | load32(at + size - 4) << 32);
  } else if (size > 0) {
    hash = mix(hash, byteAt(at) << 16 | byteAt(at + size / 2) << 8 | byteAt(at + size - 1));
  }
  return hash;
}

}  // namespace

size_t LexiconScanner::headerEnd(std::string_view text) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && isWhiteSpace(text[i])) ++i;
    if (i == text.size() || text[i] != '#') return i;
    size_t end = text.find('\n', i);
    i = end == std::string_view::npos ? text.size() : end + 1;
  }
}

Lexicon::Lexicon(std::istream& in) {
  StreamBytes file = readRest(in);
  ownedText_ = std::move(file.data);
  text_ = ownedText_.get();
  size_ = file.size;
  // Offsets are 32 bits wide and UINT32_MAX marks an empty slot.
  if (size_ >= kEmpty) fatal(kExitFailure, "Lexicon: file of %zu bytes is too large\n", size_);
  ownedSlots_.assign(std::bit_ceil(2 * countLines(text())), kEmpty);
  slots_ = ownedSlots_;
  LexiconScanner entries(text());
  for (LexiconEntry entry; entries.next(entry);) {
    uint32_t& slot = ownedSlots_[slotOf(entry.word)];
    if (slot == kEmpty) {  // a later entry of a word is ignored
      slot = static_cast<uint32_t>(entry.word.data() - text_);
      ++count_;
    }
  }
}

std::unique_ptr<Lexicon> Lexicon::view(std::string_view text, std::span<const uint32_t> slots,
                                       size_t count, std::shared_ptr<const void> storage) {
  if (!std::has_single_bit(slots.size()) || text.size() >= kEmpty) return nullptr;
  std::unique_ptr<Lexicon> lexicon(new Lexicon());
  lexicon->storage_ = std::move(storage);
  lexicon->text_ = text.data();
  lexicon->size_ = text.size();
  lexicon->slots_ = slots;
  lexicon->count_ = count;
  return lexicon;
}

bool Lexicon::holds(uint32_t start, std::string_view word) const {
  if (start > size_ || size_ - start < word.size()) return false;
  size_t end = start + word.size();
  // The byte after the word first: a different word nearly always differs
  // there or at its first byte, without a call to compare the rest.
  return (end == size_ || text_[end] == ' ') && (word.empty() || text_[start] == word[0]) &&
         std::memcmp(text_ + start, word.data(), word.size()) == 0;
}

std::string_view Lexicon::pronunciationOf(uint32_t start, std::string_view word) const {
  size_t from = start + word.size() + 1;
  if (from >= size_) return {};
  std::string_view rest = text().substr(from);
  return rest.substr(0, rest.find('\n'));
}

// Linear probing. A table built here always has empty slots, so the walk
// ends at one; a stored table is walked at most once around.
size_t Lexicon::slotOf(std::string_view word) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = hashOf(word) & mask;
  for (size_t probes = 0; probes <= mask; ++probes, slot = (slot + 1) & mask) {
    uint32_t start = slots_[slot];
    if (start == kEmpty || holds(start, word)) return slot;
  }
  return slot;
}

uint32_t Lexicon::startOf(std::string_view word) const {
  uint32_t start = slots_[slotOf(word)];
  return start != kEmpty && holds(start, word) ? start : kEmpty;
}

bool Lexicon::find(std::string_view word, std::string& pronunciation) const {
  uint32_t start = startOf(word);
  if (start == kEmpty) return false;
  pronunciation = pronunciationOf(start, word);
  return true;
}

bool Lexicon::lookup(std::string_view word, PhoneList& phones) const {
  uint32_t start = startOf(word);
  if (start == kEmpty) return false;
  appendPhones(phones, pronunciationOf(start, word));
  return true;
}
