#include "tools/dutch/transcriber.h"

#include <map>
#include <span>
#include <sstream>

#include "languages/latin1_input.h"

namespace {

// Function words and words the rules get wrong, with their phones. Words
// are written in UTF-8 here and compared in Latin-1.
struct Entry {
  std::string_view word;
  std::string_view phones;
};
constexpr Entry kTable[] = {
    // Function words: articles, pronouns, prepositions, conjunctions,
    // auxiliaries and adverbs, in their usual (weak where there is one) form.
    {"de", "d @1"}, {"het", "h E1 t"}, {"een", "@1 n"}, {"en", "E1 n"}, {"is", "I1 s"},
    {"van", "v A1 n"}, {"te", "t @1"}, {"dat", "d A1 t"}, {"die", "d i1"}, {"in", "I1 n"},
    {"ik", "I1 k"}, {"je", "j @1"}, {"niet", "n i1 t"}, {"op", "O1 p"}, {"zijn", "z Ei1 n"},
    {"er", "E1 r"}, {"maar", "m a:1 r"}, {"met", "m E1 t"}, {"voor", "v o:1 r"},
    {"als", "A1 l s"}, {"ook", "o:1 k"}, {"om", "O1 m"}, {"aan", "a:1 n"}, {"dan", "d A1 n"},
    {"nog", "n O1 x"}, {"wat", "w A1 t"}, {"me", "m @1"}, {"we", "w @1"}, {"ze", "z @1"},
    {"u", "y1"}, {"hij", "h Ei1"}, {"zij", "z Ei1"}, {"wij", "w Ei1"}, {"mijn", "m Ei1 n"},
    {"zo", "z o:1"}, {"naar", "n a:1 r"}, {"uit", "9y1 t"}, {"bij", "b Ei1"}, {"of", "O1 f"},
    {"door", "d o:1 r"}, {"tot", "t O1 t"}, {"na", "n a:1"}, {"al", "A1 l"}, {"nu", "n y1"},
    {"hun", "h Y1 n"}, {"hen", "h E1 n"}, {"ons", "O1 n s"}, {"jij", "j Ei1"},
    {"jou", "j Au1"}, {"jouw", "j Au1"}, {"uw", "y1 w"}, {"zich", "z I1 x"},
    {"mij", "m Ei1"}, {"haar", "h a:1 r"}, {"hem", "h E1 m"}, {"wie", "w i1"},
    {"hoe", "h u1"}, {"waar", "w a:1 r"}, {"daar", "d a:1 r"}, {"hier", "h i1 r"},
    {"want", "w A1 n t"}, {"dus", "d Y1 s"}, {"toch", "t O1 x"}, {"wel", "w E1 l"},
    {"geen", "G e:1 n"}, {"was", "w A1 s"}, {"werd", "w E1 r t"}, {"heeft", "h e:1 f t"},
    {"'s", "@1 s"}, {"'t", "@1 t"}, {"'n", "@1 n"}, {"d'r", "d @1 r"},
};

// Words the rules read wrongly, also as parts of compounds (energiemaffia).
constexpr Entry kIrregular[] = {
    // Words whose stress the rules put elsewhere.
    {"omdat", "O m d A1 t"}, {"hoewel", "h u w E1 l"}, {"wanneer", "w A n e:1 r"},
    {"ongeveer", "O n G @ v e:1 r"}, {"misschien", "m I s x i1 n"},
    {"vandaag", "v A n d a:1 x"}, {"waarom", "w a: r O1 m"}, {"daarom", "d a:1 r O m"},
    {"alleen", "A l e:1 n"}, {"elkaar", "E l k a:1 r"}, {"opnieuw", "O p n i1 w"},
    {"natuurlijk", "n a: t y1 r l @ k"}, {"eigenlijk", "Ei1 G @ l @ k"},
    {"terug", "t @ r Y1 x"}, {"tevreden", "t @ v r e:1 d @ n"}, {"tegelijk", "t e: G @ l Ei1 k"},
    {"terwijl", "t E r w Ei1 l"}, {"tezamen", "t @ z a:1 m @ n"}, {"vooral", "v o: r A1 l"},
    {"meteen", "m @ t e:1 n"}, {"inderdaad", "I n d @ r d a:1 t"}, {"helemaal", "h e:1 l @ m a: l"},
    {"allemaal", "A1 l @ m a: l"}, {"bovendien", "b o: v @ n d i1 n"},
    {"olifant", "o:1 l i f A n t"}, {"hotel", "h o: t E1 l"}, {"model", "m o: d E1 l"},
    {"kapel", "k a: p E1 l"}, {"kabouter", "k a: b Au1 t @ r"}, {"tabak", "t a: b A1 k"},
    {"amsterdam", "A m s t @ r d A1 m"}, {"rotterdam", "r O t @ r d A1 m"},
    {"europa", "2: r o:1 p a:"}, {"amerika", "a: m e:1 r i k a:"}, {"afrika", "a:1 f r i k a:"},
    {"azië", "a:1 z i @"}, {"miljoen", "m I l j u1 n"}, {"miljard", "m I l j A1 r t"},
    {"serie", "s e:1 r i"}, {"materie", "m a: t e:1 r i"}, {"historie", "h I s t o:1 r i"},
    {"kolonie", "k o: l o:1 n i"}, {"melodie", "m e: l o: d i1"}, {"parodie", "p a: r o: d i1"},
    {"versie", "v E1 r s i"}, {"energie", "e: n E r Z i1"}, {"genie", "Z e: n i1"},
    {"journalist", "Z u r n a: l I1 s t"}, {"chaos", "x a:1 O s"}, {"chemie", "x e: m i1"},
    {"machine", "m a: S i1 n @"}, {"restaurant", "r E s t o: r A1 n t"},
    {"bureau", "b y r o:1"}, {"cadeau", "k a: d o:1"}, {"niveau", "n i v o:1"},
    {"politiek", "p o: l i t i1 k"}, {"juni", "j y1 n i"}, {"juli", "j y1 l i"},
    {"januari", "j A n y a:1 r i"}, {"februari", "f e: b r y a:1 r i"},
    {"augustus", "Au G Y1 s t Y s"}, {"oktober", "O k t o:1 b @ r"},
    {"november", "n o: v E1 m b @ r"}, {"december", "d e: s E1 m b @ r"},
    {"september", "s E p t E1 m b @ r"}, {"april", "a: p r I1 l"}, {"maart", "m a:1 r t"},
    {"nederlands", "n e:1 d @ r l A n t s"}, {"frankrijk", "f r A1 N k r Ei k"},
    {"oostenrijk", "o:1 s t @ n r Ei k"}, {"koninkrijk", "k o:1 n I N k r Ei k"},
    {"kinderen", "k I1 n d @ r @ n"}, {"mevrouw", "m @ v r Au1"}, {"meneer", "m @ n e:1 r"}, {"familie", "f a: m i1 l i"},
};

using Table = std::map<std::string, std::string>;

Table tableOf(std::span<const Entry> entries) {
  Table t;
  for (const Entry& e : entries) t.emplace(utf8ToLatin1Letters(e.word), e.phones);
  return t;
}

const Table& functionWords() {
  static const Table words = tableOf(kTable);
  return words;
}

const Table& irregularWords() {
  static const Table words = tableOf(kIrregular);
  return words;
}

// A letter of a word: its base letter (a-z or the apostrophe) and what an
// accent adds.
struct Letter {
  char c = 0;
  bool breaks = false;  // diaeresis: starts a vowel of its own (ë ï ö ü)
  bool acute = false;   // written stress (é, á ...)
  bool open = false;    // è ê: the long open E:
};

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// The letters of a Latin-1 word; none when a byte is not a Dutch letter.
std::optional<std::vector<Letter>> lettersOf(std::string_view word) {
  std::vector<Letter> letters;
  for (char byte : word) {
    unsigned char b = static_cast<unsigned char>(byte);
    Letter l;
    if ((b >= 'a' && b <= 'z') || b == '\'') {
      l.c = byte;
    } else {
      switch (b) {
        case 0xE0: case 0xE2: case 0xE4: case 0xE5: l.c = 'a'; break;
        case 0xE1: l.c = 'a'; l.acute = true; break;
        case 0xE9: l.c = 'e'; l.acute = true; break;
        case 0xE8: case 0xEA: l.c = 'e'; l.open = true; break;
        case 0xEB: l.c = 'e'; l.breaks = true; break;
        case 0xEC: case 0xEE: l.c = 'i'; break;
        case 0xED: l.c = 'i'; l.acute = true; break;
        case 0xEF: l.c = 'i'; l.breaks = true; break;
        case 0xF2: case 0xF4: l.c = 'o'; break;
        case 0xF3: l.c = 'o'; l.acute = true; break;
        case 0xF6: l.c = 'o'; l.breaks = true; break;
        case 0xF9: case 0xFB: l.c = 'u'; break;
        case 0xFA: l.c = 'u'; l.acute = true; break;
        case 0xFC: l.c = 'u'; l.breaks = true; break;
        case 0xE7: l.c = 's'; break;
        case 0xF1:
          letters.push_back({'n'});
          l.c = 'j';
          break;
        default: return std::nullopt;
      }
    }
    letters.push_back(l);
  }
  return letters;
}

std::string plainOf(const std::vector<Letter>& letters, size_t from = 0) {
  std::string s;
  for (size_t i = from; i < letters.size(); ++i) s += letters[i].c;
  return s;
}

bool hasVowel(std::string_view s) {
  for (char c : s)
    if (isVowel(c)) return true;
  return false;
}

bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool oneOf(std::string_view s, std::initializer_list<std::string_view> set) {
  for (std::string_view x : set)
    if (s == x) return true;
  return false;
}

// Whether a stretch of letters has a full vowel, not only the e of an
// unstressed ending (-e, -en, -el, -er, -em, -es) or the i of -ig: "ven"
// and "ter" have none, so geven and beter have no prefix.
bool hasFullVowel(std::string_view s) {
  size_t first = 0;
  while (first < s.size() && !isVowel(s[first])) ++first;
  if (first == s.size()) return false;
  std::string_view rest = s.substr(first);
  // Two consonants before it make a word of its own (fles, brem).
  return first >= 2 || !oneOf(rest, {"e", "en", "el", "er", "em", "ig", "ige", "igen"});
}

// Consonant clusters that may start a Dutch syllable.
bool validOnset(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && !isVowel(s[n])) ++n;
  if (n == s.size()) return false;
  if (n <= 1) return true;
  std::string_view onset = s.substr(0, n);
  if (onset == "ij") return true;
  return oneOf(onset, {"bl", "br", "dr", "dw", "fl", "fr", "gl", "gr", "kl", "kn", "kr", "kw",
                       "pl", "pr", "sch", "schr", "sl", "sm", "sn", "sp", "spl", "spr", "st",
                       "str", "sw", "tr", "tw", "vl", "vr", "wr", "zw", "ch", "chr", "th",
                       "ph", "sj", "tj", "gn", "ps", "sk", "skr", "sc", "scr", "squ",
                       "qu", "cl", "cr", "fj", "pj", "kj"});
}

// Unstressed prefixes; the letters they span at the start of `s`, or 0.
// `diaeresis` tells which letters carry one (geëerd, beëindigen).
size_t prefixLength(std::string_view s, const std::function<bool(std::string_view)>& known,
                    const std::function<bool(size_t)>& diaeresis = {}) {
  for (std::string_view p : {"ver", "ont", "her", "be", "ge", "er"}) {
    if (s.size() < p.size() + 3 || s.substr(0, p.size()) != p) continue;
    std::string_view rest = s.substr(p.size());
    bool vowelStart = isVowel(rest[0]);
    if (vowelStart && diaeresis && diaeresis(p.size())) return p.size();
    if (!hasFullVowel(rest)) continue;
    // Nor in an inflected form of such a word (beteren, bezems).
    bool rootInflected = false;
    for (std::string_view ending : {"en", "e", "s", "t", "d", "de", "te"})
      if (endsWith(s, ending) && s.size() - ending.size() > p.size() &&
          !hasFullVowel(s.substr(p.size(), s.size() - ending.size() - p.size())))
        rootInflected = true;
    if (rootInflected) continue;
    bool isKnown = known && known(rest);
    if (p == "her" || p == "er") {
      if (!isKnown || rest.size() < 4 || (!vowelStart && !validOnset(rest))) continue;
      return p.size();
    }
    if (vowelStart) {
      bool ok = (p == "ver" || p == "ont") ? rest.size() >= 4 : isKnown && rest.size() >= 5;
      if (!ok) continue;
    } else if (!validOnset(rest)) {
      continue;
    }
    return p.size();
  }
  return 0;
}

// One sound of a word.
struct Sound {
  std::string phone;
  bool vowel = false;
  size_t letter = 0;     // its first letter
  bool single = false;   // a single vowel letter a e i o u: length by syllable
  bool acute = false;
  bool reducible = false;  // a single e: schwa after the stress
};

// Letter flags the suffix rules set before sounds are read.
struct Marks {
  std::vector<bool> schwa;   // i of -ig and -lijk
  std::vector<bool> tenseI;  // i of -isch
  std::vector<bool> schS;    // sch read s (-isch, final -sch)
  std::vector<bool> zh;      // g of -age read Z
  std::vector<bool> prefixSchwa;
};

bool isFrontLetter(const std::vector<Letter>& l, size_t i) {
  return i < l.size() && (l[i].c == 'e' || l[i].c == 'i' || l[i].c == 'y');
}

// Consonant letters after the vowel at `i` up to the next vowel, counted as
// Dutch spelling counts them for a syllable's length: an obstruent followed by
// l or r before a vowel is one (Afrika, citroen), ch and ng are two.
bool openSyllable(const std::vector<Letter>& l, size_t i) {
  size_t j = i + 1;
  if (j >= l.size() || l[j].c == '\'' || isVowel(l[j].c) || l[j].breaks) return true;
  size_t start = j;
  while (j < l.size() && !isVowel(l[j].c) && l[j].c != '\'' && (j == start || !l[j].breaks))
    ++j;
  // Final consonants close it, and so do those before a prefix's end.
  if (j >= l.size() || !isVowel(l[j].c) || (j > start && l[j].breaks && !isVowel(l[j].c)))
    return false;
  size_t n = j - start;
  std::string cluster = plainOf(l).substr(start, n);
  if (l[j].c == 'u' && cluster.back() == 'q') return n == 1;
  if (n == 1) return cluster != "x";
  if (n == 2) {
    if (cluster == "ph" || cluster == "th") return true;
    if (std::string_view("pbtdkgfv").find(cluster[0]) != std::string_view::npos &&
        (cluster[1] == 'r' || cluster[1] == 'l') && !l[start + 1].breaks)
      return true;
  }
  return false;
}

void addConsonant(std::vector<Sound>& sounds, std::string phone, size_t letter) {
  Sound s;
  s.phone = std::move(phone);
  s.letter = letter;
  sounds.push_back(std::move(s));
}

// The sounds of one part of a word.
std::vector<Sound> soundsOf(const std::vector<Letter>& l, const Marks& m) {
  std::vector<Sound> out;
  auto at = [&](size_t i) { return i < l.size() ? l[i].c : '\0'; };
  // Whether letters i.. spell `s` without a diaeresis inside.
  auto spells = [&](size_t i, std::string_view s) {
    if (i + s.size() > l.size()) return false;
    for (size_t k = 0; k < s.size(); ++k) {
      if (l[i + k].c != s[k]) return false;
      if (k > 0 && (l[i + k].breaks || l[i + k].open)) return false;
    }
    return true;
  };
  auto vowelSound = [&](std::string phone, size_t letter) {
    Sound s;
    s.phone = std::move(phone);
    s.vowel = true;
    s.letter = letter;
    s.acute = l[letter].acute;
    out.push_back(std::move(s));
  };
  for (size_t i = 0; i < l.size(); ++i) {
    char c = l[i].c, next = at(i + 1);
    if (c == '\'') continue;
    if (isVowel(c) && !(c == 'y' && i == 0 && isVowel(next))) {
      if (m.schwa[i]) {
        vowelSound("@", i);
        if (c == 'i' && spells(i, "ij")) ++i;
        continue;
      }
      // è ê are the long open E: (crème); é alone is e: (café). Other
      // written accents only mark the stress (één, vóór, nóóit).
      if (l[i].open || (l[i].acute && c == 'e' && next != 'e')) {
        vowelSound(l[i].open ? "E:" : "e:", i);
        continue;
      }
      struct Group {
        std::string_view spelling, phone, glide;
      };
      static constexpr Group kGroups[] = {
          {"eeuw", "e:", "w"}, {"ieuw", "i", "w"}, {"aai", "a:", "j"}, {"ooi", "o:", "j"},
          {"oei", "u", "j"}, {"eau", "o:", ""}, {"aa", "a:", ""}, {"ee", "e:", ""},
          {"oo", "o:", ""}, {"uu", "y", ""}, {"oe", "u", ""}, {"eu", "2:", ""},
          {"ui", "9y", ""}, {"ij", "Ei", ""}, {"ei", "Ei", ""}, {"ey", "Ei", ""},
          {"ou", "Au", ""}, {"au", "Au", ""}, {"uy", "9y", ""},
      };
      bool done = false;
      if (spells(i, "ieuw")) {
        vowelSound("i", i);
        addConsonant(out, "w", i + 3);
        i += 3;
        continue;
      }
      // iee and ieu (not ieuw): an i, then ee or eu (officieel, serieus).
      if (spells(i, "iee") || spells(i, "ieu")) {
        vowelSound("i", i);
        continue;
      }
      if (spells(i, "ie")) {
        vowelSound("i", i);
        ++i;
        continue;
      }
      for (const Group& g : kGroups) {
        if (!spells(i, g.spelling)) continue;
        vowelSound(std::string(g.phone), i);
        i += g.spelling.size() - 1;
        if (!g.glide.empty()) addConsonant(out, std::string(g.glide), i);
        // ouw, auw: the w is heard only before a vowel (vrouw, vrouwen).
        if ((g.spelling == "ou" || g.spelling == "au") && at(i + 1) == 'w' &&
            !isVowel(at(i + 2)))
          ++i;
        done = true;
        break;
      }
      if (done) continue;
      if (c == 'y') {
        vowelSound("i", i);
        continue;
      }
      Sound s;
      s.vowel = true;
      s.letter = i;
      s.single = true;
      s.phone.assign(1, c);
      s.reducible = c == 'e' && !m.prefixSchwa[i];
      if (c == 'e' && (m.prefixSchwa[i] || next == '\0' || next == '\'')) {
        s.phone = std::string("@");
        s.single = false;
      } else if (c == 'u' && next == 'w') {
        s.phone = std::string("y");
        s.single = false;
      } else if (c == 'i' && m.tenseI[i]) {
        s.phone = std::string("i");
        s.single = false;
      }
      out.push_back(std::move(s));
      continue;
    }
    // Consonants. A doubled letter is one sound.
    if (next == c && !l[i + 1].breaks && c != 'c') continue;
    switch (c) {
      case 's':
        if (spells(i, "sch")) {
          if (m.schS[i]) {
            addConsonant(out, "s", i);
          } else {
            addConsonant(out, "s", i);
            addConsonant(out, "x", i + 1);
          }
          i += 2;
        } else if (spells(i, "sj") || spells(i, "sh")) {
          addConsonant(out, "S", i);
          ++i;
        } else if (i > 0 && isVowel(l[i - 1].c) && isVowel(next) && !l[i].breaks &&
                   !l[i + 1].breaks) {
          addConsonant(out, "z", i);  // between vowels: basis, president, visie
        } else {
          addConsonant(out, "s", i);
        }
        break;
      case 'c':
        if (spells(i, "ch")) {
          if (i == 0 && at(2) == 'r') {
            addConsonant(out, "k", i);
          } else if (i == 0 && isVowel(at(2))) {
            addConsonant(out, "S", i);
          } else {
            addConsonant(out, "x", i);
          }
          ++i;
        } else if (spells(i, "ck")) {
          addConsonant(out, "k", i);
          ++i;
        } else if (spells(i, "cc")) {
          addConsonant(out, "k", i);
          if (isFrontLetter(l, i + 2)) addConsonant(out, "s", i + 1);
          ++i;
        } else {
          addConsonant(out, isFrontLetter(l, i + 1) ? "s" : "k", i);
        }
        break;
      case 'g':
        if (m.zh[i]) {
          addConsonant(out, "Z", i);
        } else {
          addConsonant(out, "G", i);
          if (next == 'h' && i == 0) ++i;  // ghetto
        }
        break;
      case 'n':
        if (next == 'g' && !l[i + 1].breaks) {
          addConsonant(out, "N", i);
          ++i;
          // ng before r or l: both sounds (congres).
          if (at(i + 1) == 'r' || at(i + 1) == 'l') addConsonant(out, "G", i);
        } else if (next == 'k' || (next == 'c' && !isFrontLetter(l, i + 2))) {
          addConsonant(out, "N", i);
        } else {
          addConsonant(out, "n", i);
        }
        break;
      case 'p':
        if (next == 'h') {
          addConsonant(out, "f", i);
          ++i;
        } else {
          addConsonant(out, "p", i);
        }
        break;
      case 't':
        if (next == 'h') {
          addConsonant(out, "t", i);
          ++i;
        } else if (next == 'i' && at(i + 2) == 'e' && !l[i + 2].breaks && i > 0 &&
                   [&] {  // -tie at the end: politie, functie, portie
                     std::string rest = plainOf(l, i + 3);
                     return rest.empty() || rest == "s" || rest == "n";
                   }()) {
          char before = l[i - 1].c;
          if (isVowel(before)) {
            addConsonant(out, "t", i);
            addConsonant(out, "s", i);
          } else if (before == 's') {
            addConsonant(out, "t", i);
          } else {
            addConsonant(out, "s", i);
          }
        } else if (spells(i, "tsj")) {
          addConsonant(out, "t", i);
          addConsonant(out, "S", i + 1);
          i += 2;
        } else {
          addConsonant(out, "t", i);
        }
        break;
      case 'q':
        addConsonant(out, "k", i);
        if (next == 'u') {
          addConsonant(out, "w", i + 1);
          ++i;
        }
        break;
      case 'x':
        addConsonant(out, "k", i);
        addConsonant(out, "s", i);
        break;
      case 'z':
        if (next == 'j') {
          addConsonant(out, "Z", i);
          ++i;
        } else {
          addConsonant(out, "z", i);
        }
        break;
      case 'y':
        addConsonant(out, "j", i);
        break;
      default:
        addConsonant(out, std::string(1, c), i);  // b d f h j k l m r v w
    }
  }
  return out;
}

// Stress-attracting endings, with their inflected forms: the offset of the
// stressed vowel's first letter in the ending. An ending counts when a vowel
// comes before it in the word and it starts a vowel group (gemeente has no
// -ente).
struct StressEnding {
  std::string_view ending;
  size_t offset;
  bool diaeresis = false;  // only after a diaeresis (officiële)
};
constexpr StressEnding kStressEndings[] = {
    {"eit", 0}, {"eiten", 0}, {"ier", 0}, {"iers", 0}, {"ieren", 0},
    {"ees", 0}, {"ese", 0}, {"ezen", 0}, {"eel", 0}, {"ele", 0, true}, {"elen", 0, true},
    {"aal", 0}, {"ale", 0}, {"alen", 0}, {"aals", 0},
    {"ant", 0}, {"ante", 0}, {"anten", 0}, {"ent", 0}, {"ente", 0}, {"enten", 0},
    {"ist", 0}, {"iste", 0}, {"isten", 0}, {"isme", 0}, {"ismen", 0},
    {"erij", 2}, {"erijen", 2}, {"ij", 0}, {"ijen", 0},
    {"eur", 0}, {"eurs", 0}, {"eus", 0}, {"euze", 0}, {"euzen", 0},
    {"uur", 0}, {"ure", 0}, {"uren", 0}, {"iek", 0}, {"ieke", 0}, {"ieken", 0},
    {"ief", 0}, {"ieve", 0}, {"ieven", 0}, {"iet", 0}, {"ieten", 0},
    {"aat", 0}, {"aten", 0}, {"eer", 0}, {"eert", 0}, {"eerd", 0}, {"eerde", 0},
    {"eerden", 0}, {"eerbaar", 0}, {"eerbare", 0}, {"eerder", 0}, {"eerders", 0}, {"oen", 0}, {"oenen", 0}, {"oor", 0}, {"ool", 0}, {"oon", 0},
    {"onen", 0}, {"oom", 0}, {"omen", 0}, {"eem", 0}, {"emen", 0}, {"ein", 0},
    {"einen", 0}, {"ijn", 0}, {"ijnen", 0}, {"ijs", 0}, {"ee", 0}, {"eeen", 0},
    {"eau", 0}, {"eaus", 0}, {"et", 0}, {"etten", 0}, {"age", 0}, {"ages", 0}, {"ine", 0}, {"ade", 0},
    {"aden", 0}, {"ode", 0}, {"oden", 0}, {"uut", 0}, {"uten", 0},
};

// The letter that starts the last vowel group before letter `end`, or npos.
size_t lastVowelGroupBefore(std::string_view s, size_t end, size_t from) {
  size_t i = end;
  while (i > from && !isVowel(s[i - 1])) --i;
  if (i == from) return std::string::npos;
  while (i > from && isVowel(s[i - 1])) --i;
  return i;
}

// The letter of the stressed vowel in `s` (the word's part from `from`
// on, as plain letters), or npos for the first vowel.
size_t stressLetter(const std::vector<Letter>& l, std::string_view s, size_t from,
                    const std::function<bool(std::string_view)>& known) {
  std::string_view stem = s.substr(from);
  auto vowelBefore = [&](size_t at) { return hasVowel(s.substr(from, at - from)); };
  // -ie, -ië and their plurals.
  for (std::string_view end : {"ie", "ies", "ieen", "ien"}) {
    if (!endsWith(stem, end)) continue;
    size_t i = s.size() - end.size();
    if (i == from || !vowelBefore(i) || isVowel(s[i - 1])) break;
    bool diaeresis = l[i + 1].breaks;
    if (end == "ien" && !diaeresis) break;
    char before = s[i - 1];
    bool previous = diaeresis || (std::string_view("tslcd").find(before) != std::string_view::npos &&
                                  !endsWith(s.substr(0, i), "crat"));
    if (!previous) return i;
    size_t v = lastVowelGroupBefore(s, i, from);
    return v == std::string::npos ? i : v;
  }
  // Verbs in -eren whose stem has -eert (studeren, studeert) or two
  // syllables (absorberen), and their nouns in -ering; not the verbs and
  // plurals of words in -er (luisteren, herinneren, kinderen).
  for (std::string_view end : {"eren", "ering", "eringen"}) {
    if (!endsWith(stem, end) || !vowelBefore(s.size() - end.size())) continue;
    size_t i = s.size() - end.size();
    if (known && known(std::string(s.substr(0, i)) + "er")) continue;
    size_t groups = 0;
    for (size_t k = from; k < i; ++k)
      if (isVowel(s[k]) && (k == from || !isVowel(s[k - 1]))) ++groups;
    if (groups >= 2 || (known && known(std::string(s.substr(0, i)) + "eert"))) return i;
  }
  // Adjectives in -isch: the vowel before it (topografisch).
  for (std::string_view end : {"isch", "ische", "ischen", "ischer"}) {
    if (!endsWith(stem, end)) continue;
    size_t v = lastVowelGroupBefore(s, s.size() - end.size(), from);
    if (v != std::string::npos) return v;
  }
  for (const StressEnding& e : kStressEndings) {
    if (!endsWith(stem, e.ending)) continue;
    size_t i = s.size() - e.ending.size();
    if (!vowelBefore(i) || (e.diaeresis && !l[i].breaks)) continue;
    // A vowel before the ending joins it, except the i of iee and ieu.
    if (!l[i].breaks && isVowel(s[i - 1]) && !(s[i - 1] == 'i' && s[i] == 'e')) continue;
    return i + e.offset;
  }
  // A first part with its linking s (universiteits-, investerings-).
  if (endsWith(stem, "s") && stem.size() > 3)
    return stressLetter(l, s.substr(0, s.size() - 1), from, known);
  return std::string::npos;
}

bool isVoicedObstruent(const std::string& p) {
  return p == "b" || p == "d" || p == "g" || p == "G" || p == "v" || p == "z" || p == "Z";
}
bool isVoicelessObstruent(const std::string& p) {
  return p == "p" || p == "t" || p == "k" || p == "f" || p == "s" || p == "x" || p == "S";
}
bool isConsonant(const std::string& p) {
  return std::string_view("aeiouyAEIOUY@29").find(p[0]) == std::string_view::npos;
}
std::string devoiced(const std::string& p) {
  if (p == "b") return "p";
  if (p == "d") return "t";
  if (p == "g") return "k";
  if (p == "G") return "x";
  if (p == "v") return "f";
  if (p == "z") return "s";
  return "S";
}

// Endings after -ig and -lijk that keep them suffixes.
bool suffixTail(std::string_view rest) {
  return oneOf(rest, {"", "e", "en", "er", "ere", "eren", "ers", "s", "st", "ste", "sten",
                      "heid", "heden", "d", "de", "den", "t", "te", "ten", "ing", "ingen"});
}

// One part of a word (no compound inside) as phones, stressed or not.
std::vector<std::string> transcribePart(std::string_view part, bool stressed,
                                        const std::function<bool(std::string_view)>& known) {
  std::vector<Letter> l = *lettersOf(part);
  std::string s = plainOf(l);
  Marks m{std::vector<bool>(l.size()), std::vector<bool>(l.size()), std::vector<bool>(l.size()),
          std::vector<bool>(l.size()), std::vector<bool>(l.size())};
  // Unstressed prefixes, one after another (ver-ge-lijken).
  size_t from = 0;
  for (int k = 0; k < 2; ++k) {
    size_t n = prefixLength(std::string_view(s).substr(from), known,
                            [&](size_t at) { return l[from + at].breaks; });
    if (n == 0) break;
    std::string_view p = std::string_view(s).substr(from, n);
    if (p == "be" || p == "ge" || p == "ver") m.prefixSchwa[from + 1] = true;
    from += n;
    l[from].breaks = true;
  }
  // -ig, -lijk, -isch, -age.
  for (size_t i = from + 1; i + 1 < s.size(); ++i) {
    std::string_view head = std::string_view(s).substr(from, i - from);
    if (!hasVowel(head)) continue;
    if (s.compare(i, 4, "lijk") == 0 && suffixTail(std::string_view(s).substr(i + 4))) {
      m.schwa[i + 1] = true;
    } else if (s.compare(i, 2, "ig") == 0 && !isVowel(s[i - 1]) &&
               suffixTail(std::string_view(s).substr(i + 2))) {
      m.schwa[i] = true;
    } else if (s.compare(i, 4, "isch") == 0 && !isVowel(s[i - 1]) &&
               oneOf(std::string_view(s).substr(i + 4), {"", "e", "en", "er", "ere"})) {
      m.tenseI[i] = true;
      m.schS[i + 1] = true;
    }
  }
  if (s.size() > 3 && endsWith(s, "sch")) m.schS[s.size() - 3] = true;
  for (std::string_view end : {"age", "ages"}) {
    if (!endsWith(s, end)) continue;
    size_t i = s.size() - end.size();
    if (i > from && hasVowel(std::string_view(s).substr(from, i - from)) && !isVowel(s[i - 1]))
      m.zh[i + 1] = true;
  }
  std::vector<Sound> sounds = soundsOf(l, m);
  // Syllable length of single vowel letters.
  for (Sound& sound : sounds) {
    if (!sound.single) continue;
    bool open = openSyllable(l, sound.letter);
    switch (sound.phone[0]) {
      case 'a': sound.phone = std::string(open ? "a:" : "A"); break;
      case 'e': sound.phone = std::string(open ? "e:" : "E"); break;
      case 'i': sound.phone = std::string(open ? "i" : "I"); break;
      case 'o': sound.phone = std::string(open ? "o:" : "O"); break;
      default: sound.phone = std::string(open ? "y" : "Y");
    }
  }
  // The stressed vowel.
  size_t stress = std::string::npos;
  for (size_t k = 0; k < sounds.size(); ++k)
    if (sounds[k].vowel && sounds[k].acute) {
      stress = k;
      break;
    }
  if (stress == std::string::npos) {
    size_t letter = stressLetter(l, s, from, known);
    for (size_t k = 0; k < sounds.size(); ++k) {
      if (!sounds[k].vowel) continue;
      if (letter == std::string::npos ? sounds[k].letter >= from && sounds[k].phone != "@"
                                      : sounds[k].letter >= letter) {
        stress = k;
        break;
      }
    }
  }
  if (stress == std::string::npos)
    for (size_t k = 0; k < sounds.size(); ++k)
      if (sounds[k].vowel) {
        stress = k;
        break;
      }
  // An e after the stress is a schwa in an open syllable, before l, m, n,
  // r (wandelen, ochtend, Amsterdam) and a final s (katjes), not before
  // other consonants (Utrecht, -weg); an open e before the stress that does
  // not start the word is one too (telefoon, generaal, interessant).
  for (size_t k = stress + 1; k < sounds.size(); ++k) {
    if (!sounds[k].reducible) continue;
    size_t next = sounds[k].letter + 1;
    if (openSyllable(l, sounds[k].letter) ||
        (next < l.size() && std::string_view("lmnr").find(l[next].c) != std::string_view::npos) ||
        (next + 1 == l.size() && l[next].c == 's'))  // -jes, -tjes
      sounds[k].phone = std::string("@");
  }
  bool firstVowel = true;
  for (size_t k = 0; k < stress; ++k) {
    if (!sounds[k].vowel || sounds[k].letter < from) continue;
    if (!firstVowel && sounds[k].reducible && sounds[k].phone == "e:") sounds[k].phone = std::string("@");
    firstVowel = false;
  }
  // Final devoicing, also at the end of a syllable before a voiceless
  // obstruent, h or a nasal (gezondheid, vlagmast).
  for (size_t k = sounds.size(); k-- > 0;) {
    if (!isVoicedObstruent(sounds[k].phone)) continue;
    if (k + 1 == sounds.size()) {
      sounds[k].phone = devoiced(sounds[k].phone);
      continue;
    }
    const std::string& after = sounds[k + 1].phone;
    if (isVoicelessObstruent(after) || after == "h" || after == "m" || after == "n" ||
        after == "N")
      sounds[k].phone = devoiced(sounds[k].phone);
  }
  for (size_t k = 1; k < sounds.size(); ++k) {
    const std::string& p = sounds[k].phone;
    if ((p == "v" || p == "z" || p == "G") && isVoicelessObstruent(sounds[k - 1].phone))
      sounds[k].phone = devoiced(p);
  }
  std::vector<std::string> phones;
  for (size_t k = 0; k < sounds.size(); ++k) {
    // One sound for a doubled consonant (hebt: p t stays, vindt: t).
    if (!sounds[k].vowel && !phones.empty() && phones.back() == sounds[k].phone) continue;
    phones.push_back(sounds[k].phone + (stressed && k == stress ? "1" : ""));
  }
  return phones;
}

// A part's phones: from the table of irregular words, else by the rules.
std::vector<std::string> partPhones(std::string_view part, bool stressed,
                                    const std::function<bool(std::string_view)>& known) {
  auto entry = irregularWords().find(std::string(part));
  if (entry == irregularWords().end()) return transcribePart(part, stressed, known);
  std::vector<std::string> phones;
  std::istringstream in(entry->second);
  for (std::string phone; in >> phone;) {
    if (!stressed && phone.back() == '1') phone.pop_back();
    phones.push_back(phone);
  }
  return phones;
}

// Whole words that end a compound only as suffixes do.
bool suffixLike(std::string_view rest) {
  return oneOf(rest, {"ing", "ingen", "heid", "heden", "lijk", "lijke", "lijker", "baar", "bare",
                      "loos", "loze", "zaam", "zame", "schap", "schappen", "dom", "achtig",
                      "achtige", "isch", "ische", "nis", "sen", "aar", "aars", "erij", "tje",
                      "tjes", "etje", "etjes", "pje", "pjes", "kje", "kjes", "ier", "iers",
                      "ist", "isten", "ant", "ent", "ens", "ies", "iet", "ine", "ster",
                      "sters", "elen", "eren", "aren", "oren", "uren", "ende", "ener"});
}

bool validRest(std::string_view rest, const std::function<bool(std::string_view)>& known) {
  return rest.size() >= 3 && known(rest) && hasFullVowel(rest) && !suffixLike(rest) &&
         (isVowel(rest[0]) ? rest.size() >= 4 : validOnset(rest));
}

}  // namespace

DutchTranscriber::DutchTranscriber(std::function<bool(std::string_view)> knownWord)
    : knownWord_(std::move(knownWord)) {}

bool DutchTranscriber::known(std::string_view word) const {
  return knownWord_ && knownWord_(word);
}

bool DutchTranscriber::splitCompound(std::string_view word, int depth,
                                     std::vector<std::string>& parts) const {
  if (!knownWord_ || depth > 4 || word.size() < 6) return false;
  std::string w(word);
  size_t prefix = prefixLength(w, knownWord_);
  for (size_t i = w.size() - 3; i >= 2; --i) {
    std::string_view first = std::string_view(w).substr(0, i);
    bool particle = oneOf(first, {"af", "op", "in", "na", "on"});
    if (i < 3 && !particle) break;
    if (oneOf(first, {"ver", "ont", "her", "ge", "be", "er", "te", "mis"}) ||
        !hasFullVowel(first) || !known(first))
      continue;
    // A short first part that ends in a vowel letter is often the first
    // syllable of a word (vegeteert is not vege-teert, realisten not
    // rea-listen): it must end in a vowel letter group, or in a single a,
    // i or o (foto), or in a single e before a long rest (file-verkeer).
    if (i <= 4 && isVowel(first.back())) {
      bool group = i >= 2 && isVowel(first[i - 2]);
      if (group && !oneOf(first.substr(i - 2), {"aa", "ee", "oo", "uu", "ie", "oe", "eu", "ij",
                                                "ei", "ui", "ou", "au"}))
        continue;
      if (!group && first.back() == 'e' && w.size() - i < 6) continue;
    }
    // A short first part that is an unstressed prefix and a known word
    // (bestaan: be-staan, not bes-taan) is no compound.
    if (i <= 4 && prefix > 0 && known(std::string_view(w).substr(prefix))) continue;
    for (std::string_view link : {"", "s", "en", "e"}) {
      if (w.compare(i, link.size(), link) != 0) continue;
      std::string_view rest = std::string_view(w).substr(i + link.size());
      if (rest.size() < 3) continue;
      std::vector<std::string> restParts;
      if (particle) {
        // A particle before a word stressed on its ending is a loan's first
        // syllable (informatie is not in-formatie).
        if (!validRest(rest, knownWord_)) continue;
        std::vector<Letter> restLetters = *lettersOf(rest);
        size_t stress = stressLetter(restLetters, rest, 0, {});
        if (stress != std::string::npos && stress > rest.find_first_of("aeiouy")) continue;
        restParts = {std::string(rest)};
      } else if (!splitCompound(rest, depth + 1, restParts)) {
        if (!validRest(rest, knownWord_)) continue;
        restParts = {std::string(rest)};
      }
      // An inflected form splits where its known stem splits: roemende is
      // roemen-de, not roe-mende, as roemen is no roe-men.
      bool stemSplits = true;
      for (std::string_view ending : {"e", "en", "s", "de", "te", "den", "ten", "ende", "er",
                                      "ers", "st", "ste", "t", "d", "je", "jes", "ing", "ingen"}) {
        if (!endsWith(w, ending)) continue;
        std::string_view stem = std::string_view(w).substr(0, w.size() - ending.size());
        if (stem.size() <= i + link.size() || !known(stem)) continue;
        std::string_view stemRest = stem.substr(i + link.size());
        std::vector<std::string> ignored;
        if (!validRest(stemRest, knownWord_) && !splitCompound(stemRest, depth + 1, ignored))
          stemSplits = false;
      }
      if (!stemSplits) continue;
      std::vector<std::string> firstParts;
      if (!splitCompound(first, depth + 1, firstParts)) firstParts = {std::string(first)};
      firstParts.back() += link;
      parts = firstParts;
      parts.insert(parts.end(), restParts.begin(), restParts.end());
      return true;
    }
  }
  return false;
}

std::vector<std::string> DutchTranscriber::parts(std::string_view word) const {
  std::vector<std::string> found;
  if (splitCompound(word, 0, found)) return found;
  return {std::string(word)};
}

std::optional<std::string> DutchTranscriber::transcribe(std::string_view word) const {
  std::optional<std::vector<Letter>> letters = lettersOf(word);
  if (!letters || word.empty()) return std::nullopt;
  auto entry = functionWords().find(std::string(word));
  if (entry != functionWords().end()) return entry->second;
  entry = irregularWords().find(std::string(word));
  if (entry != irregularWords().end()) return entry->second;
  if (!hasVowel(plainOf(*letters))) return std::nullopt;
  std::vector<std::string> all;
  bool first = true;
  for (const std::string& part : parts(word)) {
    for (std::string& phone : partPhones(part, first, knownWord_)) {
      if (!all.empty()) {
        // v z G voiceless after a voiceless obstruent (uitgang, afvroor),
        // and one consonant where a part ends in the one the next starts
        // with (boekkast).
        if ((phone == "v" || phone == "z" || phone == "G") && isVoicelessObstruent(all.back()))
          phone = devoiced(phone);
        if (all.back() == phone && isConsonant(phone)) continue;
      }
      all.push_back(std::move(phone));
    }
    first = false;
  }
  std::string out;
  for (const std::string& phone : all) {
    if (!out.empty()) out += ' ';
    out += phone;
  }
  return out;
}

std::vector<std::string> dutchTableWords() {
  std::vector<std::string> words;
  for (const Entry& e : kTable) words.push_back(utf8ToLatin1Letters(e.word));
  for (const Entry& e : kIrregular) words.push_back(utf8ToLatin1Letters(e.word));
  return words;
}
