// French phrasing: how long a pause each boundary makes, which words lose
// their accent, and how a phrase ends.
//
// French accents the last full syllable of a group of words, not each word:
// articles, pronouns, prepositions, conjunctions, possessives and the
// forms of être and avoir that lean on a verb stand unaccented in front of
// the word that carries the group's accent. A phrase that does not end its
// sentence rises to say that more is coming (the continuation rise); a
// question that asks for yes or no rises ("Tu viens ?", "Est-ce que tu
// viens ?"), and one opened by a question word falls ("Où vas-tu ?",
// "Quand est-ce que tu viens ?"), as statements fall.
#pragma once

#include <string_view>

#include "speak/pack.h"

// The silence in ms, before the caller's duration factor, after a phrase
// that ends at `end`.
double frenchPauseAfter(Boundary end);

// Whether `word` (lower-case Latin-1, as the tokenizer gives it) is a
// function word, which loses its accent in a phrase.
bool isFrenchFunctionWord(std::string_view word);

// Whether `word` asks a question that is not answered by yes or no.
bool isFrenchQuestionWord(std::string_view word);

// Whether `word` may open a sentence ahead of the word that shapes it ("et",
// "mais"): the opener of "Et où vas-tu ?" is "où".
bool isFrenchLeadingConjunction(std::string_view word);

// The tune mark that ends a phrase (kContinuationMark, kQuestionMark) or 0
// for the statement's fall; the openers are the first words of the
// sentence and of the phrase after any leading conjunction.
char frenchTuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener);
