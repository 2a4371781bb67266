// French spelling to phones, for generating the French voice's lexicon.
//
// Words are lower-case Latin-1 (the bytes the voice's "input utf-8" option
// makes of typed text); the ligature oe, which Latin-1 lacks, is written as
// the two letters o e, as the Debian word list writes it (coeur, oeuvre).
// A word may hold an apostrophe (l', aujourd'hui) or hyphens (peut-être).
// Phones are French SAMPA names: vowels a e E i o O u y 2 9 @ a~ e~ o~ 9~,
// consonants p b t d k g f v s z S Z m n J N l R j w H. A content word
// carries a final "1" on its last vowel other than @; function words
// (articles, pronouns, prepositions, conjunctions, auxiliary forms) and
// elided forms carry none.
//
// An e muet inside a word is dropped when one consonant stands on each side
// of it and a vowel comes before (samedi "s a m d i1", maintenant
// "m e~ t n a~1"); it is kept in the first syllable (petit) and after two
// consonants (vendredi).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FrenchTranscriber {
 public:
  // `knownWord` answers whether a word is in the word list. It tells a verb
  // form in -ent (parlent, its e n t silent: parler exists) from a noun or
  // adverb (moment), a verb form in -tions (portions) from a noun (nations),
  // and tenir's forms (maintien) from adjectives in -tien (égyptien).
  // Without it every -ent is read as a noun's.
  explicit FrenchTranscriber(std::function<bool(std::string_view)> knownWord = {});

  // The phones of `word`, separated by single spaces; none when the word
  // holds a byte that is not a French letter, an apostrophe or a hyphen, or
  // no letter at all.
  std::optional<std::string> transcribe(std::string_view word) const;

 private:
  std::optional<std::string> transcribeParts(std::string_view word) const;
  std::string byRules(std::string_view word) const;
  bool isVerbEnding(std::string_view word) const;
  bool known(const std::string& word) const;

  std::function<bool(std::string_view)> knownWord_;
};

// The words of the transcriber's tables (irregular words, function words,
// elided forms), for adding those a word list lacks; in Latin-1, in table
// order.
std::vector<std::string> frenchTableWords();
