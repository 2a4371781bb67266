// speak_text: speaks every line of standard input with one voice.
//
// Each line becomes one utterance of phonetic text, piped to the shell
// command held in the voice's command variable as it is made and echoed on
// standard error.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "base/fatal.h"
#include "programs/process.h"
#include "segments/phone.h"
#include "segments/utterance.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "speak/speaker.h"

namespace {

// The voice lives as long as the process: it is never destroyed, since the
// system takes its memory back at exit faster than freeing it piece by
// piece would.
Speak* voice = nullptr;

int run(int argc, char** argv) {
  if (argc != 2) fatal(kExitUsage, "Usage: %s american.ini\nor %s french.ini\n", argv[0], argv[0]);
  std::printf("Wait while loading data\n");
  std::fflush(stdout);
  voice = initSpeak(argv[1]).release();
  const char* command = findCommand(voice->commandVariable());
  if (command == nullptr) return kExitNoCommand;
  std::printf("Ready:\n");
  std::fflush(stdout);

  // The line's utterance goes to its command a chunk at a time as the
  // phrases are made (the command starts with the first chunk), so a line
  // of any length is held as its text and one phrase, never its whole
  // utterance.
  std::string line;
  while (readText(std::cin, line)) {
    CommandRun run(command);
    UtteranceWriter out([&run](std::string_view text) { run.send(text); });
    out.head(line, Framing::kSpeaker);
    voice->speak(line, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor,
                 [&out](PhoneList& part) { out.segments(part); });
    out.tail();
    run.finish();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
