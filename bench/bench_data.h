// Inputs shared by the benchmarks: the voices, the committed English text
// and generated data of a chosen size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "programs/process.h"
#include "segments/utterance.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "speak/speaker.h"

namespace bench {

// The American voice, or the one named by SPEAK_BENCH_VOICE (a voice
// description path), so figures can be taken with another voice.
inline std::string americanVoicePath() {
  const char* path = std::getenv("SPEAK_BENCH_VOICE");
  return path ? path : "voices/american/voice";
}

inline std::unique_ptr<Speak> loadVoice(const std::string& path) {
  std::filesystem::current_path(SPEAK_SOURCE_DIR);
  return initSpeak(path);
}

inline std::unique_ptr<Speak> americanVoice() { return loadVoice(americanVoicePath()); }

inline std::string readFile(const std::string& path) {
  std::filesystem::current_path(SPEAK_SOURCE_DIR);
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// The lines of the committed benchmark text.
inline std::vector<std::string> textLines() {
  std::istringstream in(readFile("bench/text/moby_dick.txt"));
  std::vector<std::string> lines;
  std::string line;
  while (readText(in, line)) lines.push_back(line);
  return lines;
}

inline size_t wordCount(const Speak& voice, const std::vector<std::string>& lines) {
  size_t words = 0;
  for (const std::string& line : lines) {
    WordList list;
    voice.tokenize(list, line);
    words += list.size();
  }
  return words;
}

// Converts every word of `words` with the voice's letter-to-phone converter
// once per benchmark iteration; items are words.
inline void convertEveryWord(benchmark::State& state, const Speak& voice,
                             const std::vector<std::string>& words) {
  std::string_view tag;
  PhoneList phones;
  for (auto _ : state) {
    for (const std::string& word : words) {
      voice.letterToPhone->convert(phones, word, &tag);
      phones.clear();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
}

// A random decision tree text of `switches` switches over features 1 to
// `features`, labels from a small phone set; the same for the same size.
std::string generatedTree(int switches, int features);

}  // namespace bench
