// French liaison: the consonant a word takes before a word that starts with
// a vowel sound, and the changes number words make to one another.
//
// `linkFrenchWord` changes the phones of one word (from the lexicon or the
// letter-to-phone model) knowing the next word of its phrase, both as the
// tokenizer gives them (lower-case Latin-1). It makes the obligatory
// liaisons: after determiners and numerals (les amis, deux enfants, un ami,
// mon ami), between a pronoun and its verb (nous avons, on a) and a verb and
// its pronoun (vont-ils, dit-on), after "est", after short prepositions and
// adverbs (dans, chez, en, sans, sous, très, plus, tout, quand), after the
// adjectives that stand before a noun (petit, grand, bon, premier), and in
// fixed phrases (de temps en temps). It never links after "et", before an
// aspirated h (les héros), before "onze", "oui" and a y sounded as a
// consonant (les yaourts). The linking consonant follows the word's last
// letter: s, x and z give z; t and d give t; n gives n, after the nasal
// vowel of un, mon, en, on, or undoing it in bon, certain, ancien (b O n);
// f gives v in "neuf ans", "neuf heures"; r gives R in premier, dernier,
// whose e opens to E. Number words join as speech joins them: "dix huit"
// and "dix neuf" take z, "vingt" takes its t before a unit ("vingt deux"),
// "six", "dix" and "huit" drop their last consonant before a consonant
// ("dix sept" is d i s E t, "huit cents" H i s a~).
#pragma once

#include <string_view>

#include "segments/phone.h"

// Changes `phones` (the phones of `word` alone) for the word `next` after it
// in the phrase; `next` is empty at the end of the phrase.
void linkFrenchWord(std::string_view word, std::string_view next, PhoneList& phones);

// Whether `word` starts with a vowel sound that a liaison may lean on: a
// vowel letter or a mute h, but no aspirated h, "onze", "oui" or a y sounded
// as a consonant.
bool takesLiaison(std::string_view word);
