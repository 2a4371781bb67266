// The parts of a pack's phrasing rules most languages share: a table of
// pauses and the tune that turns on question words.
#pragma once

#include "languages/intonation.h"
#include "speak/pack.h"

// Silence after a phrase, in ms, by its boundary; none after the text's
// last phrase, where the utterance's own silence follows.
struct PhrasePauses {
  double comma = 0;
  double colon = 0;     // a colon or a semicolon
  double sentence = 0;  // a full stop, '!' or '?'

  constexpr double after(Boundary end) const {
    switch (end) {
      case Boundary::none:
        return 0;
      case Boundary::comma:
        return comma;
      case Boundary::colon:
        return colon;
      case Boundary::stop:
      case Boundary::question:
        return sentence;
    }
    return 0;
  }
};

// The tune mark of a phrase ending at `end`: a phrase inside its sentence
// rises to continue it; a question rises unless `questionWordOpens()`
// (asked only at a question mark) says a question word opens the sentence
// or the phrase, and then falls as a statement does.
template <typename QuestionWordOpens>
char questionWordTune(Boundary end, QuestionWordOpens questionWordOpens) {
  switch (end) {
    case Boundary::comma:
    case Boundary::colon:
      return kContinuationMark;
    case Boundary::question:
      return questionWordOpens() ? 0 : kQuestionMark;
    case Boundary::none:
    case Boundary::stop:
      return 0;
  }
  return 0;
}
