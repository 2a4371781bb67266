// speak_carrier: speaks a carrier sentence with the user's words in its gaps.
//
// The carrier is a phonetic file whose ";; INSERT" marker lines stand for
// gaps. Each cycle starts from it as loaded, asks for one field per gap
// in file order, speaks each field with its marker's prosody into its gap,
// and sends the completed sentence as one utterance, as speak_text does for a
// line. A carrier without gaps is spoken once.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "base/fatal.h"
#include "programs/process.h"
#include "segments/carrier.h"
#include "segments/phonetic_file.h"
#include "segments/utterance.h"
#include "speak/speak.h"
#include "voice/voice.h"

namespace {

// Asks for and fills every gap of `sentence`; false when input ends first.
// `field` is left holding the last field typed.
bool fillGaps(Speak& voice, CarrierFill& sentence, std::string& field) {
  const int gaps = sentence.markers();
  while (sentence.markers() > 0) {
    std::printf("Please enter field number %d :", gaps - sentence.markers());
    std::fflush(stdout);
    if (!readText(std::cin, field)) return false;
    voice.insertWord(sentence, field);
  }
  return true;
}

// The voice and the carrier live as long as the process: they are never
// destroyed, since the system takes their memory back at exit faster than
// freeing it piece by piece would.
Speak* voice = nullptr;
Carrier* carrier = nullptr;

int run(int argc, char** argv) {
  if (argc != 3) fatal(kExitUsage, "Usage: %s decision_tree insert.pho\n", argv[0]);
  voice = initSpeak(argv[1]).release();
  carrier = new Carrier;
  if (!loadPhoneFile(argv[2], carrier->phones, carrier->markers)) {
    fatal(kExitFailure, "Cannot open carrier file %s\n", argv[2]);
  }
  const char* command = findCommand(voice->commandVariable());
  if (command == nullptr) return kExitNoCommand;
  std::printf("Ready:\n");
  std::fflush(stdout);

  std::string field;
  CarrierFill sentence(*carrier);
  do {
    sentence.restart();
    field.clear();
    if (!fillGaps(*voice, sentence, field)) return 0;  // an incomplete cycle is not sent
    CommandRun run(command);
    UtteranceWriter out([&run](std::string_view text) { run.send(text); });
    sentence.writeUtterance(out, field, Framing::kCarrier);
    run.finish();
  } while (carrier->markers > 0);  // without gaps, cycles would never wait for input
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
