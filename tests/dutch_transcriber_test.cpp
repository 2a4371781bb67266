// The Dutch transcriber that writes the Dutch voice's lexicon, on a table of
// hand-written transcriptions: vowel length by syllable, the vowel letter
// groups, consonant rules, endings read with a schwa, unstressed prefixes,
// stress-attracting endings, compounds split with a word list, and loans.
// Words are written here in UTF-8 and handed over in Latin-1, as the voice's
// "input utf-8" makes them. The rules are a reading of spelling, so a few
// words may go wrong: the table must be right at 95 % at least, and every
// word that fails is printed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "languages/latin1_input.h"
#include "tools/dutch/transcriber.h"

namespace {

// One row pairs a spelling with the reading expected for it. The first test compares that reading
// as one whole string, so a missing stress mark, a vowel of the wrong length or a doubled space
// makes the row count as wrong.
struct Case {
  const char* word;  // UTF-8
  // Phone names stand one space apart, and the stressed vowel carries a trailing 1: "m a:1 k @ n"
  // is five phones with the stress on a:. Names may begin with a digit, as 2: and 9y do, so a
  // digit means stress only at the end.
  const char* phones;
};

// The word list the compounds are split with, and the -eert forms that
// mark verbs in -eren.
const std::set<std::string> kKnownWords = {
    "boek", "boeken", "kast", "huis", "deur", "voet", "bal", "zieken", "fiets", "fietsen",
    "stalling", "verkeer", "bord", "arts", "woord", "woorden", "appel", "taart", "kind",
    "kinder", "slaap", "kamer", "school", "vlieg", "tuig", "zee", "hond", "gemeente",
    "universiteit", "bibliotheek", "komen", "staan", "spraak", "uit", "gang", "maan", "dag",
    "kerst", "man", "studeert", "organiseert", "kennen", "halen", "haal", "geven", "drie",
    "hoek", "werk", "water", "fles", "aan"};

// Two tests walk this table, and they are not equally strict. A row whose reading differs uses up
// part of the tolerance in the first test, but its output must still have exactly one stress and
// known phones in the second, which has no tolerance. A new row therefore has to satisfy both.
const Case kCases[] = {
    // Single vowel letters: long in an open syllable, short in a closed one.
    {"maken", "m a:1 k @ n"}, {"makken", "m A1 k @ n"}, {"boten", "b o:1 t @ n"},
    {"botten", "b O1 t @ n"}, {"bomen", "b o:1 m @ n"}, {"man", "m A1 n"},
    {"bed", "b E1 t"}, {"pit", "p I1 t"}, {"put", "p Y1 t"}, {"kat", "k A1 t"},
    {"katten", "k A1 t @ n"}, {"water", "w a:1 t @ r"}, {"tafel", "t a:1 f @ l"},
    {"vogel", "v o:1 G @ l"}, {"lopen", "l o:1 p @ n"}, {"vuren", "v y1 r @ n"},
    {"lezen", "l e:1 z @ n"}, {"eten", "e:1 t @ n"}, {"zeven", "z e:1 v @ n"},
    {"negen", "n e:1 G @ n"}, {"vader", "v a:1 d @ r"}, {"zuster", "z Y1 s t @ r"},
    {"kussen", "k Y1 s @ n"}, {"visser", "v I1 s @ r"}, {"dochter", "d O1 x t @ r"},
    {"zwemmen", "z w E1 m @ n"}, {"utrecht", "y1 t r E x t"}, {"extra", "E1 k s t r a:"},
    // Vowel letter groups.
    {"maan", "m a:1 n"}, {"beet", "b e:1 t"}, {"muur", "m y1 r"}, {"tijd", "t Ei1 t"},
    {"klein", "k l Ei1 n"}, {"huis", "h 9y1 s"}, {"goud", "G Au1 t"}, {"blauw", "b l Au1"},
    {"vrouw", "v r Au1"}, {"vrouwen", "v r Au1 w @ n"}, {"neus", "n 2:1 s"},
    {"boek", "b u1 k"}, {"fiets", "f i1 t s"}, {"piet", "p i1 t"}, {"zien", "z i1 n"},
    {"taai", "t a:1 j"}, {"haai", "h a:1 j"}, {"mooi", "m o:1 j"}, {"groei", "G r u1 j"},
    {"nieuw", "n i1 w"}, {"leeuw", "l e:1 w"}, {"sneeuw", "s n e:1 w"}, {"ruw", "r y1 w"},
    {"ijs", "Ei1 s"}, {"ei", "Ei1"}, {"auto", "Au1 t o:"}, {"broer", "b r u1 r"},
    {"moeder", "m u1 d @ r"}, {"eigen", "Ei1 G @ n"}, {"rijk", "r Ei1 k"},
    // sch, -isch, ch, g, ng and nk.
    {"school", "s x o:1 l"}, {"schrijven", "s x r Ei1 v @ n"}, {"schip", "s x I1 p"},
    {"schaap", "s x a:1 p"}, {"logisch", "l o:1 G i s"}, {"praktisch", "p r A1 k t i s"},
    {"tropische", "t r o:1 p i s @"}, {"typisch", "t i1 p i s"}, {"lachen", "l A1 x @ n"},
    {"nacht", "n A1 x t"}, {"licht", "l I1 x t"}, {"ochtend", "O1 x t @ n t"},
    {"goed", "G u1 t"}, {"dag", "d A1 x"}, {"dagen", "d a:1 G @ n"}, {"zeggen", "z E1 G @ n"},
    {"oog", "o:1 x"}, {"ogen", "o:1 G @ n"}, {"zingen", "z I1 N @ n"},
    {"jongen", "j O1 N @ n"}, {"bank", "b A1 N k"}, {"denken", "d E1 N k @ n"},
    {"drinken", "d r I1 N k @ n"}, {"koning", "k o:1 n I N"}, {"engels", "E1 N @ l s"},
    // Final devoicing; v z g after a voiceless obstruent.
    {"hond", "h O1 n t"}, {"honden", "h O1 n d @ n"}, {"web", "w E1 p"},
    {"krab", "k r A1 p"}, {"hebt", "h E1 p t"}, {"wordt", "w O1 r t"},
    {"avond", "a:1 v O n t"}, {"honderd", "h O1 n d @ r t"}, {"duizend", "d 9y1 z @ n t"},
    {"twaalf", "t w a:1 l f"}, {"elf", "E1 l f"},
    // Diminutives and sj.
    {"meisje", "m Ei1 S @"}, {"huisje", "h 9y1 S @"}, {"boompje", "b o:1 m p j @"},
    {"katje", "k A1 t j @"}, {"tafeltje", "t a:1 f @ l t j @"},
    // -ig, -lijk and -heid.
    {"gelukkig", "G @ l Y1 k @ x"}, {"twintig", "t w I1 n t @ x"}, {"dertig", "d E1 r t @ x"},
    {"heilige", "h Ei1 l @ G @"}, {"bezig", "b e:1 z @ x"}, {"vriendelijk", "v r i1 n d @ l @ k"},
    {"mogelijk", "m o:1 G @ l @ k"}, {"lelijk", "l e:1 l @ k"},
    {"moeilijkheid", "m u1 j l @ k h Ei t"}, {"gezondheid", "G @ z O1 n t h Ei t"},
    {"vrijheid", "v r Ei1 h Ei t"}, {"waarheid", "w a:1 r h Ei t"},
    // Unstressed prefixes, and words that only look prefixed.
    {"beginnen", "b @ G I1 n @ n"}, {"betalen", "b @ t a:1 l @ n"}, {"gebouw", "G @ b Au1"},
    {"gegeven", "G @ G e:1 v @ n"}, {"geven", "G e:1 v @ n"}, {"beter", "b e:1 t @ r"},
    {"gezicht", "G @ z I1 x t"}, {"geluk", "G @ l Y1 k"}, {"verkopen", "v @ r k o:1 p @ n"},
    {"vergeten", "v @ r G e:1 t @ n"}, {"verder", "v E1 r d @ r"},
    {"ontvangen", "O n t f A1 N @ n"}, {"ontwikkeling", "O n t w I1 k @ l I N"},
    {"herhalen", "h E r h a:1 l @ n"}, {"erkennen", "E r k E1 n @ n"},
    {"vergelijken", "v @ r G @ l Ei1 k @ n"}, {"vereniging", "v @ r e:1 n @ G I N"},
    {"gebeurtenis", "G @ b 2:1 r t @ n I s"},
    // Stress-attracting endings.
    {"universiteit", "y n i v E r s i t Ei1 t"}, {"industrie", "I n d Y s t r i1"},
    {"fotografie", "f o: t o: G r a: f i1"}, {"politie", "p o: l i1 t s i"},
    {"natie", "n a:1 t s i"}, {"informatie", "I n f O r m a:1 t s i"},
    {"organisatie", "O r G a: n i z a:1 t s i"}, {"functie", "f Y1 N k s i"},
    {"studie", "s t y1 d i"}, {"papier", "p a: p i1 r"}, {"chinees", "S i n e:1 s"},
    {"normaal", "n O r m a:1 l"}, {"kanaal", "k a: n a:1 l"}, {"kanalen", "k a: n a:1 l @ n"},
    {"interessant", "I n t @ r E s A1 n t"}, {"student", "s t y d E1 n t"},
    {"studenten", "s t y d E1 n t @ n"}, {"moment", "m o: m E1 n t"},
    {"president", "p r e: z i d E1 n t"}, {"procent", "p r o: s E1 n t"},
    {"accent", "A k s E1 n t"}, {"toerist", "t u r I1 s t"}, {"bakkerij", "b A k @ r Ei1"},
    {"schilderij", "s x I l d @ r Ei1"}, {"partij", "p A r t Ei1"}, {"natuur", "n a: t y1 r"},
    {"cultuur", "k Y l t y1 r"}, {"avontuur", "a: v O n t y1 r"}, {"muziek", "m y z i1 k"},
    {"fabriek", "f a: b r i1 k"}, {"soldaat", "s O l d a:1 t"},
    {"resultaat", "r e: z Y l t a:1 t"}, {"studeren", "s t y d e:1 r @ n"},
    {"organiseren", "O r G a: n i z e:1 r @ n"}, {"kinderen", "k I1 n d @ r @ n"},
    {"probleem", "p r o: b l e:1 m"}, {"systeem", "s i s t e:1 m"},
    {"persoon", "p E r s o:1 n"}, {"telefoon", "t e: l @ f o:1 n"}, {"kantoor", "k A n t o:1 r"},
    {"idee", "i d e:1"}, {"garage", "G a: r a:1 Z @"}, {"chocolade", "S o: k o: l a:1 d @"},
    {"centrum", "s E1 n t r Y m"}, {"cirkel", "s I1 r k @ l"}, {"taxi", "t A1 k s i"},
    {"basis", "b a:1 z I s"}, {"quotum", "k w o:1 t Y m"}, {"chef", "S E1 f"},
    // Written accents and the diaeresis.
    {"café", "k a: f e:1"}, {"ideeën", "i d e:1 @ n"}, {"zeeën", "z e:1 @ n"},
    {"knieën", "k n i1 @ n"}, {"belgië", "b E1 l G i @"}, {"italië", "i t a:1 l i @"},
    {"naïef", "n a: i1 f"}, {"egoïst", "e: G o: I1 s t"}, {"ruïne", "r y i1 n @"},
    {"reünie", "r e: y n i1"}, {"geëerd", "G @ e:1 r t"}, {"één", "e:1 n"},
    {"auto's", "Au1 t o: s"}, {"zo'n", "z o:1 n"},
    // Compounds: the first part carries the stress; linking s, e and en.
    {"boekenkast", "b u1 k @ n k A s t"}, {"huisdeur", "h 9y1 s d 2: r"},
    {"voetbal", "v u1 t b A l"}, {"ziekenhuis", "z i1 k @ n h 9y s"},
    {"fietsenstalling", "f i1 t s @ n s t A l I N"}, {"verkeersbord", "v @ r k e:1 r s b O r t"},
    {"huisarts", "h 9y1 s A r t s"}, {"woordenboek", "w o:1 r d @ n b u k"},
    {"appeltaart", "A1 p @ l t a: r t"}, {"kinderboek", "k I1 n d @ r b u k"},
    {"slaapkamer", "s l a:1 p k a: m @ r"}, {"schoolboek", "s x o:1 l b u k"},
    {"vliegtuig", "v l i1 x t 9y x"}, {"zeehond", "z e:1 h O n t"},
    {"kerstman", "k E1 r s t m A n"}, {"gemeentehuis", "G @ m e:1 n t @ h 9y s"},
    {"universiteitsbibliotheek", "y n i v E r s i t Ei1 t s b i b l i o: t e: k"},
    {"aankomen", "a:1 n k o: m @ n"}, {"opstaan", "O1 p s t a: n"},
    {"afspraak", "A1 f s p r a: k"}, {"uitgang", "9y1 t x A N"}, {"maandag", "m a:1 n d A x"},
    {"zaterdag", "z a:1 t @ r d A x"}, {"waterfles", "w a:1 t @ r f l E s"},
    {"werkkamer", "w E1 r k a: m @ r"},
    // Function words and words whose stress no rule gives.
    {"de", "d @1"}, {"het", "h E1 t"}, {"een", "@1 n"}, {"en", "E1 n"}, {"is", "I1 s"},
    {"van", "v A1 n"}, {"te", "t @1"}, {"dat", "d A1 t"}, {"die", "d i1"}, {"in", "I1 n"},
    {"ik", "I1 k"}, {"je", "j @1"}, {"niet", "n i1 t"}, {"olifant", "o:1 l i f A n t"},
    {"hotel", "h o: t E1 l"}, {"misschien", "m I s x i1 n"},
};

// Mismatches are collected instead of failing at once, because the verdict depends on the share
// over the whole table.
TEST(DutchTranscriber, HandWrittenReadingsWithStress) {
  // The set compares plain std::string keys and cannot look up a string_view directly, so the
  // lambda makes a copy. The listed words are all ASCII and therefore have the same bytes in UTF-8
  // and Latin-1; an accented entry would differ between the two.
  DutchTranscriber t([](std::string_view w) { return kKnownWords.count(std::string(w)) > 0; });
  size_t right = 0;
  std::string failures;
  for (const Case& c : kCases) {
    // The conversion matters for the accented rows: the é of "café" is two bytes in UTF-8 (C3 A9)
    // and one in Latin-1 (E9). The result is optional, and a word the transcriber refuses counts
    // as wrong here without stopping the loop.
    std::optional<std::string> phones = t.transcribe(utf8ToLatin1Letters(c.word));
    if (phones && *phones == c.phones) {
      ++right;
    } else {
      // The text "(none)" tells a refused word apart from one that was read differently.
      failures += std::string("  ") + c.word + ": expected \"" + c.phones + "\", got \"" +
                  phones.value_or("(none)") + "\"\n";
    }
  }
  size_t total = std::size(kCases);
  // This keeps the percentage meaningful if rows are removed. With 150 rows at least 143 must be
  // right, since 142 * 100 = 14200 falls short of 150 * 95 = 14250.
  ASSERT_GE(total, 150u);
  // Multiplying both sides keeps the check in whole numbers, so no rounding can shift the limit:
  // of 200 rows, 190 right gives 19000 against 19000 and passes, while 189 fails.
  EXPECT_GE(right * 100, total * 95) << right << " of " << total << " right; wrong:\n" << failures;
  // The message attached to the check above appears only when that check fails. Printing here as
  // well shows the wrong words while the share is still high enough to pass.
  if (!failures.empty())
    std::cout << right << " of " << total << " right; wrong:\n" << failures;
}

// Exactly one stress mark a word, and only phones of the voice's set.
TEST(DutchTranscriber, OneStressAndKnownPhones) {
  // Names are listed without the stress mark, which the loop strips before looking them up. The
  // set is wider than the table: E:, 9: and O:, for instance, occur in no expected reading but are
  // accepted in the output.
  const std::set<std::string> kPhones = {
      "i", "y", "u", "I", "Y", "E", "A", "O", "@", "e:", "2:", "a:", "o:", "Ei", "9y", "Au",
      "E:", "9:", "O:", "p", "b", "t", "d", "k", "g", "f", "v", "s", "z", "S", "Z", "x",
      "G", "h", "m", "n", "N", "J", "l", "r", "j", "w"};
  DutchTranscriber t([](std::string_view w) { return kKnownWords.count(std::string(w)) > 0; });
  for (const Case& c : kCases) {
    // A refused word becomes an empty string. The loop below then finds nothing, and the stress
    // count of 0 makes the row fail.
    std::string phones = t.transcribe(utf8ToLatin1Letters(c.word)).value_or("");
    int stresses = 0;
    size_t start = 0;
    // Cuts the reading at its spaces. For "d @1", the first pass takes "d" and moves start to 2;
    // the second finds no space, takes "@1" up to size 4 and sets start to 5, which ends the loop.
    while (start < phones.size()) {
      size_t end = phones.find(' ', start);
      if (end == std::string::npos) end = phones.size();
      std::string phone = phones.substr(start, end - start);
      // Two spaces in a row give an empty phone, on which back() would be undefined. It skips this
      // branch and is then reported as unknown, because the set holds no empty name.
      if (!phone.empty() && phone.back() == '1') {
        ++stresses;
        phone.pop_back();
      }
      EXPECT_TRUE(kPhones.count(phone)) << c.word << ": " << phone;
      start = end + 1;
    }
    EXPECT_EQ(stresses, 1) << c.word << ": " << phones;
  }
}

TEST(DutchTranscriber, RejectsWhatIsNoDutchWord) {
  DutchTranscriber t;
  for (std::string_view word : {"", "brr", "abc1", "a-b", "x y", "\xC3\xA9"})  // é in UTF-8
    EXPECT_FALSE(t.transcribe(word).has_value()) << word;
}

TEST(DutchTranscriber, SplitsCompoundsIntoKnownParts) {
  DutchTranscriber t([](std::string_view w) { return kKnownWords.count(std::string(w)) > 0; });
  // The linking s stays on the first part, although the list holds "verkeer" and not "verkeers".
  // The parts joined together give back the whole word.
  EXPECT_EQ(t.parts("verkeersbord"), (std::vector<std::string>{"verkeers", "bord"}));
  EXPECT_EQ(t.parts("fietsenstalling"), (std::vector<std::string>{"fietsen", "stalling"}));
  // A word that is itself on the list stays whole, even though "boek" is listed too and would
  // leave "en" over.
  EXPECT_EQ(t.parts("boeken"), (std::vector<std::string>{"boeken"}));
  EXPECT_EQ(t.parts("boekenkast"), (std::vector<std::string>{"boeken", "kast"}));
  // Without a word list nothing can be recognised as a part, so the same word that splits above
  // comes back as a single element, not as an empty vector.
  EXPECT_EQ(DutchTranscriber().parts("boekenkast"), (std::vector<std::string>{"boekenkast"}));
}

}  // namespace
