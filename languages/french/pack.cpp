/*
 * Adapts the free functions that read, link and phrase French to the interfaces a voice calls,
 * with one shared, const instance of each adapter.
 */
#include "languages/french/pack.h"

#include "languages/french/liaison.h"
#include "languages/french/phrasing.h"
#include "languages/french/text.h"

namespace {

class FrenchTextReader : public TextReader {
 public:
  void read(std::string_view line, const KnownWord& known, const TextPiece& take) const override {
    // The piece size stays at its default, so `take` may be called several times for one line.
    readFrenchText(line, known, take);
  }
};

class FrenchLinker : public WordLinker {
 public:
  void link(std::string_view word, std::string_view next, PhoneList& phones) const override {
    linkFrenchWord(word, next, phones);
  }
};

class FrenchPhrasing : public PhrasingRules {
 public:
  double pauseAfter(Boundary end) const override { return frenchPauseAfter(end); }
  bool isFunctionWord(std::string_view word) const override { return isFrenchFunctionWord(word); }
  bool isLeadingWord(std::string_view word) const override {
    return isFrenchLeadingConjunction(word);
  }
  // Both openers must already be past any leading conjunction: for "Et où vas-tu ?" pass "où",
  // since "et" matches no question word.
  char tuneMark(Boundary end, std::string_view sentenceOpener,
                std::string_view phraseOpener) const override {
    return frenchTuneMark(end, sentenceOpener, phraseOpener);
  }
};

}  // namespace

const TextReader& frenchTextReader() {
  // Built once, on the first call, even if threads race; the reference then stays valid until
  // program exit.
  static const FrenchTextReader reader;
  return reader;
}

const WordLinker& frenchLinker() {
  static const FrenchLinker linker;
  return linker;
}

const PhrasingRules& frenchPhrasing() {
  static const FrenchPhrasing rules;
  return rules;
}
