// The language-independent front end: voice loading, phoneme table, lexicon,
// base tokenizer and the text-to-segments pipeline.
#include "speak/speak.h"
#include "voice/voice.h"
#include "speak/speaker.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "base/fatal.h"
#include "languages/languages.h"
#include "program_runner.h"
#include "support.h"

namespace {

// A converter model that only knows the letter "a".

// ---- Voice description ----

class VoiceDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    phonemes = scratch.write("phonemes", "a 90 35 V\n");
    lexicon = scratch.write("lexicon", "a a1\n");
    model = scratch.write("model", kTinyModel);
    missing = scratch.file("missing");
  }
  // Writes a voice description from its lines, each ended by a line feed.
  std::string describe(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return scratch.write("voice", text);
  }

  ScratchDir scratch;
  std::string phonemes, lexicon, model, missing;
};

TEST_F(VoiceDescription, FailuresNameTheFirstProblem) {
  const struct {
    std::vector<std::string> lines;
    std::string message;
  } kCases[] = {
      {{"French ", phonemes, lexicon, model, "V"}, "Unknown language French \n"},
      {{"french", phonemes, lexicon, model, "V"}, "Unknown language french\n"},
      {{"French\r", phonemes, lexicon, model, "V"}, "Unknown language French\r\n"},
      {{"", phonemes, lexicon, model, "V"}, "Unknown language \n"},
      // Files are opened in line order before the language is examined.
      {{"Klingon", missing, lexicon, model, "V"}, "Speak initialization fails: " + missing + "\n"},
      {{"French", phonemes, missing, missing + "4", "V"},
       "Speak initialization fails: " + missing + "\n"},
      {{"French", phonemes, lexicon, missing, "V"}, "Speak initialization fails: " + missing + "\n"},
      {{"French", phonemes + " ", lexicon, model, "V"},
       "Speak initialization fails: " + phonemes + " \n"},
      {{"French"}, "Speak initialization fails: \n"},
      // A folder reads as empty: it must not load as an empty lexicon.
      {{"French", phonemes, scratch.path(), model, "V"},
       "Speak initialization fails: " + scratch.path() + "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    std::string text;
    for (const std::string& line : c.lines) text += line + "\n";
    std::string path = scratch.write("voice", text);
    EXPECT_EQ(fatalMessage([&] { initSpeak(path); }), c.message);
  }
  for (const std::string& path : {missing, scratch.path()}) {
    EXPECT_EQ(fatalMessage([&] { initSpeak(path); }),
              "Speak initialization fails: " + path + "\n");
  }
}

TEST_F(VoiceDescription, LanguageNamePicksTheModel) {
  for (const char* language : {"American", "Dutch", "Spanish"}) {
    auto voice = initSpeak(describe({language, phonemes, lexicon, model, "SPEAK_X"}));
    EXPECT_NE(dynamic_cast<SpeakAmerican*>(voice.get()), nullptr) << language;
    EXPECT_EQ(voice->commandVariable(), "SPEAK_X");
  }
  auto french = initSpeak(describe({"French", phonemes, lexicon, model, "V"}));
  EXPECT_NE(dynamic_cast<SpeakFrench*>(french.get()), nullptr);
  auto arabic = initSpeak(describe({"Arabic", phonemes, lexicon, model, "V"}));
  EXPECT_NE(dynamic_cast<SpeakArabic*>(arabic.get()), nullptr);
}

TEST_F(VoiceDescription, ReadsFiveLinesAndTrimsNothing) {
  // Four lines: the command variable is empty.
  auto four = initSpeak(describe({"French", phonemes, lexicon, model}));
  EXPECT_EQ(four->commandVariable(), "");
  // Blanks in the variable name are kept; empty option lines are skipped.
  auto six = initSpeak(describe({"French", phonemes, lexicon, model, " SPEAK X ", "", ""}));
  EXPECT_EQ(six->commandVariable(), " SPEAK X ");
  // The data files are read whole.
  EXPECT_EQ(six->phonemeTable->size(), 1u);
  EXPECT_EQ(six->lexicon->size(), 1u);
}

// A line after the fifth that starts with an option keyword turns a pack
// part on, in any order; any other line is ignored, as stored voices expect;
// an option keyword with a value the program does not know, or with more
// than one value, stops loading with a message that names the line and the
// values the keyword takes.
TEST_F(VoiceDescription, OptionLines) {
  auto none = initSpeak(describe({"American", phonemes, lexicon, model, "V"}));
  EXPECT_EQ(none->options().numbers, nullptr);
  EXPECT_EQ(none->options().text, nullptr);

  auto all = initSpeak(describe({"American", phonemes, lexicon, model, "V", "phrasing english",
                                 "", "junk", "input utf-8", "  text\tenglish", "Text English"}));
  EXPECT_NE(all->options().numbers, nullptr);  // the text rules read numbers
  EXPECT_NE(all->options().text, nullptr);
  EXPECT_NE(all->options().phrasing, nullptr);
  EXPECT_NE(all->options().input, nullptr);

  const struct {
    std::vector<std::string> options;
    std::string message;
  } kBad[] = {
      {{"phrasing englsh"},
       "Bad voice option on line 6 of PATH: \"phrasing englsh\" (phrasing takes one value: "
       "english, french, dutch or arabic)\n"},
      {{"notes", "numbers english twice"},
       "Bad voice option on line 7 of PATH: \"numbers english twice\" (numbers takes one value: "
       "english)\n"},
      {{"numbers english\r"},
       "Bad voice option on line 6 of PATH: \"numbers english\r\" (numbers takes one value: english)\n"},
      {{"input"}, "Bad voice option on line 6 of PATH: \"input\" (input takes one value: utf-8)\n"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.message);
    std::string text = "American\n" + phonemes + "\n" + lexicon + "\n" + model + "\nV\n";
    for (const std::string& line : c.options) text += line + "\n";
    std::string path = scratch.write("voice", text);
    std::string message = c.message;
    message.replace(message.find("PATH"), 4, path);
    EXPECT_EQ(fatalMessage([&] { initSpeak(path); }), message);
  }
}

TEST_F(VoiceDescription, ProgramReportsUnknownLanguageOnStandardError) {
  std::string path = describe({"french", phonemes, lexicon, model, "SPEAK_X"});
  ProgramResult result = runProgram(SPEAK_TEXT_BINARY, {path}, {{"SPEAK_X", "cat"}}, "");
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, "Wait while loading data\n");
  EXPECT_EQ(result.err, "Unknown language french\n");
}

// ---- Phoneme table ----

constexpr const char* kPhonemeRows =
    "## a comment\n"
    "   ## an indented comment\n"
    "\t##a 1 2 V\n"
    "\n"
    "a 90 35 V\n"
    "a 1 2 Z\n"                // the first row of a name wins
    "A 50 10 Z\n"              // names are case-sensitive
    "#h 5 6 V\n"               // a single '#' starts a name
    "# 7 8\n"
    "# comment\n"              // ignored: no numbers after its first word
    "one 5\n"                  // ignored: one number
    "word 5 abc\n"             // ignored: second field not a number
    "onlyname\n"
    "e 10 20\n"                // no feature letters
    "u 50 10 v\n"              // feature letters are case-sensitive
    "w 50 10 VZ\n"
    "k 1e2 -2.5 Vowel\n"       // every letter of a word counts
    "f\t10\t20\t V Z  \n"      // features run to the end of the line
    "g 10 20V\n"
    "c 10 20 Z\r\n"            // a carriage return stays in the features
    "last 3 4 Z";              // no final line feed

TEST(PhonemeTable, ReadsRows) {
  const struct {
    const char* name;
    double base;
    double stretch;
    const char* letters;
  } kCases[] = {
      {"a", 90, 35, "V"},      {"A", 50, 10, "Z"},  {"#h", 5, 6, "V"},
      {"#", 7, 8, ""},         {"e", 10, 20, ""},   {"u", 50, 10, "v"},
      {"w", 50, 10, "VZ"},     {"k", 100, -2.5, "Vowel"},
      {"f", 10, 20, "V Z  "},  {"g", 10, 20, "V"},  {"c", 10, 20, "Z\r"},
      {"last", 3, 4, "Z"},
  };
  std::istringstream in(kPhonemeRows);
  PhonemeTable table(in);
  EXPECT_EQ(table.size(), std::size(kCases));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const PhonemeInfo& info = table.timing(c.name);
    EXPECT_EQ(info.baseDuration, c.base);
    EXPECT_EQ(info.stretch, c.stretch);
    EXPECT_EQ(info.featureLetters, c.letters);
  }
}

TEST(PhonemeTable, FeatureLettersAreSingleCharacters) {
  const struct {
    const char* name;
    char letter;
    bool expected;
  } kCases[] = {
      {"a", 'V', true},  {"a", 'Z', false}, {"A", 'Z', true},  {"A", 'V', false},
      {"e", 'V', false}, {"e", 'Z', false}, {"u", 'V', false}, {"w", 'V', true},
      {"w", 'Z', true},  {"k", 'V', true},  {"k", 'w', true},  {"k", 'Z', false},
      {"f", 'Z', true},  {"f", ' ', true},
  };
  std::istringstream in(kPhonemeRows);
  PhonemeTable table(in);
  for (const auto& c : kCases) {
    EXPECT_EQ(table.hasFeature(c.name, c.letter), c.expected) << c.name << " " << c.letter;
  }
}

TEST(PhonemeTable, AbsentPhonemesAreFatal) {
  std::istringstream in("## only comments\n\n   \n");
  PhonemeTable empty(in);
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(fatalMessage([&] { empty.hasFeature("a", 'V'); }), "Unknown Phoneme\n");
  EXPECT_EQ(fatalMessage([&] { empty.timing("a"); }), "Unknown Phoneme!?!\n");

  std::istringstream rows(kPhonemeRows);
  PhonemeTable table(rows);
  for (const char* absent : {"", "b", "onlyname", "one", "word", "##a", "a "}) {
    EXPECT_EQ(fatalMessage([&] { table.hasFeature(absent, 'V'); }), "Unknown Phoneme\n")
        << absent;
  }
}

TEST(PhonemeTable, NamesAlikeInTheirFirstBytesAreDistinct) {
  std::istringstream in("abcdefg 1 0 V\nabcdefgh 2 0\nabcdefgi 3 0 Z\nabcdef 4 0\n");
  PhonemeTable table(in);
  const struct { const char* name; double base; } kRows[] = {
      {"abcdefg", 1}, {"abcdefgh", 2}, {"abcdefgi", 3}, {"abcdef", 4}};
  for (const auto& row : kRows) EXPECT_EQ(table.timing(row.name).baseDuration, row.base) << row.name;
  EXPECT_TRUE(table.hasFeature("abcdefgi", 'Z'));
  EXPECT_FALSE(table.hasFeature("abcdefgh", 'Z'));
  for (const char* absent : {"abcdefgj", "abcde", "abcdefghi"}) EXPECT_FALSE(table.contains(absent)) << absent;
}

TEST(PhonemeTable, LongLinesAreReadWhole) {
  const std::string name(300, 'n');
  std::istringstream in("x 1 2 V\n" + name + " 3 4 " + std::string(1000, 'Z') + "\ny 5 6\n");
  PhonemeTable table(in);
  EXPECT_EQ(table.size(), 3u);
  EXPECT_TRUE(table.hasFeature(name, 'Z'));
  EXPECT_EQ(table.timing(name).featureLetters.size(), 1000u);
  EXPECT_EQ(table.timing("y").baseDuration, 5);
}

// ---- Lexicon ----

TEST(Lexicon, ReadsEntries) {
  const struct {
    const char* file;
    const char* word;
    std::optional<std::string> pronunciation;  // nullopt: not an entry
  } kCases[] = {
      {"# comment\nhello h E l o1\n", "hello", "h E l o1"},
      {"\n  \n# one\n\t# two\nhello h\n", "hello", "h"},
      {"the \n", "the", ""},
      {"the th\n", "The", std::nullopt},
      {"read r E d\nread r i d\n", "read", "r E d"},
      {"a x\n#b y\n", "#b", "y"},      // '#' only starts comments at the top
      {"a x\n\nb y\n", "b", std::nullopt},
      {"a x\n\nb y\n", "\nb", "y"},    // a blank line runs into the next word
      {"ab\ncd e\n", "ab\ncd", "e"},   // a line without a space runs on
      {"a\tb c\n", "a\tb", "c"},       // a tab does not separate
      {"a\tb c\n", "a", std::nullopt},
      {"a  b c\n", "a", " b c"},
      {"a b\r\n", "a", "b\r"},
      {"a x\nlast", "last", ""},       // a last word alone at the very end
      {"", "", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.file) + " " + c.word);
    std::istringstream in(c.file);
    Lexicon lexicon(in);
    std::string pronunciation = "unchanged";
    bool found = lexicon.find(c.word, pronunciation);
    EXPECT_EQ(found, c.pronunciation.has_value());
    EXPECT_EQ(pronunciation, c.pronunciation.value_or("unchanged"));
  }
}

// Words of every length from 1 to 40 that share prefixes and suffixes:
// each is found with its own pronunciation, and its prefixes, the word
// with one byte more and a near twin are found only when they are entries.
TEST(Lexicon, FindsEachOfManySimilarWords) {
  std::string file;
  std::vector<std::string> words;
  for (int length = 1; length <= 40; ++length) {
    for (char last : {'a', 'b', 'z'}) {
      words.push_back(std::string(length - 1, 'x') + last);
      file += words.back() + " p" + std::to_string(words.size()) + "\n";
    }
  }
  std::istringstream in(file);
  Lexicon lexicon(in);
  EXPECT_EQ(lexicon.size(), words.size());
  std::string pronunciation;
  for (size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE(words[i]);
    EXPECT_TRUE(lexicon.find(words[i], pronunciation));
    EXPECT_EQ(pronunciation, "p" + std::to_string(i + 1));
    EXPECT_FALSE(lexicon.find(words[i] + "a", pronunciation));
    EXPECT_FALSE(lexicon.find(words[i].substr(1) + "c", pronunciation));
    EXPECT_FALSE(lexicon.find("y" + words[i].substr(1), pronunciation));
  }
}

// Lexicons of every size from 1 to 300 entries over few distinct words, so
// that words repeat, share home slots and fill runs that pass the table's
// end: each distinct word is found with its first pronunciation, and only
// those words are found.
TEST(Lexicon, TheFirstEntryOfEachWordWinsAtAnySize) {
  for (int entries = 1; entries <= 300; ++entries) {
    SCOPED_TRACE(entries);
    std::map<std::string, std::string> first;
    std::string file;
    for (int i = 0; i < entries; ++i) {
      // Pseudo-random words of 1 to 12 letters, about every other one new.
      uint32_t seed = static_cast<uint32_t>(i * 7919 % (entries / 2 + 1)) * 2654435761u + 1;
      std::string word;
      do {
        word += static_cast<char>('a' + (seed >> 27) % 26);
        seed = seed * 1103515245u + 12345u;
      } while (word.size() < 1 + (seed >> 16) % 12);
      const std::string pronunciation = "p" + std::to_string(i);
      first.emplace(word, pronunciation);
      file += word + " " + pronunciation + "\n";
    }
    std::istringstream in(file);
    Lexicon lexicon(in);
    EXPECT_EQ(lexicon.size(), first.size());
    std::string pronunciation;
    for (const auto& [word, expected] : first) {
      ASSERT_TRUE(lexicon.find(word, pronunciation)) << word;
      EXPECT_EQ(pronunciation, expected) << word;
    }
    EXPECT_FALSE(lexicon.find("A", pronunciation));
  }
}

TEST(Lexicon, LookupAppendsSegments) {
  std::istringstream in("# comment\nhello h E l o1\nthe \nx  y\tz1\n");
  Lexicon lexicon(in);
  PhoneList phones;
  appendPhones(phones, "_");
  EXPECT_TRUE(lexicon.lookup("hello", phones));
  EXPECT_EQ(written(phones), "_ 0  \nh 0  \nE 0  \nl 0  \n; Proso 1\no 0  \n");
  EXPECT_TRUE(lexicon.lookup("the", phones));  // found, adds nothing
  EXPECT_FALSE(lexicon.lookup("absent", phones));
  EXPECT_FALSE(lexicon.lookup("Hello", phones));
  EXPECT_EQ(phones.size(), 5u);
  EXPECT_TRUE(lexicon.lookup("x", phones));
  EXPECT_EQ(phones.size(), 7u);
  EXPECT_EQ(phones.back().name, "z");
  EXPECT_EQ(phones.back().marks, "1");
}

TEST(Lexicon, LongLinesAreReadWhole) {
  const std::string longWord(1 << 20, 'w');
  std::string longPronunciation;
  for (int i = 0; i < (1 << 16); ++i) longPronunciation += "p1 ";
  const std::string longComment = "# " + std::string(1 << 20, 'c') + "\n";
  std::istringstream in(longComment + longWord + " a\nlong " + longPronunciation +
                        "\nafter b\n");
  Lexicon lexicon(in);
  EXPECT_EQ(lexicon.size(), 3u);
  std::string pronunciation;
  EXPECT_TRUE(lexicon.find(longWord, pronunciation));
  EXPECT_EQ(pronunciation, "a");
  PhoneList phones;
  EXPECT_TRUE(lexicon.lookup("long", phones));
  EXPECT_EQ(phones.size(), size_t{1} << 16);
  EXPECT_TRUE(lexicon.find("after", pronunciation));
  EXPECT_EQ(pronunciation, "b");
}

// ---- Tokenizer and pipeline ----

// A language whose passes record what the pipeline hands them.
class RecordingSpeak : public Speak {
 public:
  using Speak::Speak;
  double segmentRules(PhoneList& phones) const override {
    calls += "rules(" + std::to_string(phones.size()) + ") ";
    return 0.75;
  }
  void prosody(PhoneList& phones, double basePitch, double pitchRange,
               double durationFactor) const override {
    std::ostringstream call;
    call << "prosody(" << phones.size() << ", " << basePitch << ", " << pitchRange << ", "
         << durationFactor << ")";
    calls += call.str();
  }
  mutable std::string calls;
};

std::unique_ptr<RecordingSpeak> makeRecordingSpeak(const std::string& lexicon,
                                                   const char* model = kTinyModel) {
  std::istringstream phonemes("a 90 35 V\n");
  std::istringstream lexiconStream(lexicon);
  std::istringstream modelStream(model);
  return std::make_unique<RecordingSpeak>(phonemes, lexiconStream, modelStream,
                                          "SPEAK_TEST");
}

TEST(BaseTokenizer, SplitsWordsAndTags) {
  const struct {
    const char* text;
    WordList words;
  } kCases[] = {
      {"Hello, World!", {{"hello", ""}, {"world", ""}}},
      {"R2D2", {{"r", ""}, {"2", ""}, {"d", ""}, {"2", ""}}},
      {"12.5", {{"12", ""}, {"5", ""}}},
      {"l'avion", {{"l'avion", ""}}},
      {"a\tb", {{"a\tb", ""}}},
      {"\\N3 Paris", {{"paris", "N3"}}},
      {"\\N3,Paris", {{"paris", "N3"}}},
      {"abc\\N def", {{"abc\\n", ""}, {"def", ""}}},
      {"\\x a b", {{"a", "x"}, {"b", ""}}},       // a tag is not carried over
      {"\\Ab2\\ 7", {{"7", "Ab2\\"}}},            // tags keep case, digits, '\'
      {"\\t1 \\tb w", {{"\\tb", "t1"}, {"w", ""}}},  // a later backslash is a word byte
      {"\\ x", {{"x", ""}}},
      {"word \\tag", {{"word", ""}}},             // a tag without a word
      {"", {}},
      {" ,;:!?()[]{}|~\"", {}},
      {"\\", {}},
      {"\xC9T\xC9 \xE0", {{"\xC9t\xC9", ""}, {"\xE0", ""}}},
      {"a\xABq\xBB" "b\x80" "c\x7F" "d", {{"a", ""}, {"q", ""}, {"b", ""}, {"c", ""}, {"d", ""}}},
      {"a~b@c_d`e^f", {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}, {"f", ""}}},
      {"\x01x\x1F", {{"\x01x\x1F", ""}}},
      {"ZAZ9zaz", {{"zaz", ""}, {"9", ""}, {"zaz", ""}}},
  };
  auto voice = makeRecordingSpeak("");
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    WordList words;
    voice->tokenize(words, c.text);
    EXPECT_EQ(words, c.words);
  }
  WordList words{{"kept", ""}};
  voice->tokenize(words, std::string_view("ab\0cd", 5));  // text ends at NUL
  EXPECT_EQ(words, (WordList{{"kept", ""}, {"ab", ""}}));
}

TEST(Pipeline, ProsodyGetsTheProductOfBothFactors) {
  auto voice = makeRecordingSpeak("");
  PhoneList phones;
  voice->applyProsody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
  EXPECT_EQ(voice->calls, "rules(0) prosody(0, 130, 40, 0.75)");
  voice->calls.clear();
  voice->applyProsody(phones, 120, 30, 2.0);
  EXPECT_EQ(voice->calls, "rules(0) prosody(0, 120, 30, 1.5)");
}

TEST(Pipeline, TextWithoutWordsStillRunsBothPasses) {
  auto voice = makeRecordingSpeak("");
  for (const char* text : {"", " ,.!", "\\", "\\tag"}) {
    voice->calls.clear();
    PhoneList phones;
    appendPhones(phones, "a");
    voice->speak(phones, text, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    EXPECT_EQ(voice->calls, "rules(1) prosody(1, 130, 40, 0.75)") << text;
    EXPECT_EQ(phones.size(), 1u);
  }
}

TEST(Pipeline, LexiconWordsFollowOneAnother) {
  // Words found in the lexicon never reach the converter, whatever their tag.
  auto voice = makeRecordingSpeak("hello h E l o1\nworld w @1 r l d\nthe \n");
  PhoneList phones;
  appendPhones(phones, "_");
  voice->textToPhones(phones, "Hello, \\N3 the \\X world!");
  EXPECT_EQ(written(phones),
            "_ 0  \nh 0  \nE 0  \nl 0  \n; Proso 1\no 0  \n"
            "w 0  \n; Proso 1\n@ 0  \nr 0  \nl 0  \nd 0  \n");
}

TEST(Pipeline, LexiconFirstThenConverterWithTheWordTag) {
  // The converter's tree sees the word tag (feature 1) and the letter
  // (feature 2): "a" is stressed under the tag N3 only.
  constexpr const char* kTaggedModel = "ST\n[ 2 _ a [ 1 a N3 a1 ] ]\n";
  auto voice = makeRecordingSpeak("aa x\n", kTaggedModel);
  const struct {
    const char* text;
    const char* expected;
  } kCases[] = {
      {"aa", "x 0  \n"},
      {"\\N3 aa", "x 0  \n"},  // a lexicon word, whatever its tag
      {"a", "a 0  \n"},
      {"\\N3 A", "; Proso 1\na 0  \n"},
      {"\\n3 a", "a 0  \n"},  // tags keep their case
      {"\\N3 a a", "; Proso 1\na 0  \na 0  \n"},
      {"AA \\N3 aab", "x 0  \n; Proso 1\na 0  \n; Proso 1\na 0  \n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    PhoneList phones;
    voice->textToPhones(phones, c.text);
    EXPECT_EQ(written(phones), c.expected);
  }
}

}  // namespace
