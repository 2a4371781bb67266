#include "languages/dutch/phrasing.h"

#include "languages/dutch/words.h"
#include "languages/intonation.h"

namespace dutch {

// The steps of the English rules. Pauses belong to the style of reading
// aloud more than to the language: a Dutch newsreader pauses about as long
// at a comma and between sentences as an English one, and equal steps keep
// a Dutch line no slower than an English line of as many words.
double pauseAfter(Boundary end) { return ::pauseAfter(end); }

char tuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener) {
  switch (end) {
    case Boundary::comma:
    case Boundary::colon:
      return kContinuationMark;
    case Boundary::question:
      return isQuestionWord(sentenceOpener) || isQuestionWord(phraseOpener) ? 0 : kQuestionMark;
    case Boundary::none:
    case Boundary::stop:
      return 0;
  }
  return 0;
}

}  // namespace dutch
