// Reading runs of digits as English number words.
//
// `digitsToWords` picks one of three readings for a word of ASCII digits:
// four-digit numbers from 1100 to 2099 read as years ("nineteen oh five",
// "twenty ten"), except 2000 to 2009, which read as cardinals ("two thousand
// five"); other numbers of at most fifteen digits without a leading zero read
// as cardinals ("one hundred one"); leading zeros and longer runs read digit
// by digit ("zero zero seven"). The words are views into a constant table and
// are spelled as a lexicon spells them, so the caller looks each one up as if
// it had been typed out.
#pragma once

#include <string_view>
#include <vector>

#include "base/scan.h"

// The English words that read `digits`; empty unless it is a digit word.
std::vector<std::string_view> digitsToWords(std::string_view digits);

// The English words that read `digits` as a cardinal, never as a year
// ("1500" is "one thousand five hundred"); leading zeros and runs longer than
// fifteen digits read digit by digit. Empty unless it is a digit word.
std::vector<std::string_view> cardinalToWords(std::string_view digits);

// The words of `digits` as an ordinal ("21" is "twenty first", "100" is "one
// hundredth"): the cardinal with its last word made
// ordinal. Digit-by-digit readings end in the ordinal of their last digit.
std::vector<std::string_view> ordinalToWords(std::string_view digits);

// The ordinal form of one number word ("one" to "first", "twenty" to
// "twentieth"); the word itself when it has none.
std::string_view ordinalOf(std::string_view numberWord);
