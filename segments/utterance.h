// One utterance of phonetic text, as both speaking programs send it to the
// synthesizer: the segment list framed by a target comment and silences.
#pragma once

#include <string>
#include <string_view>

#include "segments/phone.h"

enum class Framing {
  kSpeaker,  // "_ 100" directly followed by the segments
  kCarrier,  // an empty line between the first "_ 100" and the segments
};

// The utterance text: a "; Target " comment naming `target`, a 100 ms silence,
// the segments, an empty line, a second silence and a line "#".
std::string composeUtterance(std::string_view target, const PhoneList& phones,
                             Framing framing);

// The parts of that text around the segments, for a caller that writes the
// segments itself: the start, with room reserved for `segments` lines, and
// the end.
std::string beginUtterance(std::string_view target, size_t segments, Framing framing);
void endUtterance(std::string& text);
