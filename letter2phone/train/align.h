// Letter-to-phone alignment learnt by expectation maximisation.
//
// Every letter of a word emits nothing ("_"), one phone, or two phones joined
// by "+" (x gives "k+s"), in order, so that the letters together emit the
// word's pronunciation. The aligner learns how likely each letter is to emit
// each of these from the dictionary itself: forward-backward passes over all
// alignments of every word, re-estimating the probabilities each round.
// Pairs are learnt in two stages so that they are only used where they are
// needed: first they are allowed only in words with more phones than
// letters, then every (letter, pair) that earned enough weight there is
// allowed everywhere. The final alignment of a word is its most likely one;
// between equally likely ones the earlier letter takes the phone, so the
// double l of "bell" aligns as "l _".
//
// Stress takes no part in the alignment: a trailing '1' is ignored while
// learning, and kept in the labels.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "letter2phone/train/dictionary.h"

struct AlignOptions {
  int iterations = 8;      // forward-backward rounds in each stage
  double minPairCount = 5;  // weight a (letter, pair) needs to be allowed
};

class Aligner {
 public:
  explicit Aligner(const std::vector<DictionaryEntry>& entries, AlignOptions options = {});

  // One label a letter: "_", a phone, or "p+q". Empty when the word cannot be
  // aligned (more than two phones a letter, or no letters).
  std::optional<std::vector<std::string>> align(const DictionaryEntry& entry) const;

  // The (letter, pair) emissions allowed after the first stage, as "x k+s".
  std::vector<std::string> allowedPairs() const;

 private:
  struct Encoded {
    std::vector<int> letters;  // letter indexes
    std::vector<int> phones;   // phone indexes, stress removed
  };
  enum class Pairs { kNone, kAllowed, kAll };

  Encoded encode(const DictionaryEntry& entry, bool grow);
  std::optional<Encoded> encodeKnown(const DictionaryEntry& entry) const;
  int pairIndex(int first, int second) const { return 1 + phoneCount_ + first * phoneCount_ + second; }
  double probability(int letter, int emission, Pairs pairs) const;
  void expectationRound(const std::vector<Encoded>& words, bool pairsOnlyWhenNeeded);
  std::vector<int> viterbi(const Encoded& word) const;

  AlignOptions options_;
  std::unordered_map<unsigned char, int> letterIndex_;
  std::unordered_map<std::string, int> phoneIndex_;
  int phoneCount_ = 0;
  int emissionCount_ = 0;  // 1 (nothing) + phones + phone pairs
  std::vector<std::vector<double>> probabilities_;  // [letter][emission]
  std::vector<std::vector<char>> allowed_;          // [letter][emission], pairs only
  std::vector<unsigned char> letters_;              // index -> byte
  std::vector<std::string> phoneNames_;             // index -> base phone
};
