// The phonemize program: options, order under threads, and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/program_runner.h"

namespace {

const std::string kAmerican = "voices/american/voice";

// The empty third argument leaves the program's environment settings unchanged from what
// runProgram gives by default; `input` is the text it reads.
ProgramResult phonemize(const std::vector<std::string>& args, const std::string& input) {
  return runProgram(PHONEMIZE_BINARY, args, {}, input);
}

TEST(Phonemize, OneLineOutPerLineIn) {
  // A blank input line yields a blank output line, a last line without a newline still gets one,
  // and a carriage return leaves no trace. Empty input yields nothing at all, not an empty line.
  // With --phone-sep the stress mark stays joined to its phone, as in "ˈl", and is not separated
  // as a phone of its own.
  const struct { std::vector<std::string> args; const char* input; const char* out; } kCases[] = {
      {{}, "Hello world\n\nGood.\n", "h @ l @U1 | w r=1 l d\n\ng U1 d\n"},
      {{"--ipa"}, "Hello world", "həˈloʊ ˈwɝld\n"},
      {{"--ipa", "--no-stress"}, "Hello world\r\n", "həloʊ wɝld\n"},
      {{"--ipa", "--phone-sep", "-", "--word-sep", " / "}, "Hello world", "h-ə-ˈl-oʊ / ˈw-ɝ-l-d\n"},
      {{"--ipa", "--keep-punctuation"}, "Well (maybe), yes?", "ˈwɛl (ˈmeɪbi), ˈjɛs?\n"},
      {{"--no-stress", "-v", "voices/spanish/voice"}, "¿Qué?", "k e\n"},
      {{}, "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    std::vector<std::string> args = {"-v", kAmerican};
    // The case's own options follow the American voice, so the Spanish case relies on the later -v
    // taking over.
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramResult result = phonemize(args, c.input);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

TEST(Phonemize, ThreadsKeepTheLinesInOrder) {
  std::string input;
  // No two input lines are the same.
  for (int i = 0; i < 3000; ++i) input += "Number " + std::to_string(i) + " is here.\n";
  ProgramResult one = phonemize({"-v", kAmerican, "--ipa"}, input);
  ProgramResult three = phonemize({"-v", kAmerican, "--ipa", "-j", "3"}, input);
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(three.status, 0);
  EXPECT_EQ(three.out, one.out);
  // Equal outputs could both be cut short, so the line count is checked too.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 3000);
}

TEST(Phonemize, FilesAreReadInTurn) {
  ScratchDir scratch;
  // The missing final newline must not join "two" to the "and" that follows from standard input.
  std::string first = scratch.write("first", "one\ntwo");
  std::string second = scratch.write("second", "three\n");
  // The "-" stands for standard input, read at its place between the two files.
  ProgramResult result = phonemize({"-v", kAmerican, "--no-stress", first, "-", second}, "and\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "w V n\nt u\n@ n d\nT r i\n");
}

TEST(Phonemize, Errors) {
  ScratchDir scratch;
  // The other files named here come from the source tree, but the scratch directory has no
  // ipa.map. The expected message shows that the map is looked for beside the voice description.
  std::string noMap = scratch.write("voice", "American\n" SPEAK_SOURCE_DIR "/voices/american/phonemes\n"
                                    SPEAK_SOURCE_DIR "/voices/american/lexicon\n"
                                    SPEAK_SOURCE_DIR "/voices/american/letter2phone\nX\n");
  const struct { std::vector<std::string> args; int status; std::string err; } kCases[] = {
      {{"-v", "no/such/voice"}, 255, "Speak initialization fails: no/such/voice\n"},
      {{"-v", noMap, "--ipa"}, 255, "The voice has no IPA map: " + scratch.file("ipa.map") + "\n"},
      {{"-v", kAmerican, "no/such/file"}, 1, "Cannot open no/such/file: No such file or directory\n"},
      {{"-j", "0"}, 1, "phonemize: -j needs a number from 1 to 256\n"},
      {{"--ipa", "-v"}, 1, "phonemize: -v needs a value\n"},
      {{"--bogus"}, 1, "phonemize: unknown option --bogus\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.err);
    ProgramResult result = phonemize(c.args, "hello\n");
    EXPECT_EQ(result.status, c.status);
    // Just the start is compared, so the program may write more after the message.
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
