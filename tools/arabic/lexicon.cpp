/*
 * Turns each usable table row into up to four lexicon entries: the word and, where the reading or
 * spelling differs, its pausal, initial and initial pausal forms. Both columns are converted to
 * the voice's bytes first, then `rules` reads the vowelled spelling of each form. One set of
 * written keys covers the whole table, so row order decides which reading is kept.
 */
#include "tools/arabic/lexicon.h"

#include <istream>
#include <ostream>
#include <set>

#include "languages/arabic/script.h"
#include "languages/arabic/text.h"
#include "letter2phone/letter2phone.h"

namespace {

std::string phonesOf(Letter2Phone& rules, std::string_view spelling) {
  PhoneList phones;
  rules.convertLetters(phones, spelling, nullptr);
  std::string text;
  for (const Phone& phone : phones) {
    if (!text.empty()) text += ' ';
    text += phone.name;
  }
  return text;
}

}  // namespace

ArabicLexiconCounts writeArabicLexicon(std::istream& table, Letter2Phone& rules,
                                       std::ostream& lexicon) {
  ArabicLexiconCounts counts;
  std::set<std::string> seen;
  auto write = [&](const std::string& word, const std::string& phones) {
    // Keys derived from earlier rows are in the set too, so a later row whose own word equals one
    // is dropped and counted as repeated.
    if (!seen.insert(word).second) {
      ++counts.repeated;
      return;
    }
    lexicon << word << ' ' << phones << '\n';
    ++counts.written;
  };
  // The word's entry for the spelling `vowelled`, and its pausal entry when
  // the pause changes the reading.
  auto writeForms = [&](const std::string& word, const std::string& vowelled) {
    std::string phones = phonesOf(rules, vowelled);
    write(word, phones);
    std::string pausal = phonesOf(rules, arabic::pausalSpelling(vowelled));
    if (pausal != phones) write(arabic::pausalKey(word), pausal);
  };
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    // Without a tab the whole line becomes the word, and the empty `vowelled` gets the row skipped
    // below.
    std::string word = arabic::utf8ToArabicBytes(line.substr(0, tab));
    std::string vowelled =
        tab == std::string::npos ? "" : arabic::utf8ToArabicBytes(line.substr(tab + 1));
    if (word.empty() || vowelled.empty() || (word + vowelled).find(' ') != std::string::npos) {
      ++counts.skipped;
      continue;
    }
    writeForms(word, vowelled);
    std::string initial = arabic::initialSpelling(vowelled);
    if (initial != vowelled) writeForms(arabic::initialSpelling(word), initial);
  }
  return counts;
}
