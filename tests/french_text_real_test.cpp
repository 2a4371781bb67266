// The French text reader on hand-written lines.
//
// Every row of tests/fixtures/french_text/sentences.tsv holds a category, a
// line as people write it and the words a careful reader says. The reader
// must give exactly those words (a stand-in lexicon decides acronyms, so
// the check does not depend on the voice's data). Once the French voice
// reads French text with its real lexicon, speak_text also speaks each line
// and its words, and both must give the same phones: the liaison linker and
// the lexicon then see what a person's reading would give them. The test
// prints the share right per category and the lines read wrong:
//
//   build/test/tests/speak_tests --gtest_filter='FrenchTextReal*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "languages/french/text.h"
#include "program_runner.h"
#include "support.h"

namespace {

struct Line {
  std::string category;
  std::string input;
  std::string gold;
};

std::vector<Line> readLines(const std::string& path) {
  std::vector<Line> lines;
  std::istringstream in(readFile(path));
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    size_t first = text.find('\t');
    size_t second = text.find('\t', first + 1);
    lines.push_back({text.substr(0, first), text.substr(first + 1, second - first - 1),
                     text.substr(second + 1)});
  }
  return lines;
}

// The Latin-1 letters of a UTF-8 line, as the decoder of a French voice
// gives them, with the euro sign and œ as in Latin-9.
std::string latin1(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? c : c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
    i += length;
    out += code == 0x20AC ? '\xA4' : code == 0x153 ? '\xBD' : static_cast<char>(code);
  }
  return out;
}

TEST(FrenchTextReal, LinesAreReadAsACarefulReaderReadsThem) {
  std::vector<Line> lines = readLines(SPEAK_SOURCE_DIR "/tests/fixtures/french_text/sentences.tsv");
  ASSERT_GE(lines.size(), 60u);
  static const std::set<std::string, std::less<>> kKnown = {"otan"};
  KnownWord known = [](std::string_view word) { return kKnown.count(word) > 0; };
  std::map<std::string, std::pair<int, int>> shares;  // category: right, all
  std::string misses;
  int right = 0;
  for (const Line& line : lines) {
    std::string read = readFrenchText(latin1(line.input), known);
    bool same = read == latin1(line.gold);
    right += same;
    shares[line.category].first += same;
    shares[line.category].second += 1;
    if (!same) {
      misses += "  " + line.input + "\n    read: " + read + "\n    gold: " + line.gold + "\n";
    }
  }
  std::string table = "| category | right |\n|---|---:|\n";
  for (const auto& [category, share] : shares) {
    table += "| " + category + " | " + std::to_string(share.first) + "/" +
             std::to_string(share.second) + " |\n";
  }
  std::printf("%s\nRead wrong:\n%s", table.c_str(), misses.c_str());
  EXPECT_EQ(right, static_cast<int>(lines.size()));
}

// Through speak_text with the bundled French data and the French pack's
// options: each line and its gold words give the same phones. Skipped
// while voices/french holds the 26-word demo lexicon.
TEST(FrenchTextReal, LinesAndTheirWordsSoundAlike) {
  std::string data = SPEAK_SOURCE_DIR "/voices/french";
  std::string lexicon = readFile(data + "/lexicon");
  if (std::count(lexicon.begin(), lexicon.end(), '\n') < 10000) {
    GTEST_SKIP() << "voices/french has the demo lexicon";
  }
  std::vector<Line> lines = readLines(SPEAK_SOURCE_DIR "/tests/fixtures/french_text/sentences.tsv");
  ScratchDir dir;
  std::string voice = dir.write("voice", "French\n" + data + "/phonemes\n" + data + "/lexicon\n" +
                                             data + "/letter2phone\nSPEAK_FRENCH\ninput utf-8\n"
                                             "text french\n");
  std::string input;
  for (const Line& line : lines) input += line.input + "\n" + line.gold + "\n";
  ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {voice}, {{"SPEAK_FRENCH", "cat > /dev/null"}}, input);
  ASSERT_EQ(r.status, 0);
  std::vector<std::string> spoken = phonesOfUtterances(r.err);
  ASSERT_EQ(spoken.size(), 2 * lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(spoken[2 * i], spoken[2 * i + 1]) << lines[i].input;
  }
}

}  // namespace
