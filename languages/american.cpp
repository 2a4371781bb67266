// American, also used for Dutch and Spanish voices (their data files make the
// difference). It speaks with the range contour of intonation.h as it is:
// French's contour without its first-vowel target, and a much smaller
// lengthening of the last vowel and of the phones after it.
#include <utility>

#include "languages/intonation.h"
#include "languages/languages.h"

SpeakAmerican::SpeakAmerican(std::istream& phonemes, std::istream& lexicon,
                             std::istream& letterToPhone, std::string commandVariable)
    : ModelledSpeak(kRangeContour, phonemes, lexicon, letterToPhone, std::move(commandVariable)) {}
