// The bundled demo American voice, loaded from the source folder so that
// tests find it from whatever folder they run in.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "speak/speak.h"
#include "voice/voice.h"

inline std::unique_ptr<Speak> loadDemoVoice() {
  auto open = [](const char* name) {
    return std::ifstream(std::string(SPEAK_SOURCE_DIR "/tests/fixtures/demo_american/") + name);
  };
  std::ifstream phonemes = open("phonemes"), lexicon = open("lexicon"),
                model = open("letter2phone");
  return makeSpeak("American", phonemes, lexicon, model, "SPEAK_AMERICAN");
}
