// A voice: phoneme table, lexicon, letter-to-phone converter and language.
//
// `initSpeak` reads a five-line voice description (language, phoneme table,
// lexicon, letter-to-phone model, command variable), followed by optional
// option lines (`VoiceOptions`), and builds the language class named on its
// first line. `speak` turns one text into segments: with "text english" the
// English text normalizer first rewrites it as words, then `tokenize` splits it
// into words and tags, each word comes from the lexicon or the converter (a
// digit word, with a number reader on, as its number words), then
// `segmentRules` sets prosody marks and `prosody` sets durations and pitch
// targets; with the option "phrasing english", phrase by phrase (see
// languages/phrasing.h).
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "languages/numbers.h"
#include "letter2phone/letter2phone.h"
#include "segments/carrier.h"
#include "segments/phone.h"
#include "speak/lexicon.h"
#include "speak/phoneme_table.h"

// What the option lines after the fifth line of a voice description turn on,
// one option a line. Everything is off by default, so a five-line voice reads
// text exactly as it always did.
struct VoiceOptions {
  NumberReader numbers = NumberReader::none;  // "numbers english"
  bool englishText = false;                   // "text english": the English text
                                              // normalizer (reads numbers too)
  bool englishPhrasing = false;               // "phrasing english": phrases and
                                              // tunes from punctuation
  bool utf8Input = false;                     // "input utf-8": UTF-8 lines become
                                              // the voice's Latin-1 letters
};

// Sets the option that `line` names in `options`; false when `line` names none.
bool applyOptionLine(VoiceOptions& options, std::string_view line);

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

// What a voice description file says.
struct VoiceDescription {
  std::string language;                   // line 1
  std::array<std::string, 3> dataFiles;   // lines 2 to 4: phoneme table,
                                          // lexicon, letter-to-phone model
  std::string commandVariable;            // line 5
  VoiceOptions options;                   // the lines after the fifth
};

// Reads the voice description file at `path`; fatal when it cannot be read
// or names an unknown option.
VoiceDescription readVoiceDescription(const std::string& path);

// (word, word tag) pairs in text order.
using WordList = std::vector<std::pair<std::string, std::string>>;

// Takes one word as read with its phones, or a boundary token (no phones).
using WordSink = std::function<void(std::string_view word, PhoneList& phones, bool boundary)>;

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
  // Hands each word of `text` as the voice reads it (after its text reader
  // and tokenizer) to `take` in order, with the word's phones before any
  // prosody pass (a stressed vowel keeps its mark). With `boundaries`, each
  // boundary token between phrases (`,` `.` `?` ...) comes too, as a word
  // without phones and with `boundary` set; the sink may empty `phones`.
  void readWords(std::string_view text, bool boundaries, const WordSink& take);
  // Appends the phones of one word of `tokenize`'s list, as `textToPhones`
  // does for each word: from the lexicon, else as number words when a
  // number reader is on, else converted with the tag.
  void wordToPhones(PhoneList& phones, std::string_view word, std::string_view tag);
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
  void setNumberReader(NumberReader reader) { options_.numbers = reader; }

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
  // more (see normalizeEnglishText); `storage` may hold it meanwhile.
  void readable(std::string_view text, std::string& storage,
                const std::function<void(std::string_view)>& take);
  // Appends the phones of one word: from the lexicon, else converted.
  void lookupOrConvert(PhoneList& phones, std::string_view word, std::string_view tag);

  std::string commandVariable_;
  VoiceOptions options_;
};

// Builds the language class named `language` on the data `load` gives; fatal
// when the language is unknown, before anything is loaded.
std::unique_ptr<Speak> makeSpeak(const std::string& language,
                                 const std::function<VoiceData()>& load,
                                 const std::string& commandVariable);
// The same, reading the data from the three streams.
std::unique_ptr<Speak> makeSpeak(const std::string& language, std::istream& phonemes,
                                 std::istream& lexicon, std::istream& letterToPhone,
                                 const std::string& commandVariable);

// Loads the voice described by the file at `path`; fatal on any failure.
// The data come from the compiled voice image beside the description when
// there is one made from the same data files (voice_image/voice_image.h),
// else from the data files: the voice is the same either way.
std::unique_ptr<Speak> initSpeak(const std::string& path);
