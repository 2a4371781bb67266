// Everyday English for the text normalizer.
//
// Every rule here is a lookup in a short list of everyday_tables.h
// or a look at the shape of a few letters; none keeps state, so the reader
// in english_text.cpp asks them wherever its own context says they may
// apply, and each costs nothing on ordinary words.
#include "languages/english/everyday.h"

#include <algorithm>

#include "languages/english/everyday_tables.h"

namespace english_everyday {

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

template <typename List>
bool listed(const List& list, std::string_view word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// The word in lower case, or nothing when it has other characters than
// letters or is longer than any word of the lists.
std::string lowerWord(std::string_view word) {
  std::string result;
  if (word.size() > 12) return result;
  for (char c : word) {
    if (!isUpper(c) && !isLower(c)) return {};
    result += isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return result;
}

std::string_view letterName(char c) {
  return english_text::kLetterNames[(isUpper(c) ? c - 'A' : c - 'a')];
}

bool allOf(std::string_view text, bool (*test)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

}  // namespace

std::string_view foreignName(std::string_view word) {
  const english_text::Respelling* found =
      std::lower_bound(std::begin(kForeignNames), std::end(kForeignNames), word,
                       [](const english_text::Respelling& entry, std::string_view name) {
                         return entry.word < name;
                       });
  return found != std::end(kForeignNames) && found->word == word ? found->reading
                                                                 : std::string_view();
}

bool isDialled(std::string_view digits, std::string_view before, std::string_view after) {
  if (!listed(kServiceNumbers, digits)) return false;
  return listed(kDialWords, lowerWord(before)) || listed(kDialedWords, lowerWord(after));
}

bool describesNoun(std::string_view before, std::string_view after) {
  if (!allOf(after, isLower)) return false;
  if (listed(kMoneyNouns, after)) return true;
  std::string article = lowerWord(before);
  return (article == "a" || article == "an") && !listed(kNotNouns, after);
}

std::string_view fullName(std::string_view word, bool months) {
  auto find = [&](const auto& names) -> std::string_view {
    for (const Name& name : names) {
      if (name.abbreviation == word) return name.full;
    }
    return {};
  };
  return months ? find(kMonthNames) : find(kDayNames);
}

std::string nameRange(std::string_view first, std::string_view second) {
  for (bool months : {false, true}) {
    std::string_view from = fullName(first, months);
    std::string_view to = fullName(second, months);
    if (!from.empty() && !to.empty() && from != to) {
      return std::string(from) + " to " + std::string(to);
    }
  }
  return {};
}

std::string nameRange(std::string_view core) {
  size_t dash = core.find('-');
  if (dash == std::string_view::npos || dash == 0) return {};
  std::string_view first = core.substr(0, dash);
  if (first.back() == '.') first.remove_suffix(1);  // "Mon.-Fri."
  return nameRange(first, core.substr(dash + 1));
}

std::string slashedWords(std::string_view core) {
  static constexpr std::string_view kSlashed[][2] = {{"w/o", "without"},
                                                     {"n/a", "not applicable"},
                                                     {"c/o", "care of"},
                                                     {"24/7", "twenty four seven"}};
  for (const auto& [text, reading] : kSlashed) {
    if (core == text) return std::string(reading);
  }
  size_t slash = core.find('/');
  if (slash == std::string_view::npos) return {};
  std::string_view left = core.substr(0, slash);
  std::string_view right = core.substr(slash + 1);
  if (left.size() == 1 && right.size() == 1 && isUpper(left[0]) && isUpper(right[0])) {
    return std::string(letterName(left[0])) + " " + std::string(letterName(right[0]));  // "A/B"
  }
  if (!allOf(left, isLower) || !allOf(right, isLower)) return {};
  if (left.size() == 1 && right.size() == 1) {  // "x/y"
    return std::string(letterName(left[0])) + " over " + std::string(letterName(right[0]));
  }
  if (left.size() >= 2 && right.size() >= 2) {  // "he/she", "yes/no"
    return std::string(left) + " or " + std::string(right);
  }
  return {};
}

std::string lettersAndLetters(std::string_view core) {
  if (core.find('&') == std::string_view::npos) return {};
  std::string words;
  for (size_t start = 0;;) {
    size_t amp = std::min(core.find('&', start), core.size());
    std::string_view letters = core.substr(start, amp - start);
    if (letters.size() > 3 || !allOf(letters, isUpper)) return {};
    for (char c : letters) words.append(letterName(c)).append(" ");
    if (amp == core.size()) break;
    words += "and ";
    start = amp + 1;
  }
  words.pop_back();
  return words;
}

bool isPronounceable(std::string_view part) {
  if (part.find_first_of("aeiou") != std::string_view::npos) return true;
  // "y" is a vowel at the end of a word ("sky", "my"), not inside ("xyz").
  return part.size() >= 2 && part.back() == 'y';
}

}  // namespace english_everyday
