// The language factory: the one place that maps a voice description's
// language name to its language class.
#include <memory>
#include <string_view>
#include <utility>

#include "base/fatal.h"
#include "languages/languages.h"
#include "voice/voice.h"

namespace {

using Build = std::unique_ptr<Speak> (*)(VoiceData data, const std::string& commandVariable);

// Each instantiation is an ordinary function with the signature of Build, so its address can sit
// in the constexpr table. The voice data is passed by value and moved on into the new object.
template <typename Language>
std::unique_ptr<Speak> build(VoiceData data, const std::string& commandVariable) {
  return std::make_unique<Language>(std::move(data), commandVariable);
}

// Line 1 of a voice description, compared exactly, and its class.
constexpr struct {
  std::string_view name;
  Build build;
} kLanguages[] = {
    {"American", build<SpeakAmerican>}, {"Arabic", build<SpeakArabic>},
    {"Dutch", build<SpeakAmerican>},    {"French", build<SpeakFrench>},
    {"Spanish", build<SpeakAmerican>},
};

// Scans the table in order. A name without a row ends in the fatal error, so callers need no null
// check.
Build builderOf(const std::string& language) {
  for (const auto& row : kLanguages) {
    if (row.name == language) return row.build;
  }
  fatal(kExitFailure, "Unknown language %s\n", language.c_str());
}

}  // namespace

// The builder found is dropped; the call matters only for the fatal error on an unknown name.
void checkLanguage(const std::string& language) { builderOf(language); }

std::unique_ptr<Speak> makeSpeak(const std::string& language,
                                 const std::function<VoiceData()>& load,
                                 const std::string& commandVariable) {
  // Looked up before load() runs, so an unknown language is reported before any voice data is
  // read.
  Build build = builderOf(language);
  return build(load(), commandVariable);
}

std::unique_ptr<Speak> makeSpeak(const std::string& language, std::istream& phonemes,
                                 std::istream& lexicon, std::istream& letterToPhone,
                                 const std::string& commandVariable) {
  // The lambda holds the streams by reference, which is sound because load is called before this
  // call returns.
  return makeSpeak(
      language, [&] { return readVoiceData(phonemes, lexicon, letterToPhone); },
      commandVariable);
}
