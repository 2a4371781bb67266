// Spanish spelling to phones, for generating the Spanish voice's lexicon.
//
// Words are lower-case Latin-1 (the bytes the voice's "input utf-8" option
// makes of typed text). Phones are SAMPA names: vowels a e i o u, glides j w,
// p b t d k g f T s x jj L m n J N r rr l tS, and w for the letter w of loan
// words; a stressed vowel carries a final "1". Castilian has T for c before
// e/i and z, and L for ll; Latin American seseo and yeismo give s and jj.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SpanishVariety { castilian, latinAmerican };

class SpanishTranscriber {
 public:
  // `knownWord` answers whether a word is in the word list; it decides
  // whether a word in -mente is an adverb (an adjective in the list plus
  // -mente, stressed on both parts). Without it no word is taken for one.
  explicit SpanishTranscriber(SpanishVariety variety,
                              std::function<bool(std::string_view)> knownWord = {});

  // The phones of `word`, separated by single spaces; none when the word
  // holds a byte that is not a Spanish letter (a-z, á é í ó ú ü ñ).
  std::optional<std::string> transcribe(std::string_view word) const;

  // The phones the spelling rules give, without the exception tables.
  std::optional<std::string> byRules(std::string_view word) const;

 private:
  std::string forVariety(std::string phones) const;

  SpanishVariety variety_;
  std::function<bool(std::string_view)> knownWord_;
};

// The words of the transcriber's tables (loan words, unstressed function
// words, and common words the Debian word list lacks, such as hindú), for
// adding those a word list lacks; in Latin-1, in table order.
std::vector<std::string> spanishTableWords();

// Regular inflected forms of a word of the list, spelled in Latin-1, for
// training the letter-to-phone model on more than dictionary forms (the
// list has no plurals and no verb forms): the plural in -s of a word ending
// in a, e or o (accented or not; not an adverb in -mente), and for an infinitive in -ar, -er or -ir
// the forms made by adding an ending to its stem (hablamos, comía, vivido,
// hablarán, habló...). Stem changes (pienso) and spelling changes (cojo) are not
// made, so a few forms are not words; the transcriber still reads each as
// it is spelt, which is all the model learns from.
std::vector<std::string> spanishRegularForms(std::string_view word);
