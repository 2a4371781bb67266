// The bundled American voice as users get it: the check sentence comes out
// with the dictionary's pronunciations and stress, numbers are read as words,
// and every label its letter-to-phone model can give names phones of its
// phoneme table, so no word can stop the program with "Unknown Phoneme".
#include <gtest/gtest.h>

#include "bundled_voice.h"

namespace {

TEST(AmericanVoice, SpeaksTheCheckSentenceAndNumbers) {
  std::unique_ptr<Speak> speak = bundledVoice("american");
  EXPECT_EQ(spokenPhones(*speak, "The quick brown fox jumps over the lazy dog."),
            "D @ k w I1 k b r aU1 n f A1 k s dZ V1 m p s @U1 v r= D @ l EI1 z i d O1 g");
  EXPECT_EQ(spokenPhones(*speak, "1985"), spokenPhones(*speak, "nineteen eighty five"));
  // A word no dictionary holds is converted by the model.
  EXPECT_FALSE(spokenPhones(*speak, "blorptastic").empty());
}

TEST(AmericanVoice, ModelLabelsAreAllInThePhonemeTable) {
  EXPECT_GT(expectModelLabelsInTable(*bundledVoice("american")), 10000);
}

}  // namespace
