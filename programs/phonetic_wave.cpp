// phonetic_wave: renders phonetic text to sound through Festival's diphone voice.
//
//   phonetic_wave [-m festival.map] [-o out.wav] [--play] [file]
//
// Reads the file, or standard input when none is named, so that it can stand
// as the synthesizer command of speak_text and speak_carrier. Writes a 16-bit
// WAV to `out.wav`, or to standard output; --play plays it, and then writes it
// only where -o says. The map file gives Festival's name for each phone; the
// default is the installed American voice's. The sound is made before the
// output file is opened, so bad input leaves an earlier sound in place.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "base/fatal.h"
#include "programs/file_arguments.h"
#include "wave/wave.h"

namespace {

struct Arguments {
  std::string map;     // empty: the installed American voice's
  std::string output;  // empty: standard output, or nowhere with --play
  std::string input;   // empty: standard input
  bool play = false;
};

// The American voice's map as installed beside this program:
// <prefix>/bin/phonetic_wave and <prefix>/share/speakfront/voices/american/.
std::string installedMap() {
  char self[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = length > 0 ? std::string(self, length) : std::string();
  folder = folder.substr(0, folder.rfind('/') + 1);
  std::string map = std::filesystem::path(folder + SPEAK_WAVE_DEFAULT_MAP).lexically_normal();
  if (access(map.c_str(), R_OK) != 0)
    fatal(kExitFailure, "No Festival map at %s, where an installed phonetic_wave has it; "
              "name one with -m (voices/american/festival.map in the sources)\n", map.c_str());
  return map;
}

std::string renderInput(const std::string& fileName, const FestivalMap& map,
                        const std::string& mapName) {
  if (fileName.empty()) return phoneticTextToWav(std::cin, map, mapName);
  std::ifstream in(fileName, std::ios::binary);
  if (!in) fatal(kExitFailure, "Cannot open %s\n", fileName.c_str());
  return phoneticTextToWav(in, map, mapName);
}

void writeOutput(const Arguments& arguments, const std::string& wav) {
  if (!arguments.output.empty()) {
    writeWholeFile(arguments.output, wav);
  } else if (!arguments.play) {
    std::cout << wav << std::flush;
    if (!std::cout) fatal(kExitFailure, "Cannot write the sound to standard output\n");
  }
  if (!arguments.play) return;
  if (!arguments.output.empty()) return playWavFile(arguments.output);
  std::string pattern = (std::filesystem::temp_directory_path() / "phonetic_wave.XXXXXX.wav").string();
  int descriptor = mkstemps(pattern.data(), 4);
  if (descriptor < 0) fatal(kExitFailure, "Cannot make a file to play from\n");
  close(descriptor);
  try {
    writeWholeFile(pattern, wav);
    playWavFile(pattern);
  } catch (...) {
    unlink(pattern.c_str());
    throw;
  }
  unlink(pattern.c_str());
}

int run(int argc, char** argv) {
  Arguments arguments;
  if (!parseFileArguments(argc, argv, {{"-o", &arguments.output}, {"-m", &arguments.map}},
                          {{"--play", &arguments.play}}, arguments.input))
    fatal(kExitUsage, "Usage: %s [-m festival.map] [-o out.wav] [--play] [file]\n", argv[0]);
  if (arguments.output.empty() && !arguments.play && isatty(STDOUT_FILENO))
    fatal(kExitFailure, "Standard output is a terminal: write the sound with -o or hear it with --play\n");
  std::string mapName = arguments.map.empty() ? installedMap() : arguments.map;
  FestivalMap map = loadFestivalMap(mapName);
  writeOutput(arguments, renderInput(arguments.input, map, mapName));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
