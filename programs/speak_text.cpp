// speak_text: speaks every line of standard input with one voice.
//
// Each line becomes one utterance of phonetic text, piped to the shell
// command held in the voice's command variable and echoed on standard error.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "base/fatal.h"
#include "programs/process.h"
#include "segments/phone.h"
#include "segments/utterance.h"
#include "speak/speak.h"
#include "speak/speaker.h"

namespace {

// The voice lives as long as the process: it is never destroyed, since the
// system takes its memory back at exit faster than freeing it piece by
// piece would.
Speak* voice = nullptr;

// A letter of text becomes about five bytes of phonetic text.
constexpr size_t kUtteranceBytesPerLetter = 8;

int run(int argc, char** argv) {
  if (argc != 2) fatal(kExitUsage, "Usage: %s american.ini\nor %s french.ini\n", argv[0], argv[0]);
  std::printf("Wait while loading data\n");
  std::fflush(stdout);
  voice = initSpeak(argv[1]).release();
  const char* command = findCommand(voice->commandVariable());
  if (command == nullptr) return kExitNoCommand;
  std::printf("Ready:\n");
  std::fflush(stdout);

  // Each part of a line is written out as text as soon as it is made, so a
  // long line is held as its text, not as list nodes; the command still
  // gets the whole utterance only once the line is done.
  std::string line, utterance;
  while (readText(std::cin, line)) {
    utterance.clear();
    // Room for the text of most lines (pages the text never reaches are
    // never touched), so that growing it seldom copies it.
    utterance.reserve(kUtteranceBytesPerLetter * line.size() + 256);
    appendUtteranceHead(utterance, line, Framing::kSpeaker);
    voice->speak(line, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor,
                 [&utterance](PhoneList& part) { appendPhoneText(utterance, part); });
    appendUtteranceTail(utterance);
    sendUtterance(command, utterance);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
