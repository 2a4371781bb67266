// Scoring a letter-to-phone model against a dictionary.
//
// Each word is converted exactly as the voices convert it (the model is read
// and run by the library's own converter) and compared with the dictionary's
// pronunciation: a word is right when every phone is; phone errors are the
// edit distance (insertions, deletions, substitutions) between the two phone
// sequences. "With stress" compares phones with their stress mark, "without
// stress" ignores it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "letter2phone/letter2phone.h"
#include "letter2phone/train/dictionary.h"

struct Scores {
  long words = 0;
  long wordsRight = 0;
  long wordsRightIgnoringStress = 0;
  long phones = 0;  // in the dictionary's pronunciations
  long phoneErrors = 0;
  long phoneErrorsIgnoringStress = 0;

  double wordAccuracy() const { return words ? double(wordsRight) / words : 0; }
  double wordAccuracyIgnoringStress() const {
    return words ? double(wordsRightIgnoringStress) / words : 0;
  }
  double phoneAccuracy() const { return phones ? 1 - double(phoneErrors) / phones : 0; }
  double phoneAccuracyIgnoringStress() const {
    return phones ? 1 - double(phoneErrorsIgnoringStress) / phones : 0;
  }
};

size_t editDistance(const std::vector<std::string>& a, const std::vector<std::string>& b);

// Scores the model on the entries. With `errors`, each word converted wrongly
// (stress counted) is written there as "word<TAB>dictionary<TAB>model".
Scores evaluateModel(Letter2Phone& model, const std::vector<DictionaryEntry>& entries,
                     std::ostream* errors = nullptr);
