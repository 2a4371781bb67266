// The language factory: the one place that maps a voice description's
// language name to its language class. `initSpeak` (speak/) declares and
// calls it; it lives here, beside the classes it names.
#include <memory>

#include "base/fatal.h"
#include "languages/languages.h"

std::unique_ptr<Speak> makeSpeak(const std::string& language,
                                 const std::function<VoiceData()>& load,
                                 const std::string& commandVariable) {
  if (language == "American" || language == "Dutch" || language == "Spanish") {
    return std::make_unique<SpeakAmerican>(load(), commandVariable);
  }
  if (language == "Arabic") return std::make_unique<SpeakArabic>(load(), commandVariable);
  if (language == "French") return std::make_unique<SpeakFrench>(load(), commandVariable);
  fatal(kExitFailure, "Unknown language %s\n", language.c_str());
}

std::unique_ptr<Speak> makeSpeak(const std::string& language, std::istream& phonemes,
                                 std::istream& lexicon, std::istream& letterToPhone,
                                 const std::string& commandVariable) {
  return makeSpeak(
      language, [&] { return readVoiceData(phonemes, lexicon, letterToPhone); },
      commandVariable);
}
