// Loading a voice: its description file, its option lines, its language
// and its data, from the data files or from its compiled image.
//
// A voice description names the language (line 1), the phoneme table, the
// lexicon and the letter-to-phone model (lines 2 to 4) and the environment
// variable that holds the synthesizer command (line 5). A line after the
// fifth whose first word is an option keyword turns on parts of language
// packs (voice/options.h); any other line there is ignored, as it always
// was.
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "speak/speak.h"

// What a voice description file says.
struct VoiceDescription {
  std::string language;                   // line 1
  std::array<std::string, 3> dataFiles;   // lines 2 to 4: phoneme table,
                                          // lexicon, letter-to-phone model
  std::string commandVariable;            // line 5
  VoiceOptions options;                   // the option lines after the fifth
  std::vector<int> ignoredLines;          // numbers of the other lines there
                                          // that are not empty
};

// Reads the voice description file at `path`; fatal when it cannot be read
// or an option line has a value the program does not know.
VoiceDescription readVoiceDescription(const std::string& path);

// Builds the language class named `language` on the data `load` gives; fatal
// when the language is unknown, before anything is loaded.
std::unique_ptr<Speak> makeSpeak(const std::string& language,
                                 const std::function<VoiceData()>& load,
                                 const std::string& commandVariable);
// The same, reading the data from the three streams.
std::unique_ptr<Speak> makeSpeak(const std::string& language, std::istream& phonemes,
                                 std::istream& lexicon, std::istream& letterToPhone,
                                 const std::string& commandVariable);
// Fatal, as makeSpeak is, when `language` names no language class.
void checkLanguage(const std::string& language);

// Loads the voice described by the file at `path`; fatal on any failure.
// The data come from the compiled voice image beside the description when
// there is one made from the same data files (voice_image/voice_image.h),
// else from the data files: the voice is the same either way.
std::unique_ptr<Speak> initSpeak(const std::string& path);

// Compiles the voice described at `descriptionPath` into an image at
// `imagePath`. The voice is loaded from its data files first, so a voice
// that would not load is reported as it would be when speaking (fatal).
void compileVoice(const std::string& descriptionPath, const std::string& imagePath);

// True when the image at `imagePath` is one that the voice at
// `descriptionPath` would use and all of its bytes agree with its checksum.
bool compiledVoiceIsCurrent(const std::string& descriptionPath, const std::string& imagePath);
