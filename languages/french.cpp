// French: a declarative contour that starts just below the base pitch, peaks
// on stressed phones, passes the base pitch on the first vowel and falls over
// the last vowel to the bottom of the range. The last vowel is much longer,
// and the phones after it are lengthened too. Phrased lines end their
// phrases on the tunes below; an utterance spoken whole has no tune marks
// and keeps the contour above.
#include <utility>

#include "languages/intonation.h"
#include "languages/languages.h"

namespace {

// How a phrase of a phrased line ends when it is not a statement. French
// marks a phrase that goes on by a clear rise on its last vowel, higher
// than English's dip and return (from the base pitch to P + 0.4 R: 130 to
// 146 Hz with P = 130, R = 40); a question for yes or no rises higher
// still, to P + 0.9 R (166 Hz), starting a third of the way into the long
// last vowel so that the rise is heard before a final consonant.
constexpr PhraseTune kFrenchTunes[] = {
    {kContinuationMark, {30, {.rangeShare = 0.0}}, {100, {.rangeShare = 0.4}}},
    {kQuestionMark, {30, {.rangeShare = 0.1}}, {100, {.rangeShare = 0.9}}},
};

constexpr ProsodyModel kFrench = [] {
  ProsodyModel model = kRangeContour;
  model.tunes = kFrenchTunes;
  model.marksFirstVowel = true;
  model.firstVowel = TargetRule{0, {}};  // P
  model.lastVowelUnits = 1.5;
  model.lastVowelCarried = 1.0;
  return model;
}();

}  // namespace

SpeakFrench::SpeakFrench(VoiceData data, std::string commandVariable)
    : ModelledSpeak(kFrench, std::move(data), std::move(commandVariable)) {}
