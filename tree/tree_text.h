// The bracketed text of a decision tree and its C form, for both of the
// tree's forms: the node classes (decision.h) and the flat arrays
// (flat_tree.h). Each form brings its own source of words and its own way of
// building and of looking at a switch; the grammar, its depth limit and its
// messages, and the layout of the C text live here once.
//
//   body   := FEATURE DEFAULT case* "]"
//   case   := VALUE LABEL | VALUE "[" body
//
// FEATURE is a decimal int other than 0; every other item is a word, a run of
// bytes other than white space.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "base/fatal.h"
#include "tree/decision.h"

namespace tree_text {

[[noreturn]] inline void failUnbalanced() {
  fatal(kExitFailure, "Decision tree: Ooops, unbalanced brackets in the decision tree\n");
}

// Reads a switch body, nested switches included, just after its "[".
//
// `Words` gives `bool word(std::string_view&)` (the next word, false at the
// end; the view may only last until the next call) and `bool number(int&)`.
// `Build` gives
//   `Value symbol(std::string_view word)`: the form's handle of a word;
//   `void open(int feature, Value defaultLabel)`: a switch starts, the
//       root first, then each one right after the `branch` it belongs to;
//   `void leaf(Value value, Value label)` and `void branch(Value value)`:
//       a case of the innermost open switch, leading to a label or to the
//       switch opened next;
//   `void close()`: the innermost open switch ends.
// Errors are fatal (code -1). Nested switches are kept on a count of open
// ones rather than read by recursion, so no tree depth exhausts the stack.
template <typename Words, typename Build>
void readSwitchBody(Words& in, Build& build) {
  int depth = 0;
  auto open = [&]() __attribute__((always_inline)) {
    int feature = 0;
    if (!in.number(feature) || feature == 0) {
      fatal(kExitFailure, "SwitchDecision: Ooops, didn't read a feature\n");
    }
    std::string_view label;
    if (!in.word(label)) failUnbalanced();
    build.open(feature, build.symbol(label));
    ++depth;
  };
  open();
  std::string_view word;
  while (depth > 0) {
    if (!in.word(word)) failUnbalanced();
    if (word == "]") {
      build.close();
      --depth;
      continue;
    }
    auto value = build.symbol(word);
    if (!in.word(word)) failUnbalanced();
    if (word != "[") {
      build.leaf(value, build.symbol(word));
      continue;
    }
    if (depth == kMaxTreeDepth) {
      fatal(kExitFailure, "Decision tree: nested deeper than %d levels\n", kMaxTreeDepth);
    }
    build.branch(value);
    open();
  }
}

// Starts a construct of the C text: a line break and one blank a level.
inline std::ostream& startLine(std::ostream& out, int depth) {
  static constexpr char kBlanks[] = "                                ";
  constexpr int kChunk = sizeof kBlanks - 1;
  out << '\n';
  for (int left = depth; left > 0; left -= kChunk) out.write(kBlanks, left < kChunk ? left : kChunk);
  return out;
}

// Writes the switch `root` and everything under it as nested C switch
// statements at indentation `depth`, from a stack of open switches, each
// with the index of its next case, instead of by recursion. Every construct
// starts with a line break, so the text starts with one and ends without.
// Words are written as they are, unquoted.
//
// `Look` gives, for its switch handle `Node`: `feature(node)`,
// `caseCount(node)`, `defaultLabel(node)` and, for case `i`,
// `value(node, i)`, `isLeaf(node, i)`, `child(node, i)` and
// `writeLeaf(out, node, i, depth)`, which writes what a leaf returns as a
// construct at `depth`; the texts as anything an ostream writes.
template <typename Look, typename Node>
void writeSwitchC(std::ostream& out, const Look& look, Node root, int depth) {
  struct Open {
    Node node;
    int depth;
    size_t nextCase;
  };
  auto begin = [&](Node node, int at) {
    startLine(out, at) << "switch (" << look.feature(node) << ") {";
    return Open{node, at, 0};
  };
  std::vector<Open> open{begin(root, depth)};
  while (!open.empty()) {
    Open& top = open.back();
    const Node node = top.node;
    const int at = top.depth;
    if (top.nextCase < look.caseCount(node)) {
      const size_t i = top.nextCase++;
      startLine(out, at + 1) << "case " << look.value(node, i) << ':';
      if (look.isLeaf(node, i)) {
        look.writeLeaf(out, node, i, at + 1);
      } else {
        open.push_back(begin(look.child(node, i), at + 1));  // `top` is not used after
      }
    } else {
      startLine(out, at + 1) << "default: return " << look.defaultLabel(node);
      startLine(out, at) << '}';
      open.pop_back();
    }
  }
}

}  // namespace tree_text
