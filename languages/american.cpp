// American, also used for Dutch and Spanish voices (their data files make the
// difference). It speaks with the range contour of intonation.h as it is:
// French's contour without its first-vowel target, and a much smaller
// lengthening of the last vowel and of the phones after it.
#include <utility>

#include "languages/intonation.h"
#include "languages/languages.h"

namespace {

// How a phrase of a phrased line ends when it is not a statement, which
// falls to the model's own targets (P - 0.8 R on the last vowel, P - R at
// the end). A phrase that goes on dips and rises back to the base pitch (a
// continuation rise: 118 to 130 Hz with P = 130, R = 40); a question rises
// high (126 to 162 Hz), starting early in the last vowel so that the rise
// is heard before a voiceless final consonant too.
constexpr PhraseTune kAmericanTunes[] = {
    {kContinuationMark, {60, {.rangeShare = -0.3}}, {100, {.rangeShare = 0.0}}},
    {kQuestionMark, {40, {.rangeShare = -0.1}}, {100, {.rangeShare = 0.8}}},
};

// The shared range contour with the tunes above.
constexpr ProsodyModel kAmerican = [] {
  ProsodyModel model = kRangeContour;
  model.tunes = kAmericanTunes;
  return model;
}();

}  // namespace

SpeakAmerican::SpeakAmerican(VoiceData data, std::string commandVariable)
    : ModelledSpeak(kAmerican, std::move(data), std::move(commandVariable)) {}
