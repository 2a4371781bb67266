// Reads a lexicon file as an ordered list of entries (see dictionary.h).
#include "letter2phone/train/dictionary.h"

#include <istream>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "base/scan.h"
#include "speak/lexicon.h"

namespace {

std::vector<std::string> phoneTokens(std::string_view text) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (true) {
    while (i < text.size() && isWhiteSpace(text[i])) ++i;
    if (i == text.size()) return tokens;
    size_t start = i;
    while (i < text.size() && !isWhiteSpace(text[i])) ++i;
    tokens.emplace_back(text.substr(start, i - start));
  }
}

std::string_view withoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

Dictionary readDictionary(std::istream& in) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Dictionary dictionary;
  std::unordered_set<std::string_view> seen;
  auto add = [&](std::string_view word, std::vector<std::string> phones) {
    if (word.empty()) return;
    if (!seen.insert(word).second) {
      ++dictionary.duplicates;
      return;
    }
    dictionary.entries.push_back({std::string(word), std::move(phones)});
  };
  LexiconScanner entries(text);
  for (LexiconEntry entry; entries.next(entry);) {
    // A word holding line feeds, which the voice can never look up, is read
    // line by line: each whole line before the last is a word without
    // phones, an empty one none at all, and the last line is the entry's.
    std::string_view word = entry.word;
    for (size_t newline; (newline = word.find('\n')) != std::string_view::npos;) {
      add(withoutCarriageReturn(word.substr(0, newline)), {});
      word.remove_prefix(newline + 1);
    }
    if (entry.endsText) word = withoutCarriageReturn(word);
    add(word, phoneTokens(entry.pronunciation));
  }
  return dictionary;
}

bool fitsModelFormat(const DictionaryEntry& entry) {
  for (unsigned char c : entry.word)
    if (c <= ' ' || c == '[' || c == ']' || c == 127) return false;
  for (const std::string& phone : entry.phones)
    if (phone == "_" || phone == "1" || phone.find_first_of("+[]") != std::string::npos)
      return false;
  return true;
}

Split splitHoldout(const std::vector<DictionaryEntry>& entries, int every) {
  Split split;
  for (size_t i = 0; i < entries.size(); ++i) {
    bool heldOut = every > 0 && (i + 1) % every == 0;
    (heldOut ? split.test : split.train).push_back(entries[i]);
  }
  return split;
}
