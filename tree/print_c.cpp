// Writing decision trees as nested C switch statements.
//
// Every construct starts with a line break and its indentation (one blank a
// level), so the text starts with a line break and ends without one. Words
// are written as they are, unquoted. Switches are written from a stack of
// open switches, each with the index of its next case, instead of by
// recursion, so any tree depth is fine.
#include <algorithm>
#include <ostream>

#include "tree/decision.h"

namespace {

std::ostream& startLine(std::ostream& out, int depth) {
  static constexpr char kBlanks[] = "                                ";
  constexpr int kChunk = sizeof kBlanks - 1;
  out << '\n';
  for (int left = depth; left > 0; left -= kChunk) out.write(kBlanks, std::min(left, kChunk));
  return out;
}

void writeC(std::ostream& out, const Decision& tree, int depth) {
  struct Open {
    const SwitchDecision* node;
    int depth;
    size_t nextCase;
  };
  std::vector<Open> open;
  auto begin = [&](const Decision& node, int at) {
    const SwitchDecision* s = node.asSwitch();
    if (!s) return node.printC(out, at);  // a leaf writes itself
    startLine(out, at) << "switch (" << s->feature << ") {";
    open.push_back({s, at, 0});
  };
  begin(tree, depth);
  while (!open.empty()) {
    Open& top = open.back();
    const auto& cases = top.node->cases;
    if (top.nextCase < cases.size()) {
      const SwitchDecision::Case& c = cases[top.nextCase++];
      startLine(out, top.depth + 1) << "case " << c.first.text() << ':';
      begin(*c.second, top.depth + 1);  // may grow `open`; `top` is not used after
    } else {
      startLine(out, top.depth + 1) << "default: return " << top.node->defaultValue.text();
      startLine(out, top.depth) << '}';
      open.pop_back();
    }
  }
}

}  // namespace

void TerminalDecision::printC(std::ostream& out, int depth) const {
  startLine(out, depth) << "return " << value.text();
}

void SwitchDecision::printC(std::ostream& out, int depth) const { writeC(out, *this, depth); }

void printCase(std::ostream& out, const SwitchDecision::Case& c, int depth) {
  startLine(out, depth) << "case " << c.first.text() << ':';
  writeC(out, *c.second, depth);
}

std::ostream& operator<<(std::ostream& out, const Decision& decision) {
  decision.printC(out, 0);
  return out;
}
