// French: a declarative contour that starts just below the base pitch, peaks
// on stressed phones, passes the base pitch on the first vowel and falls over
// the last vowel to the bottom of the range. The last vowel is much longer,
// and the phones after it are lengthened too.
#include "languages/intonation.h"
#include "languages/languages.h"

namespace {

// Pitch levels are shares of the pitch range R around the base pitch P.
constexpr ProsodyModel kFrench = {
    .marksFirstVowel = true,
    .foldsTildePhones = false,
    .lengthensConsonantPairs = false,
    .start = {0, {.rangeShare = -0.3}},        // P - 0.3 R
    .accent = {20, {.rangeShare = 0.3}},       // P + 0.3 R
    .accentUnits = 0.2,
    .lengthenedUnits = 0.2,
    .firstVowel = TargetRule{0, {}},           // P
    .lastVowel = {80, {.rangeShare = -0.8}},   // P - 0.8 R
    .lastVowelUnits = 1.5,
    .lastVowelCarried = 1.0,
    .last = {100, {.rangeShare = -1.0}},       // P - R
    .carriedLimit = 1.0,
    .tunes = {},                               // every phrase falls
};

}  // namespace

double SpeakFrench::segmentRules(PhoneList& phones) const {
  return markSegments(phones, *phonemeTable, kFrench);
}

void SpeakFrench::prosody(PhoneList& phones, double basePitch, double pitchRange,
                          double durationFactor) const {
  applyIntonation(phones, *phonemeTable, kFrench, basePitch, pitchRange, durationFactor);
}
