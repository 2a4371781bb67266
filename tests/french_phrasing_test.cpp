// French phrasing: tune marks by the kind of question, pauses, function words.
#include "languages/french/phrasing.h"

#include <gtest/gtest.h>

#include <string>

#include "languages/intonation.h"

namespace {

TEST(FrenchPhrasing, TuneMarks) {
  const struct {
    Boundary end;
    const char* sentenceOpener;
    const char* phraseOpener;
    char mark;
  } kCases[] = {
      {Boundary::comma, "il", "il", kContinuationMark},
      {Boundary::colon, "voici", "voici", kContinuationMark},
      {Boundary::stop, "il", "il", 0},
      {Boundary::none, "il", "il", 0},
      // Questions for yes or no rise.
      {Boundary::question, "tu", "tu", kQuestionMark},             // Tu viens ?
      {Boundary::question, "est", "est", kQuestionMark},           // Est-ce que tu viens ?
      {Boundary::question, "vient", "vient", kQuestionMark},       // Vient-il ?
      {Boundary::question, "tu", "n'", kQuestionMark},             // Tu viens, n'est-ce pas ?
      // A question word falls, in front or opening the last phrase.
      {Boundary::question, "o\xF9", "o\xF9", 0},                   // Où vas-tu ?
      {Boundary::question, "quand", "quand", 0},                   // Quand est-ce que ... ?
      {Boundary::question, "qu'", "qu'", 0},                       // Qu'est-ce que c'est ?
      {Boundary::question, "pourquoi", "pourquoi", 0},
      {Boundary::question, "quelle", "quelle", 0},
      {Boundary::question, "dis", "qui", 0},                       // Dis-moi, qui est-ce ?
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.sentenceOpener) + " / " + c.phraseOpener);
    EXPECT_EQ(frenchTuneMark(c.end, c.sentenceOpener, c.phraseOpener), c.mark);
  }
}

TEST(FrenchPhrasing, PausesGrowWithTheBoundary) {
  EXPECT_EQ(frenchPauseAfter(Boundary::none), 0);
  EXPECT_LT(frenchPauseAfter(Boundary::comma), frenchPauseAfter(Boundary::colon));
  EXPECT_LT(frenchPauseAfter(Boundary::colon), frenchPauseAfter(Boundary::stop));
  EXPECT_EQ(frenchPauseAfter(Boundary::stop), frenchPauseAfter(Boundary::question));
}

TEST(FrenchPhrasing, FunctionWordsAndOpeners) {
  for (const char* word : {"le", "la", "les", "l'", "de", "d'", "un", "une", "des", "du", "au",
                           "je", "il", "nous", "se", "ce", "qui", "que", "et", "mais", "\xE0",
                           "dans", "pour", "est", "sont", "mon", "leur"}) {
    EXPECT_TRUE(isFrenchFunctionWord(word)) << word;
  }
  for (const char* word : {"ami", "maison", "vient", "toujours", "pas", "rien", "moi", "eux", ""}) {
    EXPECT_FALSE(isFrenchFunctionWord(word)) << word;
  }
  EXPECT_TRUE(isFrenchLeadingConjunction("et"));
  EXPECT_FALSE(isFrenchLeadingConjunction("o\xF9"));
}

}  // namespace
