// Arabic number words: digit strings to the counted form, decimals, and the
// words for percent and minus.
#include "languages/arabic/numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {

// The UTF-8 spelling of the voice's bytes for the Arabic letters and signs
// (0xC1 to 0xF2 are U+0621 to U+0652), so that failures can be read.
std::string utf8Of(std::string_view bytes) {
  // Bytes below 0x80 pass through unchanged, so the space inside a two-part number word survives.
  std::string text;
  for (char c : bytes) {
    // Where plain char is signed, a byte such as 0xD3 would be negative, pass the ASCII test below
    // and be copied raw.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
      continue;
    }
    // Example: 0xD3 + 0x560 = 0x633, the letter sin, which the two lines below write as 0xD8 0xB3.
    // Two bytes are enough for every value here, since 0xFF + 0x560 = 0x65F is still under 0x800.
    unsigned codePoint = byte + 0x560u;
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return text;
}

// Joins the words with single spaces. An empty list becomes "", which is how the tables below
// expect refused input to look. Since a word may hold a space itself, the joined text does not
// show where one element ends and the next begins.
std::string wordsOf(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + utf8Of(word);
  return text;
}

// The thousand takes its form from the end of its count: 103000 has the plural that 3 asks for,
// 25000 the form that 11 to 99 ask for, while 101000 and 102000 name the thousand a second time as
// one or two.
TEST(ArabicNumbers, DigitStringsToCountedWords) {
  const struct { const char* digits; const char* words; } kCases[] = {
      {"0", "صِفْر"},
      {"1", "وَاحِد"},
      {"2", "اثْنَان"},
      {"7", "سَبْعَة"},
      {"10", "عَشَرَة"},
      {"11", "أَحَدَ عَشَرَ"},
      {"12", "اثْنَا عَشَرَ"},
      {"15", "خَمْسَةَ عَشَرَ"},
      {"19", "تِسْعَةَ عَشَرَ"},
      {"20", "عِشْرُون"},
      {"21", "وَاحِد وَعِشْرُون"},
      {"22", "اثْنَان وَعِشْرُون"},
      {"35", "خَمْسَة وَثَلَاثُون"},
      {"99", "تِسْعَة وَتِسْعُون"},
      {"100", "مِئَة"},
      {"101", "مِئَة وَوَاحِد"},
      {"111", "مِئَة وَأَحَدَ عَشَرَ"},
      {"200", "مِئَتَان"},
      {"250", "مِئَتَان وَخَمْسُون"},
      {"300", "ثَلَاثُمِئَة"},
      {"365", "ثَلَاثُمِئَة وَخَمْسَة وَسِتُّون"},
      {"800", "ثَمَانِمِئَة"},
      {"1000", "أَلْف"},
      {"1001", "أَلْف وَوَاحِد"},
      {"1100", "أَلْف وَمِئَة"},
      // Years are cardinals.
      {"1990", "أَلْف وَتِسْعُمِئَة وَتِسْعُون"},
      {"2000", "أَلْفَان"},
      {"2024", "أَلْفَان وَأَرْبَعَة وَعِشْرُون"},
      // The thousand in each form its count asks for.
      {"3000", "ثَلَاثَةُ آلَاف"},
      {"10000", "عَشَرَةُ آلَاف"},
      {"11000", "أَحَدَ عَشَرَ أَلْفًا"},
      {"25000", "خَمْسَة وَعِشْرُون أَلْفًا"},
      {"100000", "مِئَةُ أَلْف"},
      {"101000", "مِئَةُ أَلْف وَأَلْف"},
      {"102000", "مِئَةُ أَلْف وَأَلْفَان"},
      {"103000", "مِئَة وَثَلَاثَةُ آلَاف"},
      {"200000", "مِئَتَا أَلْف"},
      {"350000", "ثَلَاثُمِئَة وَخَمْسُون أَلْفًا"},
      {"999999", "تِسْعُمِئَة وَتِسْعَة وَتِسْعُون أَلْفًا وَتِسْعُمِئَة وَتِسْعَة وَتِسْعُون"},
      // Millions.
      {"1000000", "مَلْيُون"},
      {"1001000", "مَلْيُون وَأَلْف"},
      {"2000000", "مَلْيُونَان"},
      {"5000000", "خَمْسَةُ مَلَايِين"},
      {"12000000", "اثْنَا عَشَرَ مَلْيُونًا"},
      {"1234567",
       "مَلْيُون وَمِئَتَان وَأَرْبَعَة وَثَلَاثُون أَلْفًا وَخَمْسُمِئَة وَسَبْعَة وَسِتُّون"},
      {"300000000", "ثَلَاثُمِئَةِ مَلْيُون"},
      {"999999999",
       "تِسْعُمِئَة وَتِسْعَة وَتِسْعُون مَلْيُونًا وَتِسْعُمِئَة وَتِسْعَة وَتِسْعُون أَلْفًا "
       "وَتِسْعُمِئَة وَتِسْعَة وَتِسْعُون"},
      // Digit by digit: a leading zero, or more than nine digits.
      {"007", "صِفْر صِفْر سَبْعَة"},
      {"00", "صِفْر صِفْر"},
      {"1000000000", "وَاحِد صِفْر صِفْر صِفْر صِفْر صِفْر صِفْر صِفْر صِفْر صِفْر"},
      // Not digit runs.
      {"", ""},
      {"12a", ""},
      {"-1", ""},
      {"١٢", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.digits);
    // A mismatch does not stop the loop, so one run reports every failing row.
    EXPECT_EQ(wordsOf(arabicNumberWords(c.digits)), c.words);
  }
}

// Compares raw bytes without utf8Of, so a wrong offset there cannot hide a wrong byte here.
TEST(ArabicNumbers, WordsAreTheVoiceBytes) {
  // سِتَّة: sin, kasra, ta, shadda, fatha, ta marbuta.
  EXPECT_EQ(arabicNumberWords("6"), std::vector<std::string>{"\xD3\xF0\xCA\xF1\xEE\xC9"});
}

TEST(ArabicNumbers, AnyLengthReadsDigitByDigit) {
  const std::string digits(100'000, '5');
  auto words = arabicNumberWords(digits);
  // Must stop the test on a mismatch: back() on an empty list is undefined.
  ASSERT_EQ(words.size(), digits.size());
  EXPECT_EQ(utf8Of(words.back()), "خَمْسَة");
}

// A fraction is read like a whole number, 14 as fourteen, and digit by digit when it starts with
// zero, as 05. If either side is empty, no words come back.
TEST(ArabicNumbers, DecimalsPercentAndMinus) {
  const struct { const char* whole; const char* fraction; const char* words; } kCases[] = {
      {"3", "14", "ثَلَاثَة فَاصِلَة أَرْبَعَةَ عَشَرَ"},
      {"0", "05", "صِفْر فَاصِلَة صِفْر خَمْسَة"},
      {"2", "5", "اثْنَان فَاصِلَة خَمْسَة"},
      {"3", "", ""},
      {"", "5", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.whole) + "." + c.fraction);
    EXPECT_EQ(wordsOf(arabicDecimalWords(c.whole, c.fraction)), c.words);
  }
  EXPECT_EQ(utf8Of(arabicPercentWord()), "بِالْمِئَة");
  EXPECT_EQ(utf8Of(arabicMinusWord()), "سَالِب");
}

}  // namespace
