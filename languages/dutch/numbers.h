// Reading runs of digits as Dutch number words.
//
// Dutch writes a number below a million as one word ("vijfentachtig",
// "tweehonderdeenenveertig"), with a space after "duizend" ("tweeduizend
// vijfhonderd") and around "miljoen", "miljard" and "biljoen" ("twee
// miljoen"). A lexicon holds the short compounds and few of the long ones,
// so each reading is built as a tree of parts ("negentienhonderdvierentachtig"
// of "negentienhonderd" and "vierentachtig", the first of "negentien" and
// "honderd") and said as the longest parts the lexicon knows: a compound is
// said whole when `known` has it (or when there is no `known`), else part by
// part, down to words such as "twee" and "honderd".
//
// Words are spelled in Latin-1, as the lexicon spells them: 22 is
// "twee\xEBntwintig" (tweeëntwintig), the number one standing alone is
// "\xE9\xE9n" (één).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speak/pack.h"

namespace dutch {

// The longest number this reads as a cardinal: fifteen digits.
inline constexpr size_t kMaxCardinalDigits = 15;

// The words of `digits` (ASCII digits only) as a cardinal: "0" is "nul",
// "1000" is "duizend", "2500" is "tweeduizend vijfhonderd". Leading zeros
// and runs longer than kMaxCardinalDigits read digit by digit.
std::vector<std::string> cardinalWords(std::string_view digits, const KnownWord& known = {});

// As `cardinalWords`, but a number from 1100 to 1999 reads by hundreds, as
// years are read and as people say such numbers: 1984 is
// "negentienhonderdvierentachtig", 1500 "vijftienhonderd".
std::vector<std::string> yearWords(std::string_view digits, const KnownWord& known = {});

// The words of `digits` as an ordinal: the cardinal with its last word made
// ordinal ("1" "eerste", "8" "achtste", "21" "eenentwintigste", "101"
// "honderdeerste").
std::vector<std::string> ordinalWords(std::string_view digits, const KnownWord& known = {});

// The word of one digit, '0' to '9', as said when digits are read one by
// one ("nul", "\xE9\xE9n", "twee" ... "negen").
std::string_view digitWord(char digit);

}  // namespace dutch
