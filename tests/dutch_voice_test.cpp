// The bundled Dutch voice as users get it: typed UTF-8 text, in any case,
// comes out with the transcriber's phones and stress; every phone of its
// lexicon and every label of its model is in its phoneme table.
#include <gtest/gtest.h>

#include "bundled_voice.h"

namespace {

// The voice, loaded once for the tests below (its model is large).
Speak& dutchVoice() {
  static std::unique_ptr<Speak> voice = bundledVoice("dutch");
  return *voice;
}

TEST(DutchVoice, SpeaksTypedUtf8Text) {
  Speak* speak = &dutchVoice();
  ASSERT_NE(speak->options().input, nullptr);
  const std::string sentence =
      "m o:1 j @ f i1 t s @ n r Ei1 d @ n s n E1 l _ k a: f e:1 s";  // a pause at the comma
  EXPECT_EQ(spokenPhones(*speak, "Mooie fietsen rijden snel, cafés."), sentence);
  EXPECT_EQ(spokenPhones(*speak, "MOOIE FIETSEN RIJDEN SNEL, CAFÉS"), sentence);
  // The diaeresis and the typographic apostrophe.
  EXPECT_EQ(spokenPhones(*speak, "ideeën auto\u2019s"), "i d e:1 @ n Au1 t o: s");
}

// One stress mark in every entry, function words and compounds too.
TEST(DutchVoice, LexiconPhonesAreAllInThePhonemeTable) {
  EXPECT_GT(expectLexiconPhonesInTable(dutchVoice(),
                                       SPEAK_SOURCE_DIR "/voices/dutch/lexicon", true),
            100000);
}

TEST(DutchVoice, ModelLabelsAreAllInThePhonemeTable) {
  EXPECT_GT(expectModelLabelsInTable(dutchVoice()), 100000);
}

}  // namespace
