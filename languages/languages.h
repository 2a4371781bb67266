// The language models a voice description can name.
//
// Each keeps the pipeline of `Speak` and supplies the two passes that give an
// utterance its rhythm and intonation: `segmentRules` marks stressed,
// lengthened, first and last vowels and the last phone and returns a duration
// factor by vowel count; `prosody` turns the marks into durations and pitch
// targets. "Dutch" and "Spanish" voices use the American model.
#pragma once

#include <string>
#include <string_view>

#include "speak/speak.h"

struct ProsodyModel;

// A language whose two passes are the shared ones of intonation.h, run with
// the language's own `ProsodyModel`.
class ModelledSpeak : public Speak {
 public:
  ModelledSpeak(const ProsodyModel& model, VoiceData data, std::string commandVariable);
  double segmentRules(PhoneList& phones) const override;
  void prosody(PhoneList& phones, double basePitch, double pitchRange,
               double durationFactor) const override;

 private:
  const ProsodyModel& model_;
};

class SpeakFrench : public ModelledSpeak {
 public:
  SpeakFrench(VoiceData data, std::string commandVariable);
};

class SpeakAmerican : public ModelledSpeak {
 public:
  SpeakAmerican(VoiceData data, std::string commandVariable);
};

class SpeakArabic : public ModelledSpeak {
 public:
  SpeakArabic(VoiceData data, std::string commandVariable);
  // Words as typed: no case folding, '~' inside words, '\'' between them.
  void tokenize(WordList& words, std::string_view text) const override;
};
