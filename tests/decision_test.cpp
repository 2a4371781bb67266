/*
 * Checks decision trees from their bracketed text to the label they give and the C source they are
 * written as. That source also serves to compare two trees read from streams with different
 * buffers. Two stream buffers help: one hands text out in small pieces, the other only counts what
 * is written. Malformed text must end in a fatal error with a set message, and a tree at the depth
 * limit must be read, evaluated, written and destroyed.
 */
#include "tree/decision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "base/fatal.h"
#include "support.h"

namespace {

std::unique_ptr<SwitchDecision> readTree(const std::string& text) {
  std::istringstream in(text);
  return readDecisionTree(in);
}

// Trees count features from 1, so the first value here is feature 1 and "[ 4 ..." looks at the
// fourth.
FeatureVector featureVector(const std::vector<std::string>& values) {
  FeatureVector features;
  for (const auto& value : values) features.push_back(intern(value));
  return features;
}

std::string cSource(const Decision& tree) {
  std::ostringstream out;
  out << tree;
  return out.str();
}

// A chain of `depth` switches on feature 1, each nested under case "a".
std::string deepTree(int depth) {
  // With depth 2 this gives "[ 1 _ a [ 1 _ a leaf ] ]".
  std::string text;
  for (int i = 0; i < depth; ++i) text += "[ 1 _ a ";
  text += "leaf";
  for (int i = 0; i < depth; ++i) text += " ]";
  return text;
}

// Counts what is written to it and keeps nothing.
class CountingBuffer : public std::streambuf {
 public:
  long long count = 0;

 protected:
  // No put area is ever set, so single characters arrive here. Returning the character itself
  // reports success to the stream.
  int overflow(int c) override { return ++count, c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return count += n, n; }
};

// Serves a text `chunk` bytes at a time, as a file buffer serves a file
// larger than itself; with `chunk` 0 it has no get area at all and hands
// out one character per call.
class ChunkedBuffer : public std::streambuf {
 public:
  ChunkedBuffer(std::string text, size_t chunk) : text_(std::move(text)), chunk_(chunk) {}

 protected:
  int underflow() override {
    if (at_ == text_.size()) return traits_type::eof();
    // Only peeks: `at_` stays put, so asking again gives the same character until uflow() takes
    // it.
    if (chunk_ == 0) return traits_type::to_int_type(text_[at_]);
    size_t n = std::min(chunk_, text_.size() - at_);
    // The get area points into `text_` itself, so the text must not change while it is read. `at_`
    // moves on at once and marks where the next refill starts; the last chunk may be shorter.
    setg(text_.data() + at_, text_.data() + at_, text_.data() + at_ + n);
    at_ += n;
    return traits_type::to_int_type(*gptr());
  }
  // The inherited uflow() calls underflow() and then steps through the get area. With `chunk_` 0
  // there is none, so the character is taken here by moving `at_`.
  int uflow() override {
    if (chunk_ != 0) return std::streambuf::uflow();
    return at_ == text_.size() ? traits_type::eof() : traits_type::to_int_type(text_[at_++]);
  }

 private:
  std::string text_;
  size_t chunk_;
  size_t at_ = 0;
};

TEST(Symbol, EqualExactlyWhenTextsAreEqual) {
  // The second "ab" is cut from a longer string, so the symbols must match by content and not by
  // address.
  EXPECT_EQ(intern("ab"), intern(std::string("xab").substr(1)));
  EXPECT_FALSE(intern("ab") == intern("AB"));
  EXPECT_EQ(intern("").text(), "");
}

// In the first row feature 4 is "a", which leads to the nested switch; there feature 5 is "e",
// which gives "ei". With "x" instead, the nested switch's own default "a" is the answer, not the
// root's "_".
TEST(DecisionTree, EvaluatesToTheDecidingNodesLabel) {
  const struct {
    const char* tree;
    std::vector<std::string> features;
    const char* label;
  } kCases[] = {
      {"[ 4 _ a [ 5 a e ei ] o o ]", {"", "", "", "a", "e"}, "ei"},
      {"[ 4 _ a [ 5 a e ei ] o o ]", {"", "", "", "a", "x"}, "a"},  // nested default
      {"[ 4 _ a [ 5 a e ei ] o o ]", {"", "", "", "o", "e"}, "o"},
      {"[ 4 _ a [ 5 a e ei ] o o ]", {"", "", "", "A", "e"}, "_"},  // case matters
      {"[3 _ ]", {"a", "b", "c"}, "_"},
      {"[ 2 x a [5 b c ] ]", {"", "a"}, "[5"},  // "[5" is a label
      {"[ 2 x a [5 b c ] ]", {"", "b"}, "c"},
      {"[ 1 _ a first a second ]", {"a"}, "first"},  // first of equal values
      {"\n\t[1 - x\n[ 2 - y k+s ] ]", {"x", "y"}, "k+s"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tree);
    auto tree = readTree(c.tree);
    EXPECT_EQ(tree->evaluate(featureVector(c.features)).text(), c.label);
  }
}

TEST(DecisionTree, ReadingStopsAfterTheRootsBracket) {
  std::istringstream in("[ 1 _ a b ] rest [");
  auto tree = readDecisionTree(in);
  std::string rest;
  in >> rest;
  EXPECT_EQ(rest, "rest");
  EXPECT_EQ(tree->size(), 3);
  // The size counts switches, cases and leaves but not defaults: here 2 switches, 3 cases and 2
  // leaves make 7.
  EXPECT_EQ(readTree("[ 4 _ a [ 5 a e ei ] o o ]")->size(), 7);
  EXPECT_EQ(readTree("[ 3 _ ]")->size(), 1);
}

TEST(DecisionTree, ReadsWordsOfAnyLength) {
  std::string value(5000, 'v'), label(100000, 'l');
  auto tree = readTree("[ 1 _ " + value + " " + label + " ]");
  EXPECT_EQ(tree->evaluate({intern(value)}).text(), label);
}

// Words and numbers that straddle a refill of the stream's buffer read
// as when the whole text is at hand.
TEST(DecisionTree, ReadsTheSameWhateverTheStreamsBufferSize) {
  const std::string kTrees[] = {
      "[ 4 _ a [ 5 a e ei ] o o ]",
      "\n\t[1 - x\n[ 2 - y k+s ] ] rest",
      "  [ -12345 longdefault caseword [ +678 xyz  ab cdefgh ] ]\n",
      "[ 2 x a [5 b c ] ]",
  };
  for (const std::string& text : kTrees) {
    std::istringstream whole(text);
    const std::string expected = cSource(*readDecisionTree(whole));
    // With '\0' as the delimiter getline takes all that is left, line breaks included, so the
    // check covers exactly where reading stopped.
    std::string expectedRest;
    std::getline(whole, expectedRest, '\0');
    // Chunks of 1 split every word and number, such as "-12345", at each character; 0 leaves the
    // reader without a get area.
    for (size_t chunk : {0, 1, 2, 3, 7}) {
      SCOPED_TRACE(text + " in chunks of " + std::to_string(chunk));
      ChunkedBuffer buffer(text, chunk);
      std::istream in(&buffer);
      EXPECT_EQ(cSource(*readDecisionTree(in)), expected);
      std::string rest;
      std::getline(in, rest, '\0');
      EXPECT_EQ(rest, expectedRest);
    }
  }
  for (const char* bad : {"[ x _ ]", "[ 3 _ a", "[ 99999999999 _ ]"}) {
    ChunkedBuffer buffer(bad, 1);
    std::istream in(&buffer);
    // Only the presence of a message counts here. A read that raises no error becomes "" and fails
    // the check.
    EXPECT_NE(fatalMessage([&] { readDecisionTree(in); }).value_or(""), "") << bad;
  }
}

// Feature 0 is refused at the root and in a nested switch alike, though the test above reads a
// negative feature number.
TEST(DecisionTree, BadTextIsFatal) {
  const std::string kBracket = "Decision tree: Ooops opening bracket\n";
  const std::string kFeature = "SwitchDecision: Ooops, didn't read a feature\n";
  const std::string kUnbalanced = "Decision tree: Ooops, unbalanced brackets in the decision tree\n";
  const struct { std::string text, message; } kCases[] = {
      {"", kBracket},
      {"  \n ", kBracket},
      {"x [ 1 _ ]", kBracket},
      {"[ 0 _ ]", kFeature},
      {"[ x _ ]", kFeature},
      {"[ 1 _ a [ 0 _ ] ]", kFeature},
      {"[", kFeature},
      {"[ 3", kUnbalanced},
      {"[ 3 _", kUnbalanced},
      {"[ 3 _ a", kUnbalanced},
      {"[ 3 _ a [ 4 _ ]", kUnbalanced},  // nested switch closed, root left open
      {deepTree(kMaxTreeDepth + 1), "Decision tree: nested deeper than 10000 levels\n"},
  };
  for (const auto& c : kCases) {
    // Cut to 40 characters because the text of the too deep tree is very long.
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(fatalMessage([&] { readTree(c.text); }), c.message);
  }
}

TEST(DecisionTree, DeepestAllowedTreeWorksWithoutRecursion) {
  auto tree = readTree(deepTree(kMaxTreeDepth));
  EXPECT_EQ(tree->evaluate({intern("a")}).text(), "leaf");
  // Each level adds a switch and a case, and the single leaf adds the 1.
  EXPECT_EQ(tree->size(), 2 * kMaxTreeDepth + 1);

  // The indentation alone comes to nearly 200 million characters at 10000 levels, so the output is
  // counted and not kept.
  CountingBuffer counter;
  std::ostream out(&counter);
  out << *tree;
  long long expected = 0;  // switch, case, default and brace lines per level
  // At depth 0 the switch, case, default and brace lines take 13, 9, 19 and 2 characters with
  // their newlines, 43 in all. Each further level indents all four by one more blank.
  for (long long depth = 0; depth < kMaxTreeDepth; ++depth) expected += 4 * depth + 43;
  expected += kMaxTreeDepth + 12;  // the leaf's line
  EXPECT_EQ(counter.count, expected);
  tree.reset();  // destroyed without recursion as well
}

TEST(CExport, WritesNestedSwitches) {
  EXPECT_EQ(cSource(*readTree("[ 4 _ a [ 5 a e ei ] o o ]")),
            "\nswitch (4) {"
            "\n case a:"
            "\n switch (5) {"
            "\n  case e:"
            "\n  return ei"
            "\n  default: return a"
            "\n }"
            "\n case o:"
            "\n return o"
            "\n default: return _"
            "\n}");
  EXPECT_EQ(cSource(*readTree("[ 12 k+s ]")), "\nswitch (12) {\n default: return k+s\n}");
  EXPECT_EQ(cSource(TerminalDecision(intern("a+b"))), "\nreturn a+b");

  auto tree = readTree("[ 1 _ x [ 2 y ] ]");
  std::ostringstream out;
  // The 2 is the indentation of the case line and of the switch below it; the nested default
  // stands one blank further in.
  printCase(out, tree->cases[0], 2);
  EXPECT_EQ(out.str(), "\n  case x:\n  switch (2) {\n   default: return y\n  }");
}

}  // namespace
