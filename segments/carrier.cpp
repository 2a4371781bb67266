// Filling the gaps of a carrier sentence, first marker first.
//
// Gaps are found by name, so the list alone says where the next one is; the
// count in `Carrier` says how many are still open. A word is spliced in
// before its marker and the marker then erased through the position found
// first, which a list keeps valid across the insertion. The search for the
// next marker resumes where the last one ended: after the inserted word, or
// at its first segment that is itself named like a marker, which the next
// search must find first, as a search from the head would.
#include "segments/carrier.h"

#include <algorithm>

#include "base/fatal.h"

namespace {

bool isMarker(const Phone& phone) { return phone.name == kMarkerName; }

bool prosodyOf(const Phone& marker, double& basePitch, double& pitchRange,
               double& durationFactor) {
  // A marker built without a pitch target asks for base pitch and range 0,
  // as a marker line without those numbers does.
  PitchPoint target = marker.pitch.empty() ? PitchPoint(0, 0) : marker.pitch.front();
  basePitch = target.frequency;
  pitchRange = target.position;
  durationFactor = marker.duration;
  return true;
}

}  // namespace

Carrier& Carrier::operator=(const Carrier& other) {
  phones = other.phones;
  markers = other.markers;
  searchFrom_.reset();
  return *this;
}

Carrier& Carrier::operator=(Carrier&& other) {
  phones = std::move(other.phones);
  markers = other.markers;
  searchFrom_.reset();
  return *this;
}

PhoneList::iterator Carrier::nextMarker() {
  auto marker = std::find_if(searchFrom_.value_or(phones.begin()), phones.end(), isMarker);
  searchFrom_ = marker;
  return marker;
}

bool nextMarkerProsody(const PhoneList& phones, double& basePitch, double& pitchRange,
                       double& durationFactor) {
  auto marker = std::find_if(phones.begin(), phones.end(), isMarker);
  return marker != phones.end() && prosodyOf(*marker, basePitch, pitchRange, durationFactor);
}

bool nextMarkerProsody(Carrier& carrier, double& basePitch, double& pitchRange,
                       double& durationFactor) {
  auto marker = carrier.nextMarker();
  return marker != carrier.phones.end() &&
         prosodyOf(*marker, basePitch, pitchRange, durationFactor);
}

void replaceNextMarker(Carrier& carrier, const PhoneList& word) {
  auto marker = carrier.nextMarker();
  if (marker == carrier.phones.end()) fatal(kExitFailure, "Reach end of carrier without target\n");
  auto first = carrier.phones.insert(marker, word.begin(), word.end());
  // Where the next search starts: a marker-named segment of the word, or
  // what followed the marker.
  auto inWord = std::find_if(first, marker, isMarker);
  bool wordHasMarker = inWord != marker;
  auto after = carrier.phones.erase(marker);
  carrier.searchFrom_ = wordHasMarker ? inWord : after;
  --carrier.markers;
}

CarrierFill::CarrierFill(const Carrier& carrier) : carrier_(carrier) {
  for (auto at = carrier.phones.begin(); at != carrier.phones.end(); ++at) {
    if (isMarker(*at)) gaps_.push_back(at);
  }
  restart();
}

void CarrierFill::restart() {
  words_.clear();
  copy_.reset();
  markers_ = carrier_.markers;
}

bool CarrierFill::nextMarkerProsody(double& basePitch, double& pitchRange,
                                    double& durationFactor) {
  if (copy_) return ::nextMarkerProsody(*copy_, basePitch, pitchRange, durationFactor);
  return words_.size() < gaps_.size() &&
         prosodyOf(*gaps_[words_.size()], basePitch, pitchRange, durationFactor);
}

void CarrierFill::fill(PhoneList word) {
  if (!copy_ && words_.size() < gaps_.size() &&
      std::none_of(word.begin(), word.end(), isMarker)) {
    words_.push_back(std::move(word));
    --markers_;
    return;
  }
  if (!copy_) {  // the words so far filled the carrier's first gaps
    copy_.emplace(carrier_);
    for (const PhoneList& earlier : words_) replaceNextMarker(*copy_, earlier);
  }
  replaceNextMarker(*copy_, word);  // fatal when no gap is left
  --markers_;
}

void CarrierFill::writeUtterance(UtteranceWriter& out, std::string_view target,
                                 Framing framing) const {
  out.head(target, framing);
  if (copy_) {
    out.segments(copy_->phones);
  } else {
    auto from = carrier_.phones.begin();
    for (size_t gap = 0; gap < words_.size(); ++gap) {
      out.segments(from, gaps_[gap]);
      out.segments(words_[gap]);
      from = std::next(gaps_[gap]);
    }
    out.segments(from, carrier_.phones.end());
  }
  out.tail();
}

std::string CarrierFill::utterance(std::string_view target, Framing framing) const {
  std::string text;
  UtteranceWriter out([&text](std::string_view piece) { text += piece; });
  writeUtterance(out, target, framing);
  return text;
}
