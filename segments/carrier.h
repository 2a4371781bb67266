// Carrier sentences: phonetic files with ";;INSERT" marker segments for gaps.
//
// A marker segment holds the prosody of the word to insert in its own fields:
// base pitch in its first pitch target's frequency, pitch range in that
// target's position, duration factor in its duration.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "segments/phone.h"

inline const std::string kMarkerName = ";;INSERT";

// Gaps are filled first marker first, so a carrier remembers where the
// search for the next marker may start: no marker lies before that place.
// Filling every gap of a carrier thus walks it once. A copy starts its
// search from the head again. Segments may be changed freely until the
// first gap is filled.
struct Carrier {
  PhoneList phones;
  int markers = 0;  // marker segments still open

  Carrier() = default;
  Carrier(const Carrier& other) : phones(other.phones), markers(other.markers) {}
  Carrier(Carrier&& other) : phones(std::move(other.phones)), markers(other.markers) {}
  Carrier& operator=(const Carrier& other);
  Carrier& operator=(Carrier&& other);

  // The first marker, or the end.
  PhoneList::iterator nextMarker();

 private:
  friend void replaceNextMarker(Carrier& carrier, const PhoneList& word);
  std::optional<PhoneList::iterator> searchFrom_;
};

// Reads the prosody of the first marker; false when there is none.
bool nextMarkerProsody(const PhoneList& phones, double& basePitch, double& pitchRange,
                       double& durationFactor);
bool nextMarkerProsody(Carrier& carrier, double& basePitch, double& pitchRange,
                       double& durationFactor);

// Puts copies of `word` in place of the first marker; fatal when none is left.
void replaceNextMarker(Carrier& carrier, const PhoneList& word);
