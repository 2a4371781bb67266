// Reading a decision tree's text straight into flat arrays, and walking them.
//
// The grammar, its messages and the C layout are tree_text.h's, shared with
// the node classes; this file gives them words and builds the arrays. The
// text is read whole into memory and cut into words there: a word is a
// run of bytes other than white space, and a feature number reads as a
// stream reads an int (an optional sign and digits, stopping at the first
// other byte). Each word becomes a symbol index through a table keyed, for
// the short words that make up nearly all of a model, by the word's bytes
// packed into one integer; only the few hundred distinct words are ever
// interned.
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
#include "tree/tree_text.h"

namespace {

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

// Builds the arrays as the reader goes. The cases of every open switch are
// collected in a list kept for its depth and appended to the case array at
// its "]", so each switch's cases end up side by side.
class FlatBuild {
 public:
  // The arrays are reserved at the most a text of `textSize` bytes can hold
  // (a case takes at least four bytes, "a b ", a switch at least six,
  // "[1 _ ]"), so they are never copied while they grow; the pages past
  // what is used are never touched.
  explicit FlatBuild(size_t textSize) {
    switches_.reserve(textSize / 6 + 1);
    cases_.reserve(textSize / 4 + 1);
  }

  uint32_t symbol(std::string_view word) { return symbols_[word]; }
  void open(int feature, uint32_t defaultLabel) {
    const auto index = static_cast<uint32_t>(switches_.size());
    switches_.push_back({feature, defaultLabel, 0, 0});
    if (!open_.empty()) cases().back().next = index;  // the branch just added
    open_.push_back(index);
    if (collected_.size() < open_.size()) collected_.emplace_back();
  }
  void leaf(uint32_t value, uint32_t label) { cases().push_back({value, FlatTree::kLeaf | label}); }
  void branch(uint32_t value) { cases().push_back({value, 0}); }
  void close() {
    FlatTree::Switch& node = switches_[open_.back()];
    std::vector<FlatTree::Case>& collected = cases();
    node.firstCase = static_cast<uint32_t>(cases_.size());
    node.caseCount = static_cast<uint32_t>(collected.size());
    cases_.insert(cases_.end(), collected.begin(), collected.end());
    collected.clear();
    open_.pop_back();
  }

  std::unique_ptr<FlatTree> tree() {
    return std::make_unique<FlatTree>(std::move(switches_), std::move(cases_), symbols_.symbols());
  }

 private:
  std::vector<FlatTree::Case>& cases() { return collected_[open_.size() - 1]; }

  SymbolIndex symbols_;
  std::vector<FlatTree::Switch> switches_;
  std::vector<FlatTree::Case> cases_;
  std::vector<uint32_t> open_;  // innermost last
  std::vector<std::vector<FlatTree::Case>> collected_;  // one list per open switch
};

// How the C writer looks at a switch of the arrays.
struct FlatLook {
  const FlatTree& tree;

  const FlatTree::Case& at(const FlatTree::Switch* node, size_t i) const {
    return tree.cases()[node->firstCase + i];
  }
  const std::string& text(uint32_t symbol) const { return tree.symbols()[symbol].text(); }

  int feature(const FlatTree::Switch* node) const { return node->feature; }
  size_t caseCount(const FlatTree::Switch* node) const { return node->caseCount; }
  const std::string& value(const FlatTree::Switch* node, size_t i) const {
    return text(at(node, i).value);
  }
  bool isLeaf(const FlatTree::Switch* node, size_t i) const {
    return (at(node, i).next & FlatTree::kLeaf) != 0;
  }
  const FlatTree::Switch* child(const FlatTree::Switch* node, size_t i) const {
    return &tree.switches()[at(node, i).next];
  }
  void writeLeaf(std::ostream& out, const FlatTree::Switch* node, size_t i, int depth) const {
    tree_text::startLine(out, depth) << "return " << text(at(node, i).next & ~FlatTree::kLeaf);
  }
  const std::string& defaultLabel(const FlatTree::Switch* node) const {
    return text(node->defaultLabel);
  }
};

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

void FlatTree::printC(std::ostream& out, int depth) const {
  tree_text::writeSwitchC(out, FlatLook{*this}, &switches_[0], depth);
}

const FlatTree::Switch* FlatTree::firstFeatureOutside(int count) const {
  if (checkedFeatureCount_ > 0 && count >= checkedFeatureCount_) return nullptr;
  for (const Switch& node : switches_) {
    if (node.feature < 1 || node.feature > count) return &node;
  }
  return nullptr;
}

std::unique_ptr<FlatTree> readFlatTree(std::istream& in) {
  StreamBytes bytes = readRest(in);
  Cursor text(bytes.text());
  if (text.skipSpace() != '[') fatal(kExitFailure, "Decision tree: Ooops opening bracket\n");
  text.skip();
  FlatBuild build(bytes.size);
  tree_text::readSwitchBody(text, build);
  return build.tree();
}
