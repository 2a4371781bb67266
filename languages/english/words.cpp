/*
 * Answers four yes-or-no questions about an English word by looking it up in fixed tables. The
 * tables overlap, and each function consults only its own, so one word can belong to several
 * classes: "who" is both a function word and a question word. Matching is byte for byte, so "Is"
 * or a word with a curly apostrophe is not found, and an empty word is in no class. The calls keep
 * no state between them beyond one hash set built from the first table.
 */
#include "languages/english/words.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

// Each table is kept sorted (checked below). Words
// often stressed in one of their uses stay out of the function words: verb
// particles ("up", "down", "out", "off", "over"), negative contractions,
// possessives standing alone ("mine", "yours"), "so", "yet", "not", "there".
constexpr std::string_view kFunctionWords[] = {
    "a", "about", "above", "across", "after", "against", "along", "although", "am",
    "amid", "among", "amongst", "an", "and", "are", "around", "as", "at", "be",
    "because", "been", "before", "behind", "being", "below", "beneath", "beside",
    "besides", "between", "beyond", "but", "by", "can", "could", "couldst", "did",
    "didst", "do", "does", "dost", "doth", "during", "for", "from", "had", "has",
    "hast", "hath", "have", "he", "he'd", "he'll", "he's", "her", "him", "his", "i",
    "i'd", "i'll", "i'm", "i've", "if", "in", "inside", "into", "is", "it", "it'll",
    "it's", "its", "may", "me", "might", "must", "my", "nor", "of", "on", "onto",
    "or", "our", "shall", "shalt", "she", "she'd", "she'll", "she's", "should",
    "shouldst", "since", "than", "that", "that's", "the", "thee", "their", "them",
    "they", "they'd", "they'll", "they're", "they've", "thou", "though", "through",
    "throughout", "thy", "till", "to", "toward", "towards", "under", "underneath",
    "unless", "until", "unto", "upon", "us", "was", "wast", "we", "we'd", "we'll",
    "we're", "we've", "were", "wert", "whether", "which", "while", "who", "whom",
    "whose", "will", "wilt", "with", "within", "without", "would", "wouldst", "ye",
    "you", "you'd", "you'll", "you're", "you've", "your",
};

// Not a subset of the function words: "art", "cannot" and the negative contractions are only here,
// so a change to one table does not carry to the other.
constexpr std::string_view kAuxiliaries[] = {
    "ain't", "am", "are", "aren't", "art", "can", "can't", "cannot", "canst", "could",
    "couldn't", "couldst", "did", "didn't", "didst", "do", "does", "doesn't", "don't",
    "dost", "doth", "had", "hadn't", "has", "hasn't", "hast", "hath", "have", "haven't",
    "is", "isn't", "may", "might", "mightn't", "must", "mustn't", "shall", "shalt",
    "shan't", "should", "shouldn't", "shouldst", "was", "wasn't", "wast", "were",
    "weren't", "wert", "will", "wilt", "won't", "would", "wouldn't", "wouldst",
};

constexpr std::string_view kQuestionWords[] = {
    "how", "how's", "what", "what's", "when", "whence", "where", "where's",
    "wherefore", "which", "whither", "who", "who's", "whom", "whose", "why",
};

// "so", "then" and "yet" are absent from the function words, while "and", "but", "nor" and "or"
// stand in both tables.
constexpr std::string_view kLeadingConjunctions[] = {
    "and", "but", "nor", "or", "so", "then", "yet",
};

// The order is by byte, and the apostrophe comes before the letters: "can't" goes before "cannot",
// and "he'll" before "her". A new entry in the wrong place stops the build.
static_assert(std::ranges::is_sorted(kFunctionWords));
// Binary search needs this order in this table and the two below; without it a listed word could
// be missed.
static_assert(std::ranges::is_sorted(kAuxiliaries));
static_assert(std::ranges::is_sorted(kQuestionWords));
static_assert(std::ranges::is_sorted(kLeadingConjunctions));

}  // namespace

// Asked once per word of every phrased line, so looked up by hash.
bool isFunctionWord(std::string_view word) {
  // Built on the first call and kept for later ones. The views it holds stay valid because they
  // point at string literals, which live as long as the program.
  static const std::unordered_set<std::string_view> kSet(std::begin(kFunctionWords),
                                                          std::end(kFunctionWords));
  return kSet.contains(word);
}

bool isAuxiliary(std::string_view word) {
  return std::ranges::binary_search(kAuxiliaries, word);
}

bool isQuestionWord(std::string_view word) {
  return std::ranges::binary_search(kQuestionWords, word);
}

bool isLeadingConjunction(std::string_view word) {
  return std::ranges::binary_search(kLeadingConjunctions, word);
}
