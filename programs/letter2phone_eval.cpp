// letter2phone_eval: scores a letter-to-phone model on a dictionary.
//
//   letter2phone_eval [--holdout N] [--errors] DICTIONARY MODEL
//
// With --holdout N only entries N, 2N, 3N, ... are scored: the words that
// letter2phone_train --holdout N left out. Prints word accuracy and phone
// accuracy (one minus edit distance over reference phones), with and without
// stress. --errors first lists every word converted wrongly. --new-words
// scores, after all held-out words, those with no inflected relative among
// the training words on their own.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/fatal.h"
#include "base/scan.h"
#include "letter2phone/train/dictionary.h"
#include "letter2phone/train/evaluate.h"
#include "letter2phone/train/relatives.h"

namespace {

const char kUsage[] = "Usage: letter2phone_eval [--holdout N] [--errors] [--new-words] DICTIONARY MODEL\n";

void printScores(const Scores& s) {
  std::printf("words: %ld\n", s.words);
  std::printf("word accuracy with stress:     %6.2f %% (%ld right)\n", 100 * s.wordAccuracy(),
              s.wordsRight);
  std::printf("word accuracy without stress:  %6.2f %% (%ld right)\n",
              100 * s.wordAccuracyIgnoringStress(), s.wordsRightIgnoringStress);
  std::printf("phone accuracy with stress:    %6.2f %% (%ld errors in %ld phones)\n",
              100 * s.phoneAccuracy(), s.phoneErrors, s.phones);
  std::printf("phone accuracy without stress: %6.2f %% (%ld errors)\n",
              100 * s.phoneAccuracyIgnoringStress(), s.phoneErrorsIgnoringStress);
}

int run(int argc, char** argv) {
  int holdout = 0;
  bool listErrors = false, newWords = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--errors") {
      listErrors = true;
    } else if (argument == "--new-words") {
      newWords = true;
    } else if (argument == "--holdout" && i + 1 < argc) {
      std::optional<long> value = wholeInteger(argv[++i], 0, kMaxCount);
      if (!value) fatal(kExitUsage, "%s", kUsage);
      holdout = static_cast<int>(*value);
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() != 2) fatal(kExitUsage, "%s", kUsage);
  std::ifstream dictionaryIn(files[0]);
  if (!dictionaryIn) fatal(kExitFailure, "Cannot open dictionary %s\n", files[0].c_str());
  std::ifstream modelIn(files[1]);
  if (!modelIn) fatal(kExitFailure, "Cannot open model %s\n", files[1].c_str());
  Dictionary dictionary = readDictionary(dictionaryIn);
  std::unique_ptr<Letter2Phone> model = readLetter2Phone(modelIn);
  Split split = splitHoldout(dictionary.entries, holdout);
  const std::vector<DictionaryEntry>& words = holdout > 0 ? split.test : split.train;
  Scores s = evaluateModel(*model, words, listErrors ? &std::cout : nullptr);
  std::cout.flush();
  printScores(s);
  if (newWords) {
    std::unordered_set<std::string> training;
    for (const DictionaryEntry& entry : split.train) training.insert(entry.word);
    std::vector<DictionaryEntry> unrelated;
    for (const DictionaryEntry& entry : words)
      if (!hasInflectedRelative(entry.word, training)) unrelated.push_back(entry);
    std::printf("of these, words with no inflected relative among the training words:\n");
    printScores(evaluateModel(*model, unrelated));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
