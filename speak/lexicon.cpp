// Loading takes the whole file as one block (mapped, when it is a file) and
// walks its entries once with the LexiconScanner: a word ends at the first
// space, its pronunciation at the next line feed. Each entry's start goes
// into a hash table of twice as many slots as entries, rounded up to a
// power of two; the first entry of a word wins.
#include "speak/lexicon.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <istream>
#include <memory>
#include <utility>

#include "base/fatal.h"
#include "base/packed_key.h"
#include "base/scan.h"
#include "base/stream_bytes.h"

namespace {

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
  storage_ = std::move(file.storage);
  text_ = file.data;
  size_ = file.size;
  // Offsets are 32 bits wide and UINT32_MAX marks an empty slot.
  if (size_ >= kEmpty) fatal(kExitFailure, "Lexicon: file of %zu bytes is too large\n", size_);
  buildIndex();
}

namespace {

// An entry on its way into the index: where its word starts and the low 32
// bits of the word's hash, which hold its home slot.
struct Pending {
  uint32_t start;
  uint32_t tag;
};

// Moves `from` into `to` ordered by the digit of `bits` bits at `shift` in
// the tag, keeping the order of equal digits.
void radixPass(std::span<const Pending> from, Pending* to, int shift, int bits) {
  const uint32_t digitMask = (uint32_t{1} << bits) - 1;
  std::vector<uint32_t> counts(size_t{1} << bits);
  for (const Pending& item : from) ++counts[item.tag >> shift & digitMask];
  uint32_t sum = 0;
  for (uint32_t& count : counts) sum += std::exchange(count, sum);
  for (const Pending& item : from) to[counts[item.tag >> shift & digitMask]++] = item;
}

}  // namespace

// Inserting the entries one by one in file order touches the table and the
// text at random places, a cache miss for nearly every entry. Instead the
// entries are listed with their hashes in one pass over the text, sorted by
// home slot (in the table's own memory, which is large enough), and laid
// into the table in one sweep: linear probing then only ever looks at the
// slot just filled, and a word can only repeat one with the same home, a
// few items back. The sort keeps file order among equal homes, so the first
// entry of a word still wins.
void Lexicon::buildIndex() {
  std::vector<Pending> items;
  items.reserve(size_ / 16 + 16);  // entries of real lexicons take 20 bytes or more
  LexiconScanner entries(text());
  for (LexiconEntry entry; entries.next(entry);) {
    items.push_back({static_cast<uint32_t>(entry.word.data() - text_),
                     static_cast<uint32_t>(hashOf(entry.word))});
  }
  const size_t slotCount = std::bit_ceil(2 * std::max<size_t>(items.size(), 1));
  const int bits = std::countr_zero(slotCount);
  static_assert(2 * sizeof(uint32_t) == sizeof(Pending));
  ownedSlots_.reset(::operator new(slotCount * sizeof(uint32_t)));
  Pending* spare = static_cast<Pending*>(ownedSlots_.get());
  std::uninitialized_default_construct_n(spare, items.size());
  radixPass(items, spare, 0, bits / 2);
  radixPass({spare, items.size()}, items.data(), bits / 2, bits - bits / 2);

  uint32_t* slots = static_cast<uint32_t*>(ownedSlots_.get());
  std::uninitialized_fill_n(slots, slotCount, kEmpty);
  slots_ = {slots, slotCount};
  const size_t mask = slotCount - 1;
  std::vector<uint32_t> homeWords;  // the distinct words of the current home
  std::vector<uint32_t> wrapped;    // words whose run passes the last slot
  size_t next = 0;                  // the slot after the last one filled
  for (size_t i = 0; i < items.size(); ++i) {
    const Pending item = items[i];
    const size_t home = item.tag & mask;
    if (i == 0 || home != (items[i - 1].tag & mask)) homeWords.clear();
    bool seen = false;
    for (uint32_t earlier : homeWords) {
      seen = items[earlier].tag == item.tag &&
             wordAt(items[earlier].start) == wordAt(item.start);
      if (seen) break;
    }
    if (seen) continue;  // a later entry of a word is ignored
    homeWords.push_back(static_cast<uint32_t>(i));
    ++count_;
    const size_t slot = std::max(home, next);
    if (slot > mask) {
      wrapped.push_back(item.start);
      continue;
    }
    slots[slot] = item.start;
    next = slot + 1;
  }
  // The run at the end of the table goes on from its start.
  size_t slot = 0;
  for (uint32_t start : wrapped) {
    while (slots[slot] != kEmpty) ++slot;
    slots[slot] = start;
  }
}

std::string_view Lexicon::wordAt(uint32_t start) const {
  const void* space = std::memchr(text_ + start, ' ', size_ - start);
  return {text_ + start, space ? static_cast<size_t>(static_cast<const char*>(space) - text_ - start)
                               : size_ - start};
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
