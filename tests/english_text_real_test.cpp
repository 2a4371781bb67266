// The English text normalizer on real sentences, through the real program.
//
// Every row of tests/fixtures/english_text/sentences.tsv holds a category, a
// sentence as people write it and the reading a careful person gives it.
// speak_text with the bundled American voice speaks the sentence and then
// the reading as lines of their own; the sentence is read right when both
// give the same phones (names, in order; durations and pitch depend on
// length and are left out, and so are the pauses a phrased voice puts at
// the sentence's punctuation, which its reading lacks). The test prints the share right per category
// and the sentences read wrong with what the normalizer made of them:
//
//   build/test/tests/speak_tests --gtest_filter='EnglishTextReal*'
//
// It asserts at least 90 % right overall and 60 % in every category.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "languages/english/text.h"
#include "program_runner.h"
#include "speak/speak.h"
#include "voice/voice.h"

namespace {

struct Sentence {
  std::string category;
  std::string input;
  std::string gold;
};

std::vector<Sentence> readSentences(const std::string& path) {
  std::vector<Sentence> sentences;
  std::istringstream in(readFile(path));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    size_t first = line.find('\t');
    size_t second = line.find('\t', first + 1);
    Sentence s{line.substr(0, first), line.substr(first + 1, second - first - 1),
               line.substr(second + 1)};
    for (size_t tab; (tab = s.input.find("\\t")) != std::string::npos;)
      s.input.replace(tab, 2, "\t");
    sentences.push_back(std::move(s));
  }
  return sentences;
}

// The phone names of each utterance in speak_text's echo, one string each.
std::vector<std::string> phonesOfUtterances(const std::string& text) {
  std::vector<std::string> utterances;
  std::istringstream in(text);
  std::string phones;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("; Target ", 0) == 0) {
      inside = false;
      phones.clear();
    } else if (line == "#") {
      utterances.push_back(phones);
    } else if (line == "_ 100") {
      inside = !inside;
    } else if (inside && !line.empty() && line[0] != ';') {
      std::string name = line.substr(0, line.find(' '));
      if (name != "_") phones += name + " ";
    }
  }
  return utterances;
}

TEST(EnglishTextReal, SentencesAreReadAsACarefulReaderReadsThem) {
  std::vector<Sentence> sentences =
      readSentences(SPEAK_SOURCE_DIR "/tests/fixtures/english_text/sentences.tsv");
  ASSERT_GE(sentences.size(), 150u);
  std::string input;
  for (const Sentence& s : sentences) input += s.input + "\n" + s.gold + "\n";
  ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {"voices/american/voice"},
                               {{"SPEAK_AMERICAN", "cat > /dev/null"}}, input);
  ASSERT_EQ(r.status, 0);
  std::vector<std::string> spoken = phonesOfUtterances(r.err);
  ASSERT_EQ(spoken.size(), 2 * sentences.size());

  std::unique_ptr<Speak> voice = initSpeak(SPEAK_SOURCE_DIR "/voices/american/voice");
  KnownWord known = [&](std::string_view word) {
    std::string pronunciation;
    return voice->lexicon->find(word, pronunciation);
  };
  std::map<std::string, std::pair<int, int>> shares;  // category: right, all
  int right = 0;
  std::string misses;
  for (size_t i = 0; i < sentences.size(); ++i) {
    const Sentence& s = sentences[i];
    bool same = spoken[2 * i] == spoken[2 * i + 1];
    right += same;
    shares[s.category].first += same;
    shares[s.category].second += 1;
    if (!same) {
      misses += "  " + s.category + ": " + s.input +
                "\n    read: " + normalizeEnglishText(s.input, known) + "\n    gold: " + s.gold +
                "\n";
    }
  }
  std::string table = "| category | right | share |\n|---|---:|---:|\n";
  char row[160];
  for (const auto& [category, share] : shares) {
    std::snprintf(row, sizeof row, "| %s | %d/%d | %.0f %% |\n", category.c_str(), share.first,
                  share.second, 100.0 * share.first / share.second);
    table += row;
  }
  double overall = 100.0 * right / sentences.size();
  std::snprintf(row, sizeof row, "| all | %d/%zu | %.1f %% |\n", right, sentences.size(), overall);
  table += row;
  std::printf("%s\nRead wrong:\n%s", table.c_str(), misses.c_str());

  EXPECT_GE(overall, 90.0);
  for (const auto& [category, share] : shares) {
    EXPECT_GE(100.0 * share.first / share.second, 60.0) << category;
  }
}

}  // namespace
