// Classification trees over interned symbols.
//
// Every word of a tree and every value placed in a feature vector is interned
// into one process-wide symbol table, so evaluating a tree compares handles
// and never text. A tree is read from its bracketed text form:
//
//   [ 4 _ a [ 5 a e ei ] o o ]
//
// is a switch on feature 4 with default label "_": when feature 4 is "a" a
// nested switch on feature 5 decides, when it is "o" the label is "o".
// Trees can also write themselves out as nested C switch statements.
//
// Trees may nest up to kMaxTreeDepth switches. Reading, evaluating, writing,
// sizing and destroying all walk the tree with explicit work lists instead of
// recursion, so the deepest allowed tree never exhausts the call stack.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A handle to one entry of the process-wide symbol table. Two symbols are
// equal exactly when their texts are equal; comparing them compares pointers.
class Symbol {
 public:
  const std::string& text() const { return *text_; }
  bool operator==(const Symbol& other) const { return text_ == other.text_; }

 private:
  explicit Symbol(const std::string* text) : text_(text) {}
  friend Symbol intern(std::string_view text);
  const std::string* text_;
};

// Returns the symbol of `text`, adding it to the table when it is new.
Symbol intern(std::string_view text);

using FeatureVector = std::vector<Symbol>;

// The deepest nesting of switches a tree may have; the root is level 1.
inline constexpr int kMaxTreeDepth = 10000;

class SwitchDecision;

class Decision {
 public:
  virtual ~Decision() = default;
  // The class label of the node that decides for `features`. Every feature
  // number the tree tests must index `features`.
  virtual const Symbol& evaluate(const FeatureVector& features) const = 0;
  virtual int size() const = 0;
  // Writes the node as C source at indentation `depth` (one blank a level).
  virtual void printC(std::ostream& out, int depth) const = 0;
  // The node as a switch, or null for a leaf: how the walks step down.
  virtual const SwitchDecision* asSwitch() const { return nullptr; }
  virtual SwitchDecision* asSwitch() { return nullptr; }
};

class TerminalDecision : public Decision {
 public:
  explicit TerminalDecision(Symbol value) : value(value) {}
  const Symbol& evaluate(const FeatureVector& features) const override;
  int size() const override;
  void printC(std::ostream& out, int depth) const override;
  // Nodes come from a pool of blocks of their size: a model has tens of
  // thousands of them.
  static void* operator new(size_t size);
  static void operator delete(void* node, size_t size);

  Symbol value;
};

class SwitchDecision : public Decision {
 public:
  using Case = std::pair<Symbol, std::unique_ptr<Decision>>;

  // Reads a switch body, nested switches included, from `in`, positioned
  // just after its "[". Errors are fatal (code -1).
  explicit SwitchDecision(std::istream& in);
  ~SwitchDecision() override;
  const Symbol& evaluate(const FeatureVector& features) const override;
  int size() const override;
  void printC(std::ostream& out, int depth) const override;
  const SwitchDecision* asSwitch() const override { return this; }
  SwitchDecision* asSwitch() override { return this; }
  static void* operator new(size_t size);
  static void operator delete(void* node, size_t size);

  int feature;  // 1-based index into the feature vector
  // Cases are scanned in the order read, so a repeated value is never reached.
  std::vector<Case> cases;
  Symbol defaultValue;

 private:
  class Build;  // what the reader fills a switch and its children with

  SwitchDecision();  // an empty switch whose body the reader fills
};

// Reads one tree; the root is always a switch. Errors are fatal (code -1).
std::unique_ptr<SwitchDecision> readDecisionTree(std::istream& in);

// Calls `visit` on every switch of the tree, parents before children.
void forEachSwitch(const Decision& tree,
                   const std::function<void(const SwitchDecision&)>& visit);

// Writes one case of a switch as C source at indentation `depth`.
void printCase(std::ostream& out, const SwitchDecision::Case& c, int depth);

// Writes the tree as C source at depth 0.
std::ostream& operator<<(std::ostream& out, const Decision& decision);
