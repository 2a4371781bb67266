// Letter-to-phone conversion of words a lexicon lacks: every tenth word of
// the voice's own lexicon (the held-out words of the standard split),
// through the voice's converter, whatever kind of model it has. Items are
// words, so the time per item is the time per word. SPEAK_BENCH_VOICE picks
// another voice, e.g. one with a tree model to compare with.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench_data.h"

namespace {

void BM_LetterToPhoneHeldOutWords(benchmark::State& state) {
  using namespace bench;
  auto voice = americanVoice();
  std::istringstream description(bench::readFile(bench::americanVoicePath()));
  std::string lexiconPath;
  for (int i = 0; i < 3; ++i) std::getline(description, lexiconPath);
  std::istringstream lexicon(bench::readFile(lexiconPath));
  std::vector<std::string> words;
  long entry = 0;
  for (std::string line; std::getline(lexicon, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (++entry % 10 == 0) words.push_back(line.substr(0, line.find(' ')));
  }
  convertEveryWord(state, *voice, words);
}
BENCHMARK(BM_LetterToPhoneHeldOutWords)->Unit(benchmark::kMillisecond);

}  // namespace
