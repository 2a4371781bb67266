// Dutch phrasing rules: the pause after each kind of phrase boundary and
// the tune that ends a phrase.
//
// A phrase inside its sentence ends on a continuation rise. A question
// rises unless a question word opens it: a yes/no question puts its verb
// first ("Kom je morgen?") or keeps the order of a statement ("Je komt
// morgen?") and rises, a question for something else opens with "wie",
// "wat", "waar", "waarom", "hoeveel", "waarmee" and their kin and falls, as
// a statement does.
#pragma once

#include <string_view>

#include "languages/phrasing.h"

namespace dutch {

// The silence in ms, before the caller's duration factor, after a phrase
// ending at `end`.
double pauseAfter(Boundary end);

// The tune mark that ends a phrase ending at `end`: kContinuationMark,
// kQuestionMark, or 0 for the statement's fall. The openers are the first
// words of the sentence and of the phrase after any leading conjunction.
char tuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener);

}  // namespace dutch
