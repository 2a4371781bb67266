// The voice's phoneme inventory: base duration, stretch and feature letters.
//
// Each row of the file reads "name base stretch letters"; "##" lines are
// comments, malformed rows are skipped and the first row of a name wins.
// Lookups of an absent phoneme are fatal.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

struct PhonemeInfo {
  double baseDuration = 0;  // ms before any lengthening
  double stretch = 0;       // ms per lengthening unit
  std::string featureLetters;  // "V" vowel, "Z" lengthening consonant, ...
};

class PhonemeTable {
 public:
  explicit PhonemeTable(std::istream& in);

  // True when the phoneme's feature letters contain `letter`.
  bool hasFeature(const std::string& name, char letter) const;
  const PhonemeInfo& timing(const std::string& name) const;
  bool contains(std::string_view name) const { return rows_.find(name) != rows_.end(); }
  size_t size() const { return rows_.size(); }

 private:
  std::map<std::string, PhonemeInfo, std::less<>> rows_;
};
