// Everyday English in the text normalizer: addresses, telephone numbers,
// units, money before a noun, symbols in expressions, letters that name a
// thing, day and month ranges, and names from other languages. One table a
// family; each case is a line and the words the normalizer makes of it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "languages/english_text.h"
#include "languages/english_everyday_tables.h"
#include "languages/english_text_everyday.h"

namespace {

struct Case {
  const char* input;
  const char* words;
};

// A stand-in for a lexicon that knows a few words spelled out as letters.
std::string normalized(std::string_view line) {
  static const std::set<std::string, std::less<>> kKnown = {"bbc", "it", "at", "example", "mail"};
  return normalizeEnglishText(line, [](std::string_view word) { return kKnown.count(word) > 0; });
}

void expectReadings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalized(c.input), c.words);
  }
}

TEST(EnglishTextEveryday, Addresses) {
  expectReadings({
      {"jane.doe@example.org", "jane dot doe at example dot org"},
      {"mike_ross@law-firm.com", "mike underscore ross at law dash firm dot com"},
      {"www.weather.gov/forecast", "w w w dot weather dot gov slash forecast"},
      {"docs.python.org/3/tutorial", "docs dot python dot org slash three slash tutorial"},
      // Parts without a vowel are spelled, and so are parts the lexicon
      // knows as letters; a final "y" is a vowel.
      {"help@xyz.net", "help at x y z dot net"},
      {"jobs@bbc.co.uk", "jobs at bbc dot co dot uk"},
      {"nyt.com sky.com", "n y t dot com sky dot com"},
      {"tom.lee42@mail.com", "tom dot lee forty two at mail dot com"},
  });
}

TEST(EnglishTextEveryday, TelephoneNumbers) {
  expectReadings({
      // Numbers that are dialled, by the words around them.
      {"call 911", "call nine one one"},
      {"Dial 999 now", "dial nine nine nine now"},
      {"the 112 operator", "the one one two operator"},
      {"911 people", "nine hundred eleven people"},  // a quantity
      {"call 300 people", "call three hundred people"},
      // Grouped digits.
      {"555-0123", "five five five zero one two three"},
      {"+1 212 555 0199", "plus one two one two five five five zero one nine nine"},
      {"+44 20 7946 0958.", "plus four four two zero seven nine four six zero nine five eight ."},
      {"020 7946 0958", "zero two zero seven nine four six zero nine five eight"},
      {"01632 960 123", "zero one six three two nine six zero one two three"},
      {"+33 1 42", "plus three three one four two"},
      {"+15 points", "plus fifteen points"},  // a plus alone is no telephone number
      {"+15551234567", "plus one five five five one two three four five six seven"},
      {"+1, 2024", "plus one , twenty twenty four"},  // a pause ends the number
  });
}

TEST(EnglishTextEveryday, UnitsAfterNumbers) {
  expectReadings({
      {"1 km", "one kilometer"},
      {"5 kg", "five kilograms"},
      {"3.5 GB", "three point five gigabytes"},
      {"60 mph", "sixty miles per hour"},
      {"20 °C", "twenty degrees celsius"},
      {"1 mpg 40 mpg", "one mile per gallon forty miles per gallon"},
      {"100 Mbps", "one hundred megabits per second"},
      {"2 tbsp", "two tablespoons"},
      // Before a noun a unit is singular.
      {"a 10 km race", "a ten kilometer race"},
      {"a 5kg bag", "a five kilogram bag"},
      {"a 5 kg of", "a five kilograms of"},
      {"a 10-km hike", "a ten kilometer hike"},
      {"12 sq ft 1 sq m", "twelve square feet one square meter"},
      {"5 ft 10 in", "five feet ten inches"},
      {"10 in", "ten in"},  // "in" is a unit only after feet
  });
}

TEST(EnglishTextEveryday, MoneyBeforeANoun) {
  expectReadings({
      {"a $5 note", "a five dollar note"},
      {"a £10 prize", "a ten pound prize"},
      {"an €8 meal", "an eight euro meal"},
      {"$20 bills", "twenty dollar bills"},
      {"a $2 million home", "a two million dollar home"},
      {"$5 each", "five dollars each"},
      {"a $5 or", "a five dollars or"},
      {"costs $5 more", "costs five dollars more"},
      {"a $5, then", "a five dollars , then"},  // a pause: no noun follows
  });
}

TEST(EnglishTextEveryday, SymbolsInExpressions) {
  expectReadings({
      {"6 * 7", "six times seven"},
      {"6*7", "six times seven"},
      {"2 * $5", "two times five dollars"},
      {"* note", "note"},
      {"x/y", "x over y"},
      {"A/B testing", "ay b testing"},
      {"he/she", "he or she"},
      {"w/o n/a", "without not applicable"},
      {"press #", "press pound"},
      {"#5", "number five"},
      {"#travel", "hashtag travel"},
      {"C# and F#", "c sharp and f sharp"},
      {"AT&T", "ay t and t"},
      {"Q&A", "q and ay"},
      {"Procter & Gamble", "procter and gamble"},
      {"16:9 3:2", "sixteen to nine three to two"},
      {"3:05", "three oh five"},  // a time
  });
}

TEST(EnglishTextEveryday, LettersThatNameThings) {
  expectReadings({
      {"A is first", "ay is first"},
      {"A and B", "ay and b"},
      {"A + B", "ay plus b"},
      {"A dog", "a dog"},
      {"an A-list star", "an ay list star"},
      {"a T-shirt", "a t shirt"},
      {"Shift+A", "shift plus ay"},
      {"point A", "point ay"},
  });
}

TEST(EnglishTextEveryday, DayAndMonthRanges) {
  expectReadings({
      {"Mon-Fri", "monday to friday"},
      {"Mon–Fri, 9", "monday to friday , nine"},
      {"(Tue–Thu)", "( tuesday to thursday )"},
      {"Jan-Mar", "january to march"},
      {"Mon - Sat", "monday to saturday"},
      {"Tue-Sat 10am-6pm", "tuesday to saturday ten ay m to six p m"},
      {"Jan–Mar 2024", "january to march twenty twenty four"},
      {"Monday–Friday", "monday to friday"},
      {"Mon, Wed and Fri.", "monday , wednesday and friday ."},
      {"Sat & Sun.", "saturday and sunday ."},
      {"Mon to Fri", "monday to friday"},
      {"8am–6pm", "eight ay m to six p m"},
      {"9 – 5, 25 — no", "nine to five , twenty five , no"},
      {"Mon–Jan", "mon , jan"},  // a day and a month are no range
      {"the Sun", "the sun"},
  });
}

TEST(EnglishTextEveryday, NamesFromOtherLanguages) {
  expectReadings({
      {"Siobhan left", "shivawn left"},
      {"Siobhán's car", "shivawn's car"},
      {"Ask João", "ask zhwow"},
      {"Niamh and Aoife", "neeve and eefa"},
      {"SIOBHAN", "s i o b h ay n"},  // only as a name is written
  });
}

// The names are found by a binary search, so the table must stay sorted.
TEST(EnglishTextEveryday, EveryListedNameIsFound) {
  for (const english_text::Respelling& name : english_everyday::kForeignNames) {
    EXPECT_EQ(english_everyday::foreignName(name.word), name.reading) << name.word;
  }
}

}  // namespace
