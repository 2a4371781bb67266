// A French voice with the French pack's option lines, through speak_text:
// the input decoder, the reader and its liaison, the phrases' pauses and
// tunes; and a five-line French voice, whose model now has tunes, speaking
// exactly as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "languages/french/input.h"
#include "program_runner.h"
#include "support.h"

namespace {

// The French demo voice's data folder: the data the golden French
// utterances were made with.
std::string demoFrench() {
  std::string fixture = std::string(SPEAK_SOURCE_DIR) + "/tests/fixtures/demo_french";
  return std::filesystem::exists(fixture + "/voice") ? fixture
                                                     : std::string(SPEAK_SOURCE_DIR) + "/voices/french";
}

// A description of the demo data with `options` after the fifth line.
std::string describe(const ScratchDir& dir, const std::string& options) {
  std::string data = demoFrench();
  return dir.write("voice", "French\n" + data + "/phonemes\n" + data + "/lexicon\n" + data +
                                "/letter2phone\nSPEAK_FRENCH\n" + options);
}

TEST(FrenchInput, SignsTheReaderSaysKeepAByte) {
  const struct {
    std::string in, out;
  } kCases[] = {
      {"3,50 € 20 °C 5 £ § 2 m² 3 m³ 2×3", "3,50 \xA4 20 \xB0" "C 5 \xA3 \xA7 2 m\xB2 3 m\xB3 2\xD7" "3"},
      {"«\u00A0Où ?\u00A0» l’été, cœur", "\xAB O\xF9 ? \xBB l'\xE9t\xE9, coeur"},
      {"1914–1918 – oui — non… −5", "1914-1918  -  oui  --  non... -5"},
      {"‘a’ “b” „c“", "'a' \"b\" \"c\""},
      {"a\tb\x01" "c", "a b c"},  // control bytes cannot pass for signs
      {"\xE2\x82 x", "   x"},    // a cut euro sign is no euro sign
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(frenchInputText(c.in), c.out);
  }
}

// The option lines "text french" and "phrasing french": liaison (l e z
// a m i), a comma's pause and continuation rise, a rising yes/no question
// and a falling question opened by a question word.
TEST(FrenchPack, OptionLinesReadLinkAndPhraseFrench) {
  ScratchDir dir;
  std::string voice = describe(dir, "input utf-8\ntext french\nphrasing french\n");
  ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {voice}, {{"SPEAK_FRENCH", "cat > /dev/null"}},
                               "Les amis, tu viens ? Où vas-tu ?\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> utterances = phonesOfUtterances(r.err);
  ASSERT_EQ(utterances.size(), 1u);
  const std::string& names = utterances[0];
  EXPECT_NE(names.find("l e z a m i t y v"), std::string::npos) << names;
  EXPECT_NE(r.err.find("\n_ 220  \n"), std::string::npos) << r.err;
  // The tune marks follow the last phone's '>': one continuation, and one
  // question rise, for "tu viens ?" but not "où vas-tu ?".
  EXPECT_NE(r.err.find(">,\n"), std::string::npos) << r.err;
  size_t rise = r.err.find(">?\n");
  EXPECT_NE(rise, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(">?\n", rise + 1), std::string::npos) << r.err;
}

// The French model's tunes only end phrases of a phrased line: a five-line
// French voice speaks the golden French utterances byte for byte, and the
// same voice with "phrasing french" ends its comma's phrase on the rise.
TEST(FrenchPack, TunesApplyOnlyWithPhrasing) {
  std::string golden = std::string(SPEAK_SOURCE_DIR) + "/tests/golden/french";
  ScratchDir plain, phrased;
  ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {describe(plain, "")},
                               {{"SPEAK_FRENCH", "cat > /dev/null"}}, readFile(golden + ".in"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, readFile(golden + ".expected"));
  r = runProgram(SPEAK_TEXT_BINARY, {describe(phrased, "phrasing french\n")},
                 {{"SPEAK_FRENCH", "cat > /dev/null"}}, readFile(golden + ".in"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find(">,\n"), std::string::npos) << r.err;
}

}  // namespace
