// The C layer: each entry point catches every exception, since none may
// cross into C, and hands strings out in memory from malloc.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "speakfront/speakfront.h"
#include "speakfront/voice.h"

struct speakfront_voice {
  speakfront::Voice voice;
};

namespace {

// A copy of `text` from malloc, or null.
char* copyOrNull(std::string_view text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

char* copyOut(std::string_view text) {
  char* copy = copyOrNull(text);
  if (!copy) throw std::bad_alloc();
  return copy;
}

// Runs `body`; on an exception sets *error (when asked for) and gives null.
template <typename Body>
auto reporting(char** error, Body&& body) -> decltype(body()) {
  if (error) *error = nullptr;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    if (error) *error = copyOrNull("Out of memory");
  } catch (const std::exception& e) {
    if (error) *error = copyOrNull(e.what());
  }
  return nullptr;
}

}  // namespace

extern "C" {

speakfront_format speakfront_default_format(void) { return {0, 1, 0, nullptr, nullptr}; }

speakfront_voice* speakfront_open(const char* path, char** error) {
  return reporting(error, [&] {
    return new speakfront_voice{speakfront::Voice(path ? path : speakfront::defaultVoicePath())};
  });
}

void speakfront_close(speakfront_voice* voice) { delete voice; }

char* speakfront_phonemize(const speakfront_voice* voice, const char* text,
                           const speakfront_format* format, char** error) {
  return reporting(error, [&] {
    speakfront_format given = format ? *format : speakfront_default_format();
    speakfront::Format options;
    options.ipa = given.ipa != 0;
    options.stress = given.stress != 0;
    options.keepPunctuation = given.keep_punctuation != 0;
    options.phoneSeparator = given.phone_separator;
    options.wordSeparator = given.word_separator;
    return copyOut(voice->voice.transcribe(text ? text : "", options));
  });
}

char* speakfront_utterance(const speakfront_voice* voice, const char* text, char** error) {
  return reporting(error, [&] { return copyOut(voice->voice.utteranceText(text ? text : "")); });
}

void speakfront_free(void* memory) { std::free(memory); }

const char* speakfront_version(void) { return speakfront::version(); }

}  // extern "C"
