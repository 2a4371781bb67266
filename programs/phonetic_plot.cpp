// phonetic_plot: draws phonetic text as an SVG picture.
//
//   phonetic_plot [-o out.svg] [file]
//
// Reads the file, or standard input when none is named, so that it can stand
// as the synthesizer command of speak_text and speak_carrier; writes the
// picture to `out.svg`, or to standard output. The picture is made before the
// output file is opened, so bad input leaves an earlier picture in place.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "base/fatal.h"
#include "plot/plot.h"
#include "programs/file_arguments.h"

namespace {

struct Arguments {
  std::string output;  // empty: standard output
  std::string input;   // empty: standard input
};

std::string drawInput(const std::string& fileName) {
  if (fileName.empty()) return phoneticTextToSvg(std::cin);
  std::ifstream in(fileName, std::ios::binary);
  if (!in) fatal(kExitFailure, "Cannot open %s\n", fileName.c_str());
  return phoneticTextToSvg(in);
}

void writeOutput(const std::string& fileName, const std::string& svg) {
  if (fileName.empty()) {
    std::cout << svg << std::flush;
    if (!std::cout) fatal(kExitFailure, "Cannot write the picture to standard output\n");
    return;
  }
  writeWholeFile(fileName, svg);
}

int run(int argc, char** argv) {
  Arguments arguments;
  if (!parseFileArguments(argc, argv, {{"-o", &arguments.output}}, {}, arguments.input))
    fatal(kExitUsage, "Usage: %s [-o out.svg] [file]\n", argv[0]);
  writeOutput(arguments.output, drawInput(arguments.input));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return runReportingFatal(run, argc, argv);
}
