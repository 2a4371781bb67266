// dutch_lexicon: writes the Dutch voice's lexicon from a word list.
//
//   dutch_lexicon WORDLIST
//
// The word list is UTF-8, one word a line. Each word becomes its Latin-1
// spelling in lower case, one space and its phones from the Dutch
// transcriber, on standard output, in the list's order; the words of the
// transcriber's table that the list lacks follow. A name (a capital first
// letter only) is written in lower case unless the list has the word in
// lower case too; words with other capitals (acronyms, which are spelled
// letter by letter), and words holding a hyphen, a space, a digit or
// another sign the voice reads as a word boundary are skipped. Compounds
// are split into the list's lower-case words. Every word of the list is
// written or counted under a skip reason; the counts go to standard error.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/fatal.h"
#include "languages/latin1_input.h"
#include "tools/dutch/transcriber.h"

namespace {

const char kUsage[] = "Usage: dutch_lexicon WORDLIST\n";

// Capital letters of a UTF-8 word: A to Z and the Latin-1 capitals.
int capitals(const std::string& word) {
  int n = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    if (c >= 'A' && c <= 'Z') ++n;
    if (c == 0xC3 && i + 1 < word.size()) {
      unsigned char d = static_cast<unsigned char>(word[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) ++n;
    }
  }
  return n;
}

std::string lowerAscii(std::string word) {
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return word;
}

// Whether every byte of a Latin-1 word is one the voice keeps inside a word:
// a-z, the apostrophe, and the Latin-1 letters from 0xC0 on.
bool wordBytes(const std::string& word) {
  for (char byte : word) {
    unsigned char c = static_cast<unsigned char>(byte);
    if (!((c >= 'a' && c <= 'z') || c == '\'' || c >= 0xC0)) return false;
  }
  return !word.empty();
}

int run(int argc, char** argv) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument.rfind("--", 0) == 0) fatal(kExitUsage, "Unknown option %s\n%s", argument.c_str(), kUsage);
    files.push_back(argument);
  }
  if (files.size() != 1) fatal(kExitUsage, "%s", kUsage);
  std::ifstream in(files[0]);
  if (!in) fatal(kExitFailure, "Cannot open word list %s\n", files[0].c_str());

  struct Listed {
    std::string word;  // Latin-1, lower case
    int capitals;
  };
  std::vector<Listed> words;
  std::unordered_set<std::string> lowerCase;
  for (std::string line; std::getline(in, line);) {
    int n = capitals(line);
    words.push_back({lowerAscii(utf8ToLatin1Letters(line)), n});
    if (n == 0) lowerCase.insert(words.back().word);
  }
  DutchTranscriber transcriber([&](std::string_view w) {
    return lowerCase.count(std::string(w)) > 0;
  });

  std::unordered_set<std::string> written;
  long fromList = 0, names = 0, added = 0, boundaries = 0, acronyms = 0, repeated = 0,
       unreadable = 0;
  auto write = [&](const std::string& word) {
    std::optional<std::string> phones = transcriber.transcribe(word);
    if (!phones) return false;
    std::cout << word << ' ' << *phones << '\n';
    written.insert(word);
    return true;
  };
  for (const Listed& w : words) {
    if (!wordBytes(w.word)) {
      ++boundaries;
    } else if (w.capitals > 1) {
      ++acronyms;
    } else if (written.count(w.word) || (w.capitals == 1 && lowerCase.count(w.word))) {
      ++repeated;
    } else if (write(w.word)) {
      ++(w.capitals == 1 ? names : fromList);
    } else {
      ++unreadable;
    }
  }
  for (const std::string& word : dutchTableWords())
    if (!written.count(word) && write(word)) ++added;
  std::cerr << words.size() << " words in the word list\n"
            << fromList << " entries written from the word list's lower-case words\n"
            << names << " entries written from its names, in lower case\n"
            << boundaries << " skipped: a hyphen, space, digit or sign inside\n"
            << acronyms << " skipped: capitals after the first letter\n"
            << repeated << " skipped: word already written or a name also in lower case\n"
            << unreadable << " skipped: no vowel or letters outside the Dutch alphabet\n"
            << added << " entries added from the transcriber's table\n";
  std::cout.flush();
  if (!std::cout) fatal(kExitFailure, "Cannot write the lexicon\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
