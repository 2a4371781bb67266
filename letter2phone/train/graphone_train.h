// Training a graphone model (see letter2phone/graphone.h) from aligned words.
//
// Every aligned letter with its label is one graphone; a word is the
// sequence of its graphones between two word boundaries. The trainer counts
// the n-grams of these sequences up to the order asked for, smooths them
// with interpolated modified Kneser-Ney (three discounts an order, from the
// counts of counts; lower orders count the distinct graphones seen before an
// n-gram, except n-grams that start at the word boundary, which have none),
// prunes, and turns the result into a backoff model: each kept n-gram keeps
// its interpolated probability and each history gets the weight that makes
// its distribution sum to one.
//
// Pruning drops n-grams the model can do without: those of order 3 and up
// seen fewer than `minCount` times, and those whose probability the backoff
// estimate already matches, weighted by how often they occur: count x
// |log10 p - log10 (backoff weight x lower-order p)| below `prune`. With
// `entropyPrune` above 0 the second test is instead what dropping the
// n-gram alone would cost the training words' log10 likelihood: its
// history's count times the relative entropy between the history's
// distribution with and without it, which also counts the other graphones
// whose backoff estimates the history's new weight changes. At the same
// size it keeps the n-grams that matter better. An n-gram that a kept one
// extends, or is the suffix of a kept one, stays, so the model keeps every
// history and every backoff target it needs.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "letter2phone/train/grow.h"

struct GraphoneOptions {
  int order = 4;
  int minCount = 1;
  double prune = 2;
  double entropyPrune = 0;  // when above 0, used in place of `prune`
};

struct TrainedGraphones {
  int order = 0;
  // Graphone g (1..G) is graphones[g - 1]: its letter and its label.
  std::vector<std::pair<unsigned char, std::string>> graphones;
  // The kept n-grams of each order (index 1..order), sorted by parent and
  // then graphone.
  struct Level {
    std::vector<uint32_t> parent;  // index in the level below (0 in level 1)
    std::vector<int32_t> token;
    std::vector<double> logProb, backoff;  // log10
  };
  std::vector<Level> levels;
  // Vowels the labels may not show by a stress (written on a "vowels"
  // line), such as a reduced vowel that is never stressed.
  std::vector<std::string> vowels;
  size_t ngramCount() const;
};

TrainedGraphones trainGraphones(const std::vector<AlignedWord>& words, const GraphoneOptions& options);

// Writes the model file: the `comments` as "##" lines, the suffix rules,
// then the model.
void writeGraphoneModel(std::ostream& out, const TrainedGraphones& model,
                        const std::vector<std::string>& comments,
                        const std::vector<SuffixRule>& rules = {});
