// Phrasing: a line spoken as intonation phrases, split at its punctuation.
//
// `splitPhrases` cuts a text at its phrase boundaries. It serves the line as
// typed and the English normalizer's output alike, since the normalizer
// leaves every boundary as a punctuation token with blanks around it:
// , ; : . ! ? end a phrase only when white space or the end of the text
// follows (closing quotes may come between), so "3.14", "45,000" and the
// dots inside "a.m." do not; ( and ) always do; a dash does as " - ", as a
// run of two or more hyphens, or as a UTF-8 en or em dash.
//
// `speakPhrases` speaks each phrase as the language model speaks an
// utterance (start target, accents, last-vowel lengthening and fall, final
// target), with the language's `PhrasingRules` on top: its function words
// lose their accents, and its tune mark (a continuation rise, a rising
// question) may end a phrase. A silence `_` of the rules' length stands
// between phrases.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "segments/phone.h"
#include "speak/pack.h"
#include "speak/speak.h"

struct Phrase {
  std::string_view text;  // what lies between two boundaries; may hold no word
  Boundary end;
};

// Splits `text` (up to its first NUL byte) at its phrase boundaries, in
// order; the boundary marks themselves belong to no phrase. The last phrase
// ends with `Boundary::none` unless punctuation closes the text.
std::vector<Phrase> splitPhrases(std::string_view text);

// Hands the segments of a text to `sink` phrase by phrase, each with the
// pause before it: what `Speak::speak` does for a voice with phrasing rules.
// A phrase that punctuation leaves over-long is spoken as breath groups of
// at most 40 words, so that what is held is bounded by the phrase. The text comes in pieces (`add`), so that a long line
// is never held whole in any form: a phrase is spoken once the phrase after
// it has begun, and `finish` speaks the last. A piece may end anywhere but
// inside a boundary: after a boundary mark, a piece ends only where the text
// after the mark is known to be white space, as the English normalizer's
// pieces are cut. The text ends at its first NUL byte.
class PhraseSpeaker {
 public:
  // `voice`, `rules` and `sink` must outlive the speaker.
  PhraseSpeaker(Speak& voice, const PhrasingRules& rules, double basePitch, double pitchRange, double durationFactor,
                const PhoneSink& sink);
  void add(std::string_view piece);
  void finish();

 private:
  // A phrase's phones before the prosody passes, what follows it, and its
  // opening word.
  struct Pending {
    PhoneList phones;
    Boundary end;
    std::string opener;
  };
  // Adds a phrase as breath groups when it is over-long (see breathCut).
  void addBreathGroups(Phrase phrase);
  void addPhrase(const Phrase& phrase);
  void speakPending();

  Speak& voice_;
  const PhrasingRules& rules_;
  double basePitch_, pitchRange_, durationFactor_;
  const PhoneSink& sink_;
  std::string rest_;  // the text after the last boundary so far
  bool ended_ = false;  // a NUL byte ended the text
  WordList words_;
  std::optional<Pending> pending_;
  std::string sentenceOpener_;  // a copy: the sentence's first phrase is gone
  bool sentenceStarts_ = true;
  std::optional<Boundary> previousEnd_;
};

// Speaks `text` with a PhraseSpeaker, in one piece.
void speakPhrases(Speak& voice, const PhrasingRules& rules, std::string_view text, double basePitch, double pitchRange,
                  double durationFactor, const PhoneSink& sink);
