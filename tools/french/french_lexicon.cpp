// french_lexicon: writes the French voice's lexicon from a word list.
//
//   french_lexicon WORDLIST
//
// The word list is UTF-8, one word a line. Each word becomes its Latin-1
// spelling, one space and its phones from the French transcriber, on
// standard output, in the list's order; the words of the transcriber's
// tables that the list lacks follow. The ligature oe, which Latin-1 lacks,
// is written o e, as the Debian list writes it and the voice's input reads it. Every word of the list is
// written or counted under a skip reason; the counts go to standard error.
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "languages/latin1_input.h"
#include "tools/lexicon_writer.h"
#include "tools/french/transcriber.h"

namespace {

const char kUsage[] = "Usage: french_lexicon WORDLIST\n";

int run(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).rfind("--", 0) == 0) fatal(kExitUsage, "%s", kUsage);
  std::ifstream in(argv[1]);
  if (!in) fatal(kExitFailure, "Cannot open word list %s\n", argv[1]);

  std::vector<std::string> words;
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);) {
    words.push_back(utf8ToLatin1Letters(line));
    listed.insert(words.back());
  }
  FrenchTranscriber transcriber([&](std::string_view w) { return listed.count(std::string(w)) > 0; });

  LexiconCounts counts =
      writeLexicon(std::cout, words, listed, frenchTableWords(),
                   [&](const std::string& word) { return transcriber.transcribe(word); });
  std::cerr << words.size() << " words in the word list\n"
            << counts.fromList << " entries written from the word list\n"
            << counts.unreadable << " skipped: abbreviations and letters outside the French alphabet\n"
            << counts.repeated << " skipped: word already written\n"
            << counts.added << " entries added from the transcriber's tables\n";
  std::cout.flush();
  if (!std::cout) fatal(kExitFailure, "Cannot write the lexicon\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
