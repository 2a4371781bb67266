// The flat tree against the node classes: for the same text, the same C
// source, size and labels, and the same messages for bad text.
#include "tree/flat_tree.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/fatal.h"

namespace {

std::string cSource(const Decision& tree) {
  std::ostringstream out;
  out << tree;
  return out.str();
}

// Tree is deduced from the reader's return type, so one helper serves both readDecisionTree and
// readFlatTree.
template <typename Tree>
std::unique_ptr<Tree> readText(const std::string& text,
                               std::unique_ptr<Tree> (*read)(std::istream&)) {
  std::istringstream in(text);
  return read(in);
}

// An empty result means the text was read without a FatalError; any other exception passes through
// and fails the test.
template <typename Tree>
std::string fatalMessage(std::unique_ptr<Tree> (*read)(std::istream&), const std::string& text) {
  try {
    readText(text, read);
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

TEST(FlatTree, ReadsAsTheNodeClassesRead) {
  // Besides nesting, these cover a value given twice in one switch, signed feature numbers, line
  // breaks and tabs between tokens, words left after the closing bracket, and a 5000-character
  // value.
  const std::string kTrees[] = {
      "[ 4 _ a [ 5 a e ei ] o o ]",
      "[3 _ ]",
      "[ 2 x a [5 b c ] ]",
      "[ 1 _ a first a second ]",
      "\n\t[1 - x\n[ 2 - y k+s ] ] rest",
      "  [ -12 longdefault caseword [ +678 xyz  ab cdefgh ] ]\n",
      "[ 1 _ a [ 2 _ b [ 3 _ c d ] e f ] g [ 2 h i j ] k l ]",
      "[ 1 _ " + std::string(5000, 'v') + " " + std::string(100, 'l') + " ]",
  };
  // Every value that appears as a word, for feature vectors of up to 5.
  const std::vector<std::string> kValues = {"a", "b", "c", "e", "g", "o", "x", "y", "A", "-",
                                            std::string(5000, 'v')};
  for (const std::string& text : kTrees) {
    SCOPED_TRACE(text.substr(0, 60));
    auto nodes = readText(text, readDecisionTree);
    auto flat = readText(text, readFlatTree);
    EXPECT_EQ(cSource(*flat), cSource(*nodes));
    EXPECT_EQ(flat->size(), nodes->size());
    // A tree that asks for a feature beyond 5, such as 12 or 678, can't be evaluated on these
    // vectors, so only its source and size are compared.
    if (flat->firstFeatureOutside(5)) continue;
    for (const std::string& value : kValues) {
      for (size_t at = 0; at < 5; ++at) {
        // One position at a time differs from "a": 11 values in 5 positions give 55 vectors for a
        // tree.
        FeatureVector features(5, intern("a"));
        features[at] = intern(value);
        // Compares addresses, not characters: both trees must return the very same string object
        // for a label.
        EXPECT_EQ(&flat->evaluate(features).text(), &nodes->evaluate(features).text())
            << value << " at " << at;
      }
    }
  }
}

TEST(FlatTree, BadTextGivesTheNodeClassesMessages) {
  std::string deep;
  // The <= opens kMaxTreeDepth + 1 brackets, one more than the limit, and none is closed.
  for (int i = 0; i <= kMaxTreeDepth; ++i) deep += "[ 1 _ a ";
  for (const std::string& text :
       {std::string(""), std::string("x [ 1 _ ]"), std::string("[ 0 _ ]"), std::string("[ x _ ]"),
        std::string("[ 1 _ a [ 0 _ ] ]"), std::string("["), std::string("[ 3"),
        std::string("[ 3 _"), std::string("[ 3 _ a"), std::string("[ 3 _ a [ 4 _ ]"),
        std::string("[ 99999999999 _ ]"), std::string("[ - _ ]"), deep}) {
    SCOPED_TRACE(text.substr(0, 40));
    std::string message = fatalMessage(readDecisionTree, text);
    // Without this check, text that both readers accept would pass, since two empty messages are
    // equal.
    EXPECT_NE(message, "");
    EXPECT_EQ(fatalMessage(readFlatTree, text), message);
  }
}

TEST(FlatTree, ViewTakesOnlyArraysThatFormATree) {
  using S = FlatTree::Switch;
  using C = FlatTree::Case;
  // A case leads either to a switch, by its index, or to a label, by its index with kLeaf set: {1,
  // leaf | 1} takes value 1, "x", to label 1, also "x".
  const uint32_t leaf = FlatTree::kLeaf;
  const struct {
    const char* what;
    std::vector<S> switches;
    std::vector<C> cases;
    bool sound;
  } kCases[] = {
      {"a switch and a leaf", {{1, 0, 0, 1}}, {{1, leaf | 1}}, true},
      {"a nested switch", {{1, 0, 0, 1}, {1, 1, 1, 0}}, {{0, 1}}, true},
      {"no switch", {}, {}, false},
      {"default out of range", {{1, 2, 0, 0}}, {}, false},
      {"cases past the end", {{1, 0, 0, 2}}, {{1, leaf | 1}}, false},
      {"first case past the end", {{1, 0, 2, 0}}, {{1, leaf | 1}}, false},
      {"value out of range", {{1, 0, 0, 1}}, {{2, leaf | 1}}, false},
      {"label out of range", {{1, 0, 0, 1}}, {{1, leaf | 2}}, false},
      {"a switch its own child", {{1, 0, 0, 1}}, {{1, 0}}, false},
      {"a child before its parent", {{1, 0, 1, 0}, {1, 0, 0, 1}}, {{1, 0}}, false},
      {"a child past the end", {{1, 0, 0, 1}}, {{1, 1}}, false},
      {"feature 0", {{0, 0, 0, 0}}, {}, false},
      {"a feature past the vector", {{2, 0, 0, 0}}, {}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto tree = FlatTree::view(c.switches, c.cases, {intern("_"), intern("x")}, nullptr, 1);
    ASSERT_EQ(tree != nullptr, c.sound);
    if (tree) {
      // With "x" the single switch matches its case and gives label 1; the nested tree's case
      // wants value 0, "_", so it falls to default 0.
      EXPECT_EQ(tree->evaluate({intern("x")}).text(), c.switches.size() == 1 ? "x" : "_");
    }
  }
}

}  // namespace
