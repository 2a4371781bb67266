#include "voice/voice.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "base/fatal.h"
#include "base/stream_bytes.h"
#include "voice/options.h"
#include "voice_image/voice_image.h"

namespace {

// Opens `path` for reading. A folder opens like a file but reads as empty,
// which would load an empty voice part without a word, so it counts as a
// file that cannot be opened.
bool openForReading(std::ifstream& file, const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return false;
  file.open(path);
  return file.is_open();
}

}  // namespace

VoiceDescription readVoiceDescription(const std::string& path) {
  std::ifstream file;
  if (!openForReading(file, path)) {
    fatal(kExitFailure, "Speak initialization fails: %s\n", path.c_str());
  }
  // A missing line among the first five reads as empty. Nothing is trimmed,
  // so a carriage return stays part of the value.
  VoiceDescription description;
  std::getline(file, description.language);
  for (std::string& data : description.dataFiles) std::getline(file, data);
  std::getline(file, description.commandVariable);
  std::string line;
  for (int number = 6; std::getline(file, line); ++number) {
    if (!applyOptionLine(description.options, line, description.language, path, number) &&
        !line.empty()) {
      description.ignoredLines.push_back(number);
    }
  }
  return description;
}

std::unique_ptr<Speak> initSpeak(const std::string& path) {
  VoiceDescription description = readVoiceDescription(path);
  const auto& files = description.dataFiles;
  // Mapping a file reads nothing yet, so an image found next costs the
  // text files no more than opening them. The mappings go when loading is
  // done; the lexicon, whose text the voice keeps, is read instead.
  std::array<StreamBytes, 3> data;
  for (size_t i = 0; i < data.size(); ++i) {
    std::optional<StreamBytes> bytes = mapFile(files[i]);
    if (!bytes) fatal(kExitFailure, "Speak initialization fails: %s\n", files[i].c_str());
    data[i] = std::move(*bytes);
  }
  auto load = [&] {
    std::optional<VoiceData> image = readVoiceImage(voiceImagePath(path), files);
    if (image) return std::move(*image);
    std::optional<StreamBytes> lexiconBytes = readFileBytes(files[1]);
    if (!lexiconBytes) fatal(kExitFailure, "Speak initialization fails: %s\n", files[1].c_str());
    BytesStream phonemes(data[0]), lexicon(std::move(*lexiconBytes)), letterToPhone(data[2]);
    return readVoiceData(phonemes, lexicon, letterToPhone);
  };
  std::unique_ptr<Speak> speak = makeSpeak(description.language, load,
                                           description.commandVariable);
  speak->setOptions(description.options);
  return speak;
}

void compileVoice(const std::string& descriptionPath, const std::string& imagePath) {
  VoiceDescription description = readVoiceDescription(descriptionPath);
  // The language is checked once the data files are open, before they are
  // read, as when the voice is loaded to speak.
  compileVoiceImage(description.dataFiles, imagePath,
                    [&] { checkLanguage(description.language); });
}

bool compiledVoiceIsCurrent(const std::string& descriptionPath, const std::string& imagePath) {
  return voiceImageIsCurrent(readVoiceDescription(descriptionPath).dataFiles, imagePath);
}
