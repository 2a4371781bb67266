// The English text normalizer: what it makes of each kind of written text
// (everyday forms such as addresses and telephone numbers included),
// the boundary tokens it keeps, word tags, hostile input, and voices that
// turn it on with the option line "text english".
#include "languages/english/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "languages/english/everyday.h"
#include "languages/english/everyday_tables.h"
#include "program_runner.h"
#include "speak/speak.h"

namespace {

struct Case {
  const char* input;
  const char* words;
};

// A stand-in for a lexicon: the all-capital words it knows are read.
std::string normalized(std::string_view line) {
  static const std::set<std::string, std::less<>> kKnown = {"nasa", "fbi", "cds", "it", "us", "un"};
  return normalizeEnglishText(line, [](std::string_view word) { return kKnown.count(word) > 0; });
}

void expectReadings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalized(c.input), c.words);
  }
}

TEST(EnglishText, Numbers) {
  expectReadings({
      // Cardinals with thousands separators: never read as years.
      {"45,000 people", "forty five thousand people"},
      {"1,500", "one thousand five hundred"},
      {"2,345,678", "two million three hundred forty five thousand six hundred seventy eight"},
      {"1,23", "one , twenty three"},  // not a thousands group
      // Decimals and negatives.
      {"3.14", "three point one four"},
      {".5", "point five"},
      {"1,234.5", "one thousand two hundred thirty four point five"},
      {"-5 degrees", "minus five degrees"},
      {"−12", "minus twelve"},
      {"x-5", "x five"},  // a hyphen after a letter is no sign
      // Ordinals, in any case.
      {"1st 2nd 3rd 4th", "first second third fourth"},
      {"21ST 103rd 111th 1000th",
       "twenty first one hundred third one hundred eleventh one thousandth"},
      // Years and decades.
      {"1985 1905 2005 2030",
       "nineteen eighty five nineteen oh five two thousand five twenty thirty"},
      {"1990s '90s 1800s 1960's", "nineteen nineties nineties eighteen hundreds nineteen sixties"},
      // Digit strings read digit by digit.
      {"007", "zero zero seven"},
      {"555-1234", "five five five one two three four"},
      {"1-800-555-1234", "one eight hundred five five five one two three four"},
      {"(555) 123-4567", "five five five one two three four five six seven"},
      // Ranges.
      {"10-20", "ten to twenty"},
      {"1990–1995", "nineteen ninety to nineteen ninety five"},
      {"1,000-2,000", "one thousand to two thousand"},
      {"5-10%", "five to ten percent"},
      // Percentages.
      {"15% 3.5% 7 %", "fifteen percent three point five percent seven percent"},
  });
}

TEST(EnglishText, DatesAndTimes) {
  expectReadings({
      {"Jan. 5, 2024", "january fifth , twenty twenty four"},
      {"January 5th", "january fifth"},
      {"March 3", "march third"},
      {"Aug 15", "august fifteenth"},
      {"Aug is", "aug is"},  // a month without its period only before a day
      {"5/1/2024", "may first twenty twenty four"},
      {"25/12/2024", "december twenty fifth twenty twenty four"},  // day first
      {"12/25", "december twenty fifth"},
      {"5/1/05", "may first oh five"},
      {"2024-01-05", "january fifth twenty twenty four"},
      {"5 January 2024", "the fifth of january twenty twenty four"},
      {"Mon. and Fri.", "monday and friday ."},
      {"3:30", "three thirty"},
      {"3:05", "three oh five"},
      {"12:00", "twelve o'clock"},
      {"14:00", "fourteen hundred"},
      {"3:30pm", "three thirty p m"},
      {"7:05 a.m. every day", "seven oh five ay m every day"},
      {"at 9:00 p.m.", "at nine p m ."},
      {"8 pm", "eight p m"},
      {"25:00", "twenty five : zero zero"},  // no time
  });
}

TEST(EnglishText, MoneyMeasuresAndFractions) {
  expectReadings({
      {"$5", "five dollars"},
      {"$1", "one dollar"},
      {"$1.2 million", "one point two million dollars"},
      {"$5m $3bn", "five million dollars three billion dollars"},
      {"$3.50", "three dollars and fifty cents"},
      {"$1.01", "one dollar and one cent"},
      {"$0.99", "ninety nine cents"},
      {"$2.5", "two point five dollars"},
      {"$1,000", "one thousand dollars"},
      {"£5 £3.50", "five pounds three pounds and fifty pence"},
      {"€20 ¥500 50¢", "twenty euros five hundred yen fifty cents"},
      {"-$5", "minus five dollars"},
      {"$10-$20", "ten dollars to twenty dollars"},
      {"5 km", "five kilometers"},
      {"1 km", "one kilometer"},
      {"1.0 km", "one point zero kilometers"},
      {"10kg 6 ft 60 mph", "ten kilograms six feet sixty miles per hour"},
      {"10 km/h", "ten kilometers per hour"},
      {"100°C 72°F 5°", "one hundred degrees celsius seventy two degrees fahrenheit five degrees"},
      {"5 GB", "five gigabytes"},
      {"5 in", "five in"},  // not a unit: "in" is a word
      {"1/2 cup", "one half cup"},
      {"3/4 2/3 5/8 1/10", "three quarters two thirds five eighths one tenth"},
      {"2 1/2 hours", "two and a half hours"},
      {"1 3/4", "one and three quarters"},
      {"½", "one half"},
      {"24/7", "twenty four seven"},
      {"2x4", "two by four"},
  });
}

TEST(EnglishText, AbbreviationsByContext) {
  expectReadings({
      {"Dr. Brown", "doctor brown"},
      {"Elm Dr. is long", "elm drive is long"},
      {"Meet Dr. Brown", "meet doctor brown"},
      {"St. Louis", "saint louis"},
      {"on Main St.", "on main street ."},
      {"on Main St. The end", "on main street . the end"},
      {"Dr Brown", "doctor brown"},
      {"Mr. and Mrs. Smith", "mister and missus smith"},
      {"Prof. Lee, Gen. Grant", "professor lee , general grant"},
      {"Acme Inc. hired him", "acme incorporated hired him"},
      {"pens, etc. and", "pens , et cetera and"},
      {"etc.", "et cetera ."},
      {"Smith vs. Jones", "smith versus jones"},
      {"you and/or me", "you and or me"},
      {"e.g. this, i.e. that", "for example this , that is that"},
      {"No. 5", "number five"},
      {"No. I", "no . i"},  // "No." only before a number
      {"the U.S. Army", "the u s army"},
      {"in the U.S.", "in the u s ."},
  });
}

TEST(EnglishText, AcronymsLettersAndNames) {
  expectReadings({
      {"NASA and the FBI", "nasa and the fbi"},
      {"HTML", "h t m l"},
      {"CDs URLs", "cds u r l's"},
      {"the US and the UN", "the u s and the u n"},
      {"IT", "it"},
      {"He got an A", "he got an ay"},
      {"A dog. A cat", "a dog . a cat"},
      {"Plan B and row E", "plan b and row e"},
      {"a.m.", "ay m ."},
      {"World War II", "world war two"},
      {"Chapter IV and Part I", "chapter four and part one"},
      {"Henry VIII", "henry the eighth"},
      {"Louis XIV", "louis the fourteenth"},
      {"Super Bowl LII", "super bowl fifty two"},
      {"Type C", "type c"},                 // one letter other than I, V, X is a letter
      {"Washington DC", "washington d c"},  // only I, V and X after a name
      {"then I went", "then i went"},
      {"The Polish team", "the poelish team"},
      {"Polish it", "polish it"},  // at the start of a sentence: the common word
      {"to Nice and Reading", "to niece and redding"},
      {"in March", "in march"},
  });
}

TEST(EnglishText, SymbolsAndWebAddresses) {
  expectReadings({
      {"Tom & Jerry", "tom and jerry"},
      {"R&D", "r and d"},
      {"me @ home", "me at home"},
      {"2 + 2 = 4", "two plus two equals four"},
      {"#1 #tag", "number one hashtag tag"},
      {"C++", "c plus plus"},
      {"3 × 4", "three times four"},
      {"x < 5 > y", "x less than five greater than y"},
      {"a@b.com", "ay at b dot com"},
      {"john.smith@gmail.com", "john dot smith at gmail dot com"},
      {"www.x.org", "w w w dot x dot org"},
      {"example.com", "example dot com"},
      {"https://github.com/user", "github dot com slash user"},
      {"http://bbc.co.uk/a?b=1", "b b c dot co dot uk slash ay question mark b equals one"},
      {"end.In", "end . in"},  // a capitalised "domain" is a missing space
  });
}

TEST(EnglishText, PunctuationQuotesAndLetters) {
  expectReadings({
      {"Don’t", "don't"},
      {"“Hello”", "hello"},
      {"was—as usual—late", "was , as usual , late"},
      {"Paris – London", "paris , london"},
      {"Wait… what?", "wait , what ?"},
      {"a - b -- c ... d", "a , b , c , d"},
      {"well-known", "well known"},
      {"café naïve façade", "cafe naive facade"},
      {"Über Straße Œuvre", "uber strasse oeuvre"},
      {"caf\xE9", "cafe"},  // a Latin-1 byte, not UTF-8
      {"one\ttwo\x01three", "one two three"},
      {"100\u00A0km", "one hundred kilometers"},  // a no-break space
      {"\"Hello,\" she said.", "hello , she said ."},
      {"He (the boss) left", "he ( the boss ) left"},
      {"[sic] {ok} 'best' dogs'", "( sic ) ( ok ) best dogs"},
      {"It's John's", "it's john's"},
      {"Really?! Yes!!", "really ? ! yes !"},
      {"", ""},
      {" ... ", ","},
  });
}

// Everyday forms (languages/english/everyday.h), one table a family.
TEST(EnglishTextEveryday, Addresses) {
  expectReadings({
      {"jane.doe@example.org", "jane dot doe at example dot org"},
      {"mike_ross@law-firm.com", "mike underscore ross at law dash firm dot com"},
      {"www.weather.gov/forecast", "w w w dot weather dot gov slash forecast"},
      {"docs.python.org/3/tutorial", "docs dot python dot org slash three slash tutorial"},
      // Parts without a vowel are spelled unless the lexicon knows them; a
      // final "y" is a vowel.
      {"help@xyz.net", "help at x y z dot net"},
      {"jobs@bbc.co.uk", "jobs at b b c dot co dot uk"},
      {"shop@cds.com", "shop at cds dot com"},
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
      {"555.123.4567", "five five five one two three four five six seven"},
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
      {"30 fps", "thirty frames per second"},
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
      {"3 x 4 = 12, 2 x 4 wood", "three times four equals twelve , two by four wood"},
      {"10 / 2 = 5", "ten divided by two equals five"},
      {"press * to repeat", "press star to repeat"},
      {"x ≤ 5, y ≠ 2", "x less than or equal to five , y not equal to two"},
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
      {"A, B and C", "ay , b and c"},
      {"A, the first", "a , the first"},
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
      {"Mon.-Fri. Sat 9am", "monday to friday . saturday nine ay m"},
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

// Every token of the output is a plain word, a word tag, or one of the
// boundary tokens, whatever the input.
TEST(EnglishText, OutputHoldsOnlyWordsTagsAndBoundaryTokens) {
  const char* kInputs[] = {
      "45,000 people paid $1.2 million (yes!) on Jan. 5, 2024 at 7:05 a.m.; really?",
      "a@b.com, www.x.org: C++ & R&D -- 5+3=8 #1 “quoted” [x] {y} <z>",
      "\\N3 Paris \\X 21 \\T $5 ~5 ^*_|` \\",
      "\xFF\xFE\xC3\x28\xE2\x82\x28\xF0\x9F\x98\x80 \xED\xA0\x80 \xC0\xAF mixed 3.14.15 1/0 0/0 "
      "99/99/99",
  };
  const std::set<std::string> kBoundaries = {",", ";", ":", "(", ")", ".", "!", "?"};
  for (const char* input : kInputs) {
    SCOPED_TRACE(input);
    std::istringstream tokens(normalized(input));
    for (std::string token; tokens >> token;) {
      bool word = token.find_first_not_of("abcdefghijklmnopqrstuvwxyz'") == std::string::npos;
      bool tag = token[0] == '\\';
      EXPECT_TRUE(word || tag || kBoundaries.count(token)) << token;
    }
  }
}

TEST(EnglishText, WordTagsStayInFrontOfTheirWords) {
  expectReadings({
      {"\\N3 Paris", "\\N3 paris"},
      {"\\X 21 things", "\\X twenty \\X one things"},
      {"\\T Dr. Brown", "\\T doctor brown"},
      {"\\T St. Louis", "\\T saint louis"},
      {"\\A", ""},  // a tag without a word says nothing
  });
}

// Long and hostile lines finish and come out right; the work is linear in
// the length of the line.
TEST(EnglishText, HugeLines) {
  std::string digits(100000, '7');
  std::string words = normalized(digits);
  EXPECT_EQ(words.size(), 100000 * 6 - 1);  // "seven" and a space each
  EXPECT_EQ(words.substr(0, 12), "seven seven ");

  std::string megabyte(1 << 20, '9');
  EXPECT_EQ(normalized(megabyte).size(), (1u << 20) * 5 - 1);
  for (std::string unit : {",.", "-", "...", "$", "1,", "1-", "'", "\xE2\x80\x94", "\xFF"}) {
    std::string line;
    while (line.size() < (1 << 20)) line += unit;
    SCOPED_TRACE(unit);
    std::string out = normalized(line);
    EXPECT_LE(out.size(), 8 * line.size());  // "$" is "dollars"
  }
}

// A long line is handed on in pieces cut just after boundary tokens, and
// cutting changes nothing: cut after every boundary token it can or never,
// the text is the same. Lines: the novel, the real sentences of the fixture
// on one line, and runs of repeated marks, which write a boundary token once.
TEST(EnglishText, PiecesAreCutAfterBoundaryTokensAndJoinToTheWholeText) {
  std::string novel = readFile(std::string(SPEAK_SOURCE_DIR) + "/bench/text/moby_dick.txt");
  std::replace(novel.begin(), novel.end(), '\n', ' ');
  std::string sentences;
  std::istringstream rows(readFile(std::string(SPEAK_SOURCE_DIR) + "/tests/fixtures/english_text/sentences.tsv"));
  for (std::string row; std::getline(rows, row);) {
    size_t input = row.find('\t') + 1;
    if (row.empty() || row[0] == '#') continue;
    sentences += row.substr(input, row.find('\t', input) - input) + " ";
  }
  std::string marks;
  for (int i = 0; i < 300; ++i) marks += ", , ; (x) ... word!! -- \\T  Dr. \"So?\" ";
  static const std::set<std::string, std::less<>> kKnown = {"nasa", "fbi", "it", "us"};
  KnownWord known = [](std::string_view word) { return kKnown.count(word) > 0; };
  const std::string kBoundaryTokens = ",;:().!?";
  for (const std::string* line : {&novel, &sentences, &marks}) {
    SCOPED_TRACE(line->substr(0, 40));
    std::vector<std::string> pieces;
    normalizeEnglishText(*line, known, [&pieces](std::string_view piece) { pieces.emplace_back(piece); }, 1);
    std::string whole;
    normalizeEnglishText(*line, known, [&whole](std::string_view piece) { whole += piece; }, SIZE_MAX);
    EXPECT_GT(pieces.size(), 100u);
    std::string joinedPieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const std::string& piece = pieces[i];
      joinedPieces += piece;
      if (i + 1 == pieces.size()) continue;
      ASSERT_GE(piece.size(), 1u);
      EXPECT_NE(kBoundaryTokens.find(piece.back()), std::string::npos) << piece;
      if (piece.size() >= 2) {
        EXPECT_EQ(piece[piece.size() - 2], ' ') << piece;
      }
      EXPECT_EQ(pieces[i + 1][0], ' ');
    }
    EXPECT_TRUE(joinedPieces == whole);
    EXPECT_TRUE(normalizeEnglishText(*line, known) == whole);
  }
}

// Through the programs: a voice with the option line reads text as its
// words typed out, in speak_text lines and speak_carrier fields alike.
const std::string kTextVoice =
    "American\ntests/fixtures/demo_american/phonemes\ntests/fixtures/demo_american/lexicon\n"
    "tests/fixtures/demo_american/letter2phone\nSPEAK_AMERICAN\ntext english\n";

TEST(EnglishTextVoice, SpeaksTextAsItsWordsTypedOut) {
  const Case kCases[] = {
      {"Dr. Brown paid $5.99 on Jan. 5, 2024.",
       "doctor brown paid five dollars and ninety nine cents on january fifth twenty twenty four"},
      {"It’s 3:30pm; 45,000 people came—late!",
       "it's three thirty p m forty five thousand people came late"},
  };
  ScratchDir dir;
  std::string voice = dir.write("voice", kTextVoice);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input);
    ProgramResult r =
        runProgram(SPEAK_TEXT_BINARY, {voice}, {{"SPEAK_AMERICAN", "cat > /dev/null"}},
                   std::string(c.input) + "\n" + c.words + "\n");
    EXPECT_EQ(r.status, 0);
    size_t second = r.err.find("; Target " + std::string(c.words));
    ASSERT_NE(second, std::string::npos);
    // Everything after each "; Target" line is the same.
    std::string first = r.err.substr(0, second);
    EXPECT_EQ(first.substr(first.find('\n')), r.err.substr(r.err.find('\n', second)));
  }
}

TEST(EnglishTextVoice, CarrierFieldsGoThroughIt) {
  ScratchDir dir;
  std::string voice = dir.write("voice", kTextVoice);
  std::string carrier = dir.write("carrier.pho", "s 95\n;; INSERT 130 40 1\nn 60\n");
  ProgramResult r = runProgram(SPEAK_CARRIER_BINARY, {voice, carrier},
                               {{"SPEAK_AMERICAN", "cat > /dev/null"}}, "$5\nfive dollars\n");
  EXPECT_EQ(r.status, 0);
  size_t second = r.err.find("; Target five dollars\n");
  ASSERT_NE(second, std::string::npos);
  std::string first = r.err.substr(0, second);
  EXPECT_EQ(first.substr(first.find('\n')), r.err.substr(r.err.find('\n', second)));
}

}  // namespace
