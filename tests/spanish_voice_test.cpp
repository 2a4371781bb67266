// The bundled Spanish voice as users get it: typed UTF-8 text, in any case,
// comes out with the transcriber's phones and stress; every phone of its
// lexicon and every label of its model is in its phoneme table.
#include <gtest/gtest.h>

#include "bundled_voice.h"

namespace {

TEST(SpanishVoice, SpeaksTypedUtf8Text) {
  std::unique_ptr<Speak> speak = bundledVoice("spanish");
  ASSERT_NE(speak->options().input, nullptr);
  const std::string sentence =
      "e l b e l o1 T m u r T j e1 l a g o i n d u1 k o m i1 a f e l i1 T "
      "k a r d i1 L o i k i1 w i";
  EXPECT_EQ(spokenPhones(*speak, "El veloz murciélago hindú comía feliz cardillo y kiwi."),
            sentence);
  EXPECT_EQ(spokenPhones(*speak, "EL VELOZ MURCIÉLAGO HINDÚ COMÍA FELIZ CARDILLO Y KIWI"),
            sentence);
  // The inverted marks separate words like the others.
  EXPECT_EQ(spokenPhones(*speak, "¿Qué?¡Año!"), "k e1 a1 J o");
  // A word the list lacks (a plural) is converted by the model.
  EXPECT_EQ(spokenPhones(*speak, "niños"), "n i1 J o s");
  // An adverb the list lacks keeps the stress of its first part, as the
  // lexicon's adverbs do, by the model's suffix rule.
  EXPECT_EQ(spokenPhones(*speak, "suavecitamente"), "s w a b e T i1 t a m e1 n t e");
}

TEST(SpanishVoice, LexiconPhonesAreAllInThePhonemeTable) {
  EXPECT_GT(expectLexiconPhonesInTable(*bundledVoice("spanish"),
                                       SPEAK_SOURCE_DIR "/voices/spanish/lexicon", false),
            80000);
}

TEST(SpanishVoice, ModelLabelsAreAllInThePhonemeTable) {
  EXPECT_GT(expectModelLabelsInTable(*bundledVoice("spanish")), 1000);
}

}  // namespace
