// spanish_lexicon: writes the Spanish voice's lexicon from a word list.
//
//   spanish_lexicon [--latin-american] [--forms] WORDLIST
//
// The word list is UTF-8, one word a line. Each word becomes its Latin-1
// spelling, one space and its phones from the Spanish transcriber, on
// standard output, in the list's order; the words of the transcriber's
// exception tables that the list lacks follow. Castilian by default;
// --latin-american has seseo and yeismo (s for c before e/i and z, jj for
// ll). With --forms each word of the list is followed by its regular
// inflected forms that are not written yet, for a training dictionary.
// Every word of the list is written or counted under a skip reason; the
// counts go to standard error.
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "languages/latin1_input.h"
#include "tools/spanish/transcriber.h"

namespace {

const char kUsage[] = "Usage: spanish_lexicon [--latin-american] [--forms] WORDLIST\n";

int run(int argc, char** argv) {
  SpanishVariety variety = SpanishVariety::castilian;
  bool withForms = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--latin-american") {
      variety = SpanishVariety::latinAmerican;
    } else if (argument == "--forms") {
      withForms = true;
    } else if (argument.rfind("--", 0) == 0) {
      fatal(kExitUsage, "Unknown option %s\n%s", argument.c_str(), kUsage);
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() != 1) fatal(kExitUsage, "%s", kUsage);
  std::ifstream in(files[0]);
  if (!in) fatal(kExitFailure, "Cannot open word list %s\n", files[0].c_str());

  std::vector<std::string> words;
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);) {
    words.push_back(utf8ToLatin1Letters(line));
    listed.insert(words.back());
  }
  SpanishTranscriber transcriber(variety, [&](std::string_view w) {
    return listed.count(std::string(w)) > 0;
  });

  std::set<std::string> written;
  long fromList = 0, added = 0, foreign = 0, repeated = 0, forms = 0;
  auto write = [&](const std::string& word) {
    std::optional<std::string> phones = transcriber.transcribe(word);
    if (!phones) return false;
    std::cout << word << ' ' << *phones << '\n';
    written.insert(word);
    return true;
  };
  for (const std::string& word : words) {
    if (written.count(word)) {
      ++repeated;
    } else if (write(word)) {
      ++fromList;
      if (!withForms) continue;
      for (const std::string& form : spanishRegularForms(word))
        if (!written.count(form) && !listed.count(form) && write(form)) ++forms;
    } else {
      ++foreign;
    }
  }
  for (const std::string& word : spanishTableWords())
    if (!written.count(word) && write(word)) ++added;
  std::cerr << words.size() << " words in the word list\n"
            << fromList << " entries written from the word list\n"
            << foreign << " skipped: letters outside the Spanish alphabet\n"
            << repeated << " skipped: word already written\n"
            << added << " entries added from the transcriber's tables\n";
  if (withForms) std::cerr << forms << " regular forms added\n";
  std::cout.flush();
  if (!std::cout) fatal(kExitFailure, "Cannot write the lexicon\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
