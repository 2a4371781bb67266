// Dutch spelling to phones, for generating the Dutch voice's lexicon.
//
// Words are lower-case Latin-1 (the bytes the voice's "input utf-8" option
// makes of typed text; ij is the two letters i j). Phones are Dutch SAMPA:
// vowels i y u I Y E A O @ e: 2: a: o: Ei 9y Au and, in loan words, E: 9: O:;
// consonants p b t d k g f v s z S Z x G h m n N J l r j w. The stressed
// vowel carries a final "1", exactly one per word: a compound marks only
// its main stress, on its first part. A final -en keeps its n (@ n).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DutchTranscriber {
 public:
  // `knownWord` answers whether a lower-case Latin-1 word is in the word
  // list; it splits compounds into known parts and decides a few prefixes
  // (her-, er-). Without it no word is split.
  explicit DutchTranscriber(std::function<bool(std::string_view)> knownWord = {});

  // The phones of `word`, separated by single spaces; none when the word
  // holds a byte that is not a Dutch letter (a-z, the Latin-1 accented
  // vowels, c cedilla, n tilde, the apostrophe) or has no vowel.
  std::optional<std::string> transcribe(std::string_view word) const;

  // The parts a compound is split into (the word alone when it is not
  // one), each with its linking -s-, -e- or -en-.
  std::vector<std::string> parts(std::string_view word) const;

 private:
  bool known(std::string_view word) const;
  bool splitCompound(std::string_view word, int depth, std::vector<std::string>& parts) const;

  std::function<bool(std::string_view)> knownWord_;
};

// The words of the transcriber's table of function words and irregular
// words, in Latin-1, in table order, for adding those a word list lacks.
std::vector<std::string> dutchTableWords();
