// French: a declarative contour that starts just below the base pitch, peaks
// on stressed phones, passes the base pitch on the first vowel and falls over
// the last vowel to the bottom of the range. The last vowel is much longer,
// and the phones after it are lengthened too.
#include <utility>

#include "languages/intonation.h"
#include "languages/languages.h"

namespace {

constexpr ProsodyModel kFrench = [] {
  ProsodyModel model = kRangeContour;
  model.marksFirstVowel = true;
  model.firstVowel = TargetRule{0, {}};  // P
  model.lastVowelUnits = 1.5;
  model.lastVowelCarried = 1.0;
  return model;
}();

}  // namespace

SpeakFrench::SpeakFrench(VoiceData data, std::string commandVariable)
    : ModelledSpeak(kFrench, std::move(data), std::move(commandVariable)) {}
