// Letter-to-phone conversion with a decision tree.
//
// A model file holds "##" comment lines, one attribute line and one tree.
// The attribute letters fix the feature vector the tree sees for each letter:
// S caller-supplied features (the word tag), L letters of left context, the
// letter itself, R letters of right context, and F labels predicted earlier
// (Q: fed back from the left, converting left to right; P: from the right,
// converting right to left). A label names zero ("_"), one or several
// ("k+s") phones.
#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include "segments/phone.h"
#include "tree/decision.h"

class Letter2Phone {
 public:
  Letter2Phone(std::istream& in, int extraCount, int leftCount, int rightCount,
               int feedbackCount);
  virtual ~Letter2Phone() = default;

  // Appends the phones of `word` to `phones`, in the order of its letters.
  // `extra` points at `extraCount` caller-supplied strings.
  virtual void convert(PhoneList& phones, std::string_view word,
                       const std::string_view* extra) = 0;

  int extraCount;
  int leftCount;
  int rightCount;
  int feedbackCount;
  int featureCount;
  FeatureVector features;
  std::unique_ptr<Decision> tree;
};

class Letter2PhoneLR : public Letter2Phone {
 public:
  using Letter2Phone::Letter2Phone;
  void convert(PhoneList& phones, std::string_view word,
               const std::string_view* extra) override;
};

class Letter2PhoneRL : public Letter2Phone {
 public:
  using Letter2Phone::Letter2Phone;
  void convert(PhoneList& phones, std::string_view word,
               const std::string_view* extra) override;
};

// Reads a model file and builds the converter its attribute line selects.
// Errors are fatal (code -1).
std::unique_ptr<Letter2Phone> readLetter2Phone(std::istream& in);
