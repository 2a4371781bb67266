// The language models a voice description can name.
//
// Each keeps the pipeline of `Speak` and supplies the two passes that give an
// utterance its rhythm and intonation: `segmentRules` marks stressed,
// lengthened, first and last vowels and the last phone and returns a duration
// factor by vowel count; `prosody` turns the marks into durations and pitch
// targets. "Dutch" and "Spanish" voices use the American model.
#pragma once

#include "speak/speak.h"

class SpeakFrench : public Speak {
 public:
  using Speak::Speak;
  double segmentRules(PhoneList& phones) const override;
  void prosody(PhoneList& phones, double basePitch, double pitchRange,
               double durationFactor) const override;
};

class SpeakAmerican : public Speak {
 public:
  using Speak::Speak;
  double segmentRules(PhoneList& phones) const override;
  void prosody(PhoneList& phones, double basePitch, double pitchRange,
               double durationFactor) const override;
};

class SpeakArabic : public Speak {
 public:
  using Speak::Speak;
  // Words as typed: no case folding, '~' inside words, '\'' between them.
  void tokenize(WordList& words, std::string_view text) const override;
  double segmentRules(PhoneList& phones) const override;
  void prosody(PhoneList& phones, double basePitch, double pitchRange,
               double durationFactor) const override;
};
