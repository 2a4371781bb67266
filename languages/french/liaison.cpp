#include "languages/french/liaison.h"

#include <algorithm>
#include <iterator>

namespace {

// The words after which a liaison is made whenever the next word starts
// with a vowel sound.
constexpr std::string_view kLinkingWords[] = {
    // Determiners.
    "les", "des", "ces", "mes", "tes", "ses", "nos", "vos", "leurs", "aux", "un", "aucun",
    "mon", "ton", "son", "quels", "quelles", "quelques", "plusieurs", "certains",
    "certaines", "divers", "diverses", "autres", "toutes",
    // Numerals.
    "deux", "trois", "six", "dix", "vingt", "vingts", "cent", "cents",
    // Pronouns before their verb.
    "nous", "vous", "ils", "elles", "on", "en",
    // The verb "est".
    "est",
    // Short prepositions and adverbs.
    "dans", "chez", "sans", "sous", "tr\xE8s", "plus", "tout", "quand", "rien", "bien",
    // Adjectives before a noun.
    "petit", "petits", "grand", "grands", "gros", "bon", "bons", "mauvais", "beaux",
    "nouveaux", "vieux", "ancien", "anciens", "certain", "moyen", "plein", "prochain",
    "premier", "premiers", "dernier", "derniers",
};

// Pairs that link although the first word links nowhere else.
constexpr struct {
  std::string_view word, next;
} kLinkingPairs[] = {
    {"temps", "en"},   {"pas", "\xE0"},    {"mot", "\xE0"},       {"pot", "au"},
    {"vis", "\xE0"},   {"haut", "en"},     {"\xE9tats", "unis"},  {"nations", "unies"},
    {"champs", "\xE9lys\xE9" "es"}, {"avant", "hier"}, {"quant", "\xE0"}, {"quant", "aux"},
    {"jeux", "olympiques"}, {"comment", "allez"},
};

// A verb ending in t or d links to the pronoun after it: "vont-ils".
constexpr std::string_view kInvertedPronouns[] = {"il", "ils", "elle", "elles", "on"};

// Words whose nasal vowel opens before the n of liaison, and the vowel it
// becomes: "bon ami" is b O n a m i.
constexpr struct {
  std::string_view word, vowel;
} kDenasalised[] = {
    {"bon", "O"},     {"ancien", "E"}, {"certain", "E"}, {"moyen", "E"},
    {"plein", "E"},   {"prochain", "E"},
};

// Aspirated h: words (or the start of words) that no liaison or elision
// leans on.
constexpr std::string_view kAspiratedStarts[] = {
    "hach",   "hagard",  "haie",    "haill",   "hain",    "ha\xEF",   "halet",   "halte",
    "hamac",  "hameau",  "hamp",    "hamster", "hanche",  "hand",     "hangar",  "hant",
    "happ",   "harang",  "haras",   "harc",    "hardi",   "hareng",   "hargn",   "haricot",
    "harn",   "harp",    "hasard",  "h\xE2t",  "h\xE2le", "hauss",    "haut",    "havr",
    "hennir", "h\xE9riss", "hernie", "h\xE9ron", "h\xE9ros", "h\xEAtre", "heurt",  "hibou",
    "hideu",  "hi\xE9rarch", "hiss", "hock",   "hollan",  "homard",   "hongr",   "hont",
    "hoquet", "hors",    "hotte",   "houill",  "houl",    "houpp",    "hourra",  "houss",
    "houx",   "hublot",  "huche",   "hu\xE9",  "huer",    "huit",     "hurl",    "hutte",
};
constexpr std::string_view kAspiratedWords[] = {"hall", "halle", "halles", "halo", "halos"};

// Words that start with a vowel letter but take no liaison.
constexpr std::string_view kNoLiaison[] = {"onze", "onzi\xE8me", "onzi\xE8mes", "oui", "ouistiti",
                                           "uhlan", "ululement"};

// Number words before which "vingt" sounds its t and "dix" its z.
constexpr std::string_view kUnits[] = {"et", "un", "deux", "trois", "quatre", "cinq",
                                       "six", "sept", "huit", "neuf"};

template <typename Table>
bool contains(const Table& table, std::string_view word) {
  return std::find(std::begin(table), std::end(table), word) != std::end(table);
}

bool isVowelLetter(char c) {
  constexpr std::string_view kVowels =
      "aeiouy\xE0\xE2\xE4\xE6\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xFB\xF9\xFC\xFF\xBD";
  return kVowels.find(c) != std::string_view::npos;
}

// Replaces the last phone by `name`, or appends a phone `name`, as the
// liaison consonant; a word that already ends in it is left alone.
void addConsonant(PhoneList& phones, std::string_view name, std::string_view replaces = {}) {
  if (phones.empty()) return;
  Phone& last = phones.back();
  if (last.name == name) return;
  if (!replaces.empty() && last.name == replaces) {
    last.name = name;
    return;
  }
  phones.emplace_back(name);
}

// Gives the last vowel of `phones` that is `from` the name `to`.
void changeLastVowel(PhoneList& phones, std::string_view from, std::string_view to) {
  for (auto it = phones.rbegin(); it != phones.rend(); ++it) {
    if (it->name == from) {
      it->name = to;
      return;
    }
  }
}

// Number words joined to the number word after them; true when they are.
bool linkNumber(std::string_view word, std::string_view next, PhoneList& phones) {
  if (next.empty() || phones.empty()) return false;
  bool vowelNext = takesLiaison(next);
  if (word == "six" || word == "dix") {
    if (vowelNext || next == "huit" || next == "neuf" || next == "huiti\xE8me" ||
        next == "neuvi\xE8me") {
      addConsonant(phones, "z", "s");
    } else if (phones.back().name == "s") {
      phones.pop_back();  // "dix sept", "six cents", "dix jours"
    }
    return true;
  }
  if (word == "huit" && !vowelNext && phones.back().name == "t") {
    phones.pop_back();  // "huit cents", "huit jours"
    return true;
  }
  if (word == "vingt") {
    if (next == "un" || next == "une") return true;  // "quatre vingt un"
    if (contains(kUnits, next)) addConsonant(phones, "t");
    return contains(kUnits, next);
  }
  if (word == "cent" && (next == "un" || next == "une")) return true;  // "cent un"
  if (word == "neuf" && (next == "ans" || next == "heures" || next == "hommes")) {
    addConsonant(phones, "v", "f");
    return true;
  }
  return false;
}

}  // namespace

bool takesLiaison(std::string_view word) {
  if (word.empty() || contains(kNoLiaison, word)) return false;
  char first = word[0];
  if (first == 'h') {
    if (contains(kAspiratedWords, word)) return false;
    for (std::string_view start : kAspiratedStarts) {
      if (word.starts_with(start)) return false;
    }
    return word.size() > 1 && isVowelLetter(word[1]);
  }
  // A y before a vowel is a consonant ("yaourt"), except in "yeux".
  if (first == 'y' && word.size() > 1 && isVowelLetter(word[1])) return word.starts_with("yeu");
  return isVowelLetter(first);
}

void linkFrenchWord(std::string_view word, std::string_view next, PhoneList& phones) {
  if (phones.empty() || linkNumber(word, next, phones) || !takesLiaison(next)) return;
  bool links = contains(kLinkingWords, word) ||
               std::any_of(std::begin(kLinkingPairs), std::end(kLinkingPairs),
                           [&](const auto& pair) {
                             return pair.word == word && pair.next == next;
                           });
  bool inverted = contains(kInvertedPronouns, next) && word != "et" &&
                  (word.ends_with('t') || word.ends_with('d'));
  if (!links && !inverted) return;
  switch (word.back()) {
    case 's':
    case 'x':
    case 'z':
      addConsonant(phones, "z", "s");
      break;
    case 't':
    case 'd':
      addConsonant(phones, "t", "d");
      break;
    case 'n':
      for (const auto& [open, vowel] : kDenasalised) {
        if (open == word) {
          changeLastVowel(phones, word == "bon" ? "o~" : "e~", vowel);
          break;
        }
      }
      addConsonant(phones, "n");
      break;
    case 'r':
      changeLastVowel(phones, "e", "E");
      addConsonant(phones, "R");
      break;
  }
}
