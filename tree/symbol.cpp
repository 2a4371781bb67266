// The process-wide symbol table: a node-based hash set, so the address of an
// entry never changes and can serve as the symbol's identity, and interning
// a word hashes it once instead of comparing it along a tree path. Entries
// are only ever added.
#include <string>
#include <string_view>
#include <unordered_set>

#include "tree/decision.h"

namespace {

// Hashes std::string and std::string_view alike, so lookups need no copy.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using SymbolTable = std::unordered_set<std::string, TextHash, std::equal_to<>>;

SymbolTable& symbolTable() {
  static SymbolTable table;
  return table;
}

}  // namespace

Symbol intern(std::string_view text) {
  auto& table = symbolTable();
  auto it = table.find(text);
  if (it == table.end()) it = table.emplace(text).first;
  return Symbol(&*it);
}
