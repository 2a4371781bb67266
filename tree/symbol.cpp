// The process-wide symbol table: a node-based set, so the address of an
// entry never changes and can serve as the symbol's identity. Entries are
// only ever added.
#include <set>
#include <string>

#include "tree/decision.h"

namespace {

std::set<std::string, std::less<>>& symbolTable() {
  static std::set<std::string, std::less<>> table;
  return table;
}

}  // namespace

Symbol intern(std::string_view text) {
  auto& table = symbolTable();
  auto it = table.find(text);
  if (it == table.end()) it = table.emplace(text).first;
  return Symbol(&*it);
}
