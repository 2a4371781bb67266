// The English number reader: digit strings to words, and voices that turn it
// on, or do not, through an option line of their description.
#include "languages/english/numbers.h"
#include "languages/english/pack.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_runner.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "support.h"

namespace {

TEST(Numbers, DigitStringsToWords) {
  const struct { const char* digits; const char* words; } kCases[] = {
      // Years.
      {"1985", "nineteen eighty five"},
      {"1900", "nineteen hundred"},
      {"1905", "nineteen oh five"},
      {"2000", "two thousand"},
      {"2005", "two thousand five"},
      {"2010", "twenty ten"},
      {"2026", "twenty twenty six"},
      {"1100", "eleven hundred"},
      {"1999", "nineteen ninety nine"},
      {"2099", "twenty ninety nine"},
      // Cardinals.
      {"0", "zero"},
      {"42", "forty two"},
      {"101", "one hundred one"},
      {"1000000", "one million"},
      {"10", "ten"},
      {"11", "eleven"},
      {"19", "nineteen"},
      {"20", "twenty"},
      {"99", "ninety nine"},
      {"100", "one hundred"},
      {"999", "nine hundred ninety nine"},
      {"1000", "one thousand"},
      {"1099", "one thousand ninety nine"},
      {"2100", "two thousand one hundred"},
      {"9999", "nine thousand nine hundred ninety nine"},
      {"10000", "ten thousand"},
      {"1000000001", "one billion one"},
      {"999999999999999",
       "nine hundred ninety nine trillion nine hundred ninety nine billion "
       "nine hundred ninety nine million nine hundred ninety nine thousand "
       "nine hundred ninety nine"},
      // Digit by digit.
      {"007", "zero zero seven"},
      {"00", "zero zero"},
      {"01985", "zero one nine eight five"},
      {"1000000000000000", "one zero zero zero zero zero zero zero zero zero zero zero zero zero zero zero"},
      // Not digit words.
      {"", ""},
      {"12a", ""},
      {"a12", ""},
      {"-1", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(joined(digitsToWords(c.digits)), c.words);
  }
}

// The names of the phones `text` gives, before prosody.
std::string phoneNames(Speak& voice, const std::string& text) {
  PhoneList phones;
  voice.textToPhones(phones, text);
  std::string names;
  for (const Phone& phone : phones) names += (names.empty() ? "" : " ") + phone.name;
  return names;
}

// Number words are looked up like typed words, converted with the digit
// word's tag when the lexicon lacks them, and a digit word the lexicon holds
// is not read as a number.
TEST(Numbers, NumberWordsUseTheLexiconAndTheTag) {
  std::istringstream phonemes(""), lexicon("one w ah1 n\n7 s eh1 v n\n"),
      model("ST\n[ 1 _ X x ]\n");  // every letter of a word tagged X reads x
  auto voice = makeSpeak("American", phonemes, lexicon, model, "V");
  VoiceOptions options;
  options.numbers = englishNumberWords;
  voice->setOptions(options);
  const struct { const char* text; const char* names; } kCases[] = {
      {"\\X 21", "x x x x x x w ah n"},
      {"21", "w ah n"},
      {"7", "s eh v n"},
      {"\\X 7", "s eh v n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(phoneNames(*voice, c.text), c.names);
  }
}

ProgramResult speakText(const std::string& voice, const std::string& input) {
  return runProgram(SPEAK_TEXT_BINARY, {voice}, {{"SPEAK_AMERICAN", "cat > /dev/null"}}, input);
}

// The segment lines of each utterance in `text`, in order.
std::vector<std::string> utterances(const std::string& text) {
  std::vector<std::string> segments;
  for (size_t start = text.find("_ 100\n"); start != std::string::npos;) {
    size_t end = text.find("\n_ 100\n#\n", start);
    segments.push_back(text.substr(start + 6, end - start - 6));
    start = text.find("_ 100\n", end + 8);
  }
  return segments;
}

TEST(Numbers, ADigitWordSoundsAsItsWordsTypedOut) {
  const struct { const char* digits; const char* words; } kCases[] = {
      {"1985", "nineteen eighty five"},
      {"In 1985 she paid 42 dollars for 3 books.",
       "in nineteen eighty five she paid forty two dollars for three books"},
      {"007", "zero zero seven"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.digits);
    ProgramResult r = speakText("tests/fixtures/numbers_american/voice",
                                std::string(c.digits) + "\n" + c.words + "\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> spoken = utterances(r.err);
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], spoken[1]);
  }
}

// Voices without the option speak digits as they always did: the golden
// American text, "42" included, comes out byte for byte. Empty lines after
// the fifth change nothing.
TEST(Numbers, OtherVoicesKeepTheirDigits) {
  ScratchDir dir;
  const std::string head =
      "American\ntests/fixtures/demo_american/phonemes\ntests/fixtures/demo_american/lexicon\n"
      "tests/fixtures/demo_american/letter2phone\nSPEAK_AMERICAN\n";
  const std::string golden = SPEAK_SOURCE_DIR "/tests/golden/american";
  for (const char* options : {"", "\n", "\n\n"}) {
    SCOPED_TRACE(options);
    ProgramResult r = speakText(dir.write("voice", head + options), readFile(golden + ".in"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, readFile(golden + ".expected"));
  }
}

// An option line that is not exactly an option stops the program before it
// speaks, naming the line, instead of quietly reading digits another way.
// Through the real program: lines after the fifth that are no option lines
// (a stored voice's notes) change nothing, byte for byte; an option keyword
// with a value the program does not know stops it before any line is read.
TEST(Numbers, VoiceNotesAreIgnoredAndBadOptionValuesStop) {
  ScratchDir dir;
  const std::string head =
      "American\ntests/fixtures/demo_american/phonemes\ntests/fixtures/demo_american/lexicon\n"
      "tests/fixtures/demo_american/letter2phone\nSPEAK_AMERICAN\n";
  ProgramResult five = speakText(dir.write("five", head), "hello 42 world\n");
  ASSERT_EQ(five.status, 0);
  for (const char* notes : {"junk\n", "recorded 1998, speaker B\n\nnumbers: read as digits\n", "\n\n"}) {
    ProgramResult r = speakText(dir.write("notes", head + notes), "hello 42 world\n");
    EXPECT_EQ(r.status, 0) << notes;
    EXPECT_EQ(r.out, five.out) << notes;
    EXPECT_EQ(r.err, five.err) << notes;
  }
  std::string voice = dir.write("voice", head + "notes\nnumbers klingon\n");
  ProgramResult r = speakText(voice, "42\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.err, "Bad voice option on line 7 of " + voice +
                       ": \"numbers klingon\" (numbers takes one value: english)\n");
}

}  // namespace
