/*
 * Plugs the Arabic script decoder, text reader and number words into the generic pack interfaces,
 * each handed out as one shared constant object.
 */
#include "languages/arabic/pack.h"

#include "languages/arabic/numbers.h"
#include "languages/arabic/script.h"
#include "languages/arabic/text.h"

namespace {

class ArabicInput : public InputDecoder {
 public:
  std::string decode(std::string_view line) const override { return arabic::utf8ToArabicBytes(line); }
};

class ArabicTextReader : public TextReader {
 public:
  ArabicTextReader()
      : numbers_{arabicNumberWords, arabicDecimalWords, arabicPercentWord(), arabicMinusWord()} {}

  void read(std::string_view line, const KnownWord& known, const TextPiece& take) const override {
    arabic::readArabicText(line, known, numbers_, take);
  }

 private:
  // Filled at construction, so the percent and minus words are converted once, not per line.
  arabic::NumberReading numbers_;
};

}  // namespace

const InputDecoder& arabicInput() {
  static const ArabicInput input;
  return input;
}

const TextReader& arabicTextReader() {
  // Built on the first call, once even if threads race.
  static const ArabicTextReader reader;
  return reader;
}
