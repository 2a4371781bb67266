// The public library through its headers: words and stress, IPA and its
// stress mark, the C layer, errors as exceptions, and one Voice shared by
// threads (this file is also the ThreadSanitizer build's test).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "library/ipa.h"
#include "speakfront/speakfront.h"
#include "speakfront/voice.h"

namespace {

// Built on the source directory, so the tests do not depend on where they are run. It must stay
// above kAmerican, which is initialized from it.
const std::string kVoices = std::string(SPEAK_SOURCE_DIR) + "/voices/";
const std::string kAmerican = kVoices + "american/voice";

const speakfront::Voice& american() {
  // Loaded on the first call and then shared by the tests that use it; the language makes this
  // initialization happen once even with several threads.
  static const speakfront::Voice voice(kAmerican);
  return voice;
}

speakfront::Format ipa() {
  speakfront::Format format;
  format.ipa = true;
  return format;
}

TEST(Library, WordsAsReadWithTheirPhonesAndStress) {
  std::vector<speakfront::Word> words = american().phonemize("Dr. Who, 2 cats.", true);
  std::vector<std::string> texts;
  // The "!" tells a boundary from a spoken word, so the comparison checks both the text and the
  // flag.
  for (const auto& word : words) texts.push_back(word.text + (word.boundary ? "!" : ""));
  EXPECT_EQ(texts, (std::vector<std::string>{"doctor", "who", ",!", "two", "cats", ".!"}));
  // Stops the test before the indexing below if the word has too few phones.
  ASSERT_EQ(words[1].phones.size(), 2u);
  EXPECT_EQ(words[1].phones[1].name, "u");
  EXPECT_TRUE(words[1].phones[1].stressed && words[1].phones[1].vowel);
  EXPECT_FALSE(words[1].phones[0].stressed || words[1].phones[0].vowel);
  EXPECT_TRUE(words[2].phones.empty());
}

TEST(Library, TranscribedLines) {
  // With phone names, words are split by "|" and stress is a 1 after the vowel. In IPA, phones run
  // together, words are split by a blank and the mark moves ahead of the onset, as before the k of
  // "escuela".
  const struct { const char* voice; const char* text; bool ipa; const char* expected; } kCases[] = {
      {"american", "Hello, world!", false, "h @ l @U1 | w r=1 l d"},
      {"american", "Hello, world!", true, "həˈloʊ ˈwɝld"},
      // The stress mark before the onset the map allows: s-p-l, not just l.
      {"american", "explained", true, "ɪkˈspleɪnd"},
      {"american", "", true, ""},
      {"spanish", "La escuela, señor.", true, "la esˈkwela seˈɲoɾ"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    speakfront::Format format;
    format.ipa = c.ipa;
    EXPECT_EQ(speakfront::Voice(kVoices + c.voice + "/voice").transcribe(c.text, format), c.expected);
  }
}

TEST(Library, UtteranceHasDurationsAndPitch) {
  std::vector<speakfront::Segment> segments = american().utterance("Hello.");
  ASSERT_GE(segments.size(), 4u);
  EXPECT_EQ(segments[0].name, "h");
  double pitchTargets = 0;
  for (const auto& segment : segments) {
    EXPECT_GT(segment.duration, 0) << segment.name;
    // A single segment may have no pitch targets, so only the sum over the utterance is required
    // to be above zero.
    pitchTargets += segment.pitch.size();
  }
  EXPECT_GT(pitchTargets, 0);
  EXPECT_NE(american().utteranceText("Hello.").find("@U"), std::string::npos);
}

TEST(Library, ErrorsAreExceptionsWithTheProgramsMessages) {
  try {
    speakfront::Voice voice("no/such/voice");
    FAIL() << "opened a missing voice";
  } catch (const speakfront::Error& error) {
    EXPECT_STREQ(error.what(), "Speak initialization fails: no/such/voice");
    // The library reports 255 here, while FatalError in the letter-to-phone tests carries -1.
    EXPECT_EQ(error.code(), 255);
  }
  // A phone the map lacks is an error, not an empty or unchanged name.
  EXPECT_THROW(american().ipa("no-such-phone"), speakfront::Error);
}

TEST(Library, BadInputGivesAResult) {
  std::string megabyte;
  while (megabyte.size() < (1 << 20)) megabyte += "word and \xff\xfe bytes, 12.5 ";
  // The first input is a UTF-8 lead byte with nothing after it, and the second has bytes that
  // never occur in UTF-8. The third needs its length given, or the string would end at the zero
  // byte.
  const std::string kInputs[] = {"\xc3", "\xff\xfe\xfd", std::string("a\0b", 3), megabyte};
  // Only the absence of an exception is checked, not what text comes out.
  for (const std::string& input : kInputs) EXPECT_NO_THROW(american().transcribe(input, ipa()));
}

TEST(Library, CLayer) {
  char* error = nullptr;
  EXPECT_EQ(speakfront_open("no/such/voice", &error), nullptr);
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error, "Speak initialization fails: no/such/voice");
  // The message belongs to the caller and goes back through speakfront_free, like the strings
  // returned below.
  speakfront_free(error);

  speakfront_voice* voice = speakfront_open(kAmerican.c_str(), &error);
  ASSERT_NE(voice, nullptr);
  // The pointer still held the freed message, so this shows that a successful open resets it to
  // null.
  EXPECT_EQ(error, nullptr);
  // Starting from the defaults gives the fields not set here proper values.
  speakfront_format format = speakfront_default_format();
  format.ipa = 1;
  format.word_separator = "_";
  char* line = speakfront_phonemize(voice, "Hello world", &format, &error);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "həˈloʊ_ˈwɝld");
  speakfront_free(line);
  // A null error pointer is accepted when the caller does not want the message.
  char* segments = speakfront_utterance(voice, "Hello", nullptr);
  ASSERT_NE(segments, nullptr);
  EXPECT_NE(std::string(segments).find("@U"), std::string::npos);
  speakfront_free(segments);
  speakfront_close(voice);
}

// One Voice from several threads at once gives every line what one thread
// gives it; the French voice converts with a tree, which interns symbols.
TEST(LibraryThreads, OneVoiceSharedByThreads) {
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i) {
    // The numbers run from 0 to 59 * 37 = 2183, so no two lines are alike and a result in the
    // wrong place would show.
    lines.push_back("Line " + std::to_string(i * 37) + ": Zyxtor met Dr. Quennel at 5 p.m.");
  }
  for (const char* name : {"american", "french"}) {
    SCOPED_TRACE(name);
    const speakfront::Voice voice(kVoices + name + "/voice");
    speakfront::Format format;  // phone names: every voice has them
    std::vector<std::string> expected = voice.transcribe(lines, format, 1);
    EXPECT_EQ(voice.transcribe(lines, format, 3), expected);
    // Sized before the threads start, so its elements do not move. Each thread fills only its own
    // vector, which is why no lock is needed.
    std::vector<std::vector<std::string>> got(3);
    std::vector<std::thread> threads;
    for (auto& result : got) {
      // result names an element of got, so capturing it by reference stays valid after this loop
      // step ends.
      threads.emplace_back([&] {
        for (const std::string& line : lines) result.push_back(voice.transcribe(line, format));
      });
    }
    // Joining comes before the results are read, and a thread destroyed while joinable would end
    // the program.
    for (auto& thread : threads) thread.join();
    for (const auto& result : got) EXPECT_EQ(result, expected);
  }
}

// The phone names of a phoneme table file: the first field of each row.
std::set<std::string> phonesOf(const std::string& path) {
  std::ifstream in(path);
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    // Only "##" starts a comment; a row beginning with a single "#" still counts as a phone.
    if (line.rfind("##", 0) == 0) continue;
    std::istringstream fields(line);
    std::string name;
    // The read fails on a blank line, which therefore adds no name.
    if (fields >> name) names.insert(name);
  }
  return names;
}

TEST(IpaMap, EveryPhoneOfEveryBundledVoiceIsMapped) {
  int voices = 0;
  for (const char* name : {"american", "spanish", "french", "dutch", "arabic"}) {
    std::ifstream description(kVoices + name + "/voice");
    if (!description) continue;  // a voice not bundled yet
    ++voices;
    std::string line;
    std::getline(description, line);
    // Overwrites the first line, which is not needed; what stays in line is the table's path,
    // relative to the source directory.
    std::getline(description, line);  // the phoneme table
    std::ifstream mapFile(kVoices + name + "/ipa.map");
    ASSERT_TRUE(mapFile) << name << " has no ipa.map";
    IpaMap map = readIpaMap(mapFile, name);
    for (const std::string& phone : phonesOf(std::string(SPEAK_SOURCE_DIR) + "/" + line)) {
      EXPECT_TRUE(map.ipa.count(phone)) << name << ": " << phone;
    }
    for (const auto& onset : map.onsets) {
      // Onsets are checked as well, since one naming an unmapped phone would slip past the table
      // check above.
      for (const std::string& phone : onset) EXPECT_TRUE(map.ipa.count(phone)) << name << ": " << phone;
    }
  }
  // Keeps the test from passing merely because voices were skipped.
  EXPECT_GE(voices, 2);
}

TEST(IpaMap, StressMarkGoesBeforeTheSyllable) {
  // Only onsets are given, no IPA: placing the marks needs nothing else from the map here.
  std::istringstream text("onset s t\nonset s t r\n");
  IpaMap map = readIpaMap(text, "test");
  auto vowel = [](const char* name, bool stressed = false) {
    // The fields are positional: name, stressed, vowel.
    return speakfront::WordPhone{name, stressed, true};
  };
  auto consonant = [](const char* name) { return speakfront::WordPhone{name, false, false}; };
  // Each mark is the index of the phone it goes before. In a k s t r e the stressed vowel is at 5;
  // "s t r" is listed but "k s t r" is not, so the mark goes to 2. For a p t e, "p t" is unlisted
  // and only t is taken. At the start of a word the list does not matter, so s k a gives 0.
  const struct { const char* label; std::vector<speakfront::WordPhone> phones; std::vector<size_t> marks; } kCases[] = {
      {"first vowel", {vowel("a", true), consonant("t")}, {0}},
      {"word start takes every consonant", {consonant("s"), consonant("k"), vowel("a", true)}, {0}},
      {"one consonant", {vowel("a"), consonant("p"), consonant("t"), vowel("e", true)}, {2}},
      {"longest listed onset", {vowel("a"), consonant("k"), consonant("s"), consonant("t"), consonant("r"), vowel("e", true)}, {2}},
      {"vowel after vowel", {vowel("a"), vowel("e", true)}, {1}},
      {"two stresses", {vowel("a", true), consonant("t"), vowel("e", true)}, {0, 1}},
      {"none", {consonant("t"), vowel("a")}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(stressMarkPositions(map, c.phones), c.marks);
  }
}

TEST(IpaMap, BadMapsAreFatal) {
  // The "m" in the messages is the name passed to readIpaMap, and lines count from 1. An onset of
  // one phone is refused; a single consonant is taken without being listed.
  const struct { const char* text; const char* message; } kCases[] = {
      {"a a\na b\n", "Line 2 of m: phone \"a\" is mapped twice\n"},
      {"a b c d\n", "Line 1 of m: \"a b c d\" is not a phone and its IPA\n"},
      {"onset s\n", "Line 1 of m: an onset needs two phones or more\n"},
  };
  for (const auto& c : kCases) {
    std::istringstream text(c.text);
    try {
      readIpaMap(text, "m");
      ADD_FAILURE() << c.text;
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
