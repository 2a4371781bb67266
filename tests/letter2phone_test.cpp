/*
 * Reads letter-to-phone models from text and follows them through to the phones they give. The
 * attribute line fixes the feature counts and the direction, the tree after it picks a label from
 * those features, and conversion appends the label's phones to a caller's list. Suffix rules are
 * tested both alone, parsed and formatted back, and inside a model, where they take over the end
 * of a word. To see the features themselves, a test first reads a model for its counts and then
 * swaps in a tree that records each vector.
 */
#include "letter2phone/letter2phone.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "base/fatal.h"
#include "support.h"

namespace {

std::unique_ptr<Letter2Phone> readModel(const std::string& text) {
  std::istringstream in(text);
  return readLetter2Phone(in);
}

// Phone names with their marks, separated by blanks.
std::string namesAndMarks(const PhoneList& phones) {
  std::string text;
  // The mark is glued to its name, so phone ey with mark 1 reads "ey1"; an empty list gives an
  // empty text.
  for (const Phone& phone : phones) text += (text.empty() ? "" : " ") + phone.name + phone.marks;
  return text;
}

// A tree stand-in that notes every feature vector it is shown and labels
// each letter from a table ("_" for letters not in it).
class RecordingTree : public Decision {
 public:
  // letterFeature counts from 1, as features do in the model's tree text, so evaluate subtracts 1
  // to index the vector.
  RecordingTree(int letterFeature, const std::map<std::string, std::string>& labels)
      : letterFeature_(letterFeature) {
    for (const auto& [letter, label] : labels) labels_.emplace(letter, intern(label));
  }
  const Symbol& evaluate(const FeatureVector& features) const override {
    // The features are saved as text at once because the converter fills the same vector again for
    // the next letter.
    seen.push_back(joined(features));
    auto label = labels_.find(features[letterFeature_ - 1].text());
    // The result is a reference, so both outcomes must be members that outlive the call; a symbol
    // interned here as a local would dangle.
    return label == labels_.end() ? empty_ : label->second;
  }
  int size() const override { return 1; }
  void printC(std::ostream&, int) const override {}

  // Mutable because evaluate is const in the interface, yet has to note what it was shown.
  mutable std::vector<std::string> seen;

 private:
  int letterFeature_;
  std::map<std::string, Symbol> labels_;
  Symbol empty_ = intern("_");
};

TEST(Letter2PhoneModel, AttributesShapeTheConverter) {
  const std::string kLong(500, 'L');
  const struct {
    std::string header;
    int extra, left, right, feedback;
    bool rightToLeft;
  } kCases[] = {
      {"T\n", 0, 0, 0, 0, false},
      {"\n", 0, 0, 0, 0, false},
      {"   \n", 0, 0, 0, 0, false},
      {"LLTRRQ\n", 0, 2, 2, 1, false},
      {"LLTRRPP\n", 0, 2, 2, 2, true},
      {"L R L\n", 0, 2, 1, 0, false},
      {"## a comment\n \t## indented\nSLTR\r\n", 1, 1, 1, 0, false},
      {"## " + std::string(300, 'c') + "\n" + kLong + "T\n", 0, 500, 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.header.substr(0, 40));
    // The tree tests feature 1, which exists under every header here: even an empty attribute line
    // leaves the letter itself.
    auto model = readModel(c.header + "[ 1 _ ]");
    EXPECT_EQ(model->extraCount, c.extra);
    EXPECT_EQ(model->leftCount, c.left);
    EXPECT_EQ(model->rightCount, c.right);
    EXPECT_EQ(model->feedbackCount, c.feedback);
    // The extra 1 is the current letter, counted whether or not the line has a T. LLTRRQ gives 0 +
    // 2 + 2 + 1 + 1 = 6.
    EXPECT_EQ(model->featureCount, c.extra + c.left + c.right + c.feedback + 1);
    EXPECT_EQ(model->features.size(), static_cast<size_t>(model->featureCount));
    // The direction shows only in the dynamic type: the row with P feedback must give the
    // right-to-left class, the others must not.
    EXPECT_EQ(dynamic_cast<Letter2PhoneRL*>(model.get()) != nullptr, c.rightToLeft);
  }
}

TEST(Letter2PhoneModel, BadModelsAreFatal) {
  // Must outlive kCases, which keeps bare pointers into this string.
  const std::string kBracket = "Decision tree: Ooops opening bracket\n";
  // LTR gives three features, so a test of feature 4 is refused, and so is -2 in a nested switch.
  // Line numbers in suffix messages count comment lines too. A blank line already is the attribute
  // line, so a "##" after it is taken as tree text.
  const struct { const char* text; const char* message; } kCases[] = {
      {"#\n[ 1 _ ]", "Unknown Attribute #\n"},
      {"L\tT\n[ 1 _ ]", "Unknown Attribute \t\n"},
      {"LTRx\n[ 1 _ ]", "Unknown Attribute x\n"},
      {"LQP\n[ 1 _ ]", "Can't apply LEFT and RIGHT feedback at the same time\n"},
      {"", kBracket.c_str()},
      {"## comments only\n", kBracket.c_str()},
      {"## c\n\n## read as tree text\n[ 1 _ ]", kBracket.c_str()},
      {"T\n[ 0 _ ]", "SwitchDecision: Ooops, didn't read a feature\n"},
      {"T\n[ 1 _ a", "Decision tree: Ooops, unbalanced brackets in the decision tree\n"},
      {"S S T\n[ 1 _ ]", "Letter-to-phone model: 2 S attributes, but words carry only one tag\n"},
      {"LTR\n[ 4 _ ]",
       "Letter-to-phone model: the tree tests feature 4, but the attributes give only features 1 to 3\n"},
      {"LTR\n[ 1 _ a [ -2 _ ] ]",
       "Letter-to-phone model: the tree tests feature -2, but the attributes give only features 1 to 3\n"},
      {"suffix mente\nT\n[ 1 _ ]",
       "Letter-to-phone model line 1: not a suffix rule \"suffix LETTERS MIN PHONE...\"\n"},
      {"## c\nsuffix s 1 s\n  suffix\nT\n[ 1 _ ]",
       "Letter-to-phone model line 3: not a suffix rule \"suffix LETTERS MIN PHONE...\"\n"},
      {"suffixes\n[ 1 _ ]", "Unknown Attribute s\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      readModel(c.text);
      // Unlike FAIL, this does not return, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), std::string(c.message));
      EXPECT_EQ(error.code(), -1);
    }
  }
}

TEST(SuffixRule, ReadsWholeRulesOnly) {
  // A null read means the line is refused. The number must be plain digits from 1 to 1000, hence
  // no "+1", "3x" or 1001. Phones must be single and real: "_", the pair "k+s" and a mark without
  // a phone are refused. Blanks, tabs and a final carriage return are normalized away.
  const struct { const char* line; const char* read; } kCases[] = {
      {"mente 3 m e1 n t e", "mente 3 m e1 n t e"},
      {" \tx\t1000  y1\r", "x 1000 y1"},
      {"\xe9s 1 s", "\xe9s 1 s"},
      {"", nullptr},
      {"mente", nullptr},
      {"mente 3", nullptr},
      {"mente three m", nullptr},
      {"mente 3x m", nullptr},
      {"mente 0 m", nullptr},
      {"mente -1 m", nullptr},
      {"mente +1 m", nullptr},
      {"mente 1001 m", nullptr},
      {"mente 99999999999999999999 m", nullptr},
      {"mente 3 _", nullptr},
      {"mente 3 k+s", nullptr},
      {"mente 3 m 1", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    std::optional<SuffixRule> rule = parseSuffixRule(c.line);
    // Has to stop the test on a mismatch: a rule read where none was expected would be compared
    // with a null c.read below.
    ASSERT_EQ(rule.has_value(), c.read != nullptr);
    if (rule) {
      EXPECT_EQ(formatSuffixRule(*rule), c.read);
    }
  }
  // The lines of several rules, as a voice image keeps them.
  std::optional<std::vector<SuffixRule>> rules = parseSuffixRules("a 1 b\nc 2 d e1\n");
  ASSERT_TRUE(rules.has_value());
  EXPECT_EQ(formatSuffixRules(*rules), "a 1 b\nc 2 d e1\n");
  // No text means no rules, which is a present but empty vector and not a failed parse.
  EXPECT_TRUE(parseSuffixRules("")->empty());
  // One bad line spoils the whole text, as does a blank line or a last line without its line feed.
  for (const char* text : {"a 1 b", "a 1 b\n\n", "a 1 b\nc 0 d\n"}) EXPECT_FALSE(parseSuffixRules(text)) << text;
}

// The first rule that fits a word converts the letters before its suffix with
// the model and adds its phones, stress included; other words are the
// model's alone.
TEST(SuffixRule, ConvertsTheRestOfTheWordWithTheModel) {
  auto model = readModel("## a model\nsuffix ment 2 m e1 n t\n## rules may lie among comments\n"
                         "suffix t 1 d\nTQ\n[ 1 _ a a1 b b ]");
  EXPECT_EQ(model->suffixRules.size(), 2u);
  // For "abment" the first rule leaves "ab", which meets its minimum of 2, so the model gives a1 b
  // and the rule adds m e1 n t. "bment" leaves one letter, so the second rule takes the t, and of
  // "bmen" only b has a label.
  const struct { const char* word; const char* phones; } kCases[] = {
      {"abment", "a1 b m e1 n t"},
      {"abament", "a1 b a1 m e1 n t"},
      {"bment", "b d"},  // too short a rest for the first rule
      {"ab", "a1 b"},
      {"t", ""},  // a suffix with no letter before it is no suffix
      {"", ""},
  };
  for (const auto& c : kCases) {
    // The list starts with a phone to prove that convert appends and leaves earlier content alone.
    PhoneList phones{Phone("#")};
    model->convert(phones, c.word, nullptr);
    EXPECT_EQ(namesAndMarks(phones), "#" + std::string(*c.phones ? " " : "") + c.phones) << c.word;
  }
}

// Missing neighbours and feedback show as "-". Feedback holds whole labels, nearest first: with
// TQQ, c sees "c q p". A letter labelled "_" leaves no feedback, so without q it sees "c p -".
// Going right to left, x of "ax" is evaluated first, yet the phones still come out in word order.
// Empty parts of "+x++y+" are dropped.
TEST(Letter2PhoneConvert, FeaturesAndPhonesInBothDirections) {
  const struct {
    const char* attributes;
    const char* word;
    std::map<std::string, std::string> labels;
    std::vector<std::string> seen;  // one feature vector per evaluation
    const char* phones;             // after the phone already in the list
  } kCases[] = {
      {"LTRQ", "ax", {{"a", "e"}, {"x", "k+s"}}, {"- a x -", "a x - e"}, "e k s"},
      {"LTRQ", "ax", {{"x", "k+s"}}, {"- a x -", "a x - -"}, "k s"},
      {"LTRP", "ax", {{"a", "e"}, {"x", "k+s"}}, {"a x - -", "- a x k+s"}, "e k s"},
      {"LTRP", "ax", {{"a", "e"}}, {"a x - -", "- a x -"}, "e"},
      {"TQQ", "abc", {{"a", "p"}, {"b", "q"}, {"c", "r"}}, {"a - -", "b p -", "c q p"}, "p q r"},
      {"TQQ", "abc", {{"a", "p"}, {"c", "r"}}, {"a - -", "b p -", "c p -"}, "p r"},
      {"TP", "abc", {{"a", "p"}, {"c", "r"}}, {"c -", "b r", "a r"}, "p r"},
      {"LLTRRQ", "a", {}, {"- - a - - -"}, ""},
      {"LLTRRP", "a", {}, {"- - a - - -"}, ""},
      {"SLT", "ab", {}, {"noun - a", "noun a b"}, ""},
      {"TQ", "ab", {{"a", "a+b+c"}, {"b", "d1"}}, {"a -", "b a+b+c"}, "a b c d1"},
      {"TP", "ab", {{"a", "a+b+c"}, {"b", "d1"}}, {"b -", "a d1"}, "a b c d1"},
      {"TQ", "ab", {{"a", "+x++y+"}, {"b", "z"}}, {"a -", "b +x++y+"}, "x y z"},
      {"TP", "ab", {{"a", "+x++y+"}, {"b", "z"}}, {"b -", "a z"}, "x y z"},
      {"TQ", "", {}, {}, ""},
      {"TP", "", {}, {}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.attributes) + " " + c.word);
    auto model = readModel(std::string(c.attributes) + "\n[ 1 _ ]");
    // The letter comes after the tag and the left letters: for SLT that is feature 1 + 1 + 1 = 3.
    auto tree = std::make_unique<RecordingTree>(model->extraCount + model->leftCount + 1, c.labels);
    // Taken before the move, which leaves tree null; the object itself lives on in the model.
    const RecordingTree& recorder = *tree;
    model->tree = std::move(tree);
    PhoneList phones{Phone("#")};
    std::string_view tag = "noun";
    model->convert(phones, c.word, &tag);
    EXPECT_EQ(recorder.seen, c.seen);
    EXPECT_EQ(namesAndMarks(phones), "#" + std::string(*c.phones ? " " : "") + c.phones);
  }
}

TEST(Letter2PhoneConvert, ModelTreeDecides) {
  // Feature 2 is the letter in both models. Left to right the last vector belongs to e, right to
  // left to a, so lastFeatures also tells the directions apart.
  const struct { const char* model; const char* lastFeatures; } kCases[] = {
      {"## left to right\nLTRQ\n[ 2 _ a e x k+s e ey1 ]", "x e - k+s"},
      {"## right to left\nLTRP\n[ 2 _ a e x k+s e ey1 ]", "- a x k+s"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.model);
    auto model = readModel(c.model);
    PhoneList phones{Phone("#")};
    model->convert(phones, "axe", nullptr);
    EXPECT_EQ(namesAndMarks(phones), "# e k s ey1");
    // The label "ey1" is split, the digit going to marks and not staying in the name.
    EXPECT_EQ(phones.back().name, "ey");
    EXPECT_EQ(joined(model->features), c.lastFeatures);
    model->convert(phones, "ax", nullptr);
    EXPECT_EQ(namesAndMarks(phones), "# e k s ey1 e k s");

    // No limit on the length of a word.
    PhoneList many;
    // Each x becomes the pair k+s, so 1000 letters give 2000 phones.
    model->convert(many, std::string(1000, 'x'), nullptr);
    EXPECT_EQ(many.size(), 2000u);
  }
}

}  // namespace
