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
  auto write = [&](const std::string& word, const std::string& spelling) {
    if (!seen.insert(word).second) {
      ++counts.repeated;
      return;
    }
    lexicon << word << ' ' << phonesOf(rules, spelling) << '\n';
    ++counts.written;
  };
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    std::string word = arabic::utf8ToArabicBytes(line.substr(0, tab));
    if (tab == std::string::npos || word.empty() || word.find(' ') != std::string::npos) {
      ++counts.skipped;
      continue;
    }
    std::string vowelled = arabic::pausalSpelling(arabic::utf8ToArabicBytes(line.substr(tab + 1)));
    if (vowelled.empty() || vowelled.find(' ') != std::string::npos) {
      ++counts.skipped;
      continue;
    }
    write(word, vowelled);
    std::string initial = arabic::initialSpelling(vowelled);
    if (initial != vowelled) write(arabic::initialSpelling(word), initial);
  }
  return counts;
}
