// speak_carrier driven as a user runs it: prompts on standard output, the
// text the command receives, the echo on standard error, the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "demo_voice.h"
#include "program_runner.h"

namespace {

const std::string kBinary = SPEAK_CARRIER_BINARY;
const std::string kVoice = "tests/fixtures/demo_american/voice";
const char* kPrompt0 = "Please enter field number 0 :";
const char* kPrompt1 = "Please enter field number 1 :";

// Two gaps: the first spoken as speak_text speaks, the second slower and lower.
const char* kCarrier =
    "; test carrier\n"
    "s 95 (0, 135)\n"
    ";; INSERT 130 40 1\n"
    "ae 105\n"
    ";;INSERT 120 30 2\n"
    "n 60 (100, 90)\n";

std::string spoken(const std::string& field, double base, double range, double factor) {
  static std::unique_ptr<Speak> voice = loadDemoVoice();
  PhoneList phones;
  voice->speak(phones, field, base, range, factor);
  std::ostringstream out;
  out << phones;
  return out.str();
}

// What one cycle of kCarrier sends for the two fields.
std::string cycle(const std::string& first, const std::string& second) {
  return "; Target " + second + "\n_ 100\n\n" + "s 95 (0, 135)  \n" +
         spoken(first, 130, 40, 1) + "ae 105  \n" + spoken(second, 120, 30, 2) +
         "n 60 (100, 90)  \n" + "\n_ 100\n#\n";
}

struct CarrierRun {
  ProgramResult result;
  std::string received;  // everything the command got, all cycles
};

CarrierRun runCarrier(const std::string& carrier, const std::string& input,
               const std::string& command = "", const std::string& voice = kVoice) {
  ScratchDir dir;
  std::string received = dir.file("received.txt");
  CarrierRun run;
  run.result = runProgram(kBinary, {voice, dir.write("carrier.pho", carrier)},
                          {{"SPEAK_AMERICAN", command.empty() ? "cat >> " + received : command}},
                          input);
  run.received = readFile(received);
  return run;
}

TEST(SpeakCarrier, FillsTheGapsOfEveryCycleFromAFreshCarrier) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    std::string input;
    std::string received;
    int prompts;
  } kCases[] = {
      {"two cycles", "hello\nboy\nyes\nday\n", cycle("hello", "boy") + cycle("yes", "day"), 5},
      {"incomplete cycle is not sent", "hello\nboy\nyes\n", cycle("hello", "boy"), 4},
      {"end of input at once", "", "", 1},
      {"last line without newline", "Hello, boy!\nday", cycle("Hello, boy!", "day"), 3},
      {"empty fields", "\n\n", cycle("", ""), 3},
      {"field ends at NUL", "yes\0boy\nday\n"s, cycle("yes", "day"), 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CarrierRun run = runCarrier(kCarrier, c.input);
    EXPECT_EQ(run.result.status, 0);
    std::string prompts = "Ready:\n";
    for (int i = 0; i < c.prompts; ++i) prompts += i % 2 == 0 ? kPrompt0 : kPrompt1;
    EXPECT_EQ(run.result.out, prompts);
    EXPECT_EQ(run.received, c.received);
    EXPECT_EQ(run.result.err, c.received);
  }
}

// A voice with "phrasing english" phrases every field as speak_text phrases a
// line, with the pitch and duration factor of the field's gap.
TEST(SpeakCarrier, PhrasesFieldsWithTheirGapsProsody) {
  CarrierRun run = runCarrier(kCarrier, "hello, boy\nhello, boy?\n", "",
                              "tests/fixtures/phrasing_american/voice");
  EXPECT_EQ(run.result.status, 0);
  const std::string& sent = run.received;
  size_t gap = sent.find("ae 105  \n");
  ASSERT_NE(gap, std::string::npos);
  std::string first = sent.substr(0, gap), second = sent.substr(gap);
  // 130 40 1: a continuation rise to the base pitch, then a 200 ms pause.
  EXPECT_NE(first.find("; Proso 1&>,\now 136.8 (20, 142) (60, 118) (100, 130)  \n_ 200  \n"), std::string::npos) << first;
  // 120 30 2: twice the pause, and the question rises to 120 + 0.8 x 30 Hz.
  EXPECT_NE(second.find("(100, 120)  \n_ 400  \n"), std::string::npos) << second;
  EXPECT_NE(second.find("(40, 117) (100, 144)  \n"), std::string::npos) << second;
}

TEST(SpeakCarrier, SpeaksACarrierWithoutGapsOnce) {
  const std::string kSent = "; Target \n_ 100\n\na 100  \nb 50 (0, 100)  \n\n_ 100\n#\n";
  for (const char* input : {"", "hello\nboy\n"}) {
    SCOPED_TRACE(input);
    CarrierRun run = runCarrier("a 100\n; ;insert is a comment\nb 50 0 100\n", input);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, "Ready:\n");
    EXPECT_EQ(run.received, kSent);
    EXPECT_EQ(run.result.err, kSent);
  }
  CarrierRun empty = runCarrier("; nothing but a comment\n", "");
  EXPECT_EQ(empty.result.status, 0);
  EXPECT_EQ(empty.received, "; Target \n_ 100\n\n\n_ 100\n#\n");
}

TEST(SpeakCarrier, SurvivesACommandThatReadsNothing) {
  // Far more than a pipe holds, so writing goes on after the command is gone.
  std::string big, segments;
  for (int i = 0; i < 20000; ++i) {
    big += "a 100 (0, 120) (100, 110)\n";
    segments += "a 100 (0, 120) (100, 110)  \n";
  }
  const std::string sent = "; Target \n_ 100\n\n" + segments + "\n_ 100\n#\n";
  CarrierRun run = runCarrier(big, "", "true");
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.result.err, sent);
  // The same text, sent a chunk at a time, to a command that reads it all.
  CarrierRun read = runCarrier(big, "");
  EXPECT_EQ(read.result.status, 0);
  EXPECT_EQ(read.received, sent);
  EXPECT_EQ(read.result.err, sent);
}

TEST(SpeakCarrier, StopsBeforeAskingOnBadStart) {
  const std::string usage = "Usage: " + kBinary + " decision_tree insert.pho\n";
  ScratchDir dir;
  const std::string missing = dir.file("missing.pho");
  const std::string bad = dir.write("bad.pho", "s 95\n;;INSERT 130 40 1\na 100ms\n");
  const std::string good = dir.write("good.pho", kCarrier);
  const struct {
    std::vector<std::string> args;
    bool commandSet;
    int status;
    std::string err;
  } kCases[] = {
      {{}, true, 1, usage},
      {{kVoice}, true, 1, usage},
      {{kVoice, good, good}, true, 1, usage},
      {{"no.voice", good}, true, 255, "Speak initialization fails: no.voice\n"},
      {{kVoice, missing}, true, 255, "Cannot open carrier file " + missing + "\n"},
      {{kVoice, dir.path()}, true, 255, "Cannot open carrier file " + dir.path() + "\n"},
      {{kVoice, bad}, true, 246, "Fatal error in line:a 100ms\nAt the pitch pair:ms????\n"},
      {{kVoice, good}, false, 2, "You must define an environment variable SPEAK_AMERICAN like:\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.err);
    std::string received = dir.file("received.txt");
    std::optional<std::string> command;
    if (c.commandSet) command = "cat > " + received;
    ProgramResult result = runProgram(kBinary, c.args, {{"SPEAK_AMERICAN", command}}, "hello\n");
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
    if (c.status != 2) {
      EXPECT_EQ(result.err, c.err);
    }
    EXPECT_FALSE(std::filesystem::exists(received));
  }
}

}  // namespace
