#include "tools/spanish/transcriber.h"

#include <map>
#include <sstream>
#include <vector>

#include "languages/latin1_input.h"

namespace {

// Latin-1 bytes of the Spanish letters beyond a-z.
constexpr char kAAcute = '\xE1', kEAcute = '\xE9', kIAcute = '\xED', kOAcute = '\xF3',
               kUAcute = '\xFA', kUDiaeresis = '\xFC', kEnye = '\xF1';

bool isSpanishLetter(char c) {
  return (c >= 'a' && c <= 'z') || c == kAAcute || c == kEAcute || c == kIAcute ||
         c == kOAcute || c == kUAcute || c == kUDiaeresis || c == kEnye;
}
bool isAccented(char c) {
  return c == kAAcute || c == kEAcute || c == kIAcute || c == kOAcute || c == kUAcute;
}
bool isVowelLetter(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == kUDiaeresis ||
         isAccented(c);
}
// e or i, written with or without accent: c, g and the silent u of qu and
// gu change before them.
bool isFrontVowel(char c) { return c == 'e' || c == 'i' || c == kEAcute || c == kIAcute; }

// Loan words and other words the spelling rules get wrong, with their
// Castilian phones (seseo and yeismo are applied to them like to the rest).
// Words are written in UTF-8 here and compared in Latin-1.
struct Exception {
  std::string_view word;
  std::string_view phones;
};
constexpr Exception kExceptions[] = {
    // Loan words: letters read as in their language.
    {"kiwi", "k i1 w i"},
    {"whisky", "g w i1 s k i"},
    {"sándwich", "s a1 n g w i tS"},
    {"web", "w e1 b"},
    {"show", "tS o1 w"},
    {"jazz", "jj a1 s"},
    {"hockey", "x o1 k e j"},
    {"pizza", "p i1 t s a"},
    {"pizzicato", "p i t s i k a1 t o"},
    {"wat", "b a1 t"},  // now "vatio"; the w is read as b
    {"wáter", "b a1 t e r"},
    // x read as j in Mexican names.
    {"méxico", "m e1 x i k o"},
    {"mexicano", "m e x i k a1 n o"},
    {"mexicana", "m e x i k a1 n a"},
    {"texas", "t e1 x a s"},
    {"oaxaca", "w a x a1 k a"},
    // r after the prefix sub- is a trill, as after l, n and s.
    {"subrayar", "s u b rr a jj a1 r"},
    {"subrayado", "s u b rr a jj a1 d o"},
    {"subrayada", "s u b rr a jj a1 d a"},
    {"subrayable", "s u b rr a jj a1 b l e"},
    {"subreino", "s u b rr e1 j n o"},
    {"subrogar", "s u b rr o g a1 r"},
    {"subrogación", "s u b rr o g a T j o1 n"},
};

// Function words spoken without stress: articles, prepositions,
// conjunctions, unstressed pronouns and possessives, relatives. Their
// stressed partners are written with an accent (qué, él, tú, mí, sí, más).
constexpr std::string_view kUnstressed[] = {
    "el", "la", "lo", "los", "las", "del", "al",
    "a", "de", "en", "con", "por", "para", "sin", "so", "sobre", "entre", "hacia",
    "hasta", "desde", "contra", "tras",
    "y", "e", "o", "u", "ni", "que", "si", "pero", "sino", "mas", "aunque", "porque",
    "pues", "mientras", "como", "cuando", "donde",
    "me", "te", "se", "nos", "os", "le", "les",
    "mi", "tu", "su", "mis", "tus", "sus",
    "cual", "cuales", "quien", "quienes", "cuyo", "cuya", "cuyos", "cuyas",
};

// Common words the word list lacks, spelt as Spanish spells them; the rules
// read them. Without an entry the model gives some of them a second stress
// (hindú as "i1 n d u1").
constexpr std::string_view kAddedWords[] = {
    "hindú", "iglú", "menú", "autobús", "vídeo", "internet", "computadora", "béisbol",
    "módem", "láser", "robot", "récord",
};

const std::map<std::string, std::string>& exceptions() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t;
    for (const Exception& e : kExceptions) t.emplace(utf8ToLatin1Letters(e.word), e.phones);
    return t;
  }();
  return table;
}

bool isUnstressed(std::string_view word) {
  for (std::string_view w : kUnstressed)
    if (w == word) return true;
  return false;
}

// One sound of a word before syllables are known: a consonant phone, or a
// vowel letter's vowel, which may turn out to be a glide.
struct Unit {
  std::string phone;     // consonant phone, or the vowel's phone (a e i o u)
  bool vowel = false;
  bool strong = false;   // a e o, or any accented vowel
  bool accented = false;
  bool alwaysGlide = false;  // ü, and a final y after a vowel
  bool nucleus = false;      // set by markNuclei
  bool stressed = false;
};

Unit consonant(std::string phone) { return {std::move(phone)}; }

Unit vowel(char letter) {
  Unit u;
  u.vowel = true;
  u.accented = isAccented(letter);
  char name = 'u';  // u, ú, ü
  if (letter == 'a' || letter == kAAcute) name = 'a';
  if (letter == 'e' || letter == kEAcute) name = 'e';
  if (letter == 'o' || letter == kOAcute) name = 'o';
  if (letter == 'i' || letter == kIAcute || letter == 'y') name = 'i';
  u.phone.assign(1, name);
  u.strong = u.accented || name == 'a' || name == 'e' || name == 'o';
  u.alwaysGlide = letter == kUDiaeresis;
  return u;
}

// Clusters a word may start with that Spanish speech reduces to their second
// consonant: psicología, pterodáctilo, gnomo, mnemotecnia.
size_t silentInitialLetters(std::string_view w) {
  for (std::string_view start : {"ps", "pt", "pn", "gn", "mn"})
    if (w.size() > 2 && w.substr(0, 2) == start) return 1;
  return 0;
}

// The letter rules: the word's sounds in order.
std::vector<Unit> soundsOf(std::string_view w) {
  std::vector<Unit> units;
  auto at = [&](size_t i) { return i < w.size() ? w[i] : '\0'; };
  size_t start = silentInitialLetters(w);
  for (size_t i = start; i < w.size(); ++i) {
    char c = w[i], next = at(i + 1), prev = i > start ? w[i - 1] : '\0';
    // A doubled consonant letter is one sound (súmmum, pássim), except cc
    // (acción), ll, nn (innato) and rr, which have their own rules.
    bool doubled = c == next && std::string_view("bdfgkmpqstvwz").find(c) != std::string_view::npos;
    if (doubled) continue;
    switch (c) {
      case 'b': case 'v': units.push_back(consonant("b")); break;
      case 'c':
        if (next == 'h') {
          units.push_back(consonant("tS"));
          ++i;
        } else {
          units.push_back(consonant(isFrontVowel(next) ? "T" : "k"));
        }
        break;
      case 'z': units.push_back(consonant("T")); break;
      case 'g': units.push_back(consonant(isFrontVowel(next) ? "x" : "g")); break;
      case 'j': units.push_back(consonant("x")); break;
      case 'q': units.push_back(consonant("k")); break;
      case 'h':
        // Silent, but hie- starting a syllable is ye- (hielo, deshielo).
        if ((i == start || !isVowelLetter(prev)) && next == 'i' &&
            (at(i + 2) == 'e' || at(i + 2) == kEAcute)) {
          units.push_back(consonant("jj"));
          ++i;
        }
        break;
      case 'l':
        if (next == 'l') {
          units.push_back(consonant("L"));
          ++i;
        } else {
          units.push_back(consonant("l"));
        }
        break;
      case 'r':
        if (next == 'r') {
          units.push_back(consonant("rr"));
          ++i;
        } else {
          bool trill = i == start || prev == 'l' || prev == 'n' || prev == 's';
          units.push_back(consonant(trill ? "rr" : "r"));
        }
        break;
      case kEnye: units.push_back(consonant("J")); break;
      case 'x':
        if (i == start) {
          units.push_back(consonant("s"));
        } else {
          units.push_back(consonant("k"));
          units.push_back(consonant("s"));
        }
        break;
      case 'y':
        if (w.size() == 1) {
          units.push_back(vowel('y'));  // the conjunction y
        } else if (isVowelLetter(next)) {
          units.push_back(consonant("jj"));
        } else {
          Unit u = vowel('y');
          // rey, hoy, muy: a glide that counts as a consonant for stress.
          u.alwaysGlide = next == '\0' && isVowelLetter(prev);
          units.push_back(u);
        }
        break;
      case 'u':
        // Silent in que, qui, gue, gui.
        if ((prev == 'q' || prev == 'g') && isFrontVowel(next)) break;
        units.push_back(vowel(c));
        break;
      default:
        if (isVowelLetter(c)) {
          units.push_back(vowel(c));
        } else {
          units.push_back(consonant(std::string(1, c)));  // d f k m n p s t w
        }
    }
  }
  return units;
}

// Marks the syllable nuclei of each run of vowels: a, e, o and accented
// vowels are nuclei (two of them are in hiatus); an unaccented i or u next
// to one is a glide. In a run of i and u alone the last is the nucleus (ui,
// iu), except that a repeated vowel is two syllables (chiita, duunviro).
void markNuclei(std::vector<Unit>& units) {
  size_t i = 0;
  while (i < units.size()) {
    if (!units[i].vowel) {
      ++i;
      continue;
    }
    size_t end = i;
    bool anyStrong = false;
    while (end < units.size() && units[end].vowel) anyStrong |= units[end++].strong;
    for (size_t k = i; k < end; ++k) {
      Unit& u = units[k];
      if (u.alwaysGlide) continue;
      bool last = k + 1 == end;
      bool repeated = !last && units[k + 1].phone == u.phone;
      u.nucleus = u.strong || (!anyStrong && (last || repeated));
    }
    // A run of glides alone (never from a word) still needs a nucleus.
    bool hasNucleus = false;
    for (size_t k = i; k < end; ++k) hasNucleus |= units[k].nucleus;
    if (!hasNucleus) units[end - 1].nucleus = true;
    i = end;
  }
}

// Stress: every written accent; else the standard rule: the next to last
// syllable when the word ends in a vowel, n or s, the last otherwise.
void markStress(std::vector<Unit>& units, std::string_view word) {
  std::vector<Unit*> nuclei;
  bool accent = false;
  for (Unit& u : units) {
    if (!u.nucleus) continue;
    nuclei.push_back(&u);
    if (u.accented) u.stressed = accent = true;
  }
  if (accent || nuclei.empty()) return;
  char last = word.back();
  bool penultimate = last == 'a' || last == 'e' || last == 'i' || last == 'o' ||
                     last == 'u' || last == 'n' || last == 's';
  size_t n = nuclei.size();
  nuclei[penultimate && n >= 2 ? n - 2 : n - 1]->stressed = true;
}

std::vector<std::string> phonesOf(const std::vector<Unit>& units) {
  std::vector<std::string> phones;
  for (const Unit& u : units) {
    std::string phone = u.phone;
    if (u.vowel && !u.nucleus) phone.assign(1, u.phone == "i" ? 'j' : 'w');
    if (u.stressed) phone += '1';
    phones.push_back(std::move(phone));
  }
  // Nasal assimilation: n is m before p and b, N before k, g and x.
  for (size_t i = 0; i + 1 < phones.size(); ++i) {
    if (phones[i] != "n") continue;
    const std::string& next = phones[i + 1];
    if (next == "p" || next == "b") phones[i].assign(1, 'm');
    if (next == "k" || next == "g" || next == "x") phones[i].assign(1, 'N');
  }
  return phones;
}

std::string joined(const std::vector<std::string>& phones) {
  std::string text;
  for (const std::string& p : phones) text += (text.empty() ? "" : " ") + p;
  return text;
}

std::string withoutStress(const std::string& phones) {
  std::string text;
  std::istringstream in(phones);
  std::string p;
  while (in >> p) {
    if (p.size() > 1 && p.back() == '1') p.pop_back();
    text += (text.empty() ? "" : " ") + p;
  }
  return text;
}

}  // namespace

SpanishTranscriber::SpanishTranscriber(SpanishVariety variety,
                                       std::function<bool(std::string_view)> knownWord)
    : variety_(variety), knownWord_(std::move(knownWord)) {}

std::optional<std::string> SpanishTranscriber::byRules(std::string_view word) const {
  if (word.empty()) return std::nullopt;
  for (char c : word)
    if (!isSpanishLetter(c)) return std::nullopt;
  std::vector<Unit> units = soundsOf(word);
  markNuclei(units);
  markStress(units, word);
  return forVariety(joined(phonesOf(units)));
}

std::optional<std::string> SpanishTranscriber::transcribe(std::string_view word) const {
  auto exception = exceptions().find(std::string(word));
  if (exception != exceptions().end()) return forVariety(exception->second);
  if (isUnstressed(word)) {
    std::optional<std::string> phones = byRules(word);
    return phones ? std::optional(withoutStress(*phones)) : std::nullopt;
  }
  // Adverbs in -mente keep the adjective's stress and add their own.
  constexpr std::string_view kMente = "mente";
  if (knownWord_ && word.size() >= kMente.size() + 3 && word.ends_with(kMente)) {
    std::string_view adjective = word.substr(0, word.size() - kMente.size());
    if (knownWord_(adjective)) {
      std::optional<std::string> stem = transcribe(adjective);
      if (stem) return *stem + " " + *byRules(kMente);
    }
  }
  return byRules(word);
}

std::string SpanishTranscriber::forVariety(std::string phones) const {
  if (variety_ == SpanishVariety::castilian) return phones;
  std::istringstream in(phones);
  std::vector<std::string> out;
  std::string p;
  while (in >> p) {
    std::string stress = p.size() > 1 && p.back() == '1' ? "1" : "";
    std::string name = p.substr(0, p.size() - stress.size());
    if (name == "T") name = "s";
    if (name == "L") name = "jj";
    out.push_back(name + stress);
  }
  return joined(out);
}

std::vector<std::string> spanishTableWords() {
  std::vector<std::string> words;
  for (const Exception& e : kExceptions) words.push_back(utf8ToLatin1Letters(e.word));
  for (std::string_view w : kUnstressed) words.emplace_back(w);
  for (std::string_view w : kAddedWords) words.push_back(utf8ToLatin1Letters(w));
  return words;
}

std::vector<std::string> spanishRegularForms(std::string_view word) {
  // Endings added to the stem of an infinitive, in UTF-8.
  static const std::vector<std::string> kEndings[] = {
      {"o", "as", "a", "an", "amos", "áis", "aba", "abas", "ábamos", "abais", "aban", "ado",
       "ada", "ados", "adas", "ando", "aré", "arás", "ará", "aremos", "aréis", "arán", "aría",
       "arías", "aríamos", "arían", "é", "aste", "ó", "asteis", "aron"},
      {"o", "es", "e", "en", "emos", "éis", "ía", "ías", "íamos", "íais", "ían", "ido", "ida",
       "idos", "idas", "iendo", "eré", "erás", "erá", "eremos", "erán", "ería", "erían", "í",
       "iste", "ió", "isteis", "ieron"},
      {"o", "es", "e", "en", "imos", "ís", "ía", "ías", "íamos", "ían", "ido", "ida", "idos",
       "idas", "iendo", "iré", "irás", "irá", "iremos", "irán", "iría", "irían", "í", "iste",
       "ió", "isteis", "ieron"},
  };
  constexpr std::string_view kInfinitives[] = {"ar", "er", "ir"};
  std::vector<std::string> forms;
  if (word.empty()) return forms;
  char last = word.back();
  bool adverb = word.ends_with("mente");
  if (!adverb && (last == 'a' || last == 'e' || last == 'o' || last == kAAcute ||
                  last == kEAcute || last == kOAcute)) {
    forms.push_back(std::string(word) + "s");
  }
  for (size_t kind = 0; kind < 3; ++kind) {
    if (word.size() <= 3 || !word.ends_with(kInfinitives[kind])) continue;
    std::string_view stem = word.substr(0, word.size() - 2);
    for (const std::string& ending : kEndings[kind]) {
      // After a vowel an unaccented i would join it (leido for leído): skip.
      if (ending[0] == 'i' && isVowelLetter(stem.back())) continue;
      forms.push_back(std::string(stem) + utf8ToLatin1Letters(ending));
    }
  }
  return forms;
}
