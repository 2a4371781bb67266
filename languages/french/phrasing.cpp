#include "languages/french/phrasing.h"

#include <algorithm>
#include <iterator>

#include "languages/phrasing_rules.h"

namespace {

// Silence after a phrase, in ms. French read aloud pauses longer than
// English at the end of a sentence and about as long within one: a
// comma's pause stays short enough not to break the group it continues,
// and the rise before it carries most of the boundary; a sentence ends on a
// clear half second, a colon or semicolon halfway between.
constexpr PhrasePauses kPauses{.comma = 220, .colon = 320, .sentence = 480};

// Sorted, for binary search.
constexpr std::string_view kFunctionWords[] = {
    "a",      "ai",     "as",     "au",     "aux",    "avec",   "c'",     "car",
    "ce",     "ces",    "cet",    "cette",  "chez",   "comme",  "d'",     "dans",
    "de",     "des",    "donc",   "du",     "elle",   "elles",  "en",     "entre",
    "es",     "est",    "et",     "il",     "ils",    "j'",     "je",     "l'",
    "la",     "le",     "les",    "leur",   "leurs",  "lui",    "m'",     "ma",
    "mais",   "me",     "mes",    "mon",    "n'",     "ne",     "ni",     "nos",
    "notre",  "nous",   "on",     "ont",    "ou",     "par",    "pour",   "qu'",
    "que",    "qui",    "s'",     "sa",     "sans",   "se",     "ses",    "si",
    "son",    "sont",   "sous",   "suis",   "sur",    "t'",     "ta",     "te",
    "tes",    "ton",    "tu",     "un",     "une",    "vers",   "vos",    "votre",
    "vous",   "y",      "\xE0",
};

constexpr std::string_view kQuestionWords[] = {
    "combien", "comment", "lequel", "laquelle", "lesquelles", "lesquels", "o\xF9",
    "pourquoi", "qu'", "quand", "que", "quel", "quelle", "quelles", "quels", "qui", "quoi",
};

constexpr std::string_view kLeadingConjunctions[] = {"alors", "donc", "et", "mais", "ou", "puis"};

template <typename Table>
bool contains(const Table& table, std::string_view word) {
  return std::find(std::begin(table), std::end(table), word) != std::end(table);
}

}  // namespace

double frenchPauseAfter(Boundary end) { return kPauses.after(end); }

bool isFrenchFunctionWord(std::string_view word) {
  return std::binary_search(std::begin(kFunctionWords), std::end(kFunctionWords), word);
}

bool isFrenchQuestionWord(std::string_view word) { return contains(kQuestionWords, word); }

bool isFrenchLeadingConjunction(std::string_view word) {
  return contains(kLeadingConjunctions, word);
}

char frenchTuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener) {
  return questionWordTune(end, [&] {
    return isFrenchQuestionWord(sentenceOpener) || isFrenchQuestionWord(phraseOpener);
  });
}
