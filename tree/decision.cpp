// Reading, evaluating, sizing and destroying decision trees.
//
// The grammar and its messages are tree_text.h's, shared with the flat
// arrays' reader; this file gives it words and builds the nodes. A tree is
// read word by word straight from the stream's buffer: a word is
// a run of bytes other than white space, of any length, and a feature
// number reads as the stream would read an int. (The stream's own
// extraction pays for a sentry and a locale lookup per word, which was most
// of the time to load a large model.) Words are seen in place in the
// buffer, interned, and never copied unless they straddle a refill. Nodes
// come from pools (node_pool.h) and each switch's cases are allocated once,
// at their final number. Evaluation steps down
// in a loop and destruction detaches children into a work list, so the depth
// of the call stack never depends on the depth of the tree.
#include <array>
#include <climits>
#include <istream>
#include <iterator>
#include <streambuf>

#include "base/fatal.h"
#include "base/scan.h"
#include "tree/decision.h"
#include "tree/node_pool.h"
#include "tree/tree_text.h"

namespace {

// The stream buffer's get area, through the protected members every
// stream buffer has: a member pointer taken in a derived class may be used
// on any stream buffer.
struct GetArea : std::streambuf {
  static const char* next(const std::streambuf& b) { return (b.*&GetArea::gptr)(); }
  static const char* end(const std::streambuf& b) { return (b.*&GetArea::egptr)(); }
  static void advance(std::streambuf& b, std::ptrdiff_t n) {
    (b.*&GetArea::gbump)(static_cast<int>(n));
  }
};

// Words and numbers from a stream's buffer, stopping right after the last
// character used, as the stream's extraction operators would. A word that
// lies wholly inside the buffer's get area is returned as a view of it;
// one that crosses its end is copied.
class TreeText {
 public:
  explicit TreeText(std::istream& in) : in_(in), buffer_(*in.rdbuf()) {}

  // The next word, or false at the end of the input. The view is valid
  // until the next call.
  bool word(std::string_view& text) {
    if (skipSpace() == kEnd) return false;
    const char* start = GetArea::next(buffer_);
    const char* end = GetArea::end(buffer_);
    const char* stop = start;
    while (stop != end && !isSpace(static_cast<unsigned char>(*stop))) ++stop;
    if (stop == end) return copiedWord(text);
    GetArea::advance(buffer_, stop - start);
    text = std::string_view(start, stop - start);
    return true;
  }

  // A decimal int with an optional sign; false when none can be read or
  // it is out of range.
  bool number(int& value) {
    int c = skipSpace();
    const char* start = GetArea::next(buffer_);
    const char* end = GetArea::end(buffer_);
    const char* stop = start;
    if (stop != end && (*stop == '-' || *stop == '+')) ++stop;
    while (stop != end && isAsciiDigit(*stop)) ++stop;
    if (stop == end) return copiedNumber(c, value);
    GetArea::advance(buffer_, stop - start);
    return toInt(std::string_view(start, stop - start), value);
  }

  // The next character after white space, not consumed; kEnd at the end.
  // Runs of blanks inside the get area are skipped without a call each.
  int skipSpace() {
    while (true) {
      const char* at = GetArea::next(buffer_);
      const char* end = GetArea::end(buffer_);
      const char* stop = at;
      while (stop != end && isSpace(static_cast<unsigned char>(*stop))) ++stop;
      GetArea::advance(buffer_, stop - at);
      if (stop != end) return static_cast<unsigned char>(*stop);
      int c = buffer_.sgetc();  // refills the get area
      if (c == kEnd) {
        in_.setstate(std::ios::eofbit);
        return c;
      }
      if (!isSpace(c)) return c;
      buffer_.sbumpc();  // a buffer without a get area gives one at a time
    }
  }

  int next() {
    buffer_.sbumpc();
    return buffer_.sgetc();
  }

 private:
  static constexpr int kEnd = std::char_traits<char>::eof();
  // White space as the stream sees it in the C locale, by table: most of a
  // model file is indentation. `c` is a byte or kEnd.
  static bool isSpace(int c) { return c >= 0 && kWhiteSpace[c]; }

  // Sign and digits to an int; false when there are no digits or the
  // value is out of range.
  static bool toInt(std::string_view text, int& value) {
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    long long magnitude = 0;
    for (char digit : text) {
      if (magnitude <= INT_MAX + 1LL) magnitude = magnitude * 10 + (digit - '0');
    }
    if (magnitude > (negative ? INT_MAX + 1LL : INT_MAX)) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
  }

  // The number at the buffer's position, `c`, character by character.
  bool copiedNumber(int c, int& value) {
    copy_.clear();
    if (c == '-' || c == '+') {
      copy_ += static_cast<char>(c);
      c = next();
    }
    for (; c != kEnd && isAsciiDigit(static_cast<char>(c)); c = next()) copy_ += static_cast<char>(c);
    return toInt(copy_, value);
  }

  // The word at the buffer's position, character by character.
  bool copiedWord(std::string_view& text) {
    copy_.clear();
    int c = buffer_.sgetc();
    do {
      copy_ += static_cast<char>(c);
      c = next();
    } while (c != kEnd && !isSpace(c));
    if (c == kEnd) in_.setstate(std::ios::eofbit);
    text = copy_;
    return true;
  }

  std::istream& in_;
  std::streambuf& buffer_;
  std::string copy_;
};

// Moves the cases collected for a switch into it, in one allocation.
void closeSwitch(SwitchDecision& node, std::vector<SwitchDecision::Case>& collected) {
  node.cases.assign(std::make_move_iterator(collected.begin()),
                    std::make_move_iterator(collected.end()));
  collected.clear();
}

const Symbol& emptySymbol() {
  static const Symbol symbol = intern("");
  return symbol;
}

}  // namespace

void* TerminalDecision::operator new(size_t size) { return allocateNode<TerminalDecision>(size); }

void TerminalDecision::operator delete(void* node, size_t size) {
  releaseNode<TerminalDecision>(node, size);
}

void* SwitchDecision::operator new(size_t size) { return allocateNode<SwitchDecision>(size); }

void SwitchDecision::operator delete(void* node, size_t size) {
  releaseNode<SwitchDecision>(node, size);
}

const Symbol& TerminalDecision::evaluate(const FeatureVector&) const { return value; }

int TerminalDecision::size() const { return 1; }

SwitchDecision::SwitchDecision() : feature(0), defaultValue(emptySymbol()) {}

// Builds the node classes as the reader goes. The cases of each open switch
// are collected in a list kept for its depth and reused from switch to
// switch; its "]" moves them in at their exact number. Until then the
// collected lists own the children, so an error part way frees everything
// read.
class SwitchDecision::Build {
 public:
  explicit Build(SwitchDecision& root) : next_(&root) {}

  Symbol symbol(std::string_view word) { return intern(word); }
  void open(int feature, Symbol defaultLabel) {
    next_->feature = feature;
    next_->defaultValue = defaultLabel;
    open_.push_back(next_);
    if (collected_.size() < open_.size()) collected_.emplace_back();
  }
  void leaf(Symbol value, Symbol label) {
    cases().emplace_back(value, std::make_unique<TerminalDecision>(label));
  }
  void branch(Symbol value) {
    next_ = new SwitchDecision();
    cases().emplace_back(value, std::unique_ptr<Decision>(next_));
  }
  void close() {
    closeSwitch(*open_.back(), cases());
    open_.pop_back();
  }

 private:
  std::vector<Case>& cases() { return collected_[open_.size() - 1]; }

  SwitchDecision* next_;  // the switch the next `open` fills
  std::vector<SwitchDecision*> open_;  // innermost last
  std::vector<std::vector<Case>> collected_;  // one list per open switch
};

SwitchDecision::SwitchDecision(std::istream& stream) : SwitchDecision() {
  TreeText in(stream);
  Build build(*this);
  tree_text::readSwitchBody(in, build);
}

SwitchDecision::~SwitchDecision() {
  // Each switch is destroyed only after its own children were moved out,
  // so no destructor ever reaches further than one level.
  std::vector<std::unique_ptr<Decision>> pending;
  auto detachChildren = [&pending](SwitchDecision& node) {
    for (Case& c : node.cases) {
      if (c.second && c.second->asSwitch()) pending.push_back(std::move(c.second));
    }
    node.cases.clear();
  };
  detachChildren(*this);
  while (!pending.empty()) {
    std::unique_ptr<Decision> node = std::move(pending.back());
    pending.pop_back();
    detachChildren(*node->asSwitch());
  }
}

const Symbol& SwitchDecision::evaluate(const FeatureVector& features) const {
  const SwitchDecision* node = this;
  while (true) {
    const Symbol& x = features[node->feature - 1];
    const Decision* chosen = nullptr;
    for (const Case& c : node->cases) {
      if (c.first == x) {
        chosen = c.second.get();
        break;
      }
    }
    if (!chosen) return node->defaultValue;
    const SwitchDecision* next = chosen->asSwitch();
    if (!next) return chosen->evaluate(features);
    node = next;
  }
}

// 1 for the switch, and for each case 1 plus the child's size; the nested
// switches add their own share when they are visited.
int SwitchDecision::size() const {
  int total = 0;
  forEachSwitch(*this, [&total](const SwitchDecision& node) {
    total += 1;
    for (const Case& c : node.cases) total += c.second->asSwitch() ? 1 : 1 + c.second->size();
  });
  return total;
}

void forEachSwitch(const Decision& tree,
                   const std::function<void(const SwitchDecision&)>& visit) {
  std::vector<const SwitchDecision*> pending;
  if (const SwitchDecision* root = tree.asSwitch()) pending.push_back(root);
  while (!pending.empty()) {
    const SwitchDecision* node = pending.back();
    pending.pop_back();
    visit(*node);
    // Pushed last child first, so children are visited in case order.
    for (auto c = node->cases.rbegin(); c != node->cases.rend(); ++c) {
      if (const SwitchDecision* child = c->second->asSwitch()) pending.push_back(child);
    }
  }
}

std::unique_ptr<SwitchDecision> readDecisionTree(std::istream& in) {
  TreeText text(in);
  if (text.skipSpace() != '[') fatal(kExitFailure, "Decision tree: Ooops opening bracket\n");
  text.next();
  return std::make_unique<SwitchDecision>(in);
}
