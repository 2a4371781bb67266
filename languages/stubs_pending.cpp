// Placeholder passes until the language models land.
#include "languages/languages.h"
// The factor 1.0 leaves the speaker's own duration factor as it is, since `speakPending`
// multiplies the two.
double SpeakFrench::segmentRules(PhoneList&) const { return 1.0; }
void SpeakFrench::prosody(PhoneList&, double, double, double) const {}
double SpeakAmerican::segmentRules(PhoneList&) const { return 1.0; }
void SpeakAmerican::prosody(PhoneList&, double, double, double) const {}
// The qualified name calls the base version; unqualified, this would call itself.
void SpeakArabic::tokenize(WordList& words, std::string_view text) const { Speak::tokenize(words, text); }
double SpeakArabic::segmentRules(PhoneList&) const { return 1.0; }
void SpeakArabic::prosody(PhoneList&, double, double, double) const {}
