// Cost against input size, each at three sizes a factor of about three or
// four apart: the time per item must stay flat for linear cost. Long lines,
// long words, large lexicons, large carriers and large trees.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_data.h"
#include "segments/phonetic_file.h"

namespace {

// One line of about `bytes` bytes: the text's lines joined with spaces.
std::string longLine(size_t bytes) {
  std::string line;
  while (line.size() < bytes) {
    for (const std::string& part : bench::textLines()) {
      line += part;
      line += ' ';
      if (line.size() >= bytes) break;
    }
  }
  line.resize(bytes);
  return line;
}

// Speaks `text` and frames it as speak_text does, once per iteration.
void speakEachIteration(benchmark::State& state, Speak& voice, const std::string& text) {
  PhoneList phones;
  for (auto _ : state) {
    voice.speak(phones, text, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    benchmark::DoNotOptimize(composeUtterance(text, phones, Framing::kSpeaker));
    phones.clear();
  }
}

void BM_LongLine(benchmark::State& state) {
  auto voice = bench::americanVoice();
  const std::string line = longLine(state.range(0));
  speakEachIteration(state, *voice, line);
  state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_LongLine)->Arg(1 << 16)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One word of letters only, spoken whole: every letter goes through the
// converter, every phone through the prosody passes and the writer.
void BM_LongWord(benchmark::State& state) {
  auto voice = bench::americanVoice();
  std::string word;
  while (word.size() < static_cast<size_t>(state.range(0))) word += "tab";
  word.resize(state.range(0));
  speakEachIteration(state, *voice, word);
  state.SetItemsProcessed(state.iterations() * word.size());
  state.SetLabel("items = letters");
}
BENCHMARK(BM_LongWord)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A lexicon of `entries` distinct made-up words, loaded and then each
// word looked up once.
void BM_LexiconEntries(benchmark::State& state) {
  std::string text = "# generated\n";
  std::vector<std::string> words;
  for (int64_t i = 0; i < state.range(0); ++i) {
    std::string word;
    for (int64_t n = i + 1; n > 0; n /= 26) word += static_cast<char>('a' + n % 26);
    text += word + " w er1 d\n";
    words.push_back(std::move(word));
  }
  std::string pronunciation;
  for (auto _ : state) {
    std::istringstream in(text);
    Lexicon lexicon(in);
    for (const std::string& word : words) benchmark::DoNotOptimize(lexicon.find(word, pronunciation));
  }
  state.SetItemsProcessed(state.iterations() * words.size());
}
BENCHMARK(BM_LexiconEntries)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A carrier of `segments` segments with a gap every thousand: read, every
// gap filled, written out; what speak_carrier does for one sentence.
void BM_CarrierSegments(benchmark::State& state) {
  auto voice = bench::americanVoice();
  std::string text;
  for (int64_t i = 0; i < state.range(0); ++i) {
    text += i % 1000 == 999 ? ";; INSERT 130 40 1\n" : "ah 90 (0, 120) (100, 110)\n";
  }
  const std::string path = std::filesystem::temp_directory_path() / "speak_bench_carrier.pho";
  std::ofstream(path) << text;
  for (auto _ : state) {
    Carrier carrier;
    if (!loadPhoneFile(path, carrier.phones, carrier.markers)) state.SkipWithError("carrier");
    CarrierFill sentence(carrier);
    while (sentence.markers() > 0) voice->insertWord(sentence, "bed");
    size_t written = 0;
    UtteranceWriter out([&written](std::string_view text) { written += text.size(); });
    sentence.writeUtterance(out, "bed", Framing::kCarrier);
    benchmark::DoNotOptimize(written);
  }
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("items = segments");
}
BENCHMARK(BM_CarrierSegments)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What speak_carrier does in one cycle: fill each of the loaded carrier's
// `gaps` gaps among `segments` segments, and write the text out a chunk at a
// time, as the program hands it to its command. Four times the segments
// with four times the gaps should cost four times as much: the gaps are
// known from loading, and the text is written in one walk over the carrier,
// which is not copied.
void BM_CarrierGaps(benchmark::State& state) {
  auto voice = bench::americanVoice();
  const int64_t segments = state.range(0), gaps = state.range(1);
  Carrier carrier;
  for (int64_t i = 0; i < segments; ++i) {
    Phone& phone = carrier.phones.emplace_back(i % (segments / gaps) == 0 ? kMarkerName : "ah");
    phone.duration = 1;
    phone.pitch.emplace_back(40, 130);
  }
  carrier.markers = static_cast<int>(gaps);
  CarrierFill sentence(carrier);
  for (auto _ : state) {
    sentence.restart();
    while (sentence.markers() > 0) voice->insertWord(sentence, "bed");
    size_t written = 0;
    UtteranceWriter out([&written](std::string_view text) { written += text.size(); });
    sentence.writeUtterance(out, "bed", Framing::kCarrier);
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * segments);
  state.SetLabel("items = segments");
}
BENCHMARK(BM_CarrierGaps)->Args({10000, 1000})->Args({40000, 4000})->Unit(benchmark::kMillisecond);

void BM_ReadTree(benchmark::State& state) {
  const std::string text = bench::generatedTree(state.range(0), 7);
  for (auto _ : state) {
    std::istringstream in(text);
    benchmark::DoNotOptimize(readDecisionTree(in));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * text.size());
  state.SetLabel("items = switches");
}
BENCHMARK(BM_ReadTree)->Arg(4000)->Arg(13000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
