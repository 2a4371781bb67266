// Reading, evaluating, sizing and destroying decision trees.
//
// A tree is read word by word straight from the stream's buffer: a word is
// a run of bytes other than white space, of any length, and a feature
// number reads as the stream would read an int. (The stream's own
// extraction pays for a sentry and a locale lookup per word, which was most
// of the time to load a large model.) Nested switches are kept on a stack of
// open switches rather than read by recursion; likewise evaluation steps down
// in a loop and destruction detaches children into a work list, so the depth
// of the call stack never depends on the depth of the tree.
#include <climits>
#include <istream>

#include "speak/fatal.h"
#include "tree/decision.h"

namespace {

[[noreturn]] void failUnbalanced() {
  fatal(-1, "Decision tree: Ooops, unbalanced brackets in the decision tree\n");
}

// Words and numbers from a stream's buffer, stopping right after the last
// character used, as the stream's extraction operators would.
class TreeText {
 public:
  explicit TreeText(std::istream& in) : in_(in), buffer_(*in.rdbuf()) {}

  // The next word, or false at the end of the input.
  bool word(std::string& text) {
    int c = skipSpace();
    if (c == kEnd) return false;
    text.clear();
    do {
      text += static_cast<char>(c);
      buffer_.sbumpc();
      c = buffer_.sgetc();
    } while (c != kEnd && !isSpace(c));
    if (c == kEnd) in_.setstate(std::ios::eofbit);
    return true;
  }

  // A decimal int with an optional sign; false when none can be read or
  // it is out of range.
  bool number(int& value) {
    int c = skipSpace();
    bool negative = c == '-';
    if (c == '-' || c == '+') c = next();
    long long magnitude = 0;
    bool digits = false;
    for (; c >= '0' && c <= '9'; c = next()) {
      digits = true;
      if (magnitude <= INT_MAX + 1LL) magnitude = magnitude * 10 + (c - '0');
    }
    if (!digits || magnitude > (negative ? INT_MAX + 1LL : INT_MAX)) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
  }

  // The next character after white space, not consumed; kEnd at the end.
  int skipSpace() {
    int c = buffer_.sgetc();
    while (c != kEnd && isSpace(c)) c = next();
    if (c == kEnd) in_.setstate(std::ios::eofbit);
    return c;
  }

  int next() {
    buffer_.sbumpc();
    return buffer_.sgetc();
  }

 private:
  static constexpr int kEnd = std::char_traits<char>::eof();
  static bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  std::istream& in_;
  std::streambuf& buffer_;
};

// Reads a switch's feature number and default label.
void readSwitchHead(TreeText& in, SwitchDecision& node) {
  if (!in.number(node.feature) || node.feature == 0) {
    fatal(-1, "SwitchDecision: Ooops, didn't read a feature\n");
  }
  std::string word;
  if (!in.word(word)) failUnbalanced();
  node.defaultValue = intern(word);
}

}  // namespace

const Symbol& TerminalDecision::evaluate(const FeatureVector&) const { return value; }

int TerminalDecision::size() const { return 1; }

SwitchDecision::SwitchDecision() : feature(0), defaultValue(intern("")) {}

SwitchDecision::SwitchDecision(std::istream& stream) : SwitchDecision() {
  TreeText in(stream);
  readSwitchHead(in, *this);
  std::vector<SwitchDecision*> open{this};  // innermost last
  std::string word;
  while (!open.empty()) {
    SwitchDecision& node = *open.back();
    if (!in.word(word)) failUnbalanced();
    if (word == "]") {
      open.pop_back();
      continue;
    }
    Symbol value = intern(word);
    if (!in.word(word)) failUnbalanced();
    if (word != "[") {
      node.cases.emplace_back(value, std::make_unique<TerminalDecision>(intern(word)));
      continue;
    }
    if (open.size() == kMaxTreeDepth) {
      fatal(-1, "Decision tree: nested deeper than %d levels\n", kMaxTreeDepth);
    }
    auto* child = new SwitchDecision();
    node.cases.emplace_back(value, std::unique_ptr<Decision>(child));
    readSwitchHead(in, *child);
    open.push_back(child);
  }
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
  if (text.skipSpace() != '[') fatal(-1, "Decision tree: Ooops opening bracket\n");
  text.next();
  return std::make_unique<SwitchDecision>(in);
}
