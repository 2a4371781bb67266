// American, also used for Dutch and Spanish voices (their data files make the
// difference). The French contour without its first-vowel target, and a much
// smaller lengthening of the last vowel and of the phones after it.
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

// Pitch levels are shares of the pitch range R around the base pitch P.
constexpr ProsodyModel kAmerican = {
    .marksFirstVowel = false,
    .foldsTildePhones = false,
    .lengthensConsonantPairs = false,
    .start = {0, {.rangeShare = -0.3}},        // P - 0.3 R
    .accent = {20, {.rangeShare = 0.3}},       // P + 0.3 R
    .accentUnits = 0.2,
    .lengthenedUnits = 0.2,
    .firstVowel = std::nullopt,                // '=' is never set nor read
    .lastVowel = {80, {.rangeShare = -0.8}},   // P - 0.8 R
    .lastVowelUnits = 0.4,
    .lastVowelCarried = 0.4,
    .last = {100, {.rangeShare = -1.0}},       // P - R
    .carriedLimit = 1.0,
    .tunes = kAmericanTunes,
};

}  // namespace

double SpeakAmerican::segmentRules(PhoneList& phones) const {
  return markSegments(phones, *phonemeTable, kAmerican);
}

void SpeakAmerican::prosody(PhoneList& phones, double basePitch, double pitchRange,
                            double durationFactor) const {
  applyIntonation(phones, *phonemeTable, kAmerican, basePitch, pitchRange, durationFactor);
}
