#include "speak/lexicon.h"

#include <istream>
#include <limits>

Lexicon::Lexicon(std::istream& in) {
  // '#' comment lines are recognised only at the top, before the first entry.
  in >> std::ws;
  while (in.peek() == '#') {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    in >> std::ws;
  }
  // An entry is the word up to the first space (a tab or even a line feed is
  // part of the word) and the pronunciation up to the end of the line.
  std::string word;
  std::string pronunciation;
  while (std::getline(in, word, ' ')) {
    pronunciation.clear();
    std::getline(in, pronunciation);
    entries_.emplace(std::move(word), std::move(pronunciation));
  }
}

bool Lexicon::find(std::string_view word, std::string& pronunciation) const {
  auto entry = entries_.find(word);
  if (entry == entries_.end()) return false;
  pronunciation = entry->second;
  return true;
}

bool Lexicon::lookup(std::string_view word, PhoneList& phones) const {
  auto entry = entries_.find(word);
  if (entry == entries_.end()) return false;
  appendPhones(phones, entry->second);
  return true;
}
