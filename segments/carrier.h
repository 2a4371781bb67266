// Carrier sentences: phonetic files with ";;INSERT" marker segments for gaps.
//
// A marker segment holds the prosody of the word to insert in its own fields:
// base pitch in its first pitch target's frequency, pitch range in that
// target's position, duration factor in its duration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "segments/phone.h"
#include "segments/utterance.h"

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

// The cycles of a program that fills a carrier's gaps again and again: each
// cycle starts from the carrier as loaded, which is never copied. The words
// put into the gaps are kept apart, and the finished sentence's text is
// written from the carrier and the words in one walk, so a cycle costs the
// carrier's length once instead of a copy of every segment, a walk to each
// gap and a walk to free the copy.
//
// A word holding a segment named like a marker makes that segment the next
// gap, as replaceNextMarker does; the cycle then goes on in a copy of the
// carrier filled so far.
class CarrierFill {
 public:
  // `carrier` must outlive this and stay unchanged.
  explicit CarrierFill(const Carrier& carrier);

  // Starts a cycle: every gap open again.
  void restart();
  // Gaps still open.
  int markers() const { return markers_; }
  // Reads the prosody of the next gap; false when there is none.
  bool nextMarkerProsody(double& basePitch, double& pitchRange, double& durationFactor);
  // Puts `word` in the next gap; fatal when none is left.
  void fill(PhoneList word);
  // Writes the sentence as it stands, as composeUtterance frames it.
  void writeUtterance(UtteranceWriter& out, std::string_view target, Framing framing) const;
  // The same text as one string.
  std::string utterance(std::string_view target, Framing framing) const;

 private:
  const Carrier& carrier_;
  std::vector<PhoneList::const_iterator> gaps_;  // the carrier's markers in order
  std::vector<PhoneList> words_;                 // this cycle's words, gap by gap
  std::optional<Carrier> copy_;  // once a word brought a marker-named segment
  int markers_ = 0;
};
