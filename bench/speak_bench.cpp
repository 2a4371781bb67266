// Throughput of the front end on the demo voice: loading, letter-to-phone
// conversion, and whole lines through the pipeline and the writer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "speak/speak.h"
#include "speak/utterance.h"

namespace {

std::unique_ptr<Speak> demoVoice() {
  std::filesystem::current_path(SPEAK_SOURCE_DIR);
  return initSpeak("voices/american/voice");
}

// A line mixing lexicon words, unknown words and digits.
const std::string kLine =
    "Hello world, please say the carrier sentence again: 42 xylophones "
    "quickly jumped over seventeen lazy dogs near the riverbank";

size_t wordCount(const Speak& voice, const std::string& text) {
  WordList words;
  voice.tokenize(words, text);
  return words.size();
}

void BM_LoadVoice(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(demoVoice());
}
BENCHMARK(BM_LoadVoice);

void BM_ConvertUnknownWords(benchmark::State& state) {
  auto voice = demoVoice();
  const std::vector<std::string> words = {"xylophones", "quickly", "jumped", "seventeen",
                                          "lazy", "dogs", "near", "riverbank"};
  std::string_view tag;
  PhoneList phones;
  for (auto _ : state) {
    for (const std::string& word : words) voice->letterToPhone->convert(phones, word, &tag);
    phones.clear();
  }
  state.SetItemsProcessed(state.iterations() * words.size());
}
BENCHMARK(BM_ConvertUnknownWords);

void BM_SpeakLine(benchmark::State& state) {
  auto voice = demoVoice();
  PhoneList phones;
  for (auto _ : state) {
    voice->speak(phones, kLine, 130, 40, 1);
    benchmark::DoNotOptimize(composeUtterance(kLine, phones, Framing::kSpeaker));
    phones.clear();
  }
  state.SetItemsProcessed(state.iterations() * wordCount(*voice, kLine));
}
BENCHMARK(BM_SpeakLine);

}  // namespace
