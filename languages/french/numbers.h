// French numbers in words, spelled in Latin-1 as the French lexicon spells
// them.
//
// French counts in twenties from sixty on (71 "soixante et onze", 80
// "quatre vingts", 91 "quatre vingt onze"), joins a one to its ten with "et"
// (21 "vingt et un", but 81 "quatre vingt un"), and gives "vingt" and
// "cent" a plural s only at the end of a number or before the nouns
// "millions" and "milliards" ("deux cents", "deux cent mille", "deux cents
// millions"). Compound numbers are written as separate words ("dix sept",
// not "dix-sept"): the base tokenizer splits at hyphens anyway, and the
// lexicon then finds each word; the liaison linker joins them as speech
// does ("dix huit" is d i z H i t, "vingt deux" v e~ t d 2). As the linker
// sees only the next word, 82 to 89, which never sound the t of vingt, are
// written with the silent s of "vingts" ("quatre vingts deux").
#pragma once

#include <string>
#include <string_view>

// The longest digit string read as one number: up to the hundreds of
// milliards. Longer strings are read digit by digit.
inline constexpr size_t kMaxCardinalDigits = 12;

// The words of a whole number written as ASCII digits (leading zeros
// ignored; "0" is "zéro"), separated by single spaces. `feminine` ends a
// number whose last word is "un" with "une" ("vingt et une heures"). Digits
// past kMaxCardinalDigits, or bytes that are not digits, give "".
std::string frenchCardinal(std::string_view digits, bool feminine = false);

// The ordinal of a whole number: "premier" / "première" for 1, otherwise the
// cardinal with its last word made ordinal ("vingt et unième", "centième",
// "dix neuvième"); `plural` adds an s.
std::string frenchOrdinal(std::string_view digits, bool feminine = false, bool plural = false);

// The French name of one digit, "zéro" to "neuf".
std::string_view frenchDigitName(char digit);
