// Everyday English for the text normalizer: the readings that depend on a
// word or two around a number, a symbol or a name. Each function looks at
// the text it is given and returns the words that read it, or nothing when
// the rule does not apply; english_text.cpp calls them where it reads such
// text, and the lists they use are in everyday_tables.h.
#pragma once

#include <string>
#include <string_view>

namespace english_everyday {

// The respelling of a name from another language ("Siobhan" is
// "shivawn"), or nothing.
std::string_view foreignName(std::string_view word);

// Whether `digits` is a number that is dialled, by the words `before` and
// `after` it ("call 911", "the 999 operator"); those are read digit by digit.
bool isDialled(std::string_view digits, std::string_view before, std::string_view after);

// Whether an amount between `before` and `after` describes a noun ("a $5
// note", "$20 bills"), so that its unit is said in the singular.
bool describesNoun(std::string_view before, std::string_view after);

// The full name of a capitalised day or month abbreviation ("Mon", "Jan")
// or name, or nothing; `months` chooses which.
std::string_view fullName(std::string_view word, bool months);

// "Mon-Fri", or "Mon" and "Fri" around a dash, as "monday to friday"; the
// two must both be days or both be months. Nothing when they are not.
std::string nameRange(std::string_view first, std::string_view second);
std::string nameRange(std::string_view core);

// Words joined by a slash: "x/y" is "x over y", "he/she" "he or she";
// nothing for anything else.
std::string slashedWords(std::string_view core);

// Capital letters joined by "&", as in company names ("AT&T", "H&M"):
// spelled, with "and" for the sign. Nothing for anything else.
std::string lettersAndLetters(std::string_view core);

// Whether a lower-case part of an address can be said as a word: it has a
// vowel and starts the way English words start ("bbc", "xyz" and "nyt" are
// spelled).
bool isPronounceable(std::string_view part);

}  // namespace english_everyday
