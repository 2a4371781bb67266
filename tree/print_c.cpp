// Writing the node classes as nested C switch statements, laid out as
// tree_text.h lays out every tree's C text.
#include <ostream>

#include "tree/decision.h"
#include "tree/tree_text.h"

namespace {

// How the C writer looks at a switch of the node classes.
struct NodeLook {
  int feature(const SwitchDecision* node) const { return node->feature; }
  size_t caseCount(const SwitchDecision* node) const { return node->cases.size(); }
  const std::string& value(const SwitchDecision* node, size_t i) const {
    return node->cases[i].first.text();
  }
  const SwitchDecision* child(const SwitchDecision* node, size_t i) const {
    return node->cases[i].second->asSwitch();
  }
  bool isLeaf(const SwitchDecision* node, size_t i) const { return child(node, i) == nullptr; }
  // Any node that is not a switch writes itself.
  void writeLeaf(std::ostream& out, const SwitchDecision* node, size_t i, int depth) const {
    node->cases[i].second->printC(out, depth);
  }
  const std::string& defaultLabel(const SwitchDecision* node) const {
    return node->defaultValue.text();
  }
};

void writeC(std::ostream& out, const Decision& tree, int depth) {
  if (const SwitchDecision* root = tree.asSwitch()) {
    tree_text::writeSwitchC(out, NodeLook(), root, depth);
  } else {
    tree.printC(out, depth);
  }
}

}  // namespace

void TerminalDecision::printC(std::ostream& out, int depth) const {
  tree_text::startLine(out, depth) << "return " << value.text();
}

void SwitchDecision::printC(std::ostream& out, int depth) const { writeC(out, *this, depth); }

void printCase(std::ostream& out, const SwitchDecision::Case& c, int depth) {
  tree_text::startLine(out, depth) << "case " << c.first.text() << ':';
  writeC(out, *c.second, depth);
}

std::ostream& operator<<(std::ostream& out, const Decision& decision) {
  decision.printC(out, 0);
  return out;
}
