#include "speak/speak.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "base/fatal.h"
#include "base/scan.h"
#include "base/stream_bytes.h"
#include "languages/english_text.h"
#include "languages/phrasing.h"
#include "speak/utf8_input.h"
#include "voice_image/voice_image.h"

VoiceData readVoiceData(std::istream& phonemes, std::istream& lexicon,
                        std::istream& letterToPhone) {
  VoiceData data;
  data.phonemeTable = std::make_unique<PhonemeTable>(phonemes);
  data.lexicon = std::make_unique<Lexicon>(lexicon);
  data.letterToPhone = readLetter2Phone(letterToPhone);
  return data;
}

Speak::Speak(std::istream& phonemes, std::istream& lexicon, std::istream& letterToPhone,
             std::string commandVariable)
    : Speak(readVoiceData(phonemes, lexicon, letterToPhone), std::move(commandVariable)) {}

Speak::Speak(VoiceData data, std::string commandVariable)
    : phonemeTable(std::move(data.phonemeTable)),
      lexicon(std::move(data.lexicon)),
      letterToPhone(std::move(data.letterToPhone)),
      commandVariable_(std::move(commandVariable)) {}

namespace {

// Separator bytes of the base tokenizer: space, ASCII punctuation except the
// apostrophe and the backslash, DEL, and 0x80 to 0xBF. Every other non-zero
// byte belongs to words; NUL ends the text.
constexpr std::array<bool, 256> kBaseSeparators = [] {
  std::array<bool, 256> table{};
  for (int c = 0x20; c <= 0x2F; ++c) table[c] = c != '\'';
  for (int c = 0x3A; c <= 0x40; ++c) table[c] = true;
  table['['] = true;
  for (int c = 0x5D; c <= 0x60; ++c) table[c] = true;
  for (int c = 0x7B; c <= 0xBF; ++c) table[c] = true;
  return table;
}();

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

void Speak::tokenize(WordList& words, std::string_view text) const {
  splitWords(words, text, {kBaseSeparators, /*lowerCase=*/true, /*splitDigitRuns=*/true});
}

void Speak::splitWords(WordList& words, std::string_view text, const WordRules& rules) {
  text = text.substr(0, text.find('\0'));
  auto separator = [&](size_t i) {
    return rules.separators[static_cast<unsigned char>(text[i])];
  };
  size_t i = 0;
  while (true) {
    while (i < text.size() && separator(i)) ++i;
    std::string tag;
    if (i < text.size() && text[i] == '\\') {
      size_t start = ++i;
      while (i < text.size() && !separator(i)) ++i;
      tag = text.substr(start, i - start);
    }
    while (i < text.size() && separator(i)) ++i;
    if (i == text.size()) return;  // a tag without a word is dropped
    // With split digit runs, a word is a run of digits or a run of other
    // word bytes, never both.
    bool digits = isAsciiDigit(text[i]);
    std::string word;
    while (i < text.size() && !separator(i) &&
           (!rules.splitDigitRuns || isAsciiDigit(text[i]) == digits)) {
      char c = text[i++];
      bool capital = c >= 'A' && c <= 'Z';
      word += rules.lowerCase && capital ? static_cast<char>(c - 'A' + 'a') : c;
    }
    words.emplace_back(std::move(word), std::move(tag));
  }
}

// The words of a line as the voice's options have them read: UTF-8 made
// letters, then everyday English text made words, handed to `take` in
// pieces (in one with English text off). `storage` holds the letters.
void Speak::readable(std::string_view text, std::string& storage,
                     const std::function<void(std::string_view)>& take) {
  if (options_.utf8Input) text = storage = utf8ToLatin1Letters(text);
  if (!options_.englishText) {
    take(text);
    return;
  }
  normalizeEnglishText(
      text,
      [this](std::string_view word) {
        std::string pronunciation;
        return lexicon->find(word, pronunciation);
      },
      take);
}

// The one road from a line of text to finished segments, for both programs:
// a line of `speak_text` and a field of `speak_carrier` alike. Without
// phrasing, the model's passes run over all of `phones`.
void Speak::speak(PhoneList& phones, std::string_view text, double basePitch,
                  double pitchRange, double durationFactor) {
  if (options_.englishPhrasing) {
    speak(text, basePitch, pitchRange, durationFactor,
          [&phones](PhoneList& part) { phones.splice(phones.end(), part); });
    return;
  }
  std::string storage;
  readable(text, storage, [this, &phones](std::string_view words) { textToPhones(phones, words); });
  applyProsody(phones, basePitch, pitchRange, durationFactor);
}

void Speak::speak(std::string_view text, double basePitch, double pitchRange,
                  double durationFactor, const PhoneSink& sink) {
  if (!options_.englishPhrasing) {
    PhoneList phones;
    speak(phones, text, basePitch, pitchRange, durationFactor);
    sink(phones);
    return;
  }
  // The words reach the phrases a piece at a time, as they are read.
  PhraseSpeaker phrases(*this, basePitch, pitchRange, durationFactor, sink);
  std::string storage;
  readable(text, storage, [&phrases](std::string_view words) { phrases.add(words); });
  phrases.finish();
}

void Speak::textToPhones(PhoneList& phones, std::string_view text) {
  WordList words;
  tokenize(words, text);
  for (const auto& [word, tag] : words) wordToPhones(phones, word, tag);
}

void Speak::wordToPhones(PhoneList& phones, std::string_view word, std::string_view tag) {
  if (lexicon->lookup(word, phones)) return;
  if (options_.numbers == NumberReader::english && isDigitWord(word)) {
    for (std::string_view number : digitsToWords(word)) lookupOrConvert(phones, number, tag);
    return;
  }
  letterToPhone->convert(phones, word, &tag);
}

void Speak::lookupOrConvert(PhoneList& phones, std::string_view word, std::string_view tag) {
  if (lexicon->lookup(word, phones)) return;
  letterToPhone->convert(phones, word, &tag);
}

void Speak::applyProsody(PhoneList& phones, double basePitch, double pitchRange,
                         double durationFactor) const {
  double factor = segmentRules(phones) * durationFactor;
  prosody(phones, basePitch, pitchRange, factor);
}

bool applyOptionLine(VoiceOptions& options, std::string_view line) {
  // One row an option line; a line must match its text exactly.
  static constexpr struct {
    std::string_view line;
    void (*apply)(VoiceOptions&);
  } kOptionLines[] = {
      {"numbers english", [](VoiceOptions& o) { o.numbers = NumberReader::english; }},
      {"text english",
       [](VoiceOptions& o) {
         o.englishText = true;
         o.numbers = NumberReader::english;
       }},
      {"phrasing english", [](VoiceOptions& o) { o.englishPhrasing = true; }},
      {"input utf-8", [](VoiceOptions& o) { o.utf8Input = true; }},
  };
  for (const auto& option : kOptionLines) {
    if (line == option.line) {
      option.apply(options);
      return true;
    }
  }
  return false;
}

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
  // Every later line is empty or names one option; an unknown option is an
  // error rather than a silently different voice.
  std::string line;
  for (int number = 6; std::getline(file, line); ++number) {
    if (!line.empty() && !applyOptionLine(description.options, line)) {
      fatal(kExitFailure, "Unknown voice option on line %d of %s: \"%s\"\n", number, path.c_str(),
            line.c_str());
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
