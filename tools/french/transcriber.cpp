#include "tools/french/transcriber.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "languages/latin1_input.h"

// How a word is read. First its silent end is found (tailOf): a final e,
// -es, the -ent of a verb, or final consonants that are not sounded; what
// is left is the word's core, and "muteE" says whether a silent e follows
// the core (then the core's last consonants are sounded, as in "porte").
// The letter rules then read the core left to right, looking past it only
// to see what follows a letter (a silent e still softens g in "mange" and
// undoes the nasal vowel of "une"). An unaccented e is read from the
// consonants after it: E before two consonants or at the end of the core,
// otherwise a schwa, which a last pass drops where one consonant stands on
// each side of it after a vowel. Stress goes on the last vowel but @.
namespace {

// Latin-1 bytes of the French letters beyond a-z.
constexpr char kAGrave = '\xE0', kACirc = '\xE2', kADiaer = '\xE4', kAE = '\xE6',
               kCCedil = '\xE7', kEGrave = '\xE8', kEAcute = '\xE9', kECirc = '\xEA',
               kEDiaer = '\xEB', kICirc = '\xEE', kIDiaer = '\xEF', kOCirc = '\xF4',
               kODiaer = '\xF6', kUGrave = '\xF9', kUCirc = '\xFB', kUDiaer = '\xFC',
               kYDiaer = '\xFF';

bool isVowel(char c) {
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
    case kAGrave: case kACirc: case kADiaer: case kAE: case kEGrave: case kEAcute:
    case kECirc: case kEDiaer: case kICirc: case kIDiaer: case kOCirc: case kODiaer:
    case kUGrave: case kUCirc: case kUDiaer: case kYDiaer:
      return true;
    default:
      return false;
  }
}
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || isVowel(c) || c == kCCedil; }
// Vowels before which c is s and g is Z.
bool isFront(char c) {
  return c == 'e' || c == 'i' || c == 'y' || c == kEAcute || c == kEGrave || c == kECirc ||
         c == kEDiaer || c == kICirc || c == kIDiaer || c == kAE;
}
bool isObstruent(char c) { return std::string_view("pbtdckgfv").find(c) != std::string_view::npos; }
bool isLiquid(char c) { return c == 'l' || c == 'r'; }

const std::set<std::string_view> kVowelPhones = {"a", "e", "E", "i", "o", "O", "u", "y",
                                                 "2", "9", "@", "a~", "e~", "o~", "9~"};

struct Entry {
  std::string_view word;  // UTF-8
  std::string_view phones;
};

// Words the rules get wrong, written as they sound, with their stress.
constexpr Entry kIrregular[] = {
    {"femme", "f a1 m"}, {"femmes", "f a1 m"}, {"monsieur", "m @ s j 21"},
    {"messieurs", "m e s j 21"}, {"madame", "m a d a1 m"}, {"mesdames", "m e d a1 m"},
    {"mademoiselle", "m a d m w a z E1 l"}, {"oignon", "O J o~1"}, {"oignons", "O J o~1"},
    {"second", "s @ g o~1"}, {"seconds", "s @ g o~1"}, {"seconde", "s @ g o~1 d"},
    {"secondes", "s @ g o~1 d"}, {"secondaire", "s @ g o~ d E1 R"}, {"fils", "f i1 s"},
    {"pays", "p e i1"}, {"paysan", "p e i z a~1"}, {"paysans", "p e i z a~1"},
    {"paysanne", "p e i z a1 n"}, {"paysage", "p e i z a1 Z"}, {"paysages", "p e i z a1 Z"},
    {"août", "u1 t"}, {"aout", "u1 t"}, {"ville", "v i1 l"}, {"villes", "v i1 l"},
    {"mille", "m i1 l"}, {"tranquille", "t R a~ k i1 l"}, {"tranquilles", "t R a~ k i1 l"},
    {"eu", "y1"}, {"eus", "y1"}, {"eut", "y1"}, {"eue", "y1"}, {"eues", "y1"},
    {"eûmes", "y1 m"}, {"eûtes", "y1 t"}, {"eurent", "y1 R"}, {"gars", "g a1"},
    {"oeufs", "21"}, {"boeufs", "b 21"}, {"os", "O1 s"}, {"huit", "H i1 t"},
    {"sept", "s E1 t"}, {"six", "s i1 s"}, {"dix", "d i1 s"},
    {"automne", "o t O1 n"}, {"automnes", "o t O1 n"}, {"condamner", "k o~ d a n e1"},
    {"condamné", "k o~ d a n e1"}, {"damner", "d a n e1"}, {"ennemi", "E n m i1"},
    {"ennemis", "E n m i1"}, {"ennemie", "E n m i1"}, {"solennel", "s O l a n E1 l"},
    {"solennelle", "s O l a n E1 l"}, {"solennellement", "s O l a n E l m a~1"},
    {"solennité", "s O l a n i t e1"}, {"gageure", "g a Z y1 R"}, {"gageures", "g a Z y1 R"}, {"hier", "j E1 R"}, {"fier", "f j E1 R"},
    {"fiers", "f j E1 R"}, {"tiers", "t j E1 R"}, {"examen", "E g z a m e~1"},
    {"examens", "E g z a m e~1"}, {"abdomen", "a b d O m E1 n"}, {"pollen", "p O l E1 n"},
    {"amen", "a m E1 n"}, {"spécimen", "s p e s i m E1 n"}, {"lichen", "l i k E1 n"},
    {"dolmen", "d O l m E1 n"}, {"gluten", "g l y t E1 n"}, {"hymen", "i m E1 n"},
    {"parfum", "p a R f 9~1"}, {"parfums", "p a R f 9~1"}, {"clef", "k l e1"},
    {"clefs", "k l e1"}, {"caoutchouc", "k a u t S u1"}, {"zinc", "z e~1 g"},
    {"alcool", "a l k O1 l"}, {"alcools", "a l k O1 l"}, {"zoo", "z o1"},
    {"choeur", "k 91 R"}, {"choeurs", "k 91 R"}, {"écho", "e k o1"}, {"échos", "e k o1"},
    {"chaos", "k a o1"}, {"moelle", "m w a1 l"}, {"moelleux", "m w a l 21"},
    {"poêle", "p w a1 l"}, {"poële", "p w a1 l"}, {"noël", "n O E1 l"},
    {"canoë", "k a n O e1"}, {"wagon", "v a g o~1"}, {"wagons", "v a g o~1"},
    {"week-end", "w i k E1 n d"}, {"clown", "k l u1 n"}, {"football", "f u t b O1 l"},
    {"shampooing", "S a~ p w e~1"}, {"aquarium", "a k w a R j O1 m"},
    {"équateur", "e k w a t 91 R"}, {"quatuor", "k w a t H O1 R"}, {"square", "s k w a1 R"},
    {"yacht", "j O1 t"}, {"baptême", "b a t E1 m"}, {"baptiser", "b a t i z e1"},
    {"sculpter", "s k y l t e1"}, {"sculpteur", "s k y l t 91 R"},
    {"sculpture", "s k y l t y1 R"}, {"faisons", "f @ z o~1"}, {"faisais", "f @ z E1"},
    {"faisait", "f @ z E1"}, {"faisaient", "f @ z E1"}, {"faisant", "f @ z a~1"},
    {"faisions", "f @ z j o~1"}, {"faisiez", "f @ z j e1"}, {"paon", "p a~1"},
    {"faon", "f a~1"}, {"taon", "t a~1"}, {"chrétien", "k R e t j e~1"},
    {"chrétiens", "k R e t j e~1"}, {"chrétienne", "k R e t j E1 n"},
    {"inertie", "i n E R s i1"}, {"dessus", "d @ s y1"}, {"dessous", "d @ s u1"},
    {"chef-d'oeuvre", "S E d 91 v R"}, {"chefs-d'oeuvre", "S E d 91 v R"},
    {"soixante", "s w a s a~1 t"}, {"vrai", "v R E1"}, {"vrais", "v R E1"},
    {"mai", "m E1"}, {"cul", "k y1"}, {"soûl", "s u1"}, {"saoul", "s u1"},
    {"oignonière", "O J O n j E1 R"}, {"orchestre", "O R k E1 s t R"},
    {"fusil", "f y z i1"}, {"gentil", "Z a~ t i1"}, {"gentils", "Z a~ t i1"},
    {"aiguille", "e g H i1 j"}, {"aiguilles", "e g H i1 j"}, {"net", "n E1 t"},
    // Loans whose final -er or -en keeps its consonant.
    {"hiver", "i v E1 R"}, {"hivers", "i v E1 R"}, {"enfer", "a~ f E1 R"},
    {"enfers", "a~ f E1 R"}, {"amer", "a m E1 R"}, {"amers", "a m E1 R"},
    {"cancer", "k a~ s E1 R"}, {"super", "s y p E1 R"}, {"hamster", "a m s t E1 R"},
    {"laser", "l a z E1 R"}, {"revolver", "R e v O l v E1 R"}, {"poker", "p O k E1 R"},
    {"cuiller", "k H i j E1 R"}, {"éther", "e t E1 R"}, {"univers", "y n i v E1 R"},
    {"travers", "t R a v E1 R"}, {"envers", "a~ v E1 R"}, {"divers", "d i v E1 R"},
    {"pervers", "p E R v E1 R"}, {"revers", "R @ v E1 R"}, {"geyser", "Z E z E1 R"},
};

// Function words, spoken without stress; elided forms are among them.
constexpr Entry kFunctionWords[] = {
    {"le", "l @"}, {"la", "l a"}, {"les", "l e"}, {"l'", "l"}, {"un", "9~"}, {"une", "y n"},
    {"des", "d e"}, {"de", "d @"}, {"du", "d y"}, {"d'", "d"}, {"au", "o"}, {"aux", "o"},
    {"je", "Z @"}, {"j'", "Z"}, {"tu", "t y"}, {"il", "i l"}, {"elle", "E l"}, {"on", "o~"},
    {"nous", "n u"}, {"vous", "v u"}, {"ils", "i l"}, {"elles", "E l"}, {"me", "m @"},
    {"m'", "m"}, {"te", "t @"}, {"t'", "t"}, {"se", "s @"}, {"s'", "s"}, {"ce", "s @"},
    {"c'", "s"}, {"ma", "m a"}, {"ta", "t a"}, {"sa", "s a"}, {"mon", "m o~"},
    {"ton", "t o~"}, {"son", "s o~"}, {"mes", "m e"}, {"tes", "t e"}, {"ses", "s e"},
    {"nos", "n o"}, {"vos", "v o"}, {"notre", "n O t R"}, {"votre", "v O t R"},
    {"leur", "l 9 R"}, {"leurs", "l 9 R"}, {"cet", "s E t"}, {"cette", "s E t"},
    {"ces", "s e"}, {"qui", "k i"}, {"que", "k @"}, {"qu'", "k"}, {"quoi", "k w a"},
    {"dont", "d o~"}, {"où", "u"}, {"et", "e"}, {"ou", "u"}, {"mais", "m E"},
    {"donc", "d o~ k"}, {"or", "O R"}, {"ni", "n i"}, {"car", "k a R"}, {"à", "a"},
    {"en", "a~"}, {"dans", "d a~"}, {"par", "p a R"}, {"pour", "p u R"}, {"sur", "s y R"},
    {"sous", "s u"}, {"avec", "a v E k"}, {"sans", "s a~"}, {"chez", "S e"},
    {"vers", "v E R"}, {"entre", "a~ t R"}, {"ne", "n @"}, {"n'", "n"}, {"pas", "p a"},
    {"y", "i"}, {"si", "s i"}, {"comme", "k O m"}, {"quand", "k a~"},
    {"lorsque", "l O R s k"}, {"lorsqu'", "l O R s k"}, {"puisque", "p H i s k"},
    {"puisqu'", "p H i s k"}, {"jusque", "Z y s k"}, {"jusqu'", "Z y s k"},
    {"quelque", "k E l k"}, {"quelqu'", "k E l k"}, {"quoique", "k w a k"},
    {"quoiqu'", "k w a k"}, {"presqu'", "p R E s k"}, {"aujourd'", "o Z u R d"},
    {"est", "E"}, {"es", "E"}, {"ai", "e"}, {"as", "a"}, {"a", "a"}, {"ont", "o~"},
    {"sont", "s o~"}, {"suis", "s H i"}, {"sommes", "s O m"}, {"êtes", "E t"},
    {"avons", "a v o~"}, {"avez", "a v e"},
};

// Final letters sounded against the general rule, by word (a plural's s
// is looked up without it: cactus, os).
const std::set<std::string_view> kSoundedS = {
    "bus", "ours", "sens", "mars", "hélas", "atlas", "lis", "lys", "maïs", "jadis", "oasis",
    "tennis", "iris", "vis", "métis", "gratis", "bis", "ibis", "pubis", "cannabis",
    "clitoris", "pénis", "myosotis", "syphilis", "tournevis", "albatros", "pathos",
    "rhinocéros", "cosmos", "thermos", "tétanos", "pancréas", "vasistas", "cactus", "virus",
    "bonus", "campus", "terminus", "sinus", "cosinus", "humus", "autobus", "rébus",
    "omnibus", "hiatus", "processus", "consensus", "blocus", "foetus", "lotus",
    "prospectus", "cumulus", "angélus", "minibus", "abribus", "tonus", "papyrus",
    "eucalyptus", "lapsus", "rictus", "détritus", "cursus", "chorus", "stimulus", "plexus",
    "anus", "focus", "crocus", "rhésus", "typhus", "opus", "tumulus", "aloès", "faciès",
    "palmarès", "herpès", "moeurs", "mœurs", "express", "fils", "os", "ananas", "laps",
    "biceps", "triceps", "forceps", "relaps", "mérinos", "hibiscus", "agnus", "calvados",
    "fracas",
};
const std::set<std::string_view> kSoundedT = {
    "but", "brut", "chut", "rut", "scorbut", "azimut", "occiput", "mazout", "yaourt", "dot",
    "mat", "granit", "déficit", "transit", "accessit", "zut", "kit", "watt", "volt", "kilt",
    "kart", "fat", "prurit", "coït", "introït", "exit", "huit", "net", "chott", "bit",
};
const std::set<std::string_view> kSoundedD = {"sud", "raid", "bled", "caïd", "oued", "lad",
                                              "stand", "yod", "fjord", "plaid", "tweed",
                                              "celluloïd", "farad", "baroud"};
const std::set<std::string_view> kSoundedP = {"cap", "stop", "top", "handicap", "rap",
                                              "gap", "flop", "hop", "pop", "scalp", "cep"};
const std::set<std::string_view> kSoundedX = {
    "index", "silex", "latex", "codex", "cortex", "apex", "vortex", "thorax", "anthrax",
    "borax", "lynx", "larynx", "sphinx", "pharynx", "onyx", "coccyx", "box", "fax", "lux",
    "flux", "reflux", "influx", "afflux", "mix", "phénix", "préfix", "suffix", "fox",
    "sphinx", "thorax", "xérox", "relax", "telex", "télex", "perplex", "rex", "sex",
};
const std::set<std::string_view> kSoundedZ = {"gaz", "quiz", "fez", "merguez", "jazz", "raz"};
const std::set<std::string_view> kSilentC = {"tabac", "estomac", "porc", "clerc", "croc",
                                             "accroc", "escroc", "marc", "broc",
                                             "raccroc", "cric", "almanach"};
const std::set<std::string_view> kSilentF = {"cerf", "nerf", "cerfs", "nerfs"};
const std::set<std::string_view> kSilentL = {"outil", "persil", "sourcil", "nombril",
                                             "chenil", "fournil", "coutil", "baril",
                                             "grésil", "pouls", "courtil", "goupil"};
// -ect whose c t are silent, ending in E: respect "R E s p E".
const std::set<std::string_view> kSilentCt = {"respect", "aspect", "suspect",
                                              "circonspect", "irrespect"};
// Words in -ent that are both a verb form and a noun or adjective: the
// noun's or adjective's reading, the commoner one.
const std::set<std::string_view> kNounEnt = {
    "couvent", "président", "résident", "parent", "content", "talent", "excellent",
    "violent", "différent", "précédent", "excédent", "négligent", "expédient", "affluent",
    "influent", "confluent", "convergent", "divergent", "émergent", "urgent", "évident",
    "somnolent", "adhérent", "équivalent", "coïncident", "dissident", "détergent",
    "indulgent", "afférent", "incident", "accident", "confident", "agent", "accent",
    "apparent", "compétent", "insolent", "régent", "arpent", "prévalent",
};
// Verb forms in -ent whose infinitive the test below cannot find.
const std::set<std::string_view> kVerbEnt = {"meurent", "peuvent", "veulent", "pleuvent",
                                             "meuvent", "émeuvent", "doivent", "boivent",
                                             "reçoivent", "aperçoivent", "conçoivent"};
// Letters at the start of a word after which ch is k, gn is g n, ill is i l.
constexpr std::string_view kChIsK[] = {"chor", "cholé", "cholest", "chiro", "orchestr",
                                       "orchid", "archéo", "archange", "archaï", "psycho",
                                       "psychia", "eucharist", "bacchan", "chrom", "krach"};
constexpr std::string_view kGnIsGN[] = {"diagnost", "agnost", "gnos", "gnom", "gnou",
                                        "stagn", "cogniti", "magnat", "prognath"};
constexpr std::string_view kIllIsIL[] = {"vill", "mill", "tranquill", "distill", "oscill",
                                         "instill", "pupill", "lill", "bacill", "codicill",
                                         "fibrill", "armill", "cyrill", "capillar"};

std::string latin1(std::string_view utf8) { return utf8ToLatin1Letters(utf8); }

std::set<std::string> latin1Set(const std::set<std::string_view>& words) {
  std::set<std::string> set;
  for (std::string_view w : words) set.insert(latin1(w));
  return set;
}

bool inSet(const std::set<std::string_view>& words, const std::string& word) {
  static std::map<const void*, std::set<std::string>> converted;
  auto it = converted.find(&words);
  if (it == converted.end()) it = converted.emplace(&words, latin1Set(words)).first;
  return it->second.count(word) > 0;
}

template <size_t N>
bool startsWithAny(const std::string& word, const std::string_view (&starts)[N]) {
  for (std::string_view s : starts)
    if (word.starts_with(latin1(s))) return true;
  return false;
}

const std::map<std::string, std::string>& tableOf(const Entry* begin, const Entry* end) {
  static std::map<const Entry*, std::map<std::string, std::string>> tables;
  auto it = tables.find(begin);
  if (it == tables.end()) {
    std::map<std::string, std::string> table;
    for (const Entry* e = begin; e != end; ++e) table.emplace(latin1(e->word), e->phones);
    it = tables.emplace(begin, std::move(table)).first;
  }
  return it->second;
}
const std::map<std::string, std::string>& irregular() {
  return tableOf(std::begin(kIrregular), std::end(kIrregular));
}
const std::map<std::string, std::string>& functionWords() {
  return tableOf(std::begin(kFunctionWords), std::end(kFunctionWords));
}

// The silent end of a word: the core is w[0, end); a silent e follows it
// when muteE; finalE is the sound of an e that ends the core (parler, pied,
// jouet).
struct Tail {
  size_t end;
  bool muteE = false;
  std::string finalE = "@";
};

bool vowelBefore(const std::string& w, size_t k) {
  for (size_t j = 0; j < k; ++j)
    if (isVowel(w[j])) return true;
  return false;
}

// Whether the final consonant of the core w[0, end) is silent; `word` is the
// word without a plural s, for the tables.
bool silentFinal(const std::string& w, size_t end, const std::string& word) {
  char c = w[end - 1], prev = end >= 2 ? w[end - 2] : '\0';
  char before = end >= 3 ? w[end - 3] : '\0';
  switch (c) {
    case 't':
      if (inSet(kSoundedT, word)) return false;
      if (prev == 's' || prev == 'c') return false;  // ouest; direct (respect: below)
      if (prev == 'p') return before == 'm' || before == 'n';
      return true;
    case 'd': return !inSet(kSoundedD, word);
    case 'p':
      if (inSet(kSoundedP, word)) return false;
      return prev == 'o' || prev == 'a' || prev == 'u' || prev == 'm' || prev == 'r';
    case 'g':
      // -ing of loans is sounded (parking), -oing and -eing are not (poing).
      if (prev == 'n' && before == 'i' && end >= 4 && !isVowel(w[end - 4])) return false;
      return prev == 'n' || prev == 'r';
    case 'c': return inSet(kSilentC, word) || (prev == 'n' && word != "donc");
    case 'b': return prev == 'm';
    case 'l': return inSet(kSilentL, word);
    case 'f': return inSet(kSilentF, word);
    default: return false;
  }
}

Tail tailOf(const std::string& w, bool verbEnt) {
  size_t end = w.size();
  if (verbEnt) return {end - 3, true};
  if (end > 2 && w.ends_with("es") && vowelBefore(w, end - 2)) return {end - 2, true};
  if (end > 1 && w.back() == 'e' && vowelBefore(w, end - 1)) return {end - 1, true};
  Tail tail{end};
  std::string word = w;
  // A final s, x or z.
  char last = w.back();
  if ((last == 's' && !inSet(kSoundedS, w) && !w.ends_with("ss")) ||
      (last == 'x' && !inSet(kSoundedX, w)) ||
      (last == 'z' && !inSet(kSoundedZ, w))) {
    --end;
    word.pop_back();
    if (last == 'z') tail.finalE = "e";
  }
  if (end == 0) return {w.size()};
  // -er: the r is silent and the e is "e", unless the word has one vowel
  // (mer, fer, ver) or is a loan in the irregular table.
  if (w[end - 1] == 'r' && end >= 2 && w[end - 2] == 'e' && vowelBefore(w, end - 2)) {
    return {end - 1, false, "e"};
  }
  if (end >= 2 && silentFinal(w, end, word)) {
    char c = w[end - 1];
    --end;
    if (c == 'd' && w[end - 1] == 'e') tail.finalE = "e";  // pied
    // Two silent letters: doigt, vingt, prompt, instinct.
    if (c == 't' && end >= 1 && (w[end - 1] == 'g' || w[end - 1] == 'p')) --end;
  } else if (end >= 3 && w[end - 1] == 't' && w[end - 2] == 'c' &&
             (inSet(kSilentCt, word) || w[end - 3] == 'n')) {
    end -= 2;  // respect, instinct
  }
  if (tail.finalE == "@" && end >= 1 && w[end - 1] == 'e' && end < w.size()) tail.finalE = "E";
  tail.end = end;
  return tail;
}

struct Sound {
  std::string phone;
  bool schwa = false;  // an e muet that may be dropped
};

bool isVowelPhone(const std::string& phone) { return kVowelPhones.count(phone) > 0; }

// Reads the core of one word by the letter rules.
class Reader {
 public:
  Reader(const std::string& w, const Tail& tail, const std::function<bool(const std::string&)>& known)
      : w_(w), end_(tail.end), muteE_(tail.muteE), finalE_(tail.finalE), known_(known) {}

  std::vector<Sound> read() {
    while (i_ < end_) {
      if (isVowel(w_[i_])) {
        vowel();
      } else {
        consonant();
      }
    }
    return sounds_;
  }

 private:
  char at(size_t k) const { return k < w_.size() ? w_[k] : '\0'; }
  char prev() const { return i_ > 0 ? w_[i_ - 1] : '\0'; }
  bool vowelInCore(size_t k) const { return k < end_ && isVowel(w_[k]); }
  // A vowel at k that is sounded: not an e muet silent after a vowel
  // (dévouement, remercierai).
  bool soundedVowelAt(size_t k) const {
    if (!vowelInCore(k)) return false;
    bool silentE = w_[k] == 'e' && k + 2 < end_ && !isVowel(w_[k + 1]) && w_[k + 1] != 'x' &&
                   isVowel(w_[k + 2]) && !nasalAt(k + 1);
    return !silentE;
  }
  bool starts(std::string_view s) const {
    return i_ + s.size() <= end_ && w_.compare(i_, s.size(), s) == 0;
  }
  void emit(std::string_view phones) {
    std::istringstream in{std::string(phones)};
    for (std::string p; in >> p;) sounds_.push_back({p});
  }
  // After a consonant and l or r (crier, cruel, trouer) i, u and ou stay
  // vowels before another vowel.
  bool afterCluster() const {
    return i_ >= 2 && isLiquid(w_[i_ - 1]) && (isObstruent(w_[i_ - 2]) || w_[i_ - 2] == 'h');
  }
  // Whether the n or m at k makes the vowel before it nasal: not before a
  // vowel (une, bonne), a second n or m, or mn (hymne).
  bool nasalAt(size_t k) const {
    char c = at(k);
    if ((c != 'n' && c != 'm') || k >= end_) return false;
    char next = at(k + 1);
    if (next == '\0') return true;
    if (isVowel(next) || next == 'n' || next == 'm') return false;
    if (next == 'h' && isVowel(at(k + 2))) return false;
    return true;
  }
  // The letters -il or -ill after a vowel group ending at k: "j", consumed.
  bool yodAt(size_t k) {
    if (k + 3 <= end_ && w_.compare(k, 3, "ill") == 0) {
      i_ = k + 3;
      return true;
    }
    if (k + 2 == end_ && !muteE_ && w_.compare(k, 2, "il") == 0) {
      i_ = k + 2;
      return true;
    }
    return false;
  }

  void vowel();
  bool vowelGroup();
  void eLetter();
  void oLetter();
  void euQuality(size_t after);
  void iLetter();
  void uLetter();
  void consonant();
  void tLetter();
  void xLetter();
  void chLetters();

  const std::string& w_;
  size_t end_;
  bool muteE_;
  std::string finalE_;
  const std::function<bool(const std::string&)>& known_;
  size_t i_ = 0;
  std::vector<Sound> sounds_;
};

// Groups of vowel letters read as one sound or one vowel and a glide.
bool Reader::vowelGroup() {
  char c = w_[i_], n1 = at(i_ + 1);
  if (starts("eau")) return emit("o"), i_ += 3, true;
  if (c == 'o' && n1 == 'e' && starts("oeu")) return euQuality(i_ + 3), true;
  // oe at the start and after f is e: oedème, oenologie, foetus.
  if (c == 'o' && n1 == 'e' && (i_ == 0 || prev() == 'f') && !starts("oeu") && !starts("oeil")) {
    return emit("e"), i_ += 2, true;
  }
  if (c == 'o' && n1 == 'e' && starts("oeil")) {
    emit("9 j");
    if (!yodAt(i_ + 2)) i_ += 4;
    return true;
  }
  if (c == 'a' && (n1 == 'i' || n1 == kICirc)) {
    if (yodAt(i_ + 1)) return emit("a j"), true;
    if (nasalAt(i_ + 2)) return emit("e~"), i_ += 3, true;
    emit(i_ + 2 == w_.size() ? "e" : "E");
    i_ += 2;
    return true;
  }
  if ((c == 'a' || c == 'e') && n1 == 'y') {
    bool glide = vowelInCore(i_ + 2) || (i_ + 2 == end_ && muteE_);  // paye, asseyent
    emit(glide ? "E j" : "E");
    i_ += 2;
    return true;
  }
  if (c == 'e' && (n1 == 'i' || n1 == kICirc)) {
    if (yodAt(i_ + 1)) return emit("E j"), true;
    if (nasalAt(i_ + 2)) return emit("e~"), i_ += 3, true;
    return emit("E"), i_ += 2, true;
  }
  if (c == 'e' && (n1 == 'u' || n1 == kUCirc)) {
    if (yodAt(i_ + 2)) return emit("9 j"), true;
    if (nasalAt(i_ + 2)) return emit("9~"), i_ += 3, true;
    if (n1 == kUCirc) return emit("2"), i_ += 2, true;  // jeûne
    euQuality(i_ + 2);
    return true;
  }
  if (c == 'o' && (n1 == 'i' || n1 == kICirc)) {
    if (nasalAt(i_ + 2)) return emit("w e~"), i_ += 3, true;
    return emit("w a"), i_ += 2, true;
  }
  if (c == 'o' && n1 == 'y') {
    emit(vowelInCore(i_ + 2) || (i_ + 2 == end_ && muteE_) ? "w a j" : "w a");
    i_ += 2;
    return true;
  }
  if (c == 'o' && (n1 == 'u' || n1 == kUCirc || n1 == kUGrave)) {
    if (yodAt(i_ + 2)) return emit("u j"), true;
    bool glide = soundedVowelAt(i_ + 2) && !afterCluster();
    emit(glide ? "w" : "u");
    i_ += 2;
    return true;
  }
  if (c == 'a' && (n1 == 'u' || n1 == kUCirc)) return emit("o"), i_ += 2, true;
  return false;
}

void Reader::vowel() {
  if (vowelGroup()) return;
  char c = w_[i_];
  switch (c) {
    case 'a': case kAGrave: case kACirc: case kADiaer:
      if (nasalAt(i_ + 1)) return emit("a~"), void(i_ += 2);
      emit("a");
      break;
    case 'e': return eLetter();
    case kEAcute: case kAE: emit("e"); break;
    case kEGrave: case kECirc: case kEDiaer: emit("E"); break;
    case 'i': case kICirc: return iLetter();
    case kIDiaer: emit(vowelInCore(i_ + 1) ? "j" : "i"); break;
    case 'o': case kODiaer: return oLetter();
    case kOCirc: emit("o"); break;
    case 'u': case kUCirc: case kUGrave: case kUDiaer: return uLetter();
    case 'y': case kYDiaer:
      if (nasalAt(i_ + 1)) return emit("e~"), void(i_ += 2);
      if (vowelInCore(i_ + 1)) {
        bool between = i_ > 0 && isVowel(prev());
        emit(between ? "i j" : "j");
      } else {
        emit("i");
      }
      break;
  }
  ++i_;
}

void Reader::eLetter() {
  size_t i = i_;
  // -emment adverbs: évidemment.
  if (w_.compare(i, std::string::npos, "emment") == 0 ||
      w_.compare(i, std::string::npos, "emments") == 0) {
    return emit("a"), void(++i_);
  }
  // en- before a vowel or a second n or m keeps its nasal vowel: ennui,
  // emmener, enivrer, enorgueillir.
  if (i == 0 && (starts("emm") || starts("enn") || starts("eniv") || starts("enorg") ||
                 starts("enamour"))) {
    return emit("a~"), void(++i_);
  }
  if (nasalAt(i + 1)) {
    char p = prev();
    bool palatal = i > 0 && (p == 'i' || p == 'y' || p == kEAcute);
    std::string nasal = "a~";
    if (palatal) {
      // e~ (bien, moyen, européen, viendra, bienfait) but a~ before c and t
      // (science, client, oriental), save in venir's and tenir's forms
      // (vient, maintient) and bientôt.
      char next = at(i + 2);
      if (next != 'c' && next != 't') nasal = "e~";
      if (next == 't' && ((i >= 2 && known_(w_.substr(0, i - 1) + "enir")) ||
                          w_.starts_with("bient"))) {
        nasal = "e~";
      }
    }
    emit(nasal);
    i_ += 2;
    return;
  }
  if (i + 1 == end_ && !muteE_) return emit(finalE_), void(++i_);
  if (vowelInCore(i + 1)) return void(++i_);  // geai, Jean, asseoir
  size_t j = i + 1;
  while (j < end_ && !isVowel(w_[j])) ++j;
  std::string_view cons(w_.data() + i + 1, j - i - 1);
  // The u of qu and gu is no vowel: question.
  bool afterVowel = i > 0 && isVowel(prev()) &&
                    !(prev() == 'u' && i >= 2 && (w_[i - 2] == 'q' || w_[i - 2] == 'g'));
  if (j >= end_) {
    emit("E");
  } else {
    bool single = cons.size() == 1 && cons[0] != 'x';
    bool digraph = cons.size() == 2 && (cons == "ch" || cons == "ph" || cons == "th" ||
                                        cons == "gn" || cons == "qu");
    bool cluster = (cons.size() == 2 && isObstruent(cons[0]) && isLiquid(cons[1])) ||
                   (cons.size() == 3 && cons[1] == 'h' && isLiquid(cons[2]));
    bool doubled = cons.size() == 2 && cons[0] == cons[1];
    if (single || digraph || cluster || (doubled && i == 1 && w_.starts_with("ress"))) {
      if (!afterVowel) sounds_.push_back({"@", true});  // paiement: silent
    } else {
      emit(doubled && i == 0 ? "e" : "E");
    }
  }
  ++i_;
}

// o is o at the end of the sounded word (mot, trop), before a final -se
// (rose) and in -otion; O elsewhere (porte, école, philosophie).
void Reader::oLetter() {
  if (nasalAt(i_ + 1)) return emit("o~"), void(i_ += 2);
  size_t j = i_ + 1;
  while (j < end_ && !isVowel(w_[j])) ++j;
  std::string_view cons(w_.data() + i_ + 1, j - i_ - 1);
  bool open = j >= end_ && cons.empty();
  bool z = cons == "s" && j >= end_ && muteE_;  // rose, chose
  bool otion = cons == "t" && w_.compare(j, 3, "ion") == 0;
  emit(open || z || otion ? "o" : "O");
  ++i_;
}

// eu (or oeu) ending at `after`: 2 in an open syllable and before s, z or
// t, 9 before a consonant that closes the last syllable (peur, jeune).
void Reader::euQuality(size_t after) {
  size_t j = after;
  while (j < end_ && !isVowel(w_[j])) ++j;
  std::string_view cons(w_.data() + after, j - after);
  bool closed = !cons.empty() && j >= end_;
  bool soft = (cons == "s" || cons == "z") && (j < end_ || muteE_);
  bool t = !cons.empty() && cons[0] == 't';
  // Before one consonant and an e muet the syllable closes when the e is
  // dropped (seulement, jeunesse).
  bool beforeMuteE = cons.size() == 1 && j < end_ && w_[j] == 'e' && j + 1 < end_ &&
                     !isVowel(w_[j + 1]);
  emit((closed || beforeMuteE) && !soft && !t ? "9" : "2");
  i_ = after;
}

void Reader::iLetter() {
  if (starts("ing") && i_ + 3 == end_ && !muteE_ && prev() != 'o') {
    return emit("i N"), void(i_ += 3);
  }
  if (nasalAt(i_ + 1)) return emit("e~"), void(i_ += 2);
  if (starts("ill")) {
    bool lateral = i_ == 0 || startsWithAny(w_, kIllIsIL) || w_.ends_with("ville") ||
                   w_.ends_with("villes");
    if (lateral) return emit("i l"), void(i_ += 3);
    return emit("i j"), void(i_ += 3);
  }
  if (soundedVowelAt(i_ + 1)) {
    emit(afterCluster() ? "i j" : "j");
  } else {
    emit("i");
  }
  ++i_;
}

void Reader::uLetter() {
  if (at(i_ + 1) == 'm' && i_ + 2 == end_ && !muteE_ && w_[i_] == 'u') {
    return emit("O"), void(++i_);  // album, maximum
  }
  if (nasalAt(i_ + 1)) return emit("9~"), void(i_ += 2);
  char next = at(i_ + 1);
  if (soundedVowelAt(i_ + 1) && (next == 'i' || !afterCluster())) {
    emit("H");
  } else {
    emit("y");
  }
  ++i_;
}

// ch is k before l, r or n (chrétien, technique) and in a few stems
// (chorale, orchestre), S elsewhere.
void Reader::chLetters() {
  char after = at(i_ + 2);
  bool k = i_ + 2 < end_ && (isLiquid(after) || after == 'n');
  for (std::string_view stem : kChIsK) {
    std::string start = latin1(stem);
    if (w_.starts_with(start) && i_ < start.size()) k = true;
  }
  emit(k ? "k" : "S");
  i_ += 2;
}

// t before i and a vowel is s in -tion, -tial, -tieux, -tience, -atie
// (démocratie), t in -stion, -tier, -tié and in tenir's forms.
void Reader::tLetter() {
  char p = prev();
  if (at(i_ + 1) != 'i' || !isVowel(at(i_ + 2)) || p == 's' || p == 'x') {
    emit("t");
    return;
  }
  std::string_view rest(w_.data() + i_ + 1, w_.size() - i_ - 1);
  bool s = false;
  if (rest.starts_with("ion")) {
    // -tions is a verb's (portions, mettions) when the word without its s
    // is no noun and a form of the verb is known.
    std::string stem = w_.substr(0, i_ + 1);
    bool verb = rest == "ions" && !known_(w_.substr(0, w_.size() - 1)) &&
                (known_(stem + "er") || known_(stem + "ir") || known_(stem + "re") ||
                 known_(stem + "ez"));
    s = !verb;
  } else if (rest.starts_with("ient")) {
    s = p == 'a' || p == 'o';
  } else if (rest.starts_with("ien")) {
    s = !known_(w_.substr(0, i_) + "tenir");
  } else if (rest.starts_with("ia") || rest.starts_with("iel") || rest.starts_with("ieu") ||
             rest.starts_with("ience")) {
    s = true;
  } else if (rest == "ie" || rest == "ies") {
    s = p == 'a' || p == kEAcute || p == 'i' || p == 'o' || p == 'u';
  }
  emit(s ? "s" : "t");
}

void Reader::xLetter() {
  bool exVowel = (i_ == 1 && w_[0] == 'e') || (i_ == 3 && w_.starts_with("inex")) ||
                 (i_ == 3 && w_.starts_with("coex"));
  if (exVowel && (isVowel(at(i_ + 1)) || at(i_ + 1) == 'h')) return emit("g z");
  if (at(i_ + 1) == 'i' && (w_.starts_with("deuxi") || w_.starts_with("sixi") ||
                            w_.starts_with("dixi"))) {
    return emit("z");
  }
  if (w_.starts_with("soixant")) return emit("s");
  emit("k s");
  if (at(i_ + 1) == 'c' && isFront(at(i_ + 2))) ++i_;  // excellent
}

void Reader::consonant() {
  char c = w_[i_], next = at(i_ + 1), after = at(i_ + 2);
  size_t step = next == c && c != 'c' && c != 'g' ? 2 : 1;  // doubled letters
  switch (c) {
    case 'c':
      if (next == 'h') return chLetters();
      if ((next == 'u' || next == 'g') && w_.compare(i_ + 1, 4, "ueil") == 0) {
        emit("k 9 j");
        if (!yodAt(i_ + 3)) i_ += 5;
        return;
      }
      if (next == 'c') {
        if (!isFront(after)) break;  // the second c is read alone: accueil
        emit("k s");
        i_ += 2;
        return;
      }
      if (next == 'q' || next == 'k') break;  // acquérir, ticket: one k
      emit(isFront(next) ? "s" : "k");
      break;
    case kCCedil: emit("s"); break;
    case 'g':
      if (next == 'n' && !startsWithAny(w_, kGnIsGN)) return emit("J"), void(i_ += 2);
      if (next == 'u' && w_.compare(i_ + 1, 4, "ueil") == 0) {
        emit("g 9 j");
        if (!yodAt(i_ + 3)) i_ += 5;
        return;
      }
      if (next == 'u' && isVowel(after) && after != kIDiaer && after != kUDiaer) {
        if (after == kEDiaer) return emit("g y"), void(i_ += 3);  // aiguë
        // The u is silent (guerre, voguait, sanguin) but for aiguille, linguiste.
        bool sounded = after == 'i' && ((i_ >= 2 && w_.compare(i_ - 2, 2, "ai") == 0) ||
                                        w_.find("lingui") != std::string::npos);
        emit("g");
        i_ += sounded ? 1 : 2;
        return;
      }
      if (next == 'g') {
        emit(isFront(after) ? "g Z" : "g");
        i_ += 2;
        return;
      }
      if (next == 'e' && (after == 'a' || after == 'o' || after == kACirc || after == kOCirc)) {
        return emit("Z"), void(i_ += 2);
      }
      // Silent before t or s after a nasal vowel or oi: longtemps, vingtaine,
      // sangsue, doigté.
      if ((next == 't' || next == 's') && i_ >= 2 &&
          (w_[i_ - 1] == 'n' || w_.compare(i_ - 2, 2, "oi") == 0)) {
        break;
      }
      emit(isFront(next) ? "Z" : "g");
      break;
    case 'h': break;
    case 'j': emit("Z"); break;
    case 'p':
      if (next == 'h') return emit("f"), void(i_ += 2);
      if (next == 't' && !sounds_.empty() && sounds_.back().phone.ends_with("~")) break;
      if (i_ == 2 && w_.starts_with("sept") && (at(4) == 'i' || w_.size() == 4)) break;  // septième
      emit("p");
      break;
    case 'q':
      emit("k");
      if (next == 'u') ++step;
      break;
    case 'r':
      emit("R");
      if (next == 'h') ++step;
      break;
    case 's':
      if (next == 'c' && after == 'h') return emit("S"), void(i_ += 3);
      if (next == 'h') return emit("S"), void(i_ += 2);
      if (next == 'c' && isFront(after)) return emit("s"), void(i_ += 2);
      emit(i_ > 0 && isVowel(prev()) && isVowel(next) ? "z" : "s");
      break;
    case 't':
      if (next == 'h') return emit("t"), void(i_ += 2);
      tLetter();
      break;
    case 'x': xLetter(); break;
    case 'w': emit("w"); break;
    case 'k': emit("k"); break;
    case 'b': case 'd': case 'f': case 'l': case 'm': case 'n': case 'v': case 'z':
      emit(std::string(1, c));
      break;
    default: break;  // apostrophes and hyphens are handled before
  }
  i_ += step;
}

// Drops an e muet that has one consonant on each side and a vowel before
// that consonant (samedi, maintenant), leftmost first; the others become @.
void dropSchwas(std::vector<Sound>& sounds) {
  for (size_t k = 0; k < sounds.size(); ++k) {
    if (!sounds[k].schwa) continue;
    sounds[k].schwa = false;
    size_t before = 0, after = 0;
    size_t p = k;
    while (p > 0 && !isVowelPhone(sounds[p - 1].phone)) --p, ++before;
    bool vowelBefore = p > 0;
    size_t q = k + 1;
    while (q < sounds.size() && !isVowelPhone(sounds[q].phone)) ++q, ++after;
    if (vowelBefore && before == 1 && after == 1 && q < sounds.size()) {
      sounds.erase(sounds.begin() + k);
      --k;
    }
  }
}

std::string joined(const std::vector<Sound>& sounds) {
  std::string text;
  for (const Sound& s : sounds) text += (text.empty() ? "" : " ") + s.phone;
  return text;
}

std::vector<std::string> split(const std::string& phones) {
  std::vector<std::string> list;
  std::istringstream in(phones);
  for (std::string p; in >> p;) list.push_back(p);
  return list;
}

std::string withoutStress(const std::string& phones) {
  std::string text;
  for (std::string p : split(phones)) {
    if (p.size() > 1 && p.back() == '1') p.pop_back();
    text += (text.empty() ? "" : " ") + p;
  }
  return text;
}

// `phones` with a 1 on the last vowel other than @.
std::string stressed(const std::string& phones) {
  std::vector<std::string> list = split(phones);
  for (size_t k = list.size(); k-- > 0;) {
    if (list[k] != "@" && isVowelPhone(list[k])) {
      list[k] += "1";
      break;
    }
  }
  std::string text;
  for (const std::string& p : list) text += (text.empty() ? "" : " ") + p;
  return text;
}

bool validWord(std::string_view word) {
  bool letter = false;
  for (char c : word) {
    if (isLetter(c)) {
      letter = true;
    } else if (c != '\'' && c != '-') {
      return false;
    }
  }
  return letter;
}

}  // namespace

FrenchTranscriber::FrenchTranscriber(std::function<bool(std::string_view)> knownWord)
    : knownWord_(std::move(knownWord)) {}

bool FrenchTranscriber::known(const std::string& word) const {
  return knownWord_ && knownWord_(word);
}

// A word in -ent is a verb form (its e n t silent) when an infinitive or
// another form of its stem is in the word list: parlent (parler),
// finissent (finissez), achètent (acheter), prennent (prenez).
bool FrenchTranscriber::isVerbEnding(std::string_view view) const {
  std::string word(view);
  if (!word.ends_with("ent") || word.size() < 5 || inSet(kNounEnt, word)) return false;
  if (inSet(kVerbEnt, word)) return true;
  // vient, tient, convient: venir's and tenir's, their e n sounded.
  if (word.ends_with("ient") && known(word.substr(0, word.size() - 4) + "enir")) return false;
  for (std::string_view ending : {"aient", "oient", "uient", "èrent", "irent", "urent",
                                  "ssent", "iennent", "inrent", "ûrent", "îrent",
                                  "oivent", "éent"}) {
    if (word.ends_with(latin1(ending))) return true;
  }
  std::string stem = word.substr(0, word.size() - 3);
  if (stem.size() < 2 || stem.ends_with("em")) return false;  // lentement
  std::vector<std::string> stems = {stem};
  auto replaced = [&](char from, char to) {
    std::string s = stem;
    for (size_t k = s.size(); k-- > 0;) {
      if (s[k] == from) {
        s[k] = to;
        stems.push_back(s);
        break;
      }
    }
  };
  replaced(kEGrave, 'e');
  replaced(kEGrave, kEAcute);
  if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2]) {
    stems.push_back(stem.substr(0, stem.size() - 1));  // appellent, jettent
  }
  for (const std::string& s : stems)
    for (std::string_view ending : {"er", "ir", "re", "ez", "oir", "ions"})
      if (known(s + std::string(ending))) return true;
  return false;
}

std::string FrenchTranscriber::byRules(std::string_view view) const {
  std::string word(view);
  std::function<bool(const std::string&)> isKnown = [this](const std::string& w) {
    return known(w);
  };
  Tail tail = tailOf(word, isVerbEnding(word));
  std::vector<Sound> sounds = Reader(word, tail, isKnown).read();
  dropSchwas(sounds);
  return joined(sounds);
}

// A word of parts joined by hyphens or after an elided form's apostrophe:
// each part is read alone, the whole carries one stress, on its last part.
std::optional<std::string> FrenchTranscriber::transcribeParts(std::string_view word) const {
  std::vector<std::string> parts;
  std::string part;
  for (char c : word) {
    if (c == '-') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
      if (c == '\'') parts.push_back(part), part.clear();
    }
  }
  if (!part.empty()) parts.push_back(part);
  std::string phones;
  for (size_t k = 0; k < parts.size(); ++k) {
    const std::string& p = parts[k];
    std::string piece;
    if (p == "ce" && k > 0) {
      piece = "s";  // est-ce, qu'est-ce
    } else if (functionWords().count(p)) {
      piece = functionWords().at(p);
    } else if (irregular().count(p)) {
      piece = withoutStress(irregular().at(p));
    } else if (p.back() == '\'') {
      // An elided form reads as its full form without the final e.
      piece = byRules(p.substr(0, p.size() - 1) + "e");
      if (piece.ends_with(" @")) piece.resize(piece.size() - 2);
      if (piece == "@") piece.clear();
    } else if (p.find('\'') == std::string::npos) {
      piece = byRules(p);
    }
    // dix and six in numbers: dix-huit, dix-neuf "d i z", dix-sept "d i".
    if (k + 1 < parts.size() && (p == "dix" || p == "six")) {
      const std::string& next = parts[k + 1];
      bool z = isVowel(next[0]) || next[0] == 'h' || next.starts_with("neuf") ||
               next.starts_with("neuv");
      piece = std::string(p == "dix" ? "d" : "s") + (z ? " i z" : " i");
    }
    // A silent final t, d, s, x or z is sounded before a part that starts
    // with a vowel, as in liaison: peut-être, vis-à-vis, pied-à-terre.
    if (k + 1 < parts.size() && isVowel(parts[k + 1][0]) && p != "et" && !piece.empty() &&
        isVowelPhone(split(piece).back())) {
      char last = p.back();
      if (last == 't' || last == 'd') piece += " t";
      if (last == 's' || last == 'x' || last == 'z') piece += " z";
    }
    if (!piece.empty()) phones += (phones.empty() ? "" : " ") + piece;
  }
  if (phones.empty()) return std::nullopt;
  return stressed(phones);
}

std::optional<std::string> FrenchTranscriber::transcribe(std::string_view word) const {
  if (!validWord(word)) return std::nullopt;
  std::string w(word);
  if (auto it = functionWords().find(w); it != functionWords().end()) return it->second;
  if (auto it = irregular().find(w); it != irregular().end()) return it->second;
  if (w.find_first_of("'-") != std::string::npos) return transcribeParts(w);
  std::string phones = byRules(w);
  if (phones.empty()) return std::nullopt;
  return stressed(phones);
}

std::vector<std::string> frenchTableWords() {
  std::vector<std::string> words;
  for (const Entry& e : kFunctionWords) words.push_back(latin1(e.word));
  for (const Entry& e : kIrregular) words.push_back(latin1(e.word));
  return words;
}
