/*
 * Adapts the free functions of namespace dutch to the TextReader and PhrasingRules interfaces, and
 * hands out one shared instance of each, neither of which holds any state.
 */
#include "languages/dutch/pack.h"

#include "languages/dutch/text.h"
#include "languages/dutch/words.h"
#include "languages/english/pack.h"
#include "languages/phrasing_rules.h"

namespace {

class DutchTextReader : public TextReader {
 public:
  void read(std::string_view line, const KnownWord& known, const TextPiece& take) const override {
    // Leaves `pieceBytes` at its default, so a piece is cut at the first boundary token once 2048
    // bytes wait.
    dutch::readText(line, known, take);
  }
};

class DutchPhrasing : public PhrasingRules {
 public:
  double pauseAfter(Boundary end) const override { return englishPhrasing().pauseAfter(end); }
  bool isFunctionWord(std::string_view word) const override { return dutch::isFunctionWord(word); }
  bool isLeadingWord(std::string_view word) const override {
    return dutch::isLeadingConjunction(word);
  }

  char tuneMark(Boundary end, std::string_view sentenceOpener,
                std::string_view phraseOpener) const override {
    // The lambda holds both openers by reference, so it must not be kept beyond this call.
    return questionWordTune(end, [&] {
      return dutch::isQuestionWord(sentenceOpener) || dutch::isQuestionWord(phraseOpener);
    });
  }
};

}  // namespace

const TextReader& dutchTextReader() {
  // Built on the first call, even with several threads calling, and the reference stays valid
  // until the program exits.
  static const DutchTextReader reader;
  return reader;
}

const PhrasingRules& dutchPhrasing() {
  static const DutchPhrasing rules;
  return rules;
}
