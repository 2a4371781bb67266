// Writing a voice's lexicon from a word list, for the programs that make
// the lexicons of the Spanish and French voices.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// How the words of a word list went into a lexicon.
struct LexiconCounts {
  long fromList = 0;    // entries written from the list
  long unreadable = 0;  // skipped: the transcriber gives no phones
  long repeated = 0;    // skipped: written already
  long more = 0;        // words written after a listed word (Spanish forms)
  long added = 0;       // words of the transcriber's tables the list lacks
};

using Transcribe = std::function<std::optional<std::string>(const std::string& word)>;
using MoreWords = std::function<std::vector<std::string>(const std::string& word)>;

// Writes "word phones" to `out` for each word of `words` that `transcribe`
// reads, once each, in order; after each, the words `more` gives that are
// neither written nor in `listed`; then the words of `tableWords` not
// written yet.
inline LexiconCounts writeLexicon(std::ostream& out, const std::vector<std::string>& words,
                                  const std::set<std::string>& listed,
                                  const std::vector<std::string>& tableWords,
                                  const Transcribe& transcribe, const MoreWords& more = {}) {
  LexiconCounts counts;
  std::set<std::string> written;
  auto write = [&](const std::string& word) {
    std::optional<std::string> phones = transcribe(word);
    if (!phones) return false;
    out << word << ' ' << *phones << '\n';
    written.insert(word);
    return true;
  };
  for (const std::string& word : words) {
    if (written.count(word)) {
      ++counts.repeated;
    } else if (write(word)) {
      ++counts.fromList;
      if (!more) continue;
      for (const std::string& form : more(word))
        if (!written.count(form) && !listed.count(form) && write(form)) ++counts.more;
    } else {
      ++counts.unreadable;
    }
  }
  for (const std::string& word : tableWords)
    if (!written.count(word) && write(word)) ++counts.added;
  return counts;
}
