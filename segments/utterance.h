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

// The same text made in steps, for segments that come a part at a time:
// the head, then each part's segments (`appendPhoneText`), then the tail.
void appendUtteranceHead(std::string& text, std::string_view target, Framing framing);
void appendUtteranceTail(std::string& text);
