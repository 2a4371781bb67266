// phonetic_plot driven as a user runs it: from a file or standard input, to a
// file or standard output, and as the synthesizer command of speak_text.
#include <gtest/gtest.h>

#include <sstream>

#include "plot/plot.h"
#include "program_runner.h"

namespace {

const std::string kPlot = PHONETIC_PLOT_BINARY;
// Written as speak_text sends it, with blanks after the numbers and an empty line, so the cases
// also cover that spacing.
const std::string kUtterance = "; Target hi\n_ 100\nhh 60 (0, 118)  \nay 90  \n\n_ 100\n#\n";

// Draws in this process through the library. The tests compare the program's output with this byte
// for byte, so they check how the program moves text and picture, not how the picture looks.
std::string svgFor(const std::string& text) {
  std::istringstream in(text);
  return phoneticTextToSvg(in);
}

TEST(PhoneticPlot, DrawsAFileOrStandardInput) {
  ScratchDir dir;
  std::string input = dir.write("hi.pho", kUtterance);
  ProgramResult toFile = runProgram(kPlot, {"-o", dir.file("hi.svg"), input}, {}, "");
  EXPECT_EQ(toFile.status, 0);
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(toFile.err, "");
  EXPECT_EQ(readFile(dir.file("hi.svg")), svgFor(kUtterance));

  ProgramResult piped = runProgram(kPlot, {}, {}, kUtterance);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, svgFor(kUtterance));
}

TEST(PhoneticPlot, ReportsWrongArgumentsAndInput) {
  ScratchDir dir;
  std::string earlier = dir.write("last.svg", "earlier picture");
  // Only the low eight bits of an exit value reach the parent process, so 255 and 246 are what -1
  // and -10 would arrive as. The last two cases name an existing output file, which is checked
  // after the loop.
  const struct { std::vector<std::string> args; std::string input; int status; std::string err; } kCases[] = {
      {{"-o"}, "", 1, "Usage: " + kPlot + " [-o out.svg] [file]\n"},
      {{"a", "b"}, "", 1, "Usage: " + kPlot + " [-o out.svg] [file]\n"},
      {{"-x"}, "", 1, "Usage: " + kPlot + " [-o out.svg] [file]\n"},
      {{dir.file("none.pho")}, "", 255, "Cannot open " + dir.file("none.pho") + "\n"},
      {{"-o", earlier}, "_ 100\nhello\n#\n", 246, "Line 2: Error in hello\n"},
      {{"-o", earlier}, "", 255, "No utterance to draw: the text holds no segment\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.err);
    ProgramResult result = runProgram(kPlot, c.args, {}, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(readFile(earlier), "earlier picture");  // bad input leaves it alone
}

TEST(PhoneticPlot, DrawsWhatSpeakTextSends) {
  ScratchDir dir;
  std::string command = kPlot + " -o " + dir.file("last.svg");
  ProgramResult result = runProgram(SPEAK_TEXT_BINARY, {"tests/fixtures/demo_american/voice"},
                                    {{"SPEAK_AMERICAN", command}}, "hello world\n");
  EXPECT_EQ(result.status, 0);
  // rfind with position 0 can match only at the start, so this is a prefix test. It is an ASSERT
  // because the next check draws result.err as phonetic text.
  ASSERT_EQ(result.err.rfind("; Target hello world\n", 0), 0u) << result.err;
  EXPECT_EQ(readFile(dir.file("last.svg")), svgFor(result.err));  // the echo is the text sent
}

}  // namespace
