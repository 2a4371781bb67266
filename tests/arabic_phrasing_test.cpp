// Arabic phrasing: function words, tune marks and pauses.
#include "languages/arabic/phrasing.h"

#include <gtest/gtest.h>

#include <string>

#include "languages/arabic/table_bytes.h"
#include "languages/intonation.h"

namespace {

TEST(ArabicPhrasing, FunctionWordsInAnySpelling) {
  const struct { const char* word; bool function; } kCases[] = {
      {"في", true},
      {"فِي", true},
      {"إلى", true},
      {"إِلَى", true},
      {"الى", true},       // typed without the hamza
      {"هٰذَا", true},      // with the dagger alif
      {"وفي", true},       // the conjunction written onto it
      {"فَهُوَ", true},
      {"عليه", true},
      {"الَّذِي", true},
      {"و", true},
      {"كتاب", false},
      {"كِتَاب", false},
      {"وقت", false},      // و is part of the word
      {"فيل", false},
      {"قال", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(isArabicFunctionWord(arabicTableBytes(c.word)), c.function);
  }
}

TEST(ArabicPhrasing, TuneMarks) {
  const struct { Boundary end; const char* sentenceOpener; const char* phraseOpener; char mark; } kCases[] = {
      {Boundary::stop, "ذهب", "ذهب", 0},
      {Boundary::none, "ذهب", "ذهب", 0},
      {Boundary::comma, "ذهب", "ذهب", kContinuationMark},
      {Boundary::colon, "قال", "قال", kContinuationMark},
      {Boundary::question, "هل", "هل", kQuestionMark},          // yes-no: rises
      {Boundary::question, "ذهبت", "ذهبت", kQuestionMark},      // a statement's order
      {Boundary::question, "ماذا", "ماذا", 0},                  // a question word: falls
      {Boundary::question, "وكَيْفَ", "وكَيْفَ", 0},
      {Boundary::question, "قل", "أين", 0},                     // "tell me, where ...?"
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.phraseOpener);
    EXPECT_EQ(arabicTuneMark(c.end, arabicTableBytes(c.sentenceOpener), arabicTableBytes(c.phraseOpener)),
              c.mark);
  }
}

TEST(ArabicPhrasing, PausesGrowWithTheBoundary) {
  EXPECT_EQ(arabicPauseAfter(Boundary::none), 0);
  EXPECT_GT(arabicPauseAfter(Boundary::comma), 0);
  EXPECT_LT(arabicPauseAfter(Boundary::comma), arabicPauseAfter(Boundary::colon));
  EXPECT_LT(arabicPauseAfter(Boundary::colon), arabicPauseAfter(Boundary::stop));
  EXPECT_EQ(arabicPauseAfter(Boundary::stop), arabicPauseAfter(Boundary::question));
}

}  // namespace
