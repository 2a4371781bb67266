#include "languages/dutch/words.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace dutch {
namespace {

// Each table is kept sorted (checked below). Words often stressed in one
// of their uses stay out of the function words: negations ("niet",
// "geen"), adverbs such as "wel", "ook", "nog", "al" and "zo", and the
// demonstratives "deze" and "dit", which point at something.
constexpr std::string_view kFunctionWords[] = {
    "'k", "'m", "'n", "'r", "'s", "'t", "aan", "achter", "als", "ben", "bent", "bij", "d'r",
    "dan", "dat", "de", "der", "des", "die", "door", "dus", "een", "en", "er", "haar", "had",
    "hadden", "heb", "hebben", "hebt", "heeft", "hem", "hen", "het", "hij", "hoewel", "hun",
    "ik", "in", "is", "je", "jij", "jou", "jouw", "jullie", "kan", "kon", "konden", "kun",
    "kunnen", "kunt", "langs", "m'n", "maar", "mag", "me", "men", "met", "mij", "mijn", "moest",
    "moesten", "moet", "moeten", "mogen", "na", "naar", "naast", "nadat", "of", "om", "omdat",
    "ons", "onze", "op", "over", "per", "sinds", "te", "tegen", "ten", "ter", "terwijl",
    "tijdens", "tot", "tussen", "u", "uit", "uw", "van", "vanaf", "via", "voor", "voordat",
    "waren", "was", "we", "werd", "werden", "wij", "wil", "wilt", "word", "worden", "wordt",
    "z'n", "zal", "ze", "zich", "zij", "zijn", "zonder", "zou", "zouden", "zullen", "zult",
};

constexpr std::string_view kQuestionWords[] = {
    "hoe",      "hoelang",   "hoeveel",   "hoeveelste", "hoever",   "hoezo",
    "vanwaar",  "waar",      "waaraan",   "waarachter", "waarbij",  "waardoor",
    "waarheen", "waarin",    "waarmee",   "waarna",     "waarnaar", "waarom",
    "waaronder", "waarop",   "waarover",  "waartegen",  "waartoe",  "waaruit",
    "waarvan",  "waarvoor",  "waarzonder", "wanneer",   "wat",      "welk",
    "welke",    "wie",       "wiens",
};

constexpr std::string_view kLeadingConjunctions[] = {"dus", "en", "maar", "of", "want"};

static_assert(std::ranges::is_sorted(kFunctionWords));
static_assert(std::ranges::is_sorted(kQuestionWords));
static_assert(std::ranges::is_sorted(kLeadingConjunctions));

}  // namespace

// Asked once per word of every phrased line, so looked up by hash.
bool isFunctionWord(std::string_view word) {
  static const std::unordered_set<std::string_view> kSet(std::begin(kFunctionWords),
                                                          std::end(kFunctionWords));
  return kSet.contains(word);
}

bool isQuestionWord(std::string_view word) {
  return std::ranges::binary_search(kQuestionWords, word);
}

bool isLeadingConjunction(std::string_view word) {
  return std::ranges::binary_search(kLeadingConjunctions, word);
}

}  // namespace dutch
