/*
 * Parses a voice's IPA map into phone spellings and onset clusters, and writes words as text in
 * IPA or in the voice's own phone names. appendWords decides where the word separators go and
 * hands each word to appendWord, which finds the stress marks first and then writes phone by
 * phone. The map is consulted only when the format asks for IPA, so a null one will do otherwise.
 * Nothing is kept between calls: results go to the end of the caller's string.
 */
#include "library/ipa.h"

#include <algorithm>
#include <istream>

#include "base/fatal.h"

namespace {

// The white-space separated fields of `line`.
std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i == line.size()) return fields;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    fields.emplace_back(line.substr(start, i - start));
  }
}

// Only a null separator selects the default; an empty string is a real choice and joins phones
// directly.
const char* defaultPhoneSeparator(const speakfront::Format& format) {
  if (format.phoneSeparator) return format.phoneSeparator;
  return format.ipa ? "" : " ";
}

const char* defaultWordSeparator(const speakfront::Format& format) {
  if (format.wordSeparator) return format.wordSeparator;
  return format.ipa ? " " : " | ";
}

}  // namespace

IpaMap readIpaMap(std::istream& in, const std::string& path) {
  IpaMap map;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> fields = fieldsOf(line);
    // The test for no fields comes first, since the second one reads the first field's first
    // character. A '#' after leading blanks starts a comment too.
    if (fields.empty() || fields[0][0] == '#') continue;
    if (fields[0] == "onset") {
      if (fields.size() < 3) {
        fatal(kExitFailure, "Line %d of %s: an onset needs two phones or more\n", number,
              path.c_str());
      }
      // Onsets live in a set, so listing a cluster twice is harmless, unlike mapping a phone
      // twice.
      map.onsets.emplace(fields.begin() + 1, fields.end());
      continue;
    }
    if (fields.size() > 3) {
      fatal(kExitFailure, "Line %d of %s: \"%s\" is not a phone and its IPA\n", number,
            path.c_str(), line.c_str());
    }
    IpaPhone phone;
    // With one IPA field both spellings are the same; a third field replaces only the stressed
    // one, and a bare name leaves both empty.
    if (fields.size() > 1) phone.plain = phone.stressed = fields[1];
    if (fields.size() > 2) phone.stressed = fields[2];
    if (!map.ipa.emplace(fields[0], std::move(phone)).second) {
      fatal(kExitFailure, "Line %d of %s: phone \"%s\" is mapped twice\n", number, path.c_str(),
            fields[0].c_str());
    }
  }
  return map;
}

std::string ipaMapPath(const std::string& descriptionPath) {
  size_t slash = descriptionPath.rfind('/');
  // "voices/x/voice" gives "voices/x/ipa.map"; a path without a slash gives a name relative to the
  // working directory.
  return slash == std::string::npos ? "ipa.map" : descriptionPath.substr(0, slash + 1) + "ipa.map";
}

std::vector<size_t> stressMarkPositions(const IpaMap& map,
                                        const std::vector<speakfront::WordPhone>& phones) {
  std::vector<size_t> positions;
  for (size_t i = 0; i < phones.size(); ++i) {
    if (!phones[i].stressed) continue;
    size_t first = i;  // the first consonant after the vowel before
    while (first > 0 && !phones[first - 1].vowel) --first;
    // With no vowel before, the mark goes to the word's start; with one directly before, it stays
    // on the stressed vowel itself.
    size_t onset = first == 0 ? 0 : i;
    if (first > 0) {
      // The longest listed cluster that ends at the vowel; one consonant
      // at least, when there is one.
      if (i > first) onset = i - 1;
      // Starts run from the longest cluster to the shortest, so the first hit wins. For vowel, n,
      // s, t, r, stressed vowel (i = 5, first = 1) the fallback is 4; if "n s t r" is not listed
      // but "s t r" is, the mark moves to 2.
      for (size_t start = first; start + 1 < i; ++start) {
        std::vector<std::string> cluster;
        for (size_t k = start; k < i; ++k) cluster.push_back(phones[k].name);
        if (map.onsets.count(cluster)) {
          onset = start;
          break;
        }
      }
    }
    positions.push_back(onset);
  }
  return positions;
}

void appendWord(std::string& out, const speakfront::Word& word, const speakfront::Format& format,
                const IpaMap* map, const std::string& mapPath) {
  // Boundary tokens are copied as they are, before any lookup, so punctuation needs no entry in
  // the map.
  if (word.boundary) {
    out += word.text;
    return;
  }
  const char* separator = defaultPhoneSeparator(format);
  std::vector<size_t> marks;
  if (format.ipa && format.stress) marks = stressMarkPositions(*map, word.phones);
  bool first = true;
  for (size_t i = 0; i < word.phones.size(); ++i) {
    const speakfront::WordPhone& phone = word.phones[i];
    std::string_view written = phone.name;
    if (format.ipa) {
      auto it = map->ipa.find(phone.name);
      if (it == map->ipa.end()) {
        fatal(kExitFailure, "Phone \"%s\" is not in the IPA map %s\n", phone.name.c_str(),
              mapPath.c_str());
      }
      written = phone.stressed ? it->second.stressed : it->second.plain;
    }
    bool marked = std::find(marks.begin(), marks.end(), i) != marks.end();
    // A phone mapped to nothing leaves no separator behind, but one that carries a mark is still
    // visited, or the word would lose its stress.
    if (written.empty() && !marked) continue;
    if (!first) out += separator;
    first = false;
    if (marked) out += kIpaStress;
    out += written;
    // Outside IPA the stress follows the phone as a digit, so a stressed "a" becomes "a1".
    if (!format.ipa && format.stress && phone.stressed) out += '1';
  }
}

void appendWords(std::string& out, const std::vector<speakfront::Word>& words,
                 const speakfront::Format& format, const IpaMap* map,
                 const std::string& mapPath) {
  const char* separator = defaultWordSeparator(format);
  bool first = true;
  bool joinNext = false;  // after an opening bracket
  for (const speakfront::Word& word : words) {
    // Closing tokens attach to what precedes them and "(" to what follows: the tokens A , ( B ) C
    // with a space as separator give "A, (B) C".
    bool joinPrevious = word.boundary && word.text != "(";
    if (!first && !joinPrevious && !joinNext) out += separator;
    appendWord(out, word, format, map, mapPath);
    joinNext = word.boundary && word.text == "(";
    first = false;
  }
}
