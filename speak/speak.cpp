#include "speak/speak.h"

#include <array>
#include <utility>

#include "base/scan.h"
#include "speak/phrasing.h"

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

// The words of a line as the voice's options have them read: its input
// decoded, then its text read as words, handed to `take` in pieces (in one
// without a text reader). `storage` holds the decoded line.
void Speak::readable(std::string_view text, std::string& storage, const TextPiece& take) {
  if (options_.input) text = storage = options_.input->decode(text);
  if (!options_.text) {
    take(text);
    return;
  }
  options_.text->read(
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
  if (options_.phrasing) {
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
  if (!options_.phrasing) {
    PhoneList phones;
    speak(phones, text, basePitch, pitchRange, durationFactor);
    sink(phones);
    return;
  }
  // The words reach the phrases a piece at a time, as they are read.
  PhraseSpeaker phrases(*this, *options_.phrasing, basePitch, pitchRange, durationFactor, sink);
  std::string storage;
  readable(text, storage, [&phrases](std::string_view words) { phrases.add(words); });
  phrases.finish();
}

void Speak::textToPhones(PhoneList& phones, std::string_view text) {
  WordList words;
  tokenize(words, text);
  if (!options_.linker) {
    for (const auto& [word, tag] : words) wordToPhones(phones, word, tag);
    return;
  }
  wordsToPhones(words, [&phones](std::string_view, PhoneList& word) {
    phones.splice(phones.end(), word);
  });
}

void Speak::wordsToPhones(const WordList& words, const WordPhones& take) {
  PhoneList phones;
  for (size_t i = 0; i < words.size(); ++i) {
    const auto& [word, tag] = words[i];
    phones.clear();
    wordToPhones(phones, word, tag);
    if (options_.linker) {
      options_.linker->link(word, i + 1 < words.size() ? words[i + 1].first : "", phones);
    }
    take(word, phones);
  }
}

void Speak::wordToPhones(PhoneList& phones, std::string_view word, std::string_view tag) {
  if (lexicon->lookup(word, phones)) return;
  if (options_.numbers && isDigitWord(word)) {
    std::vector<std::string_view> numberWords = options_.numbers(word);
    if (!numberWords.empty()) {
      for (std::string_view number : numberWords) lookupOrConvert(phones, number, tag);
      return;
    }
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
