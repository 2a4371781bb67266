// The two prosody passes the language models share.
//
// Every model walks the utterance's phones twice. `markSegments` appends
// prosody marks ('=' first vowel, ':' lengthened, '&' last vowel, '>' last
// phone) and counts the vowels, which give the utterance's duration factor.
// `applyIntonation` then reads each phone's marks in order: each mark may add
// lengthening units, carry units over to the phones that follow, or append a
// pitch target. A phone's duration is (units × stretch + base duration) × F.
// A language is a `ProsodyModel`: its constants and the rules that differ.
//
// A phrased line (see speak/phrasing.h) runs both passes once per
// phrase. A phrase that does not end as a statement gets a tune mark on its
// last phone after `markSegments` (',' continuation, '?' rising question);
// a model with a tune for that mark ends the phrase on the tune's last-vowel
// and last-phone targets in place of its own, and a model without one
// ignores the mark, as it ignores the marks of other models.
#pragma once

#include <optional>
#include <span>

#include "segments/phone.h"
#include "speak/phoneme_table.h"

// A pitch relative to the caller's base pitch P and pitch range R:
// P + rangeShare × R + offsetHz.
struct PitchLevel {
  double rangeShare = 0;
  double offsetHz = 0;
  double at(double basePitch, double pitchRange) const;
};

// A pitch target as a position in percent of the phone and a level.
struct TargetRule {
  double position;
  PitchLevel level;
};

// The end of a phrase whose last phone carries `mark`.
struct PhraseTune {
  char mark;
  TargetRule lastVowel;  // in place of the model's '&' target
  TargetRule last;       // in place of the model's '>' target
};

// Tune marks set on the last phone of a phrase.
inline constexpr char kContinuationMark = ',';
inline constexpr char kQuestionMark = '?';

struct ProsodyModel {
  // Segment rules.
  bool marksFirstVowel;         // '=' on the first vowel
  bool foldsTildePhones;        // a "~" phone becomes '1' on the phone before
  bool lengthensConsonantPairs; // ':' on a non-vowel followed by a non-vowel,
                                // once a vowel has been seen

  // Intonation and lengthening.
  TargetRule start;                     // on the first phone
  TargetRule accent;                    // '1'
  double accentUnits;                   // '1'
  double lengthenedUnits;               // ':'
  std::optional<TargetRule> firstVowel; // '='; ignored when absent
  TargetRule lastVowel;                 // '&'
  double lastVowelUnits;                // '&'
  double lastVowelCarried;              // '&': units for every later phone
  TargetRule last;                      // '>'; also clears the carried units
  double carriedLimit;                  // carried units stay within ±limit

  // Phrase ends other than the statement's fall; empty: every phrase falls.
  std::span<const PhraseTune> tunes;
};

// The contour American and French share, with American's lengthening: pitch
// levels are shares of the pitch range R around the base pitch P, and there
// is no first-vowel target. French adds that target and lengthens more.
inline constexpr ProsodyModel kRangeContour = {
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
    .tunes = {},                               // every phrase falls
};

// The duration factor of an utterance with `vowels` vowels.
double durationFactorForVowels(int vowels);

// Appends the model's marks to `phones` and returns the duration factor.
double markSegments(PhoneList& phones, const PhonemeTable& table,
                    const ProsodyModel& model);

// Sets every phone's duration and appends its pitch targets.
void applyIntonation(PhoneList& phones, const PhonemeTable& table,
                     const ProsodyModel& model, double basePitch,
                     double pitchRange, double durationFactor);
