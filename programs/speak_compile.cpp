// speak_compile: compiles a voice into the image that speak_text and
// speak_carrier map instead of reading the voice's data files.
//
//   speak_compile VOICE [IMAGE]          writes IMAGE (VOICE.image)
//   speak_compile --check VOICE [IMAGE]  exit status 0 when the image is
//                                        the one VOICE would use, else 1
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "voice/voice.h"
#include "voice_image/voice_image.h"

namespace {

int run(int argc, char** argv) {
  bool check = argc > 1 && std::string_view(argv[1]) == "--check";
  int first = check ? 2 : 1;
  if (argc - first < 1 || argc - first > 2) fatal(kExitUsage, "Usage: %s [--check] voice [image]\n", argv[0]);
  std::string voice = argv[first];
  std::string image = argc - first == 2 ? argv[first + 1] : voiceImagePath(voice);
  if (!check) {
    compileVoice(voice, image);
    return 0;
  }
  // Lines after the fifth that are no option lines are notes to the loader,
  // which ignores them; the check says so, in case one was meant as an option.
  for (int line : readVoiceDescription(voice).ignoredLines) {
    std::fprintf(stderr, "%s: line %d is no option line and is ignored\n", voice.c_str(), line);
  }
  if (compiledVoiceIsCurrent(voice, image)) return 0;
  std::fprintf(stderr, "%s is not a current image of %s\n", image.c_str(), voice.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
