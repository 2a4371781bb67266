// speak_text and speak_carrier against commands that misbehave and input
// that is not clean text. Whatever the command does (exit at once, read a little, not exist,
// take its time, close its input, kill itself), the program must send every
// later line, never hang, and never die by a signal: a broken pipe is the
// command's business. Input lines may end inside a line, hold NUL bytes or
// CR LF line ends, or be in no character set at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runner.h"

namespace {

const std::string kVoice = "tests/fixtures/demo_american/voice";
const std::string kCarrier = "tests/fixtures/demo_american/carrier.pho";  // two gaps

ProgramResult speakText(const std::string& command, const std::string& input) {
  return runProgram(SPEAK_TEXT_BINARY, {kVoice}, {{"SPEAK_AMERICAN", command}}, input);
}

ProgramResult speakCarrier(const std::string& command, const std::string& input) {
  return runProgram(SPEAK_CARRIER_BINARY, {kVoice, kCarrier}, {{"SPEAK_AMERICAN", command}},
                    input);
}

const char* const kHostileCommands[] = {
    "exit 0",                            // exits without reading
    "head -c 3 >/dev/null",              // reads a few bytes
    "no_such_command_here 2>/dev/null",  // does not exist
    "sleep 0.2; cat >/dev/null",         // slow to start reading
    "exec 0<&-; sleep 0.1",              // closes its input, stays
    "kill -9 $$",                        // dies by a signal itself
};

// A line of 100000 bytes fills the pipe long before a command that does not
// read could take it, so the writes after it fail with a broken pipe.
std::string longLine() {
  std::string line;
  for (int i = 0; i < 20000; ++i) line += "word ";
  return line;
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HostileCommand, SpeakTextSendsEveryLineWhateverTheCommandDoes) {
  const std::string input = "first\n" + longLine() + "\nlast\n";
  for (const char* command : kHostileCommands) {
    SCOPED_TRACE(command);
    ProgramResult r = speakText(command, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Wait while loading data\nReady:\n");
    EXPECT_EQ(count(r.err, "\n#\n"), 3u);
    EXPECT_EQ(r.err.find("; Target first\n"), 0u);
    EXPECT_NE(r.err.find("; Target " + longLine() + "\n"), std::string::npos);
    EXPECT_NE(r.err.find("#\n; Target last\n"), std::string::npos);
  }
}

TEST(HostileCommand, SpeakCarrierSendsEveryCycleWhateverTheCommandDoes) {
  // Two cycles of two fields; the comment line names a cycle's last field.
  const std::string input = "first\n" + longLine() + "\nthird\nlast\n";
  for (const char* command : kHostileCommands) {
    SCOPED_TRACE(command);
    ProgramResult r = speakCarrier(command, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.out, "Please enter field number "), 5u);  // the fifth meets the end
    EXPECT_EQ(count(r.err, "\n#\n"), 2u);
    EXPECT_EQ(r.err.find("; Target " + longLine() + "\n"), 0u);
    EXPECT_NE(r.err.find("#\n; Target last\n"), std::string::npos);
  }
}

TEST(HostileCommand, ASlowCommandGetsWholeUtterancesInOrder) {
  ScratchDir dir;
  std::string received = dir.file("received");
  ProgramResult r = speakText("sleep 0.1; cat >> " + received, "one\ntwo\nthree\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readFile(received), r.err);  // never two commands at once
  EXPECT_LT(r.err.find("; Target one\n"), r.err.find("; Target two\n"));
  EXPECT_LT(r.err.find("; Target two\n"), r.err.find("; Target three\n"));
}

TEST(UncleanInput, EveryLineIsSpokenAsItsBytes) {
  const struct { std::string input; std::vector<std::string> targets; } kCases[] = {
      // CR LF line ends: the carriage return is a byte of the line.
      {"hello\r\nworld\r\n", {"hello\r", "world\r"}},
      // Bytes of no character set, overlong and surrogate forms included.
      {"\xff\xfe\x80 \xc0\xc1 \xed\xa0\x80 z\xf5\xbf\n\x7f\x01\x1b[2J\n",
       {"\xff\xfe\x80 \xc0\xc1 \xed\xa0\x80 z\xf5\xbf", "\x7f\x01\x1b[2J"}},
      // The text of a line ends at its first NUL byte; later lines are read.
      {std::string("\0hidden\nab\0\0c\n\0", 15), {"", "ab", ""}},
      // Input that ends inside a line, and one that is only separators.
      {"... ,;! \\\ntail", {"... ,;! \\", "tail"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    ProgramResult r = speakText("cat > /dev/null", c.input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.err, "\n#\n"), c.targets.size());
    size_t at = 0;
    for (const std::string& target : c.targets) {
      at = r.err.find("; Target " + target + "\n", at);
      ASSERT_NE(at, std::string::npos) << target;
    }
    EXPECT_EQ(r.err.find("hidden"), std::string::npos);

    // The same lines as fields; an odd last one starts a cycle never sent.
    ProgramResult carrier = speakCarrier("cat > /dev/null", c.input);
    EXPECT_EQ(carrier.status, 0);
    EXPECT_EQ(count(carrier.err, "\n#\n"), c.targets.size() / 2);
    EXPECT_EQ(carrier.err.find("hidden"), std::string::npos);
  }
}

}  // namespace
