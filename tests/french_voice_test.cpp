// The bundled French voice as users get it: typed UTF-8 text, in any case,
// comes out with the transcriber's phones and stress, function words
// unstressed; every phone of its lexicon and every label of its model is in
// its phoneme table.
#include <gtest/gtest.h>

#include "bundled_voice.h"

namespace {

TEST(FrenchVoice, SpeaksTypedUtf8Text) {
  std::unique_ptr<Speak> speak = bundledVoice("french");
  ASSERT_NE(speak->options().input, nullptr);
  const std::string sentence =
      "l @ p @ t i1 S a1 d O1 R s y R l a g R a~1 d t a1 b l a v a~1 l e t e1";
  EXPECT_EQ(spokenPhones(*speak, "Le petit chat dort sur la grande table avant l'été."),
            sentence);
  EXPECT_EQ(spokenPhones(*speak, "LE PETIT CHAT DORT SUR LA GRANDE TABLE AVANT L'ÉTÉ"),
            sentence);
  // Words that keep their apostrophe, and the ligature written o e.
  EXPECT_EQ(spokenPhones(*speak, "aujourd'hui coeur"), "o Z u R d H i1 k 91 R");
  // A word the list lacks is converted by the model, with one stress.
  EXPECT_EQ(spokenPhones(*speak, "surmangeaient"), "s y R m a~ Z E1");
}

TEST(FrenchVoice, LexiconPhonesAreAllInThePhonemeTable) {
  EXPECT_GT(expectLexiconPhonesInTable(*bundledVoice("french"), SPEAK_SOURCE_DIR "/voices/french/lexicon", false), 100000);
}

TEST(FrenchVoice, ModelLabelsAreAllInThePhonemeTable) {
  EXPECT_GT(expectModelLabelsInTable(*bundledVoice("french")), 1000);
}

}  // namespace
