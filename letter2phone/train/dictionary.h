// Pronouncing dictionaries for training and evaluating letter-to-phone models.
//
// A dictionary is a lexicon file of the voices' own format: optional "#"
// comment lines at the top, then one entry a line, the word, one space and
// its phone tokens separated by blanks. Entries keep their file order, which
// the standard train/test split depends on; a word's first entry wins, as it
// does in a voice's lexicon.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct DictionaryEntry {
  std::string word;
  std::vector<std::string> phones;  // tokens as written, stress mark included
};

struct Dictionary {
  std::vector<DictionaryEntry> entries;
  int duplicates = 0;  // later entries of a word already read, dropped
};

Dictionary readDictionary(std::istream& in);

// False for an entry the model format cannot carry: a word holding a blank,
// a control character, "[" or "]" (which would end or open a switch or split
// a word), or a phone that is the empty label "_", holds "+", "[" or "]", or
// is a lone "1" (a stress mark on no phone).
bool fitsModelFormat(const DictionaryEntry& entry);

// The standard split: with `every` = 10, entries 10, 20, 30, ... (counting
// from 1 in file order) are held out for testing and the rest train.
// `every` = 0 holds nothing out.
struct Split {
  std::vector<DictionaryEntry> train;
  std::vector<DictionaryEntry> test;
};
Split splitHoldout(const std::vector<DictionaryEntry>& entries, int every);
