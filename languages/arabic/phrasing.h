// The Arabic pack's phrasing rules ("phrasing arabic"): pause lengths,
// function words and phrase tunes.
//
// Words come in the voice's bytes (the 8-bit Arabic code page), vowelled or
// not. A function word (a preposition, conjunction, particle, pronoun,
// demonstrative or relative, alone or with a pronoun attached) loses its
// accent; it is recognised without its vowel signs, with or without the hamza
// on an alif, and after the conjunctions و and ف written onto it (وفي، فهو).
// A phrase inside its sentence ends on a continuation rise; a question rises,
// unless a question word opens its sentence or its phrase (ماذا، كيف، أين...),
// when it falls as a statement does: a yes-no question (هل...) rises.
#pragma once

#include "speak/pack.h"

const PhrasingRules& arabicPhrasing();
