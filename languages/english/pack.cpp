#include "languages/english/pack.h"

#include "languages/english/numbers.h"
#include "languages/english/text.h"
#include "languages/english/words.h"
#include "languages/phrasing_rules.h"

namespace {

class EnglishTextReader : public TextReader {
 public:
  void read(std::string_view line, const KnownWord& known, const TextPiece& take) const override {
    normalizeEnglishText(line, known, take);
  }
};

class EnglishPhrasing : public PhrasingRules {
 public:
  // Silence after a phrase, in ms, by its boundary. Between the two peers'
  // read English: Festival pauses 220 ms at every phrase break and about
  // 450 ms between sentences; eSpeak NG about 110 ms at a parenthesis,
  // 160 ms at a comma, 230 ms at a semicolon or colon and 300 ms after a
  // sentence.
  double pauseAfter(Boundary end) const override {
    return PhrasePauses{.comma = 200, .colon = 250, .sentence = 400}.after(end);
  }

  bool isFunctionWord(std::string_view word) const override { return ::isFunctionWord(word); }
  bool isLeadingWord(std::string_view word) const override { return isLeadingConjunction(word); }

  // A phrase inside its sentence rises to continue it. A question falls
  // when a question word opens the sentence or the phrase ("tell me, what
  // is it?") and rises otherwise: after an auxiliary ("is it raining?") and
  // as a question in the word order of a statement ("it is raining?").
  char tuneMark(Boundary end, std::string_view sentenceOpener,
                std::string_view phraseOpener) const override {
    return questionWordTune(end, [&] {
      return !isAuxiliary(sentenceOpener) &&
             (isQuestionWord(sentenceOpener) || isQuestionWord(phraseOpener));
    });
  }
};

}  // namespace

const TextReader& englishTextReader() {
  static const EnglishTextReader reader;
  return reader;
}

std::vector<std::string_view> englishNumberWords(std::string_view digits) {
  return digitsToWords(digits);
}

const PhrasingRules& englishPhrasing() {
  static const EnglishPhrasing rules;
  return rules;
}
