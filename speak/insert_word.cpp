// Speaking one field of a carrier sentence into its gap.
//
// The field is synthesized on its own, with the prosody its marker asks for,
// so the language rules see the inserted words and not the carrier around
// them; the finished segments are then spliced in the marker's place.
#include "segments/carrier.h"
#include "speak/speak.h"

void Speak::insertWord(Carrier& carrier, std::string_view field) {
  double basePitch, pitchRange, durationFactor;
  if (!nextMarkerProsody(carrier, basePitch, pitchRange, durationFactor)) {
    replaceNextMarker(carrier, {});  // reports that no gap is left
  }
  PhoneList word;
  speak(word, field, basePitch, pitchRange, durationFactor);
  replaceNextMarker(carrier, word);
}

void Speak::insertWord(CarrierFill& cycle, std::string_view field) {
  double basePitch, pitchRange, durationFactor;
  if (!cycle.nextMarkerProsody(basePitch, pitchRange, durationFactor)) {
    cycle.fill({});  // reports that no gap is left
  }
  PhoneList word;
  speak(word, field, basePitch, pitchRange, durationFactor);
  cycle.fill(std::move(word));
}
