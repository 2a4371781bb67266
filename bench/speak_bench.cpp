// Throughput of the front end's hot paths on the American voice and the
// committed English text: loading, tree evaluation, letter-to-phone
// conversion, lexicon lookup, tokenizing, the two prosody passes, rendering,
// and whole lines to framed utterance text. Counters read as items (letters,
// words, phones) or bytes per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench_data.h"

namespace {

using bench::americanVoice;
using bench::textLines;

// The words of the text, as the American tokenizer splits them.
std::vector<std::string> textWords(const Speak& voice) {
  std::vector<std::string> words;
  for (const std::string& line : textLines()) {
    WordList list;
    voice.tokenize(list, line);
    for (auto& [word, tag] : list) words.push_back(word);
  }
  return words;
}

void BM_LoadVoice(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(americanVoice());
}
BENCHMARK(BM_LoadVoice)->Unit(benchmark::kMillisecond);

// The voice description's line `line` (1-based): one of its data files.
std::string voiceFile(int line) {
  std::istringstream description(bench::readFile(bench::americanVoicePath()));
  std::string path;
  for (int i = 0; i < line; ++i) std::getline(description, path);
  return path;
}

void BM_LoadLexicon(benchmark::State& state) {
  const std::string path = voiceFile(3);
  for (auto _ : state) {
    std::ifstream in(path);
    Lexicon lexicon(in);
    benchmark::DoNotOptimize(lexicon.size());
  }
}
BENCHMARK(BM_LoadLexicon)->Unit(benchmark::kMillisecond);

void BM_LoadLetterToPhone(benchmark::State& state) {
  const std::string path = voiceFile(4);
  for (auto _ : state) {
    std::ifstream in(path);
    benchmark::DoNotOptimize(readLetter2Phone(in));
  }
}
BENCHMARK(BM_LoadLetterToPhone)->Unit(benchmark::kMillisecond);

// One evaluation per letter of the text's words, with the converter's own
// feature layout (letters around the one classified, no feedback).
void BM_TreeEvaluatePerLetter(benchmark::State& state) {
  auto voice = americanVoice();
  Letter2Phone& model = *voice->letterToPhone;
  if (!model.tree) {
    state.SkipWithError("the American voice's letter-to-phone model is not a tree");
    return;
  }
  std::vector<FeatureVector> vectors;
  for (const std::string& word : textWords(*voice)) {
    for (size_t i = 0; i < word.size(); ++i) {
      FeatureVector features(model.featureCount, intern("-"));
      for (int offset = -model.leftCount; offset <= model.rightCount; ++offset) {
        size_t at = i + offset;
        if (at < word.size()) features[model.extraCount + model.leftCount + offset] = intern(word.substr(at, 1));
      }
      vectors.push_back(std::move(features));
    }
  }
  for (auto _ : state) {
    for (const FeatureVector& features : vectors) benchmark::DoNotOptimize(model.tree->evaluate(features));
  }
  state.SetItemsProcessed(state.iterations() * vectors.size());
}
BENCHMARK(BM_TreeEvaluatePerLetter);

// Every word of the text through a voice's converter: left to right for
// American, right to left for French.
void convertWords(benchmark::State& state, const std::string& voicePath) {
  auto voice = bench::loadVoice(voicePath);
  bench::convertEveryWord(state, *voice, textWords(*voice));
}
void BM_LetterToPhoneLR(benchmark::State& state) { convertWords(state, bench::americanVoicePath()); }
void BM_LetterToPhoneRL(benchmark::State& state) { convertWords(state, "tests/fixtures/demo_french/voice"); }
BENCHMARK(BM_LetterToPhoneLR);
BENCHMARK(BM_LetterToPhoneRL);

void BM_LexiconLookup(benchmark::State& state) {
  auto voice = americanVoice();
  const std::vector<std::string> words = textWords(*voice);
  std::string pronunciation;
  for (auto _ : state) {
    for (const std::string& word : words) benchmark::DoNotOptimize(voice->lexicon->find(word, pronunciation));
  }
  state.SetItemsProcessed(state.iterations() * words.size());
}
BENCHMARK(BM_LexiconLookup);

void BM_Tokenize(benchmark::State& state) {
  auto voice = americanVoice();
  const std::vector<std::string> lines = textLines();
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  WordList words;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      voice->tokenize(words, line);
      words.clear();
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_Tokenize);

// The segments of the text's first 200 lines, before any prosody.
std::vector<PhoneList> unmarkedLines(Speak& voice) {
  std::vector<PhoneList> result;
  for (const std::string& line : textLines()) {
    if (result.size() == 200) break;
    voice.textToPhones(result.emplace_back(), line);
  }
  return result;
}

size_t phoneCount(const std::vector<PhoneList>& lists) {
  size_t phones = 0;
  for (const PhoneList& list : lists) phones += list.size();
  return phones;
}

// Each pass works on a copy of the lines, refreshed by assignment, which
// reuses the list nodes and the strings' room.
void BM_SegmentRules(benchmark::State& state) {
  auto voice = americanVoice();
  const std::vector<PhoneList> fresh = unmarkedLines(*voice);
  std::vector<PhoneList> work = fresh;
  for (auto _ : state) {
    for (size_t i = 0; i < work.size(); ++i) {
      work[i] = fresh[i];
      benchmark::DoNotOptimize(voice->segmentRules(work[i]));
    }
  }
  state.SetItemsProcessed(state.iterations() * phoneCount(fresh));
}
BENCHMARK(BM_SegmentRules);

void BM_Prosody(benchmark::State& state) {
  auto voice = americanVoice();
  std::vector<PhoneList> fresh = unmarkedLines(*voice);
  for (PhoneList& phones : fresh) voice->segmentRules(phones);
  std::vector<PhoneList> work = fresh;
  for (auto _ : state) {
    for (size_t i = 0; i < work.size(); ++i) {
      work[i] = fresh[i];
      voice->prosody(work[i], kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    }
  }
  state.SetItemsProcessed(state.iterations() * phoneCount(fresh));
}
BENCHMARK(BM_Prosody);

void BM_Render(benchmark::State& state) {
  auto voice = americanVoice();
  std::vector<PhoneList> lines = unmarkedLines(*voice);
  for (PhoneList& phones : lines) voice->applyProsody(phones, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
  size_t bytes = 0;
  for (auto _ : state) {
    for (const PhoneList& phones : lines) bytes += composeUtterance("target", phones, Framing::kSpeaker).size();
  }
  state.SetBytesProcessed(bytes);
  state.counters["phones/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * phoneCount(lines)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Render);

// Everything speak_text does for a line but start the command.
void BM_TextToUtterance(benchmark::State& state) {
  auto voice = americanVoice();
  const std::vector<std::string> lines = textLines();
  PhoneList phones;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      voice->speak(phones, line, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
      benchmark::DoNotOptimize(composeUtterance(line, phones, Framing::kSpeaker));
      phones.clear();
    }
  }
  state.SetItemsProcessed(state.iterations() * bench::wordCount(*voice, lines));
  state.SetLabel("items = words");
}
BENCHMARK(BM_TextToUtterance)->Unit(benchmark::kMillisecond);

}  // namespace
