// speak_text driven as a user drives it: arguments, environment, standard
// input; checked on exit status, standard output, standard error and the
// exact text the synthesizer command received.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "program_runner.h"
#include "segments/utterance.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "speak/speaker.h"

namespace {

const std::string kVoice = "tests/fixtures/demo_american/voice";
const std::string kVariable = "SPEAK_AMERICAN";

ProgramResult speakText(const std::vector<std::string>& args,
                        std::optional<std::string> command, const std::string& input) {
  return runProgram(SPEAK_TEXT_BINARY, args, {{kVariable, command}}, input);
}

// The lines between the first "_ 100" and the empty line before the last.
std::string segmentsOf(const std::string& utterance) {
  size_t start = utterance.find("_ 100\n") + 6;
  size_t end = utterance.rfind("\n_ 100\n#\n");
  return utterance.substr(start, end - start);
}

TEST(SpeakText, WrongArgumentCountPrintsUsage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{kVoice, "extra"}}) {
    ProgramResult r = speakText(args, "cat > /dev/null", "hello\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("Usage: ") + SPEAK_TEXT_BINARY + " american.ini\nor " +
                         SPEAK_TEXT_BINARY + " french.ini\n");
  }
}

TEST(SpeakText, UnsetVariablePrintsHelp) {
  ProgramResult r = speakText({kVoice}, std::nullopt, "hello\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "Wait while loading data\n");
  EXPECT_EQ(r.err,
            "You must define an environment variable SPEAK_AMERICAN like:\n"
            " setenv SPEAK_AMERICAN \"kalvor -f 1.1 ~/KALVOR/ZORVEK/SPEAK_AMERICAN/SPEAK_AMERICAN"
            " - -.au | audioplay \" \n"
            " export SPEAK_AMERICAN=\"kalvor -f 1.1 ~/KALVOR/ZORVEK/SPEAK_AMERICAN/SPEAK_AMERICAN"
            " - - | rawplay \" \n"
            "\n"
            " If you don't have kalvor yet, you can display the phonetic output with:\n"
            "setenv SPEAK_AMERICAN \"cat > /dev/null\"\n"
            "\n"
            "If you want to download KALVOR and a voice database:\n"
            "   see the section \"Synthesizers\" in README.md\n");
}

TEST(SpeakText, LoadingErrorsAreFatalWithStatus255) {
  ScratchDir dir;
  const struct { std::string voice; std::string message; } kCases[] = {
      {dir.file("absent"), "Speak initialization fails: " + dir.file("absent") + "\n"},
      {dir.write("bad_language", "english\ntests/fixtures/demo_american/phonemes\ntests/fixtures/demo_american/lexicon\n"
                                 "tests/fixtures/demo_american/letter2phone\nX\n"),
       "Unknown language english\n"},
      {dir.write("missing_lexicon", "American\ntests/fixtures/demo_american/phonemes\nnone/lexicon\nnone/l2p\nX\n"),
       "Speak initialization fails: none/lexicon\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.voice);
    ProgramResult r = speakText({c.voice}, "cat > /dev/null", "hello\n");
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "Wait while loading data\n");
    EXPECT_EQ(r.err, c.message);
  }
}

TEST(SpeakText, EveryLineIsOneFramedUtteranceSentAndEchoed) {
  ScratchDir dir;
  std::string received = dir.file("received");
  ProgramResult r = speakText({kVoice}, "cat >> " + received, "hello world\n\nthe end");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Wait while loading data\nReady:\n");
  EXPECT_EQ(readFile(received), r.err);

  // Three utterances, the last line without its line end included.
  const std::string& text = r.err;
  ASSERT_EQ(text.find("; Target hello world\n_ 100\n"), 0u);
  size_t second = text.find("#\n; Target \n_ 100\n\n_ 100\n#\n");
  ASSERT_NE(second, std::string::npos);  // an empty line: no segments
  size_t third = text.find("; Target the end\n_ 100\n", second);
  ASSERT_NE(third, std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 9), "\n_ 100\n#\n");
  // Segment lines end in two spaces.
  std::string segments = segmentsOf(text.substr(0, second + 2));
  ASSERT_FALSE(segments.empty());
  for (size_t end = segments.find('\n'); end != std::string::npos; end = segments.find('\n', end + 1)) {
    size_t start = segments.rfind('\n', end - 1);
    std::string line = segments.substr(start == std::string::npos ? 0 : start + 1,
                                       end - (start == std::string::npos ? 0 : start + 1));
    if (line.rfind("; Proso ", 0) == 0) continue;
    EXPECT_EQ(line.substr(line.size() - 2), "  ") << line;
  }
}

TEST(SpeakText, TheCommandRunsOncePerLine) {
  ScratchDir dir;
  std::string count = dir.file("count");
  ProgramResult r = speakText({kVoice}, "cat > /dev/null; echo run >> " + count, "a\nb\nc\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readFile(count), "run\nrun\nrun\n");
}

TEST(SpeakText, LinesOfAnyLengthAreSpokenWhole) {
  std::string longLine;
  for (int i = 0; i < 20000; ++i) longLine += "hello ";
  ProgramResult r = speakText({kVoice}, "cat > /dev/null", longLine + "\nthe end\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.find("; Target " + longLine + "\n"), 0u);
  EXPECT_NE(r.err.find("; Target the end\n"), std::string::npos);
}

TEST(SpeakText, TextEndsAtItsFirstNulByte) {
  ProgramResult r = speakText({kVoice}, "cat > /dev/null", std::string("hello\0world\nthe\n", 16));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.find("; Target hello\n"), 0u);
  EXPECT_EQ(r.err.find("world"), std::string::npos);
  EXPECT_NE(r.err.find("; Target the\n"), std::string::npos);
}

TEST(SpeakText, CommandsThatFailOrDoNotReadDoNotStopTheLoop) {
  for (const char* command : {"true", "head -c 3 >/dev/null", "exit 3", "no_such_command_here 2>/dev/null"}) {
    SCOPED_TRACE(command);
    ProgramResult r = speakText({kVoice}, command, "hello\nworld\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("; Target hello\n"), std::string::npos);
    EXPECT_NE(r.err.find("; Target world\n"), std::string::npos);
  }
}

// Whole utterances, byte for byte, for each language model and both
// conversion directions (the French demo model converts right to left).
// Dutch and Spanish voices use the American model: same data, same bytes.
// The bundled Spanish voice reads UTF-8 text ("input utf-8").
TEST(SpeakText, GoldenUtterances) {
  const struct { const char* voice; const char* variable; const char* golden; } kCases[] = {
      {"tests/fixtures/demo_american/voice", "SPEAK_AMERICAN", "american"},
      {"tests/fixtures/dutch.voice", "SPEAK_AMERICAN", "american"},
      {"tests/fixtures/spanish.voice", "SPEAK_AMERICAN", "american"},
      {"voices/french/voice", "SPEAK_FRENCH", "french"},
      {"tests/fixtures/demo_arabic/voice", "SPEAK_ARABIC", "arabic"},
      // Phrased lines: a comma, questions, two sentences on a line, a
      // parenthesis, dashes, function words alone, no punctuation at all.
      {"tests/fixtures/phrasing_american/voice", "SPEAK_AMERICAN", "phrasing"},
      {"voices/spanish/voice", "SPEAK_SPANISH", "spanish"},
      // Arabic script: vowelled, unvowelled, Arabic-Indic digits, a line of
      // shaddas, a stray vowel sign and a cut character.
      {"voices/arabic/voice", "SPEAK_ARABIC", "arabic_script"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.voice);
    ScratchDir dir;
    std::string golden = std::string(SPEAK_SOURCE_DIR) + "/tests/golden/" + c.golden;
    ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {c.voice},
                                 {{c.variable, "cat >> " + dir.file("received")}},
                                 readFile(golden + ".in"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, readFile(golden + ".expected"));
    EXPECT_EQ(readFile(dir.file("received")), readFile(golden + ".expected"));
  }
}

// A line is sent while it is spoken, a chunk at a time: what the command
// gets of a line far longer than a chunk is what the voice makes of it in
// one piece, plain and phrased.
TEST(SpeakText, LongLinesAreSentAsTheVoiceSpeaksThemWhole) {
  std::string line;
  for (int i = 0; i < 2000; ++i) line += "Hello world, say it again. Is it a good test? ";
  for (const char* voice : {"tests/fixtures/demo_american/voice", "tests/fixtures/phrasing_american/voice"}) {
    SCOPED_TRACE(voice);
    ScratchDir dir;
    ProgramResult r = speakText({voice}, "cat >> " + dir.file("received"), line + "\nthe end\n");
    EXPECT_EQ(r.status, 0);
    std::unique_ptr<Speak> speak = initSpeak(voice);
    std::string expected;
    for (const std::string& text : {line, std::string("the end")}) {
      PhoneList phones;
      speak->speak(phones, text, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
      expected += composeUtterance(text, phones, Framing::kSpeaker);
    }
    EXPECT_GT(expected.size(), 10 * UtteranceWriter::kChunkBytes);
    EXPECT_TRUE(r.err == expected);  // not printed: megabytes
    EXPECT_TRUE(readFile(dir.file("received")) == expected);
  }
}

// A phone the table lacks stops the program in the middle of a line. The
// line's command was started before the line was spoken: it gets what was
// sent of the line before the error, which is what standard error shows,
// and no more (for a short line, nothing).
TEST(SpeakText, PhoneMissingFromTheTableIsFatal) {
  ScratchDir dir;
  std::string lexicon = dir.write("lexicon", "hello hh ah l ow1\nbad q9 ah\n");
  std::string longLine;
  for (int i = 0; i < 20000; ++i) longLine += "hello, ";
  const struct { const char* name; const char* options; std::string failing; bool sentPart; } kCases[] = {
      {"short line", "", "bad", false},
      {"phrased long line", "phrasing english\n", longLine + "bad", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string voice = dir.write("voice", "American\ntests/fixtures/demo_american/phonemes\n" + lexicon +
                                               "\ntests/fixtures/demo_american/letter2phone\nSPEAK_AMERICAN\n" +
                                               c.options);
    std::string received = dir.write("received", "");
    std::string runs = dir.write("runs", "");
    ProgramResult r = speakText({voice}, "echo run >> " + runs + "; cat >> " + received,
                                "hello\n" + c.failing + "\nhello\n");
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "Wait while loading data\nReady:\n");
    // The first line was spoken; the program stopped in the second.
    const std::string kMessage = "Unknown Phoneme\n";
    ASSERT_GT(r.err.size(), kMessage.size());
    EXPECT_EQ(r.err.substr(r.err.size() - kMessage.size()), kMessage);
    std::string echoed = r.err.substr(0, r.err.size() - kMessage.size());
    EXPECT_TRUE(readFile(received) == echoed);
    size_t second = echoed.find("#\n") + 2;
    EXPECT_EQ(echoed.find("; Target hello\n"), 0u);
    EXPECT_EQ(echoed.find("#\n", second), std::string::npos);
    // A line whose utterance fits in one piece never starts its command;
    // a longer one has sent its first pieces when the error comes.
    if (c.sentPart) {
      EXPECT_EQ(readFile(runs), "run\nrun\n");
      EXPECT_EQ(echoed.find("; Target " + c.failing + "\n_ 100\n"), second);
      EXPECT_GT(echoed.size() - second, UtteranceWriter::kChunkBytes);
    } else {
      EXPECT_EQ(readFile(runs), "run\n");
      EXPECT_EQ(echoed.size(), second);
    }
  }
}

}  // namespace
