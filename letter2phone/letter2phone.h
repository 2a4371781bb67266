// Letter-to-phone conversion with a decision tree.
//
// A model file holds "##" comment lines, one attribute line and one tree.
// The attribute letters fix the feature vector the tree sees for each letter:
// S caller-supplied features (the word tag), L letters of left context, the
// letter itself, R letters of right context, and F labels predicted earlier
// (Q: fed back from the left, converting left to right; P: from the right,
// converting right to left). A label names zero ("_"), one or several
// ("k+s") phones.
//
// Feature numbers, for the letter at word position i:
//   1 .. S               the caller-supplied strings
//   S+1 .. S+L           letters i-L .. i-1, farthest first
//   S+L+1                letter i
//   S+L+2 .. S+L+R+1     letters i+1 .. i+R, nearest first
//   S+L+R+2 .. featureCount   the F most recent non-empty labels, latest first
// Positions outside the word, and feedback not predicted yet, hold "-".
//
// Any model may also carry suffix rules, lines "suffix LETTERS MIN PHONE..."
// among the comment lines before its kind line: a word that ends in LETTERS
// after at least MIN other letters is converted as those other letters,
// followed by the PHONEs as they are (a '1' marking stress). Rules are tried
// in file order; the first that fits is used, once.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "segments/phone.h"
#include "tree/decision.h"
#include "tree/flat_tree.h"

struct SuffixRule {
  static constexpr size_t kMaxMinStem = 1000;

  std::string letters;  // never empty, no white space
  size_t minStem = 1;   // 1 to kMaxMinStem
  std::string phones;   // the phone tokens, each followed by one blank

  // Appends the rule's phones to `phones`.
  void appendPhones(PhoneList& phones) const;
};

// The rule of a line "LETTERS MIN PHONE..." (what follows "suffix" in a
// model file); nullopt unless it has all three, MIN is a whole number from 1
// to kMaxMinStem and no PHONE is the empty label "_", holds '+' or is a lone
// "1".
std::optional<SuffixRule> parseSuffixRule(std::string_view line);
// The line of `rule` that parseSuffixRule reads back.
std::string formatSuffixRule(const SuffixRule& rule);
// Rules as lines that each end in a line feed, and back: nullopt unless
// every line is a rule.
std::string formatSuffixRules(const std::vector<SuffixRule>& rules);
std::optional<std::vector<SuffixRule>> parseSuffixRules(std::string_view text);

class Letter2Phone {
 public:
  // Reads the tree that follows the attribute line and checks that it tests
  // only features 1..featureCount. Errors are fatal (code -1).
  Letter2Phone(std::istream& in, int extraCount, int leftCount, int rightCount,
               int feedbackCount);
  // A converter over a tree already read, checked the same way.
  Letter2Phone(std::unique_ptr<FlatTree> tree, int extraCount, int leftCount, int rightCount,
               int feedbackCount);
  virtual ~Letter2Phone() = default;

  // Appends the phones of `word` to `phones`, in the order of its letters,
  // after the first suffix rule that fits it. `extra` points at
  // `extraCount` caller-supplied strings.
  void convert(PhoneList& phones, std::string_view word, const std::string_view* extra);
  // The same without suffix rules: what the model itself gives.
  virtual void convertLetters(PhoneList& phones, std::string_view word,
                              const std::string_view* extra) = 0;

  int extraCount;
  int leftCount;
  int rightCount;
  int feedbackCount;
  int featureCount;
  FeatureVector features;
  std::unique_ptr<Decision> tree;  // a FlatTree in a tree model, null in a graphone model
  std::vector<SuffixRule> suffixRules;

 protected:
  // A model of another kind (graphone.h): no tree, no features.
  Letter2Phone() : extraCount(0), leftCount(0), rightCount(0), feedbackCount(0), featureCount(0) {}

  // Fills the features of the letter at `position` and returns its label.
  // `history` holds the labels fed back so far, latest last, after
  // `feedbackCount` boundary symbols.
  const Symbol& classify(std::string_view word, size_t position,
                         const std::vector<Symbol>& history);
  // Sets the caller-supplied features for a word.
  void setExtraFeatures(const std::string_view* extra);
};

class Letter2PhoneLR : public Letter2Phone {
 public:
  using Letter2Phone::Letter2Phone;
  void convertLetters(PhoneList& phones, std::string_view word,
                      const std::string_view* extra) override;
};

class Letter2PhoneRL : public Letter2Phone {
 public:
  using Letter2Phone::Letter2Phone;
  void convertLetters(PhoneList& phones, std::string_view word,
                      const std::string_view* extra) override;
};

// The phones a class label names, in order: "k+s" names k then s, "_" and
// empty names (from a stray "+") name none. Each phone is made from its
// name as a phone token, so a final '1' becomes the stress mark.
PhoneList labelPhones(std::string_view label);

// Stops reading a model file: a fatal error (code -1) whose message names
// the file line and says what is wrong there.
[[noreturn]] void modelLineError(long line, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Reads a model file and builds the converter its first line after the
// comments and suffix rules selects: "graphone N" a graphone model
// (graphone.h), "rewrite" a rewrite model (rewrite.h), otherwise the
// attribute line of a tree. Errors are fatal
// (code -1).
std::unique_ptr<Letter2Phone> readLetter2Phone(std::istream& in);
