// Arabic phrasing: function words, tune marks, and lines spoken through the
// rules with the Arabic model.
#include "languages/arabic/phrasing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "languages/arabic/table_bytes.h"
#include "languages/intonation.h"
#include "support.h"
#include "voice/voice.h"

namespace {

TEST(ArabicPhrasing, FunctionWordsInAnySpelling) {
  const struct { const char* word; bool function; } kCases[] = {
      {"في", true},
      {"فِي", true},
      {"إلى", true},
      {"إِلَى", true},
      {"الى", true},       // typed without the hamza
      {"هٰذَا", true},      // with the dagger alif
      {"وفي", true},       // the conjunction written onto it
      {"فَهُوَ", true},
      {"عليه", true},
      {"الَّذِي", true},
      {"و", true},
      {"كتاب", false},
      {"كِتَاب", false},
      {"وقت", false},      // و is part of the word
      {"فيل", false},
      {"قال", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(arabicPhrasing().isFunctionWord(arabicTableBytes(c.word)), c.function);
  }
  EXPECT_TRUE(arabicPhrasing().isLeadingWord(arabicTableBytes("ثم")));
  EXPECT_FALSE(arabicPhrasing().isLeadingWord(arabicTableBytes("هل")));
}

TEST(ArabicPhrasing, TuneMarks) {
  const struct { Boundary end; const char* sentenceOpener; const char* phraseOpener; char mark; } kCases[] = {
      {Boundary::stop, "ذهب", "ذهب", 0},
      {Boundary::none, "ذهب", "ذهب", 0},
      {Boundary::comma, "ذهب", "ذهب", kContinuationMark},
      {Boundary::colon, "قال", "قال", kContinuationMark},
      {Boundary::question, "هل", "هل", kQuestionMark},          // yes-no: rises
      {Boundary::question, "ذهبت", "ذهبت", kQuestionMark},      // a statement's order
      {Boundary::question, "ماذا", "ماذا", 0},                  // a question word: falls
      {Boundary::question, "وكَيْفَ", "وكَيْفَ", 0},
      {Boundary::question, "قل", "أين", 0},                     // "tell me, where ...?"
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.phraseOpener);
    EXPECT_EQ(arabicPhrasing().tuneMark(c.end, arabicTableBytes(c.sentenceOpener),
                                        arabicTableBytes(c.phraseOpener)),
              c.mark);
  }
}

// An Arabic voice with a few words in its lexicon, speaking in phrases.
std::unique_ptr<Speak> phrasedArabicVoice() {
  std::ifstream phonemes(SPEAK_SOURCE_DIR "/voices/arabic/phonemes");
  std::istringstream lexicon(arabicTableBytes(
      "هل h a1 l\n"
      "ذهب dh a1 h a b a\n"
      "الولد ? a l w a1 l a d\n"
      "إلى ? i l aa1\n"
      "المدرسة ? a l m a1 d r a s a\n"
      "ماذا m aa1 dh aa\n"
      "قرأ q a1 r a ? a\n"));
  std::istringstream model(kTinyModel);
  std::unique_ptr<Speak> voice = makeSpeak("Arabic", phonemes, lexicon, model, "V");
  VoiceOptions options;
  options.phrasing = &arabicPhrasing();
  voice->setOptions(options);
  return voice;
}

// Each phrase's last two pitch targets and its accented vowels, and the
// silences between phrases.
std::string phraseEnds(Speak& voice, std::string_view text) {
  PhoneList phones;
  voice.speak(phones, arabicTableBytes(text), 130, 40, 1);
  std::string out, accents;
  std::vector<double> targets;
  auto endPhrase = [&] {
    size_t n = targets.size();
    if (n >= 2) out += std::to_string(int(targets[n - 2])) + ">" + std::to_string(int(targets[n - 1]));
    out += " [" + accents + "]";
    targets.clear();
    accents.clear();
  };
  for (const Phone& phone : phones) {
    if (phone.name == "_") {
      endPhrase();
      out += " _" + std::to_string(int(phone.duration)) + " ";
    }
    if (phone.marks.find('1') != std::string::npos) accents += phone.name + " ";
    for (const PitchPoint& point : phone.pitch) targets.push_back(point.frequency);
  }
  endPhrase();
  return out;
}

// The model's fall ends at P - 60 Hz, its question rise at P + 40 Hz and its
// continuation back at P, whatever the pitch range; هل and إلى lose their
// accents.
TEST(ArabicPhrasing, QuestionsRiseAndPhrasesPause) {
  std::unique_ptr<Speak> voice = phrasedArabicVoice();
  const struct { const char* text; const char* ends; } kCases[] = {
      {"ذهب الولد إلى المدرسة.", "100>70 [a a a ]"},
      {"هل ذهب الولد إلى المدرسة?", "125>170 [a a a ]"},
      {"ماذا قرأ الولد?", "100>70 [aa a a ]"},
      {"ذهب الولد, قرأ الولد. هل قرأ?", "115>130 [a a ] _200 100>70 [a a ] _450 125>170 [a ]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(phraseEnds(*voice, c.text), c.ends);
  }
}

}  // namespace
