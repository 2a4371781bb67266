// The Dutch pack: what a Dutch voice's option lines can turn on ("text
// dutch", "phrasing dutch"). A Dutch voice speaks with the American model
// and its own data; the model's tunes serve Dutch too.
#pragma once

#include "speak/pack.h"

// Dutch text read as words (languages/dutch/text.h).
const TextReader& dutchTextReader();

// Dutch phrases. The pauses are the English steps: pauses belong to the
// style of reading aloud more than to the language, a Dutch newsreader
// pauses about as long at a comma and between sentences as an English one,
// and equal steps keep a Dutch line no slower than an English line of as
// many words. A phrase inside its sentence ends on a continuation rise. A
// question rises unless a question word opens its sentence or the phrase:
// a yes/no question puts its verb first ("Kom je morgen?") or keeps the
// order of a statement ("Je komt morgen?") and rises, a question opened by
// "wie", "wat", "waar", "waarom", "hoeveel", "waarmee" and their kin falls
// as a statement does. Function words (languages/dutch/words.h) lose their
// accent; "en", "maar", "of", "dus" and "want" are passed over when looking
// for the word that opens a sentence.
const PhrasingRules& dutchPhrasing();
