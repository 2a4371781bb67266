// Reads a lexicon file as an ordered list of entries (see dictionary.h).
#include "letter2phone/train/dictionary.h"

#include <istream>
#include <sstream>
#include <unordered_set>

Dictionary readDictionary(std::istream& in) {
  Dictionary dictionary;
  std::unordered_set<std::string> seen;
  std::string line;
  bool inHeader = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (inHeader) {
      size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
      inHeader = false;
    }
    size_t space = line.find(' ');
    DictionaryEntry entry;
    entry.word = line.substr(0, space);
    if (entry.word.empty()) continue;
    if (space != std::string::npos) {
      std::istringstream tokens(line.substr(space + 1));
      for (std::string token; tokens >> token;) entry.phones.push_back(token);
    }
    if (!seen.insert(entry.word).second) {
      ++dictionary.duplicates;
      continue;
    }
    dictionary.entries.push_back(std::move(entry));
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
