// Arabic: its own tokenizer, two extra segment rules and fixed pitch offsets.
//
// Words are taken as typed: no case folding, digits and letters in one run,
// '~' inside words and '\'' between them. A separate "~" phone from the
// lexicon or the converter stresses the phone before it and is dropped. Once
// a vowel has been heard, a consonant followed by a consonant is lengthened.
// Pitch targets sit at fixed distances in Hz from the base pitch, whatever the
// caller's pitch range, and the last vowel and the phones after it are
// shortened rather than lengthened.
#include <array>
#include <utility>

#include "languages/intonation.h"
#include "languages/languages.h"

namespace {

// How a phrase of a phrased line ends when it is not a statement, which
// falls to the model's own targets (P - 30 Hz on the last vowel, P - 60 Hz at
// the end). A phrase that goes on dips and comes back to the base pitch; a
// question rises from just under the base pitch to 40 Hz above it, starting
// early in the last vowel so that the rise is heard before a final consonant.
constexpr PhraseTune kArabicTunes[] = {
    {kContinuationMark, {60, {.offsetHz = -15}}, {100, {.offsetHz = 0}}},
    {kQuestionMark, {40, {.offsetHz = -5}}, {100, {.offsetHz = 40}}},
};

// Pitch levels are offsets in Hz from the base pitch P.
constexpr ProsodyModel kArabic = {
    .marksFirstVowel = false,
    .foldsTildePhones = true,
    .lengthensConsonantPairs = true,
    .start = {0, {.offsetHz = -10}},
    .accent = {20, {.offsetHz = 10}},
    .accentUnits = 0.2,
    .lengthenedUnits = 0.2,
    .firstVowel = std::nullopt,                // '=' is never set nor read
    .lastVowel = {80, {.offsetHz = -30}},
    .lastVowelUnits = -0.4,
    .lastVowelCarried = -0.4,
    .last = {100, {.offsetHz = -60}},
    .carriedLimit = 1.0,
    .tunes = kArabicTunes,                     // phrased lines only
};

// Separator bytes: space, ASCII punctuation except the backslash and the
// tilde (the apostrophe included), DEL and 0x80 to 0xBF. Every other non-zero
// byte is a word byte; NUL ends the text.
constexpr std::array<bool, 256> kSeparators = [] {
  std::array<bool, 256> table{};
  for (int c = 0x20; c <= 0x2F; ++c) table[c] = true;
  for (int c = 0x3A; c <= 0x40; ++c) table[c] = true;
  table['['] = true;
  for (int c = 0x5D; c <= 0x60; ++c) table[c] = true;
  for (int c = 0x7B; c <= 0x7D; ++c) table[c] = true;
  for (int c = 0x7F; c <= 0xBF; ++c) table[c] = true;
  return table;
}();

}  // namespace

void SpeakArabic::tokenize(WordList& words, std::string_view text) const {
  splitWords(words, text, {kSeparators, /*lowerCase=*/false, /*splitDigitRuns=*/false});
}

SpeakArabic::SpeakArabic(VoiceData data, std::string commandVariable)
    : ModelledSpeak(kArabic, std::move(data), std::move(commandVariable)) {}
