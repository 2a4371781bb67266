// speak_text: speaks every line of standard input with one voice.
//
// Each line becomes one utterance of phonetic text, piped to the shell
// command held in the voice's command variable and echoed on standard error.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "segments/phone.h"
#include "base/fatal.h"
#include "speak/speak.h"
#include "programs/process.h"

namespace {

constexpr double kBasePitch = 130.0;
constexpr double kPitchRange = 40.0;
constexpr double kDurationFactor = 1.0;

int run(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: %s american.ini\n", argv[0]);
    std::fflush(stderr);
    std::fprintf(stderr, "or %s french.ini\n", argv[0]);
    std::fflush(stderr);
    return 1;
  }
  std::printf("Wait while loading data\n");
  std::fflush(stdout);
  std::unique_ptr<Speak> voice = initSpeak(argv[1]);
  const char* command = findCommand(voice->commandVariable());
  if (command == nullptr) return 2;
  std::printf("Ready:\n");
  std::fflush(stdout);

  std::string line;
  PhoneList phones;
  while (readText(std::cin, line)) {
    voice->speak(phones, line, kBasePitch, kPitchRange, kDurationFactor);
    sendUtterance(command, composeUtterance(line, phones, Framing::kSpeaker));
    phones.clear();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
