// Carrier sentences: phonetic files with ";;INSERT" marker segments for gaps.
//
// A marker segment holds the prosody of the word to insert in its own fields:
// base pitch in its first pitch target's frequency, pitch range in that
// target's position, duration factor in its duration.
#pragma once

#include <string>

#include "segments/phone.h"

inline const std::string kMarkerName = ";;INSERT";

struct Carrier {
  PhoneList phones;
  int markers = 0;  // marker segments still open
};

// Reads the prosody of the first marker; false when there is none.
bool nextMarkerProsody(const PhoneList& phones, double& basePitch, double& pitchRange,
                       double& durationFactor);

// Puts copies of `word` in place of the first marker; fatal when none is left.
void replaceNextMarker(Carrier& carrier, const PhoneList& word);
