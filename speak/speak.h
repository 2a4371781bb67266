// A voice: phoneme table, lexicon, letter-to-phone converter and language.
//
// `speak` turns one text into segments along one road, whatever the voice:
// the parts of language packs that the voice's options name (speak/pack.h)
// decode its input and read it as words, then `tokenize` splits it into
// words and tags, each word comes from the lexicon or the converter (a digit
// word, with a number reader on, as its number words), then `segmentRules`
// sets prosody marks and `prosody` sets durations and pitch targets; with
// phrasing rules, phrase by phrase (see speak/phrasing.h). A voice is loaded
// by `initSpeak` (voice/voice.h).
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "letter2phone/letter2phone.h"
#include "segments/carrier.h"
#include "segments/phone.h"
#include "speak/lexicon.h"
#include "speak/pack.h"
#include "speak/phoneme_table.h"

// The language pack parts a voice's option lines turn on (voice/options.h).
// Everything is off by default, so a five-line voice reads text exactly as
// it always did.
struct VoiceOptions {
  const InputDecoder* input = nullptr;      // "input ..."
  const TextReader* text = nullptr;         // "text ..."
  NumberWords numbers = nullptr;            // "numbers ..." (and "text ...")
  const PhrasingRules* phrasing = nullptr;  // "phrasing ..."
  const WordLinker* linker = nullptr;       // with the reader of "text ..."
};

// The three data parts of a voice, read from its data files or taken from a
// compiled voice image.
struct VoiceData {
  std::unique_ptr<PhonemeTable> phonemeTable;
  std::unique_ptr<Lexicon> lexicon;
  std::unique_ptr<Letter2Phone> letterToPhone;
};

// Reads the parts from the data files, in this order; errors are fatal.
VoiceData readVoiceData(std::istream& phonemes, std::istream& lexicon,
                        std::istream& letterToPhone);

// (word, word tag) pairs in text order.
using WordList = std::vector<std::pair<std::string, std::string>>;

class Speak {
 public:
  Speak(std::istream& phonemes, std::istream& lexicon, std::istream& letterToPhone,
        std::string commandVariable);
  Speak(VoiceData data, std::string commandVariable);
  virtual ~Speak() = default;

  // Splits `text` into words and their tags, appending to `words`.
  virtual void tokenize(WordList& words, std::string_view text) const;
  // Appends prosody marks and returns the language's duration factor.
  virtual double segmentRules(PhoneList& phones) const = 0;
  // Sets every duration and appends pitch targets.
  virtual void prosody(PhoneList& phones, double basePitch, double pitchRange,
                       double durationFactor) const = 0;

  // Appends the finished segments of `text` (a line or a carrier field):
  // its phones with durations and pitch targets.
  void speak(PhoneList& phones, std::string_view text, double basePitch,
             double pitchRange, double durationFactor);
  // The segments of `text` alone handed to `sink` a part at a time, in
  // order (a phrase with the pause before it, when the voice phrases), so
  // that a long line is never held whole; the sink may empty each part.
  void speak(std::string_view text, double basePitch, double pitchRange, double durationFactor,
             const PhoneSink& sink);
  void textToPhones(PhoneList& phones, std::string_view text);
  // Appends the phones of one word of `tokenize`'s list: from the lexicon,
  // else as number words when a number reader is on, else converted with
  // the tag.
  void wordToPhones(PhoneList& phones, std::string_view word, std::string_view tag);
  // Hands each word of `words` with its own phones to `take`, in order, as
  // `wordToPhones` makes them and the voice's word linker then changes them
  // by the word after it; `take` may move the phones away.
  using WordPhones = std::function<void(std::string_view word, PhoneList& phones)>;
  void wordsToPhones(const WordList& words, const WordPhones& take);
  void applyProsody(PhoneList& phones, double basePitch, double pitchRange,
                    double durationFactor) const;
  // Speaks `field` with the prosody of the carrier's next marker and splices
  // its segments in the marker's place.
  void insertWord(Carrier& carrier, std::string_view field);
  void insertWord(CarrierFill& cycle, std::string_view field);

  const std::string& commandVariable() const { return commandVariable_; }
  // With a number reader on, a digit word the lexicon lacks is spoken as the
  // reader's number words, each one looked up or converted with the digit
  // word's tag. All off by default.
  const VoiceOptions& options() const { return options_; }
  void setOptions(const VoiceOptions& options) { options_ = options; }

  // How a language's tokenizer splits text into words and word tags.
  struct WordRules {
    const std::array<bool, 256>& separators;  // indexed by byte; NUL ends the text
    bool lowerCase;       // ASCII A to Z become a to z
    bool splitDigitRuns;  // a change between digit and non-digit ends a word
  };
  // Splits `text` by `rules`: each word may be preceded by a "\tag" token,
  // which gives it its word tag; a tag without a word after it is dropped.
  static void splitWords(WordList& words, std::string_view text, const WordRules& rules);

  std::unique_ptr<PhonemeTable> phonemeTable;
  std::unique_ptr<Lexicon> lexicon;
  std::unique_ptr<Letter2Phone> letterToPhone;

 private:
  // Hands `text` as the options have it read to `take`, in one piece or
  // more (see TextReader); `storage` may hold it meanwhile.
  void readable(std::string_view text, std::string& storage, const TextPiece& take);
  // Appends the phones of one word: from the lexicon, else converted.
  void lookupOrConvert(PhoneList& phones, std::string_view word, std::string_view tag);

  std::string commandVariable_;
  VoiceOptions options_;
};
