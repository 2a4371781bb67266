// Phrasing: where a line splits into phrases, and what each phrase keeps
// of the language model's treatment of an utterance.
#include "speak/phrasing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "demo_voice.h"
#include "languages/english/pack.h"
#include "languages/english/text.h"
#include "languages/english/words.h"
#include "voice/voice.h"

namespace {

// The phrases as "[text]" followed by the boundary: '_' none, ',' comma,
// ';' colon, '.' stop, '?' question.
std::string piecesOf(std::string_view text) {
  std::string out;
  for (const Phrase& phrase : splitPhrases(text)) {
    out += "[" + std::string(phrase.text) + "]" + "_,;.?"[static_cast<int>(phrase.end)];
  }
  return out;
}

TEST(SplitPhrases, RawAndNormalizedText) {
  using namespace std::string_literals;
  const struct { std::string text; const char* pieces; } kCases[] = {
      {"Hello, world.", "[Hello],[ world].[]_"},
      {"no punctuation at all", "[no punctuation at all]_"},
      // The normalizer's output: every boundary a token between blanks.
      {"hello , world . is it ?", "[hello ],[ world ].[ is it ]?[]_"},
      {"a ; b : c ( d ) e !", "[a ];[ b ];[ c ],[ d ],[ e ].[]_"},
      // Without white space after it, punctuation is part of a word.
      {"It costs 3.14, not 45,000.", "[It costs 3.14],[ not 45,000].[]_"},
      {"x,y and e.g.z", "[x,y and e.g.z]_"},
      // Closing quotes and brackets may follow the mark; the strongest
      // mark of a run counts, and an ellipsis is a comma.
      {"\"Is it?\" he said.", "[\"Is it]?[ he said].[]_"},
      {"end.) Next,\" she", "[end].[ Next],[ she]_"},
      {"Really?! Wait... then", "[Really]?[ Wait],[ then]_"},
      // Dashes: spaced hyphen, two or more hyphens, UTF-8 en and em dash;
      // a hyphen inside a word is none.
      {"a - b -- c---d \xE2\x80\x93 e\xE2\x80\x94" "f well-known", "[a ],[ b ],[ c],[d ],[ e],[f well-known]_"},
      {"- item", "[],[ item]_"},
      {"(aside) text", "[],[aside],[ text]_"},
      {"a, b\0c, d"s, "[a],[ b]_"},
      {"", "[]_"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(piecesOf(c.text), c.pieces);
  }
}

TEST(SplitPhrases, SentencesPauseLongerThanCommas) {
  EXPECT_GE(englishPhrasing().pauseAfter(Boundary::comma), 100);
  EXPECT_LT(englishPhrasing().pauseAfter(Boundary::comma), englishPhrasing().pauseAfter(Boundary::colon));
  EXPECT_LT(englishPhrasing().pauseAfter(Boundary::colon), englishPhrasing().pauseAfter(Boundary::stop));
  EXPECT_EQ(englishPhrasing().pauseAfter(Boundary::stop), englishPhrasing().pauseAfter(Boundary::question));
}

std::unique_ptr<Speak> phrasedDemoVoice() {
  std::unique_ptr<Speak> voice = loadDemoVoice();
  VoiceOptions options;
  options.phrasing = &englishPhrasing();
  voice->setOptions(options);
  return voice;
}

std::string spoken(Speak& voice, std::string_view text, double factor = 1) {
  PhoneList phones;
  voice.speak(phones, text, 130, 40, factor);
  std::ostringstream out;
  out << phones;
  return out.str();
}

// Without inner punctuation and function words, a line is spoken as the
// unphrased voice speaks it; a full stop at its end changes nothing.
TEST(SpeakPhrases, PlainLinesAreSpokenAsBefore) {
  std::unique_ptr<Speak> plain = loadDemoVoice();
  std::unique_ptr<Speak> phrased = phrasedDemoVoice();
  for (const char* text : {"hello world", "Say hello again.", "good boy!", "", " ,. ", "\"", "xyzzy"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(spoken(*phrased, text), spoken(*plain, text));
    EXPECT_EQ(spoken(*phrased, text, 1.5), spoken(*plain, text, 1.5));
  }
}

// Each phrase's last two pitch targets, and the silences between phrases.
std::string phraseEnds(Speak& voice, std::string_view text, double factor = 1) {
  PhoneList phones;
  voice.speak(phones, text, 130, 40, factor);
  std::string out;
  std::vector<double> targets;
  auto endPhrase = [&] {
    size_t n = targets.size();
    if (n >= 2) out += std::to_string(int(targets[n - 2])) + ">" + std::to_string(int(targets[n - 1]));
    targets.clear();
  };
  for (const Phone& phone : phones) {
    if (phone.name == "_") {
      endPhrase();
      out += " _" + std::to_string(int(phone.duration)) + " ";
    }
    for (const PitchPoint& point : phone.pitch) targets.push_back(point.frequency);
  }
  endPhrase();
  return out;
}

// A phrase that punctuation leaves longer than 40 words is spoken as breath
// groups that end as at a comma: before its last function word from word
// 20 on, else after 40 words; never between a word tag and its word. Fed in
// pieces or whole, the groups are the same.
TEST(SpeakPhrases, OverLongPhrasesAreSpokenAsBreathGroups) {
  std::unique_ptr<Speak> voice = phrasedDemoVoice();
  auto words = [](int n, const char* word) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::string(i ? " " : "") + word;
    return text;
  };
  auto pauses = [&](const std::string& text) {
    std::string out = phraseEnds(*voice, text);
    return std::count(out.begin(), out.end(), '_');
  };
  EXPECT_EQ(pauses(words(40, "hello")), 0);
  EXPECT_EQ(pauses(words(41, "hello")), 1);
  EXPECT_EQ(pauses(words(100, "hello")), 2);
  EXPECT_EQ(pauses(words(81, "hello") + ", " + words(10, "world")), 3);
  // The cut falls before "the", the last function word from word 20 on.
  std::string text = words(25, "hello") + " the " + words(20, "world");
  EXPECT_EQ(phraseEnds(*voice, text), phraseEnds(*voice, words(25, "hello") + ", the " + words(20, "world")));
  // A tag stays with its word: with this model only a word tagged X has a
  // phone.
  std::istringstream phonemes("x 50 10 V\n"), lexicon(""), model("ST\n[ 1 _ X x ]\n");
  std::unique_ptr<Speak> tagged = makeSpeak("American", phonemes, lexicon, model, "V");
  VoiceOptions options;
  options.phrasing = &englishPhrasing();
  tagged->setOptions(options);
  PhoneList phones;
  tagged->speak(phones, words(39, "b") + " \\X a a", 130, 40, 1);
  EXPECT_EQ(std::count_if(phones.begin(), phones.end(), [](const Phone& p) { return p.name == "x"; }), 1);
}

TEST(SpeakPhrases, TunesAndPauses) {
  std::unique_ptr<Speak> voice = phrasedDemoVoice();
  const struct { const char* text; const char* ends; } kCases[] = {
      {"hello world", "98>90"},                              // a statement falls
      {"hello, world.", "118>130 _200 98>90"},               // a comma continues it
      {"hello; world: yes", "118>130 _250 118>130 _250 98>90"},
      {"is it good?", "126>162"},                            // yes/no: rises
      {"and is it good?", "126>162"},
      {"good boy?", "126>162"},                              // statement order: rises
      {"what is it?", "98>90"},                              // wh-question: falls
      {"say, what is it?", "118>130 _200 98>90"},
      {"what? yes. hello!", "98>90 _400 98>90 _400 98>90"},
      {"hello (good boy) world", "118>130 _200 118>130 _200 98>90"},
      {"hello,", "118>130"},                                 // the line goes on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(phraseEnds(*voice, c.text), c.ends);
  }
  // The caller's duration factor stretches the pauses too.
  EXPECT_EQ(phraseEnds(*voice, "hello. world", 2), "98>90 _800 98>90");
}

// The stressed vowels of a phrase, by the accent mark.
std::string accented(Speak& voice, std::string_view text) {
  PhoneList phones;
  voice.speak(phones, text, 130, 40, 1);
  std::string out;
  for (const Phone& phone : phones) {
    if (phone.marks.find('1') != std::string::npos) out += phone.name + " ";
  }
  return out;
}

TEST(SpeakPhrases, FunctionWordsLoseTheirAccents) {
  std::unique_ptr<Speak> voice = phrasedDemoVoice();
  const struct { const char* text; const char* accents; } kCases[] = {
      {"the boy is good", "oy uh "},         // "is" (ih1) loses its accent
      {"I have it for the boy", "oy "},      // auxiliaries, pronouns, prepositions
      {"are you", "uw "},                    // only function words: the last keeps it
      {"are you, my boy", "uw oy "},         // so in every phrase of its own
      {"can you say hello", "ey ow "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(accented(*voice, c.text), c.accents);
  }
  for (const char* word : {"the", "of", "is", "it's", "would", "and", "whom", "upon"}) {
    EXPECT_TRUE(isFunctionWord(word)) << word;
  }
  for (const char* word : {"whale", "not", "up", "don't", "what", "there", "mine"}) {
    EXPECT_FALSE(isFunctionWord(word)) << word;
  }
}

}  // namespace

// A text handed to a PhraseSpeaker in pieces is spoken as the text in one
// piece: normalized text cut anywhere (every boundary token has a space
// after it), and a raw line cut at its spaces. A NUL byte in a piece ends
// the text.
TEST(SpeakPhrases, PiecesAreSpokenAsTheWholeText) {
  using namespace std::string_literals;
  std::unique_ptr<Speak> voice = phrasedDemoVoice();
  std::string raw;
  for (int i = 0; i < 50; ++i) raw += "Is it a test? (Hello) world, \"he said.\" Say -- hello... again! ";
  const std::string normalized = normalizeEnglishText(raw);
  auto speakInPieces = [&voice](std::string_view text, auto nextCut) {
    std::ostringstream out;
    PhoneSink sink = [&out](PhoneList& part) { out << part; };
    PhraseSpeaker speaker(*voice, englishPhrasing(), 130, 40, 1.5, sink);
    for (size_t at = 0; at < text.size();) {
      size_t cut = std::min(nextCut(text, at), text.size());
      speaker.add(text.substr(at, cut - at));
      at = cut;
    }
    speaker.finish();
    return out.str();
  };
  auto whole = [&voice](std::string_view text) {
    std::ostringstream out;
    speakPhrases(*voice, englishPhrasing(), text, 130, 40, 1.5, [&out](PhoneList& part) { out << part; });
    return out.str();
  };
  size_t step = 0;
  auto anywhere = [&step](std::string_view, size_t at) { return at + 1 + step++ % 7; };
  auto atSpaces = [](std::string_view text, size_t at) { return text.find(' ', at + 1); };
  EXPECT_EQ(speakInPieces(normalized, anywhere), whole(normalized));
  EXPECT_EQ(speakInPieces(raw, atSpaces), whole(raw));
  EXPECT_EQ(speakInPieces("hello, world. Say\0 hello, again"s, atSpaces), whole("hello, world. Say"));
  EXPECT_EQ(speakInPieces("", atSpaces), whole(""));
}

// Handed to a sink, a line comes phrase by phrase (each with the pause
// before it) and, joined, is what the list road gives; an unphrased voice
// hands the line on in one part.
TEST(SpeakPhrases, ASinkGetsTheLinePhraseByPhrase) {
  std::unique_ptr<Speak> plain = loadDemoVoice();
  std::unique_ptr<Speak> phrased = phrasedDemoVoice();
  const struct { Speak* voice; const char* text; int parts; } kCases[] = {
      {phrased.get(), "hello, world. Say hello again?", 3},
      {phrased.get(), "hello world", 1},
      {phrased.get(), "", 0},
      {plain.get(), "hello, world. Say hello again?", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::ostringstream joined;
    int parts = 0;
    c.voice->speak(c.text, 130, 40, 1.5, [&](PhoneList& part) {
      joined << part;
      part.clear();
      ++parts;
    });
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(joined.str(), spoken(*c.voice, c.text, 1.5));
  }
}
