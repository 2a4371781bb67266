// Filling the gaps of a carrier sentence, first marker first.
//
// Gaps are found by name, so the list alone says where the next one is; the
// count in `Carrier` says how many are still open. A word is spliced in
// before its marker and the marker then erased through the position found
// first, which a list keeps valid across the insertion.
#include "segments/carrier.h"

#include <algorithm>

#include "base/fatal.h"

namespace {

PhoneList::const_iterator findMarker(const PhoneList& phones) {
  return std::find_if(phones.begin(), phones.end(),
                      [](const Phone& phone) { return phone.name == kMarkerName; });
}

}  // namespace

bool nextMarkerProsody(const PhoneList& phones, double& basePitch, double& pitchRange,
                       double& durationFactor) {
  auto marker = findMarker(phones);
  if (marker == phones.end()) return false;
  // A marker built without a pitch target asks for base pitch and range 0,
  // as a marker line without those numbers does.
  PitchPoint target = marker->pitch.empty() ? PitchPoint(0, 0) : marker->pitch.front();
  basePitch = target.frequency;
  pitchRange = target.position;
  durationFactor = marker->duration;
  return true;
}

void replaceNextMarker(Carrier& carrier, const PhoneList& word) {
  auto marker = findMarker(carrier.phones);
  if (marker == carrier.phones.end()) fatal(kExitFailure, "Reach end of carrier without target\n");
  carrier.phones.insert(marker, word.begin(), word.end());
  carrier.phones.erase(marker);
  --carrier.markers;
}
