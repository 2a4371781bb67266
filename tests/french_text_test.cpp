// The French text reader and French numbers: what each kind of written text
// reads as, elision, the boundary tokens, pieces, and hostile input.
#include "languages/french/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "languages/french/numbers.h"

namespace {

// The Latin-1 bytes of a UTF-8 literal, as the decoder gives a French line:
// letters up to U+00FF as themselves, the euro sign and œ as in Latin-9.
std::string latin1(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t code = c;
    size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The input must hold whole UTF-8 sequences, as the lead byte alone decides how many bytes are
    // taken. For é, C3 A9, the mask 0x7F >> 2 leaves 3 of the lead byte, and 3 << 6 | 0x29 gives
    // 0xE9. The 0x3F mask also drops the sign bits of a negative char.
    if (length > 1) {
      code = c & (0x7F >> length);
      for (size_t k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
    }
    i += length;
    if (code == 0x20AC) {
      out += '\xA4';
    } else if (code == 0x153) {
      out += '\xBD';
    } else if (code == 0x152) {
      out += '\xBC';
    } else {
      // The cast keeps the low byte, so a character past U+00FF needs a branch above or it turns
      // into an unrelated letter.
      out += static_cast<char>(code);
    }
  }
  return out;
}

// A stand-in for a lexicon: the words it knows whole.
std::string read(std::string_view utf8) {
  // Keys are in lower case, and std::less<> lets count() take a string_view without building a
  // string.
  static const std::set<std::string, std::less<>> kKnown = {"nasa", "usa", "quelqu'un",
                                                            "entr'ouvert"};
  return readFrenchText(latin1(utf8), [](std::string_view word) { return kKnown.count(word) > 0; });
}

struct Case {
  const char* input;
  const char* words;
};

void expectReadings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // The whole string must match, so spacing counts: punctuation stands as a token of its own
    // with a space in front.
    EXPECT_EQ(read(c.input), latin1(c.words));
  }
}

// Vingt and cent take an s when multiplied and last, as in 80 and 200. They lose it before mille
// (80000, 200000) but keep it before the noun millions (280000000). Leading zeros vanish, and an
// empty string is the answer to a thirteen-digit run or to a character that is no digit.
TEST(FrenchNumbers, CardinalsCountTheFrenchWay) {
  const Case kCases[] = {
      {"0", "zéro"},
      {"7", "sept"},
      {"17", "dix sept"},
      {"21", "vingt et un"},
      {"22", "vingt deux"},
      {"61", "soixante et un"},
      {"70", "soixante dix"},
      {"71", "soixante et onze"},
      {"77", "soixante dix sept"},
      {"80", "quatre vingts"},
      {"81", "quatre vingt un"},
      {"90", "quatre vingt dix"},
      {"91", "quatre vingt onze"},
      {"99", "quatre vingt dix neuf"},
      {"100", "cent"},
      {"101", "cent un"},
      {"200", "deux cents"},
      {"280", "deux cent quatre vingts"},
      {"201", "deux cent un"},
      {"1000", "mille"},
      {"1001", "mille un"},
      {"2000", "deux mille"},
      {"21000", "vingt et un mille"},
      {"80000", "quatre vingt mille"},
      {"200000", "deux cent mille"},
      {"1789", "mille sept cent quatre vingts neuf"},
      {"1000000", "un million"},
      {"280000000", "deux cent quatre vingts millions"},
      {"1000000000", "un milliard"},
      {"999999999999",
       "neuf cent quatre vingt dix neuf milliards neuf cent quatre vingt dix neuf millions "
       "neuf cent quatre vingt dix neuf mille neuf cent quatre vingt dix neuf"},
      {"0042", "quarante deux"},
      {"1234567890123", ""},  // past the longest number
      {"12a", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(frenchCardinal(c.input), latin1(c.words));
  }
  // The feminine flag changes a final un to une. In 21000 the un counts mille, so the flag changes
  // nothing there.
  EXPECT_EQ(frenchCardinal("21", true), "vingt et une");
  EXPECT_EQ(frenchCardinal("1", true), "une");
  EXPECT_EQ(frenchCardinal("21000", true), "vingt et un mille");
}

TEST(FrenchNumbers, Ordinals) {
  const struct {
    const char* digits;
    // Gender shows in the word for 1 alone: 21 in the feminine is still "unième", while the plural
    // adds an s to either kind. The stems change too: quatre drops its e, cinq gains a u, neuf
    // turns f into v and quatre vingts loses its s.
    bool feminine, plural;
    const char* words;
  } kCases[] = {
      {"1", false, false, "premier"},  {"1", true, true, "premières"},
      {"2", false, false, "deuxième"}, {"4", false, false, "quatrième"},
      {"5", false, false, "cinquième"}, {"9", false, false, "neuvième"},
      {"11", false, false, "onzième"}, {"19", false, false, "dix neuvième"},
      {"21", true, false, "vingt et unième"}, {"80", false, false, "quatre vingtième"},
      {"100", false, true, "centièmes"}, {"300", false, false, "trois centième"},
      {"1000", false, false, "millième"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(frenchOrdinal(c.digits, c.feminine, c.plural), latin1(c.words));
  }
}

// Grouping decides the reading: "1 000" is one number, while "01 23 45 67 89" goes pair by pair
// with its zero spoken. "007" keeps its zeros, which frenchCardinal alone would drop. Decimals
// keep a leading zero too, so 3,05 differs from 3,5. The noun that follows sets the gender: 21
// ans, but vingt et une pages.
TEST(FrenchText, Numbers) {
  expectReadings({
      {"Il a 21 ans.", "il a vingt et un ans ."},
      {"1 000 personnes et 2 000 000 d'habitants",
       "mille personnes et deux millions d' habitants"},
      {"1.000.000", "un million"},
      {"3,5 et 3,05 et 3,14159", "trois virgule cinq et trois virgule zéro cinq et trois "
                                 "virgule un quatre un cinq neuf"},
      {"1,5 kilo", "un virgule cinq kilo"},
      {"-5 et +3", "moins cinq et plus trois"},
      {"en 1789, puis en 2024", "en mille sept cent quatre vingts neuf , puis en deux mille vingt quatre"},
      {"21 pages, 1 fois", "vingt et une pages , une fois"},
      {"01 23 45 67 89", "zéro un vingt trois quarante cinq soixante sept quatre vingts neuf"},
      {"007", "zéro zéro sept"},
      {"1914-1918", "mille neuf cent quatorze à mille neuf cent dix huit"},
      {"3/4 et 1/2 et 5/16", "trois quarts et un demi et cinq sur seize"},
      {"version 2.0", "version deux point zéro"},
  });
}

// Slashed dates put the day first and dashed ones the year, and both give the same words. A slash
// can also be a fraction: 01/05 is a date here, while 1/2 above is "un demi". Hours and minutes
// are feminine, so 21 h 01 ends in "une", and minutes of 00 are not spoken.
TEST(FrenchText, OrdinalsDatesAndTimes) {
  expectReadings({
      {"le 1er mai", "le premier mai"},
      {"la 1re fois, la 1ère place", "la première fois , la première place"},
      {"le 2e, les 3es, le 4ème, le 2nd", "le deuxième , les troisièmes , le quatrième , le second"},
      {"le 14 juillet 1789", "le quatorze juillet mille sept cent quatre vingts neuf"},
      {"le 14/07/1789", "le quatorze juillet mille sept cent quatre vingts neuf"},
      {"le 01/05", "le premier mai"},
      {"1789-07-14", "quatorze juillet mille sept cent quatre vingts neuf"},
      {"à 14 h 30, à 14h30, à 8 h, à 14:05", "à quatorze heures trente , à quatorze heures "
                                               "trente , à huit heures , à quatorze heures cinq"},
      {"1 h, 21 h 01, 0 h 00", "une heure , vingt et une heures une , zéro heure"},
      {"pendant 36 h", "pendant trente six heures"},
  });
}

// Cents are filled up to two digits, so 3,5 $ gives "cinquante" and 2,05 € gives "cinq". With zero
// euros the cents stand alone and are named. After a round million the currency needs "de", elided
// before euros.
TEST(FrenchText, MoneyPercentAndUnits) {
  expectReadings({
      {"3,50 €", "trois euros cinquante"},
      {"12 € et 1 €", "douze euros et un euro"},
      {"0,50 € et 2,05 €", "cinquante centimes et deux euros cinq"},
      {"5 $ et $5 et 3,5 $", "cinq dollars et cinq dollars et trois dollars cinquante"},
      {"12€ et 1 000 €", "douze euros et mille euros"},
      {"2 000 000 € et 3 000 000 $", "deux millions d' euros et trois millions de dollars"},
      {"10 EUR", "dix euros"},
      {"12 %, 3,5 %, 20%", "douze pour cent , trois virgule cinq pour cent , vingt pour cent"},
      {"20 °C, -3 °C, 37°", "vingt degrés celsius , moins trois degrés celsius , trente sept degrés"},
      {"5 km, 1 kg, 2 t, 1 t, 50 km/h, 30 m²", "cinq kilomètres , un kilogramme , deux tonnes , "
                                              "une tonne , cinquante kilomètres heure , trente "
                                              "mètres carrés"},
  });
}

TEST(FrenchText, AbbreviationsSymbolsAndAcronyms) {
  expectReadings({
      {"M. Dupont et Mme Curie", "monsieur dupont et madame curie"},
      {"Mlle Dubois, Dr Martin, MM. Durand", "mademoiselle dubois , docteur martin , messieurs durand"},
      {"St Jean et Ste Anne", "saint jean et sainte anne"},
      {"des pommes, etc. Puis", "des pommes , et cétéra . puis"},
      {"des pommes, etc.", "des pommes , et cétéra ."},
      {"p. ex. un chat", "par exemple un chat"},
      {"en 52 av. J.-C.", "en cinquante deux avant jésus christ ."},
      {"le n° 5, n°7", "le numéro cinq , numéro sept"},
      {"c.-à-d. rien", "c' est à dire rien"},
      {"voir p. 12", "voir page douze"},
      {"Tom & Jerry @ 3 + 2 = 5", "tom et jerry arobase trois plus deux égale cinq"},
      {"la SNCF, le CNRS, la RATP", "la esse enne cé effe , le cé enne erre esse , la erre a té pé"},
      {"la NASA, l'OTAN, l'UNESCO", "la nasa , l' otan , l' unesco"},
      {"les USA et l'UE", "les u esse a et l' u eu"},
      {"la S.N.C.F.", "la esse enne cé effe ."},
      {"le point B", "le point bé"},
      {"A Paris", "a paris"},
      {"ATTENTION DANGER", "attention danger"},
  });
}

// Numeral letters are not enough to make a number. CV would be 105, yet it is spelled out, and
// "Vie" must not be taken for VI with an ordinal ending, as XIXe is for 19.
TEST(FrenchText, RomanNumerals) {
  expectReadings({
      {"Louis XIV et Louis XVI", "louis quatorze et louis seize"},
      {"François Ier, Napoléon III", "françois premier , napoléon trois"},
      {"Jean-Paul II", "jean paul deux"},
      {"le XIXe siècle, le XXe, la IIIe République",
       "le dix neuvième siècle , le vingtième , la troisième république"},
      {"au XVIIIème", "au dix huitième"},
      {"chapitre IV, tome I", "chapitre quatre , tome un"},
      {"le XV de France", "le quinze de france"},
      // Capitalised words that are no numerals.
      {"Le chat. Ce chien. De Gaulle. Vie. Il vit.", "le chat . ce chien . de gaulle . vie . il vit ."},
      {"Mix, CV, DVD", "mix , cé vé , dé vé dé"},
  });
}

// The apostrophe stays with the shortened word, giving the token "l'" that the phrasing and
// transcriber tests also use. Words such as aujourd'hui stay whole without help from the lexicon,
// even after a split-off "qu'".
TEST(FrenchText, Elision) {
  expectReadings({
      {"l'ami d'un homme", "l' ami d' un homme"},
      {"qu'il, jusqu'à, lorsqu'elle, puisqu'on",
       "qu' il , jusqu' à , lorsqu' elle , puisqu' on"},
      {"j'ai, n'est, s'il, c'est, m'a, t'as", "j' ai , n' est , s' il , c' est , m' a , t' as"},
      {"L'Europe et D'Artagnan", "l' europe et d' artagnan"},
      {"aujourd'hui, presqu'île, prud'homme", "aujourd'hui , presqu'île , prud'homme"},
      {"qu'aujourd'hui", "qu' aujourd'hui"},
      {"quelqu'un", "quelqu'un"},  // the lexicon has it whole
      {"jusqu' à", "jusqu' à"},
      {"O'Neill", "o neill"},
      {"l'ONU", "l' o enne u"},
      {"''''", ""},
  });
}

// A hyphen inside a word becomes a space, but one standing alone between words becomes a comma.
// The linking t of "a-t-il" comes out as "t'", which the transcriber reads as a bare t and not as
// the letter's name.
TEST(FrenchText, HyphensQuotesAndBoundaries) {
  expectReadings({
      {"vont-ils, a-t-il, va-t-on", "vont ils , a t' il , va t' on"},
      {"peut-être", "peut être"},
      {"« Bonjour », dit-il.", "bonjour , dit il ."},
      {"Quoi ? Oui ! Non...", "quoi ? oui ! non ,"},
      {"Il vient -- enfin - demain", "il vient , enfin , demain"},
      {"(entre parenthèses) ; deux : trois", "( entre parenthèses ) ; deux : trois"},
      {"cœur, œuvre, oeuvre", "coeur , oeuvre , oeuvre"},
      {"\\x mot", "\\x mot"},
      {"... Bonjour", "bonjour"},
  });
}

// A piece ends just after a boundary token; the pieces make the whole.
TEST(FrenchText, PiecesAreCutAfterBoundaries) {
  // A sentence reads as 37 bytes plus a joining space, so 200 of them make about 7,600 bytes,
  // plenty for several pieces.
  std::string line;
  for (int i = 0; i < 200; ++i) line += "Le 14 juillet, l'ami arrive. ";
  std::string whole = readFrenchText(line);
  std::vector<std::string> pieces;
  // The pieces are copied because a string_view does not own its bytes.
  readFrenchText(line, {}, [&](std::string_view piece) { pieces.emplace_back(piece); }, 256);
  ASSERT_GT(pieces.size(), 5u);
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    joined += pieces[i];
    // The last piece is exempt, since it ends where the text ends.
    if (i + 1 < pieces.size()) {
      // Without this check, size() - 2 below would wrap round on a shorter piece.
      ASSERT_GE(pieces[i].size(), 2u);
      char last = pieces[i].back();
      EXPECT_TRUE(last == ',' || last == '.') << pieces[i];
      EXPECT_EQ(pieces[i][pieces[i].size() - 2], ' ');
    }
  }
  // Nothing is put between the pieces, so the space after a boundary has to open the next piece.
  EXPECT_EQ(joined, whole);
}

// Digits too many for one number are read digit by digit in groups, handed
// on as they are read; nothing holds the whole reading.
TEST(FrenchText, LongDigitRunsAreReadInGroups) {
  // Fourteen digits are past the cardinal limit and come in groups of four, the last one short.
  // The commas give places to cut a piece.
  EXPECT_EQ(read("12345678901234"),
            latin1("un deux trois quatre , cinq six sept huit , neuf zéro un deux , trois quatre"));
  std::string digits(100000, '7');
  size_t pieces = 0, largest = 0;
  readFrenchText(digits, {}, [&](std::string_view piece) {
    ++pieces;
    largest = std::max(largest, piece.size());
  });
  // The reading is 25,000 groups of about 22 bytes, some 550,000 in all. Pieces under 4096 bytes
  // therefore number more than 130, well over the 100 asked for.
  EXPECT_GT(pieces, 100u);
  EXPECT_LT(largest, 4096u);
}

TEST(FrenchText, HostileInputIsReadWithoutHarm) {
  // The explicit length of 4 keeps the leading NUL, where a plain literal would end at once. These
  // lines skip latin1(), so a euro sign arrives as three separate bytes.
  const std::string kLines[] = {
      std::string(5000, '\''),         std::string(5000, '-'),     std::string(3000, '.'),
      "l'" + std::string(4000, 'l') + "'", std::string("\0abc", 4), "\xFF\xFE\x80\xBF",
      "1 000 000 000 000 000 000 000",  "99/99/9999 24:99 31/13",   "XIXe Ier MMMM MMMMCMXCIX",
      "€€€ $$$ °°° %%% ²³",             "12 h h h 30",              "M. M. M.",
  };
  for (const std::string& line : kLines) {
    std::string text = readFrenchText(line);
    for (char c : text) EXPECT_NE(c, '\0');
    // Two spaces in a row would mean that an empty token was written.
    EXPECT_EQ(text.find("  "), std::string::npos) << text;
  }
}

}  // namespace
