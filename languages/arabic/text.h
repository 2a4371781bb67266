// The Arabic text reader: a decoded line (languages/arabic/script.h) to the
// words a person says, with the phrase boundaries spaced.
//
// Words are runs of Arabic letters and signs, or of ASCII letters and '~'
// (romanised text); digits are read as number words; the boundary tokens
// , ; : ( ) . ! ? stand alone; everything else separates words. The output
// is words separated by single spaces, as the English reader gives.
//
// Arabic is spoken differently at the edges of a phrase (which ends at
// , ; : . ! ? or the line's end), and only the reader sees across words, so
// it gives those two words the spelling the rule model
// (voices/arabic/letter2phone) reads as their edge form:
// - the last word its pausal form: final short vowels and tanwin dropped
//   (ta marbuta then reads as a), tanwin fath on alif or alif maqsura
//   written as fatha, read as a long aa;
// - the first word its initial form: a bare alif before a consonant (a
//   hamzat al-wasl, silent inside a phrase) written as the hamza it is
//   spoken as, with fatha for the article (al-) and kasra otherwise.
// A word the lexicon knows (typed without vowels) keeps its spelling: at the
// end of a phrase it takes its pausal key, at the start its initial
// spelling, when the lexicon knows those too (the lexicon writer,
// tools/arabic/lexicon.h, gives a word such entries where its reading
// changes there).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "speak/pack.h"

namespace arabic {

// How numbers are said, in vowelled words (voice bytes).
struct NumberReading {
  // The words of a run of ASCII digits.
  std::function<std::vector<std::string>(std::string_view digits)> cardinal;
  // The words of a number with a decimal point: its two digit runs.
  std::function<std::vector<std::string>(std::string_view whole, std::string_view fraction)> decimal;
  std::string percent;  // said after a number followed by '%'
  std::string minus;    // said before a number that a '-' starts
};

// The pausal and the phrase-initial spelling of a word in voice bytes.
std::string pausalSpelling(std::string_view word);
std::string initialSpelling(std::string_view word);
// The lexicon key of a word's pausal reading: the word and a sukun.
std::string pausalKey(std::string_view word);

// The words of `line` handed to `take` a phrase at a time: each piece ends
// just after a boundary token (the last may end with a word) and the next
// piece starts with a space. Commas between groups of three digits are
// dropped (1,000,000); a '-' just before a number, with no digit or letter
// before it, is a minus.
void readArabicText(std::string_view line, const KnownWord& known, const NumberReading& numbers,
                    const TextPiece& take);
// The same, as one string.
std::string readArabicText(std::string_view line, const KnownWord& known,
                           const NumberReading& numbers);

}  // namespace arabic
