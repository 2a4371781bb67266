// Reading a decision tree's text straight into flat arrays, and walking them.
//
// The text is read whole into memory and cut into words there: a word is a
// run of bytes other than white space, and a feature number reads as a
// stream reads an int (an optional sign and digits, stopping at the first
// other byte). Each word becomes a symbol index through a table keyed, for
// the short words that make up nearly all of a model, by the word's bytes
// packed into one integer; only the few hundred distinct words are ever
// interned. The cases of every open switch are collected in a list kept for
// its depth and appended to the case array at its "]", so each switch's
// cases end up side by side.
#include "tree/flat_tree.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/fatal.h"
#include "base/packed_key.h"
#include "base/scan.h"
#include "base/stream_bytes.h"

namespace {

[[noreturn]] void failUnbalanced() {
  fatal(kExitFailure, "Decision tree: Ooops, unbalanced brackets in the decision tree\n");
}

// Words and numbers from a text in memory. The loops walk a local pointer
// and store it back once: the position is a member, which a byte read could
// alias, so stepping the member itself would store it at every byte.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // The next byte after white space, not consumed; -1 at the end.
  int skipSpace() {
    const char* at = at_;
    while (at != end_ && isWhiteSpace(*at)) ++at;
    at_ = at;
    return at == end_ ? -1 : static_cast<unsigned char>(*at);
  }
  void skip() { ++at_; }

  // The next word, or false at the end of the text.
  bool word(std::string_view& text) {
    const char* at = at_;
    const char* end = end_;
    while (at != end && isWhiteSpace(*at)) ++at;
    if (at == end) {
      at_ = at;
      return false;
    }
    const char* start = at;
    do ++at; while (at != end && !isWhiteSpace(*at));
    at_ = at;
    text = std::string_view(start, at - start);
    return true;
  }

  // A decimal int with an optional sign; false when there are no digits
  // or the value is out of range.
  bool number(int& value) {
    skipSpace();
    const char* at = at_;
    bool negative = at != end_ && *at == '-';
    if (at != end_ && (*at == '-' || *at == '+')) ++at;
    const char* digits = at;
    long long magnitude = 0;
    for (; at != end_ && *at >= '0' && *at <= '9'; ++at) {
      if (magnitude <= INT_MAX + 1LL) magnitude = magnitude * 10 + (*at - '0');
    }
    at_ = at;
    if (at == digits || magnitude > (negative ? INT_MAX + 1LL : INT_MAX)) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
  }

 private:
  const char* at_;
  const char* end_;
};

// Symbol indices of the words of one tree, in order of first appearance.
class SymbolIndex {
 public:
  uint32_t operator[](std::string_view word) {
    if (word.size() == 1) {  // letters: most of the values a tree tests
      uint32_t id = single_[static_cast<unsigned char>(word[0])];
      if (id != kNone) [[likely]] return id;
    } else if (word.size() <= kMaxPacked && !slots_.empty()) {
      const Slot& slot = slotOf(packed(word));
      if (slot.key != 0) [[likely]] return slot.id;
    }
    return lookUpOrAdd(word);
  }

  // The symbols, indexed as handed out.
  std::vector<Symbol> symbols() const {
    std::vector<Symbol> symbols;
    symbols.reserve(texts_.size());
    for (std::string_view text : texts_) symbols.push_back(intern(text));
    return symbols;
  }

 private:
  static constexpr size_t kMaxPacked = 7;
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Slot {
    uint64_t key = 0;  // 0: unused (a packed key always has a length byte or
    uint32_t id = 0;   // a first byte; the empty word is never a word)
  };

  // A word seen for the first time, or one longer than a packed key.
  [[gnu::noinline]] uint32_t lookUpOrAdd(std::string_view word) {
    if (word.size() == 1) {
      uint32_t& id = single_[static_cast<unsigned char>(word[0])];
      id = static_cast<uint32_t>(texts_.size());
      texts_.push_back(word);
      return id;
    }
    if (word.size() > kMaxPacked) {
      auto [it, added] = long_.try_emplace(std::string(word), uint32_t(texts_.size()));
      if (added) texts_.push_back(word);
      return it->second;
    }
    if ((texts_.size() + 1) * 2 > slots_.size()) grow();
    const uint64_t key = packed(word);
    Slot& slot = slotOf(key);
    if (slot.key == 0) {
      slot = {key, uint32_t(texts_.size())};
      texts_.push_back(word);
    }
    return slot.id;
  }

  // packedKey(word) of base/packed_key.h, loaded eight bytes at once: the
  // text is padded (StreamBytes), so eight bytes can be read at any word.
  static uint64_t packed(std::string_view word) {
    uint64_t bytes;
    std::memcpy(&bytes, word.data(), sizeof bytes);
    uint64_t mask = (uint64_t{1} << (8 * word.size())) - 1;
    return (bytes & mask) | static_cast<uint64_t>(word.size()) << 56;
  }

  Slot& slotOf(uint64_t key) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = (key * kHashMultiplier) >> 40 & mask;; i = (i + 1) & mask) {
      if (slots_[i].key == 0 || slots_[i].key == key) return slots_[i];
    }
  }

  void grow() {
    std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.key != 0) slotOf(slot.key) = slot;
    }
  }

  std::array<uint32_t, 256> single_ = [] {
    std::array<uint32_t, 256> ids;
    ids.fill(kNone);
    return ids;
  }();
  std::vector<Slot> slots_;
  std::unordered_map<std::string, uint32_t> long_;
  std::vector<std::string_view> texts_;  // views into the tree's text
};

// Reads the tree text into arrays.
class FlatReader {
 public:
  // The arrays are reserved at the most the text can hold (a case takes at
  // least four bytes, "a b ", a switch at least six, "[1 _ ]"), so they are
  // never copied while they grow; the pages past what is used are never
  // touched.
  explicit FlatReader(std::string_view text) : in_(text) {
    switches_.reserve(text.size() / 6 + 1);
    cases_.reserve(text.size() / 4 + 1);
  }

  std::unique_ptr<FlatTree> read() {
    if (in_.skipSpace() != '[') fatal(kExitFailure, "Decision tree: Ooops opening bracket\n");
    in_.skip();
    std::vector<uint32_t> open{openSwitch()};  // innermost last
    std::vector<std::vector<FlatTree::Case>> collected(1);  // one list per open switch
    std::string_view word;
    while (!open.empty()) {
      std::vector<FlatTree::Case>& cases = collected[open.size() - 1];
      if (!in_.word(word)) failUnbalanced();
      if (word == "]") {
        closeSwitch(switches_[open.back()], cases);
        open.pop_back();
        continue;
      }
      uint32_t value = symbols_[word];
      if (!in_.word(word)) failUnbalanced();
      if (word != "[") {
        cases.push_back({value, FlatTree::kLeaf | symbols_[word]});
        continue;
      }
      if (open.size() == kMaxTreeDepth) {
        fatal(kExitFailure, "Decision tree: nested deeper than %d levels\n", kMaxTreeDepth);
      }
      cases.push_back({value, 0});
      cases.back().next = openSwitch();  // after the push: the text's order
      open.push_back(cases.back().next);
      if (collected.size() < open.size()) collected.emplace_back();
    }
    return std::make_unique<FlatTree>(std::move(switches_), std::move(cases_), symbols_.symbols());
  }

 private:
  // Reads a switch's feature number and default label; returns its index.
  uint32_t openSwitch() {
    int feature = 0;
    if (!in_.number(feature) || feature == 0) {
      fatal(kExitFailure, "SwitchDecision: Ooops, didn't read a feature\n");
    }
    std::string_view word;
    if (!in_.word(word)) failUnbalanced();
    switches_.push_back({feature, symbols_[word], 0, 0});
    return static_cast<uint32_t>(switches_.size() - 1);
  }

  void closeSwitch(FlatTree::Switch& node, std::vector<FlatTree::Case>& collected) {
    node.firstCase = static_cast<uint32_t>(cases_.size());
    node.caseCount = static_cast<uint32_t>(collected.size());
    cases_.insert(cases_.end(), collected.begin(), collected.end());
    collected.clear();
  }

  Cursor in_;
  SymbolIndex symbols_;
  std::vector<FlatTree::Switch> switches_;
  std::vector<FlatTree::Case> cases_;
};

std::ostream& startLine(std::ostream& out, int depth) {
  out << '\n';
  for (int i = 0; i < depth; ++i) out << ' ';
  return out;
}

}  // namespace

FlatTree::FlatTree(std::vector<Switch> switches, std::vector<Case> cases,
                   std::vector<Symbol> symbols)
    : ownedSwitches_(std::move(switches)),
      ownedCases_(std::move(cases)),
      switches_(ownedSwitches_),
      cases_(ownedCases_),
      symbols_(std::move(symbols)) {}

std::unique_ptr<FlatTree> FlatTree::view(std::span<const Switch> switches,
                                         std::span<const Case> cases,
                                         std::vector<Symbol> symbols,
                                         std::shared_ptr<const void> storage, int featureCount) {
  const size_t symbolCount = symbols.size();
  if (switches.empty() || switches.size() >= kLeaf || featureCount < 1) return nullptr;
  for (size_t i = 0; i < switches.size(); ++i) {
    const Switch& node = switches[i];
    if (node.feature < 1 || node.feature > featureCount || node.defaultLabel >= symbolCount ||
        node.firstCase > cases.size() || node.caseCount > cases.size() - node.firstCase) {
      return nullptr;
    }
    for (const Case& c : cases.subspan(node.firstCase, node.caseCount)) {
      bool leaf = (c.next & kLeaf) != 0;
      uint32_t target = c.next & ~kLeaf;
      if (c.value >= symbolCount || (leaf ? target >= symbolCount
                                          : target <= i || target >= switches.size())) {
        return nullptr;
      }
    }
  }
  std::unique_ptr<FlatTree> tree(new FlatTree());
  tree->storage_ = std::move(storage);
  tree->switches_ = switches;
  tree->cases_ = cases;
  tree->symbols_ = std::move(symbols);
  tree->checkedFeatureCount_ = featureCount;
  return tree;
}

const Symbol& FlatTree::evaluate(const FeatureVector& features) const {
  const Switch* node = &switches_[0];
  while (true) {
    const Symbol& x = features[node->feature - 1];
    const Case* c = cases_.data() + node->firstCase;
    const Case* end = c + node->caseCount;
    while (c != end && !(symbols_[c->value] == x)) ++c;
    if (c == end) return symbols_[node->defaultLabel];
    if (c->next & kLeaf) return symbols_[c->next & ~kLeaf];
    node = &switches_[c->next];
  }
}

// As the node classes count: 1 a switch, 1 a case, 1 more a leaf.
int FlatTree::size() const {
  size_t total = switches_.size() + cases_.size();
  for (const Case& c : cases_) total += (c.next & kLeaf) ? 1 : 0;
  return static_cast<int>(total);
}

// The same text as the node classes write, from a stack of open switches.
void FlatTree::printC(std::ostream& out, int depth) const {
  struct Open {
    const Switch* node;
    int depth;
    uint32_t nextCase;
  };
  auto begin = [&](const Switch& node, int at) {
    startLine(out, at) << "switch (" << node.feature << ") {";
    return Open{&node, at, 0};
  };
  std::vector<Open> open{begin(switches_[0], depth)};
  while (!open.empty()) {
    Open& top = open.back();
    const Switch& node = *top.node;
    int at = top.depth;
    if (top.nextCase < node.caseCount) {
      const Case& c = cases_[node.firstCase + top.nextCase++];
      startLine(out, at + 1) << "case " << symbols_[c.value].text() << ':';
      if (c.next & kLeaf) {
        startLine(out, at + 1) << "return " << symbols_[c.next & ~kLeaf].text();
      } else {
        open.push_back(begin(switches_[c.next], at + 1));  // `top` is not used after
      }
    } else {
      startLine(out, at + 1) << "default: return " << symbols_[node.defaultLabel].text();
      startLine(out, at) << '}';
      open.pop_back();
    }
  }
}

const FlatTree::Switch* FlatTree::firstFeatureOutside(int count) const {
  if (checkedFeatureCount_ > 0 && count >= checkedFeatureCount_) return nullptr;
  for (const Switch& node : switches_) {
    if (node.feature < 1 || node.feature > count) return &node;
  }
  return nullptr;
}

std::unique_ptr<FlatTree> readFlatTree(std::istream& in) {
  StreamBytes text = readRest(in);
  return FlatReader(text.text()).read();
}
