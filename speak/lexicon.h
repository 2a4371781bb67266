// The voice's pronunciation lexicon: word to phone tokens.
//
// After '#' comment lines at the top, every entry is a word, one space, and
// the pronunciation up to the end of the line. Words match byte for byte.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "segments/phone.h"

class Lexicon {
 public:
  explicit Lexicon(std::istream& in);

  // Sets `pronunciation` and returns true when `word` is an entry.
  bool find(std::string_view word, std::string& pronunciation) const;
  // Appends the segments of the word's pronunciation when it is an entry.
  bool lookup(std::string_view word, PhoneList& phones) const;
  size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};
