// The three language models: segment marks, durations and pitch targets,
// checked through the phonetic text the writer makes of them.
#include "languages/languages.h"
#include "voice/voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "base/fatal.h"
#include "speak/speaker.h"
#include "support.h"

namespace {

// A converter that only knows the letter "a"; the tests below never need it.

std::unique_ptr<Speak> makeVoice(const std::string& language, const std::string& phonemes,
                                 const std::string& lexicon = "") {
  std::istringstream phonemeStream(phonemes);
  std::istringstream lexiconStream(lexicon);
  std::istringstream modelStream(kTinyModel);
  return makeSpeak(language, phonemeStream, lexiconStream, modelStream, "SPEAK_TEST");
}

PhoneList phonesOf(std::string_view tokens) {
  PhoneList phones;
  appendPhones(phones, tokens);
  return phones;
}

// The rows shared by the French and American examples: a vowel o and a
// lengthening consonant v.
constexpr const char* kExamplePhonemes =
    "b 60 10\n"
    "o 80 40 V\n"
    "v 70 20 Z\n"
    "t 65 15\n";

TEST(LanguageModels, WorkedExamples) {
  const struct {
    const char* language;
    const char* phonemes;
    const char* lexicon;
    const char* text;
    const char* expected;
  } kCases[] = {
      {"French", kExamplePhonemes, "bovt b o1 v t\n", "Bovt",
       "b 60 (0, 118)  \n"
       "; Proso 1:=&\n"
       "o 156 (20, 142) (0, 130) (80, 98)  \n"
       "v 90  \n"
       "; Proso >\n"
       "t 80 (100, 90)  \n"},
      {"American", kExamplePhonemes, "bovt b o1 v t\n", "Bovt",
       "b 60 (0, 118)  \n"
       "; Proso 1:&\n"
       "o 112 (20, 142) (80, 98)  \n"
       "v 78  \n"
       "; Proso >\n"
       "t 71 (100, 90)  \n"},
      // The word keeps its tilde through the Arabic tokenizer; the "~" phone
      // stresses t and disappears.
      {"Arabic", "m 70 20\na 80 30 V\nk 60 10\nt 65 15\nb 60 10\n",
       "makt~ab m a k t ~ a b\n", "makt~ab",
       "m 66.5 (0, 120)  \n"
       "a 76  \n"
       "; Proso :\n"
       "k 58.9  \n"
       "; Proso 1\n"
       "t 64.6 (20, 140)  \n"
       "; Proso &\n"
       "a 64.6 (80, 100)  \n"
       "; Proso >\n"
       "b 53.2 (100, 70)  \n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    auto voice = makeVoice(c.language, c.phonemes, c.lexicon);
    PhoneList phones;
    voice->speak(phones, c.text, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    EXPECT_EQ(written(phones), c.expected);
  }
}

// p and t are consonants, a and i vowels, z a lengthening consonant and j a
// phone with both letters.
constexpr const char* kEdgePhonemes =
    "p 50 10\n"
    "t 60 20\n"
    "a 100 50 V\n"
    "i 80 40 V\n"
    "z 70 30 Z\n"
    "j 40 10 VZ\n";

TEST(LanguageModels, MarksDurationsAndTargets) {
  const struct {
    const char* language;
    const char* tokens;
    const char* expected;  // with base pitch 130, range 40, factor 1.0
  } kCases[] = {
      // No vowel: no marks, factor 0.86, only the start target.
      {"French", "p t", "p 43 (0, 118)  \nt 51.6  \n"},
      {"American", "p t", "p 43 (0, 118)  \nt 51.6  \n"},
      {"French", "", ""},
      // A single vowel that is the only phone carries every final mark.
      {"French", "a", "; Proso =&>\na 175 (0, 118) (0, 130) (80, 98) (100, 90)  \n"},
      {"American", "a", "; Proso &>\na 120 (0, 118) (80, 98) (100, 90)  \n"},
      {"Arabic", "a", "; Proso &>\na 80 (0, 120) (80, 100) (100, 70)  \n"},
      // Only the consonant right after the vowel lengthens it; phones after
      // the last vowel carry one unit.
      {"French", "a z z",
       "; Proso :=&\na 185 (0, 118) (0, 130) (80, 98)  \nz 100  \n"
       "; Proso >\nz 100 (100, 90)  \n"},
      // A lengthening consonant after a consonant sets nothing.
      {"French", "p z a",
       "p 50 (0, 118)  \nz 70  \n; Proso =&>\na 175 (0, 130) (80, 98) (100, 90)  \n"},
      // A phone with both letters is a vowel and lengthens nothing.
      {"French", "a j",
       "; Proso =\na 95 (0, 118) (0, 130)  \n"
       "; Proso &>\nj 52.25 (80, 98) (100, 90)  \n"},
      // A stressed consonant gets the accent target and 0.2 units.
      {"French", "t1 a",
       "; Proso 1\nt 64 (0, 118) (20, 142)  \n"
       "; Proso =&>\na 175 (0, 130) (80, 98) (100, 90)  \n"},
      // Targets follow the marks, unsorted: a stressed first vowel lists its
      // accent before its first-vowel target.
      {"French", "a1 p i p",
       "; Proso 1=\na 104.5 (0, 118) (20, 142) (0, 130)  \np 47.5  \n"
       "; Proso &\ni 133 (80, 98)  \n; Proso >\np 57 (100, 90)  \n"},
      {"American", "a1 p i p",
       "; Proso 1\na 104.5 (0, 118) (20, 142)  \np 47.5  \n"
       "; Proso &\ni 91.2 (80, 98)  \n; Proso >\np 51.3 (100, 90)  \n"},
      // Arabic: a "~" with nothing before it marks nothing; two "~" stress
      // the phone before them twice; "~" needs no row in the table.
      {"Arabic", "~ a", "; Proso &>\na 80 (0, 120) (80, 100) (100, 70)  \n"},
      {"Arabic", "t ~ ~ a",
       "; Proso 11\nt 68 (0, 120) (20, 140) (20, 140)  \n"
       "; Proso &>\na 80 (80, 100) (100, 70)  \n"},
      {"Arabic", "t ~ p", "; Proso 1\nt 55.04 (0, 120) (20, 140)  \np 43  \n"},
      // Consonant pairs lengthen their first consonant only after a vowel;
      // the last vowel and everything after it are shortened.
      {"Arabic", "p t a t p t",
       "p 50 (0, 120)  \nt 60  \n; Proso &\na 80 (80, 100)  \n"
       "; Proso :\nt 56  \n; Proso :\np 48  \n; Proso >\nt 52 (100, 70)  \n"},
      // Both Arabic lengthening rules in one step: z lengthens a, then p
      // lengthens z.
      {"Arabic", "a z p",
       "; Proso :&\na 90 (0, 120) (80, 100)  \n; Proso :\nz 64  \n"
       "; Proso >\np 46 (100, 70)  \n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " [" + c.tokens + "]");
    auto voice = makeVoice(c.language, kEdgePhonemes);
    PhoneList phones = phonesOf(c.tokens);
    voice->applyProsody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    EXPECT_EQ(written(phones), c.expected);
  }
}

TEST(LanguageModels, DurationFactorByVowelCount) {
  const double kFactors[] = {0.86, 1.0, 0.95, 0.9, 0.88, 0.86, 0.86};
  for (std::string language : {"French", "American", "Arabic"}) {
    auto voice = makeVoice(language, kEdgePhonemes);
    // Arabic "~" phones are never counted as vowels.
    const std::string syllable = language == "Arabic" ? " a ~ z" : " a z";
    std::string tokens = "p";
    for (double factor : kFactors) {
      SCOPED_TRACE(language + " [" + tokens + "]");
      PhoneList phones = phonesOf(tokens);
      EXPECT_EQ(voice->segmentRules(phones), factor);
      tokens += syllable;
    }
  }
}

TEST(LanguageModels, CarriedLengtheningStaysWithinOneUnit) {
  const struct { const char* language; const char* marks; double consonant; } kCases[] = {
      {"French", "&&", 60},      // 2 carried units held at 1
      {"American", "&&&", 60},   // 1.2 held at 1
      {"Arabic", "&&&", 40},     // -1.2 held at -1
      {"French", "&>", 50},      // '>' clears what '&' carried
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.marks);
    auto voice = makeVoice(c.language, kEdgePhonemes);
    PhoneList phones = phonesOf("a p");
    phones.front().marks = c.marks;
    voice->prosody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    EXPECT_EQ(phones.back().duration, c.consonant);
  }
}

TEST(LanguageModels, ForeignMarksAreIgnored) {
  // A first-vowel mark, say from a French list, gives no American target;
  // unknown mark characters do nothing anywhere.
  for (const char* language : {"American", "Arabic"}) {
    auto voice = makeVoice(language, kEdgePhonemes);
    PhoneList phones = phonesOf("p");
    phones.front().marks = "=x";
    voice->prosody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    EXPECT_EQ(phones.front().pitch.size(), 1u) << language;
    EXPECT_EQ(phones.front().duration, 50) << language;
  }
}

// A tune mark on the last phone replaces the targets of '&' and '>' where the
// model has that tune (American and Arabic: a continuation rise, a question
// rise; Arabic's in Hz whatever the range); French ends every phrase with its
// fall.
TEST(LanguageModels, TuneMarksChangeThePhraseEnd) {
  const struct { const char* language; char mark; PitchPoint vowel; PitchPoint last; } kCases[] = {
      {"American", ',', {60, 118}, {100, 130}},
      {"American", '?', {40, 126}, {100, 162}},
      {"American", 'x', {80, 98}, {100, 90}},
      {"French", ',', {30, 130}, {100, 146}},
      {"French", '?', {30, 134}, {100, 166}},
      {"French", 'x', {80, 98}, {100, 90}},
      {"Arabic", ',', {60, 115}, {100, 130}},
      {"Arabic", '?', {40, 125}, {100, 170}},
      {"Arabic", 'x', {80, 100}, {100, 70}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.mark);
    auto voice = makeVoice(c.language, kExamplePhonemes);
    PhoneList phones = phonesOf("b o t");
    double factor = voice->segmentRules(phones);
    phones.back().marks += c.mark;
    voice->prosody(phones, 130, 40, factor);
    EXPECT_EQ(std::next(phones.begin())->pitch.back(), c.vowel);
    EXPECT_EQ(phones.back().pitch, std::vector<PitchPoint>{c.last});
  }
}

TEST(LanguageModels, ArabicIgnoresThePitchRange) {
  auto voice = makeVoice("Arabic", kEdgePhonemes);
  auto spoken = [&](double pitchRange) {
    PhoneList phones = phonesOf("t ~ a z p");
    voice->applyProsody(phones, 130, pitchRange, 1.0);
    return written(phones);
  };
  const std::string reference = spoken(40);
  for (double range : {0.0, -40.0, 1e9, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(spoken(range), reference) << range;
  }
}

TEST(LanguageModels, UnknownPhonemesAreFatal) {
  const struct {
    const char* language;
    const char* tokens;
    bool rulesFirst;  // false: prosody alone, as no pipeline ever runs it
    const char* message;
  } kCases[] = {
      {"French", "a q", true, "Unknown Phoneme\n"},
      {"American", "q", true, "Unknown Phoneme\n"},
      {"Arabic", "a q", true, "Unknown Phoneme\n"},
      {"French", "~", true, "Unknown Phoneme\n"},  // only Arabic folds "~"
      {"Arabic", "a ~q", true, "Unknown Phoneme\n"},  // not exactly "~"
      {"French", "a q", false, "Unknown Phoneme!?!\n"},
      {"Arabic", "q", false, "Unknown Phoneme!?!\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " [" + c.tokens + "]");
    auto voice = makeVoice(c.language, kEdgePhonemes);
    PhoneList phones = phonesOf(c.tokens);
    try {
      if (c.rulesFirst) {
        voice->applyProsody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
      } else {
        voice->prosody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
      }
      ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.exitStatus(), 255);
    }
  }
}

TEST(ArabicTokenizer, SplitsWordsAsTyped) {
  const struct {
    const char* text;
    WordList words;
  } kCases[] = {
      {"Kitab Jamil", {{"Kitab", ""}, {"Jamil", ""}}},
      {"ab~cd", {{"ab~cd", ""}}},
      {"l'avion", {{"l", ""}, {"avion", ""}}},
      {"12abc R2D2", {{"12abc", ""}, {"R2D2", ""}}},
      {"\\N3  kitab", {{"kitab", "N3"}}},
      {"kitab \\N3 ", {{"kitab", ""}}},
      {"\\t1 \\t2 w", {{"\\t2", "t1"}, {"w", ""}}},
      {"abc\\N def", {{"abc\\N", ""}, {"def", ""}}},
      {"a\tb", {{"a\tb", ""}}},
      {"a\xAB" "b\x80" "c\xBF" "d", {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}},
      {"\xC9t\xE9\xFF", {{"\xC9t\xE9\xFF", ""}}},
      {"{a|b}c\x7F" "d", {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}},
      {"[a]b^c_d`e@f", {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}, {"f", ""}}},
      {"", {}},
      {" ,.!? ", {}},
      {"\\", {}},
      {"\\tag", {}},
  };
  auto voice = makeVoice("Arabic", kEdgePhonemes);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    WordList words;
    voice->tokenize(words, c.text);
    EXPECT_EQ(words, c.words);
  }
  WordList words;
  voice->tokenize(words, std::string_view("ab\0cd", 5));  // text ends at NUL
  EXPECT_EQ(words, (WordList{{"ab", ""}}));
}

}  // namespace
