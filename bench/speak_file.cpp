// speak_file: the front end's own work on a whole text, in one process.
//
// Loads a voice, then turns every line of a text file into its framed
// utterance text exactly as speak_text does, but keeps the text in memory
// instead of starting the voice's command for it. Prints, on one line, the
// voice load time, the time for all lines, the number of lines, words
// (as the voice's tokenizer counts them) and bytes of phonetic text, so
// scripts can compare the front end's throughput with other programs'
// without counting a shell start per line.
//
//   speak_file VOICE TEXT [--one-line]
//
// With --one-line the whole file is read as one line (line ends become
// spaces), as speak_text would see it after `tr '\n' ' '`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "programs/process.h"
#include "segments/utterance.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "speak/speaker.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<std::string> readLines(const char* path, bool oneLine) {
  std::ifstream in(path);
  if (!in) fatal(kExitFailure, "Cannot read %s\n", path);
  std::vector<std::string> lines;
  std::string line;
  while (readText(in, line)) lines.push_back(line);
  if (oneLine && !lines.empty()) {
    std::string all;
    for (const std::string& l : lines) all += l + ' ';
    all.pop_back();
    lines.assign(1, std::move(all));
  }
  return lines;
}

int run(int argc, char** argv) {
  bool oneLine = argc == 4 && std::strcmp(argv[3], "--one-line") == 0;
  if (argc != 3 && !oneLine) fatal(kExitUsage, "Usage: %s VOICE TEXT [--one-line]\n", argv[0]);
  std::vector<std::string> lines = readLines(argv[2], oneLine);

  Clock::time_point start = Clock::now();
  std::unique_ptr<Speak> voice = initSpeak(argv[1]);
  double loadMs = msSince(start);

  start = Clock::now();
  size_t bytes = 0;
  PhoneList phones;
  for (const std::string& line : lines) {
    voice->speak(phones, line, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    bytes += composeUtterance(line, phones, Framing::kSpeaker).size();
    phones.clear();
  }
  double speakMs = msSince(start);

  size_t words = 0;
  for (const std::string& line : lines) {
    WordList list;
    voice->tokenize(list, line);
    words += list.size();
  }
  std::printf("load_ms %.3f speak_ms %.3f lines %zu words %zu bytes %zu words_per_s %.0f\n",
              loadMs, speakMs, lines.size(), words, bytes, words / (speakMs / 1000));
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
