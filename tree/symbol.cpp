// The process-wide symbol table: a node-based hash set, so the address of an
// entry never changes and can serve as the symbol's identity, and interning
// a word hashes it once instead of comparing it along a tree path. Entries
// are only ever added.
//
// Most words interned are one to three bytes long (letters, phone labels),
// and a model interns the same few hundred of them tens of thousands of
// times. A direct-mapped cache in front of the set answers those: a text of
// up to seven bytes packs with its length into one 64-bit key, so a hit
// costs a multiply and a compare instead of hashing and probing the set.
//
// Voices convert words on several threads at once (each with its own copy
// of the voice, sharing this table): each thread has a cache of its own, and
// the set is searched and grown under a lock, which only a cache miss takes.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/packed_key.h"
#include "tree/decision.h"

namespace {

// Hashes std::string and std::string_view alike, so lookups need no copy.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using SymbolTable = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// Never destroyed: symbols are handed out for the life of the process.
SymbolTable& symbolTable() {
  static SymbolTable& table = *new SymbolTable;
  return table;
}

constexpr size_t kMaxCachedLength = 7;

struct CacheEntry {
  uint64_t key = 0;
  const std::string* text = nullptr;  // null: the entry is unused
};

constexpr int kCacheBits = 11;

CacheEntry& cacheEntry(uint64_t key) {
  thread_local std::array<CacheEntry, size_t{1} << kCacheBits> cache;
  return cache[(key * kHashMultiplier) >> (64 - kCacheBits)];
}

const std::string* tableEntry(std::string_view text) {
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  auto& table = symbolTable();
  auto it = table.find(text);
  if (it == table.end()) it = table.emplace(text).first;
  return &*it;
}

}  // namespace

Symbol intern(std::string_view text) {
  if (text.size() > kMaxCachedLength) return Symbol(tableEntry(text));
  uint64_t key = packedKey(text);
  CacheEntry& entry = cacheEntry(key);
  if (entry.text == nullptr || entry.key != key) entry = {key, tableEntry(text)};
  return Symbol(entry.text);
}
