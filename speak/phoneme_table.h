// The voice's phoneme inventory: base duration, stretch and feature letters.
//
// Each row of the file reads "name base stretch letters"; "##" lines are
// comments, malformed rows are skipped and the first row of a name wins.
// Lookups of an absent phoneme are fatal. The prosody passes look phonemes
// up several times a segment, so rows sit in a small open-addressing table
// keyed by name, each with its feature letters as a bit set.
#pragma once

#include <iosfwd>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  bool contains(std::string_view name) const { return rows_[slotOf(name)] != kEmpty; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t key;  // packedKey(name)
    std::string name;
    PhonemeInfo info;
    std::bitset<256> features;  // the bytes of info.featureLetters
  };
  static constexpr int kEmpty = -1;

  // The slot holding `name`, or the empty slot where it would go.
  size_t slotOf(std::string_view name) const;
  // The entry of `name`; fatal with `message` when there is none.
  const Entry& entryOf(std::string_view name, const char* message) const;
  void grow();  // doubles the slots

  std::vector<Entry> entries_;  // in the order of the file
  std::vector<int> rows_;       // entry indices; a power of two, at most a quarter full
};
