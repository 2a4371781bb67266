// Reading a letter-to-phone model: comment lines and suffix rules, the
// attribute line, then the tree. Header lines are read whole at any length.
// The loader rejects what the converters could not use safely: a tree that
// tests a feature the attributes do not provide, and more caller-supplied
// features than the front end passes (one, the word tag).
#include <cstdarg>
#include <cstdio>
#include <istream>
#include <string>

#include "base/fatal.h"
#include "base/scan.h"
#include "letter2phone/graphone.h"
#include "letter2phone/letter2phone.h"
#include "letter2phone/rewrite.h"

namespace {

struct Attributes {
  int extra = 0;
  int left = 0;
  int right = 0;
  int fromLeft = 0;   // Q
  int fromRight = 0;  // P
};

// A comment line starts with "##" after optional white space.
bool isComment(const std::string& line) {
  size_t start = line.find_first_not_of(" \t\n\v\f\r");
  return start != std::string::npos && line.compare(start, 2, "##") == 0;
}

Attributes parseAttributes(const std::string& line) {
  Attributes counts;
  for (char c : line) {
    switch (c) {
      case 'S': ++counts.extra; break;
      case 'L': ++counts.left; break;
      case 'R': ++counts.right; break;
      case 'Q': ++counts.fromLeft; break;
      case 'P': ++counts.fromRight; break;
      case 'T': case ' ': case '\f': case '\r': case '\n': break;
      default: fatal(kExitFailure, "Unknown Attribute %c\n", c);
    }
  }
  return counts;
}

}  // namespace

Letter2Phone::Letter2Phone(std::istream& in, int extraCount, int leftCount, int rightCount,
                           int feedbackCount)
    : Letter2Phone(readFlatTree(in), extraCount, leftCount, rightCount, feedbackCount) {}

Letter2Phone::Letter2Phone(std::unique_ptr<FlatTree> flatTree, int extraCount, int leftCount,
                           int rightCount, int feedbackCount)
    : extraCount(extraCount),
      leftCount(leftCount),
      rightCount(rightCount),
      feedbackCount(feedbackCount),
      featureCount(extraCount + leftCount + rightCount + feedbackCount + 1),
      features(featureCount, intern("-")) {
  if (const FlatTree::Switch* node = flatTree->firstFeatureOutside(featureCount)) {
    fatal(kExitFailure, "Letter-to-phone model: the tree tests feature %d, but the attributes give only features 1 to %d\n",
          node->feature, featureCount);
  }
  tree = std::move(flatTree);
}

namespace {

// The rest of a line whose first word is "suffix"; nullopt for another line.
std::optional<std::string_view> suffixRuleText(std::string_view line) {
  size_t start = 0;
  while (start < line.size() && isWhiteSpace(line[start])) ++start;
  line.remove_prefix(start);
  constexpr std::string_view kWord = "suffix";
  if (!line.starts_with(kWord) || (line.size() > kWord.size() && !isWhiteSpace(line[kWord.size()])))
    return std::nullopt;
  return line.substr(kWord.size());
}

// The model whose kind line is `line`, file line `lineNumber`.
std::unique_ptr<Letter2Phone> readModel(std::istream& in, const std::string& line, long lineNumber) {
  if (isGraphoneKindLine(line))
    return std::make_unique<Letter2PhoneGraphone>(readGraphoneModel(in, line, lineNumber));
  if (isRewriteKindLine(line))
    return std::make_unique<Letter2PhoneRewrite>(readRewriteModel(in, line, lineNumber));
  Attributes counts = parseAttributes(line);
  if (counts.fromLeft > 0 && counts.fromRight > 0) {
    fatal(kExitFailure, "Can't apply LEFT and RIGHT feedback at the same time\n");
  }
  if (counts.extra > 1) {
    fatal(kExitFailure, "Letter-to-phone model: %d S attributes, but words carry only one tag\n",
          counts.extra);
  }
  if (counts.fromRight > 0) {
    return std::make_unique<Letter2PhoneRL>(in, counts.extra, counts.left, counts.right,
                                            counts.fromRight);
  }
  return std::make_unique<Letter2PhoneLR>(in, counts.extra, counts.left, counts.right,
                                          counts.fromLeft);
}

}  // namespace

void modelLineError(long line, const char* format, ...) {
  char message[300];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  fatal(kExitFailure, "Letter-to-phone model, line %ld: %s\n", line, message);
}

std::unique_ptr<Letter2Phone> readLetter2Phone(std::istream& in) {
  // At end of input the line is left empty: a model without attributes,
  // whose missing tree is then reported.
  std::string line;
  long lineNumber = 0;
  std::vector<SuffixRule> rules;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (isComment(line)) continue;
    std::optional<std::string_view> ruleText = suffixRuleText(line);
    if (!ruleText) break;
    std::optional<SuffixRule> rule = parseSuffixRule(*ruleText);
    if (!rule) {
      fatal(kExitFailure, "Letter-to-phone model line %ld: not a suffix rule \"suffix LETTERS MIN PHONE...\"\n",
            lineNumber);
    }
    rules.push_back(std::move(*rule));
  }
  std::unique_ptr<Letter2Phone> model = readModel(in, line, lineNumber);
  model->suffixRules = std::move(rules);
  return model;
}
