// Sizes far beyond what voices and texts need, to show that nothing is
// limited by a fixed buffer or by the depth of the call stack. (Trees nested
// 10000 deep and labels of 100000 bytes are in decision_test.cpp.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_runner.h"
#include "segments/phonetic_file.h"
#include "speak/lexicon.h"
#include "speak/phoneme_table.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "speak/speaker.h"

namespace {

std::string repeated(const std::string& part, size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) text += part;
  return text;
}

TEST(LargeInput, WordsOf100000LettersInEveryDemoVoice) {
  // French converts right to left, the others left to right.
  for (const char* voice : {"tests/fixtures/demo_american/voice", "voices/french/voice", "tests/fixtures/demo_arabic/voice"}) {
    SCOPED_TRACE(voice);
    std::unique_ptr<Speak> speak = initSpeak(voice);
    PhoneList phones;
    speak->speak(phones, "say " + repeated("tab", 33334) + " again", kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    EXPECT_GT(phones.size(), 90000u);
  }
}

TEST(LargeInput, LexiconLinesOfOneMegabyte) {
  const std::string word(1 << 20, 'w');
  const std::string pronunciation = repeated("ah ", 1 << 18) + "b1";  // 786434 bytes
  std::istringstream in("# header\n" + word + " " + pronunciation + "\nnext n\n");
  Lexicon lexicon(in);
  EXPECT_EQ(lexicon.size(), 2u);
  PhoneList phones;
  ASSERT_TRUE(lexicon.lookup(word, phones));
  EXPECT_EQ(phones.size(), (1u << 18) + 1);
  EXPECT_EQ(phones.back().marks, "1");
  EXPECT_TRUE(lexicon.lookup("next", phones));
}

TEST(LargeInput, PhonemeTableOf100000Rows) {
  std::string text = "## many rows\n";
  for (int i = 0; i < 100000; ++i) text += "p" + std::to_string(i) + " " + std::to_string(i) + " 1 V\n";
  std::istringstream in(text);
  PhonemeTable table(in);
  EXPECT_EQ(table.size(), 100000u);
  EXPECT_EQ(table.timing("p99999").baseDuration, 99999);
  EXPECT_TRUE(table.hasFeature("p0", 'V'));
}

TEST(LargeInput, CarrierOf100000Segments) {
  std::string text;
  for (int i = 0; i < 100000; ++i) {
    text += i % 1000 == 999 ? ";; INSERT 130 40 1\n" : "ah 90 (0, 120) (100, 110)\n";
  }
  ScratchDir dir;
  Carrier carrier;
  ASSERT_TRUE(loadPhoneFile(dir.write("carrier.pho", text), carrier.phones, carrier.markers));
  EXPECT_EQ(carrier.phones.size(), 100000u);
  ASSERT_EQ(carrier.markers, 100);
  std::unique_ptr<Speak> speak = initSpeak("tests/fixtures/demo_american/voice");
  while (carrier.markers > 0) speak->insertWord(carrier, "bed");  // b eh d
  EXPECT_EQ(carrier.phones.size(), 100000u - 100 + 300);
}

}  // namespace
