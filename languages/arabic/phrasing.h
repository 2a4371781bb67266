// The phrasing rules of Arabic: pause lengths, function words and phrase tunes.
//
// Words come in the voice's bytes (the 8-bit Arabic code page), vowelled or
// not. A function word (a preposition, conjunction, particle, pronoun,
// demonstrative or relative, alone or with a pronoun attached) loses its
// accent; it is recognised without its vowel signs, with or without the hamza
// on an alif, and after the conjunctions و and ف written onto it (وفي، فهو).
// A phrase inside its sentence ends on a continuation rise; a question rises,
// unless a question word opens its sentence or its phrase (ماذا، كيف، أين...):
// such questions fall as statements do. A yes-no question (هل...) rises.
#pragma once

#include <string_view>

#include "languages/phrasing.h"

// The silence in ms, before the caller's duration factor, after a phrase
// ending at `end`.
double arabicPauseAfter(Boundary end);

// True for a function word, which loses its accent in a phrase.
bool isArabicFunctionWord(std::string_view word);

// The tune mark that ends a phrase (',' continuation rise, '?' question
// rise) or 0 for the statement's fall, given the first words of the phrase's
// sentence and of the phrase.
char arabicTuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener);
