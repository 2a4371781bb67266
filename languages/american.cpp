// American, also used for Dutch and Spanish voices (their data files make the
// difference). The French contour without its first-vowel target, and a much
// smaller lengthening of the last vowel and of the phones after it.
#include <utility>

#include "languages/intonation.h"
#include "languages/languages.h"

namespace {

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
};

}  // namespace

SpeakAmerican::SpeakAmerican(std::istream& phonemes, std::istream& lexicon,
                             std::istream& letterToPhone, std::string commandVariable)
    : ModelledSpeak(kAmerican, phonemes, lexicon, letterToPhone, std::move(commandVariable)) {}
