// Inflected relatives of a word (see relatives.h).
#include "letter2phone/train/relatives.h"

#include <initializer_list>

namespace {

// The plain endings are tried both ways: added to the word as it stands, and stripped from its
// end.
constexpr std::string_view kEndings[] = {"s", "es", "'s", "'", "ed", "d", "ing", "er", "est", "ly"};
// Endings before which a final e is dropped, a final y becomes i, or a final
// consonant is doubled.
constexpr std::string_view kVowelEndings[] = {"es", "ed", "ing", "er", "est"};

// Counting y as a vowel keeps "play" from being tried as "playying", while "stop" still gives
// "stopped".
bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

}  // namespace

bool hasInflectedRelative(std::string_view word, const std::unordered_set<std::string>& words) {
  // The code below reads the last character, so an empty word has to leave here.
  if (word.empty()) return false;
  std::string w(word);
  auto holds = [&](const std::string& candidate) { return candidate != w && words.count(candidate) > 0; };
  for (std::string_view ending : kEndings)
    if (holds(w + std::string(ending))) return true;
  const char last = w.back();
  const std::string allButLast = w.substr(0, w.size() - 1);
  for (std::string_view ending : kVowelEndings) {
    if (last == 'e' && holds(allButLast + std::string(ending))) return true;
    if (last == 'y' && holds(allButLast + "i" + std::string(ending))) return true;
    if (!isVowel(last) && holds(w + last + std::string(ending))) return true;
  }
  for (std::string_view ending : kEndings) {
    // At least two characters must remain as the stem, so "is" is not read as "i" plus s. Every
    // matching ending gets its turn: "boxes" gives "boxe" by s, then "box" by es.
    if (w.size() <= ending.size() + 1 || std::string_view(w).substr(w.size() - ending.size()) != ending)
      continue;
    std::string stem = w.substr(0, w.size() - ending.size());
    if (holds(stem) || holds(stem + "e")) return true;
    // "tried" without ed leaves "tri", which gives "try".
    if (stem.back() == 'i' && holds(stem.substr(0, stem.size() - 1) + "y")) return true;
    // "stopped" without ed leaves "stopp", which gives "stop".
    if (stem.size() >= 2 && stem.back() == stem[stem.size() - 2] && holds(stem.substr(0, stem.size() - 1)))
      return true;
  }
  return false;
}
