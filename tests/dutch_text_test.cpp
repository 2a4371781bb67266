// The Dutch pack's text side: number words, the text reader line by line,
// its pieces and hostile input, and the phrasing rules' word tables and
// tunes.
//
// Expected readings are written in Latin-1 as the reader gives them: "\xE9"
// is é, "\xEB" is ë, "\xA4" the euro sign as the input decoder leaves it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "languages/dutch/numbers.h"
#include "languages/dutch/pack.h"
#include "languages/dutch/text.h"
#include "languages/dutch/words.h"
#include "languages/intonation.h"
#include "program_runner.h"

namespace {

// Puts one blank between words and none at the ends, so an empty list gives "".
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Each row holds one digit string in its three readings. Year and cardinal part only where the
// year is said in hundreds: 1984 is "negentienhonderdvierentachtig" as a year but starts with
// "duizend" as a cardinal, while 1066, 2024 and 2500 read alike both ways. The ordinal changes
// only the end of the last word, so 101 turns "honderdeen" into "honderdeerste" and 2000003 ends
// in "derde".
TEST(DutchNumbers, CardinalsOrdinalsAndYears) {
  const struct {
    const char* digits;
    const char* cardinal;
    const char* year;
    const char* ordinal;
  } kCases[] = {
      {"0", "nul", "nul", "nulde"},
      {"1", "\xE9\xE9n", "\xE9\xE9n", "eerste"},
      {"8", "acht", "acht", "achtste"},
      {"13", "dertien", "dertien", "dertiende"},
      {"21", "eenentwintig", "eenentwintig", "eenentwintigste"},
      {"22", "twee\xEBntwintig", "twee\xEBntwintig", "twee\xEBntwintigste"},
      {"85", "vijfentachtig", "vijfentachtig", "vijfentachtigste"},
      {"100", "honderd", "honderd", "honderdste"},
      {"101", "honderdeen", "honderdeen", "honderdeerste"},
      {"243", "tweehonderddrie\xEBnveertig", "tweehonderddrie\xEBnveertig",
       "tweehonderddrie\xEBnveertigste"},
      {"1000", "duizend", "duizend", "duizendste"},
      {"1066", "duizend zesenzestig", "duizend zesenzestig", "duizend zesenzestigste"},
      {"1984", "duizend negenhonderdvierentachtig", "negentienhonderdvierentachtig",
       "duizend negenhonderdvierentachtigste"},
      {"1900", "duizend negenhonderd", "negentienhonderd", "duizend negenhonderdste"},
      {"2024", "tweeduizend vierentwintig", "tweeduizend vierentwintig",
       "tweeduizend vierentwintigste"},
      {"2500", "tweeduizend vijfhonderd", "tweeduizend vijfhonderd", "tweeduizend vijfhonderdste"},
      {"1000000", "\xE9\xE9n miljoen", "\xE9\xE9n miljoen", "\xE9\xE9n miljoenste"},
      {"2000003", "twee miljoen drie", "twee miljoen drie", "twee miljoen derde"},
      {"999999999999999",
       "negenhonderdnegenennegentig biljoen negenhonderdnegenennegentig miljard "
       "negenhonderdnegenennegentig miljoen negenhonderdnegenennegentigduizend "
       "negenhonderdnegenennegentig",
       nullptr, nullptr},
      // Leading zeros and runs longer than fifteen digits: digit by digit.
      {"007", "nul nul zeven", "nul nul zeven", "nul nul zevende"},
      {"1234567890123456", "\xE9\xE9n twee drie vier vijf zes zeven acht negen nul \xE9\xE9n twee drie vier vijf zes",
       nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(joined(dutch::cardinalWords(c.digits)), c.cardinal);
    // A null reading means that the row leaves this form unchecked; a std::string must not be
    // compared with a null pointer.
    if (c.year) {
      EXPECT_EQ(joined(dutch::yearWords(c.digits)), c.year);
    }
    if (c.ordinal) {
      EXPECT_EQ(joined(dutch::ordinalWords(c.digits)), c.ordinal);
    }
  }
}

// A compound the lexicon lacks is said in the largest parts it has.
TEST(DutchNumbers, UnknownCompoundsAreSaidInKnownParts) {
  // std::less<> lets contains() look up a string_view without building a std::string first.
  const std::set<std::string, std::less<>> kLexicon = {
      "tweeduizend", "negentienhonderd", "vierentachtig", "honderd", "twee", "vijf", "eerste"};
  auto known = [&](std::string_view word) { return kLexicon.contains(word); };
  // The whole year word is not in the lexicon, but "negentienhonderd" and "vierentachtig" are, so
  // it is split once and no further.
  EXPECT_EQ(joined(dutch::yearWords("1984", known)), "negentienhonderd vierentachtig");
  // "tweeduizend" is known and stays whole, while "vijfhonderd" is not and falls apart into "vijf"
  // and "honderd".
  EXPECT_EQ(joined(dutch::cardinalWords("2500", known)), "tweeduizend vijf honderd");
  EXPECT_EQ(joined(dutch::cardinalWords("2100", known)), "tweeduizend honderd");
  // The ordinal ending stays with the last part: "honderdeerste" becomes "honderd" and "eerste".
  EXPECT_EQ(joined(dutch::ordinalWords("101", known)), "honderd eerste");
  // A part the lexicon lacks but cannot be split is said as it is.
  EXPECT_EQ(joined(dutch::cardinalWords("77", known)), "zevenenzeventig");
}

// A stand-in lexicon that knows every word but these; all-capital words it
// knows are read as words.
std::string readWithLexicon(std::string_view line) {
  // The names stand in lower case because the reader asks for words in that form: "KLM" is looked
  // up as "klm". The set is static so that it is built once for all the lines read.
  static const std::set<std::string, std::less<>> kUnknown = {"klm", "anwb", "abn"};
  return dutch::readText(line, [](std::string_view word) { return !kUnknown.contains(word); });
}

// An input line and the words expected for it. The reader tests hold both in Latin-1; the voice
// test at the end has UTF-8 in `line` and types `words` out as a second input line.
struct Reading {
  const char* line;
  const char* words;
};

// Each line goes through the reader in a call of its own, and the trace names the line that
// failed.
void expectReadings(const std::vector<Reading>& cases) {
  for (const Reading& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(readWithLexicon(c.line), c.words);
  }
}

// A dot before groups of three digits marks thousands and a comma marks decimals: 1.000 is
// "duizend", 3,5 is "drie komma vijf". Two decimals are read as one number, as in 3,14 with
// "veertien", but a leading zero makes them single digits, so 0,05 ends in "nul vijf". The endings
// e, de and ste turn a number into its ordinal.
TEST(DutchText, Numbers) {
  // The same sign is read by what stands around it. A hyphen is "min" in -5, "tot" in 10-20, and
  // goes unsaid in 06-12345678, which is read digit by digit. An x is "keer" both in "2x" and
  // between two numbers. A letter joined to a number, as in A4, is said apart from it.
  expectReadings({
      {"Er zijn 21 deelnemers.", "er zijn eenentwintig deelnemers ."},
      {"Hij is 85 jaar oud.", "hij is vijfentachtig jaar oud ."},
      {"Er kwamen 1.000 mensen.", "er kwamen duizend mensen ."},
      {"We verkochten 2.500 boeken.", "we verkochten tweeduizend vijfhonderd boeken ."},
      {"De stad telt 1.234.567 inwoners.",
       "de stad telt \xE9\xE9n miljoen tweehonderdvierendertigduizend vijfhonderdzevenenzestig "
       "inwoners ."},
      {"Wij betalen 50.000 euro.", "wij betalen vijftigduizend euro ."},
      {"Het was 22 graden.", "het was twee\xEBntwintig graden ."},
      {"Het is 3,5 kilo.", "het is drie komma vijf kilo ."},
      {"Pi is ongeveer 3,14.", "pi is ongeveer drie komma veertien ."},
      {"Een kans van 0,05.", "een kans van nul komma nul vijf ."},
      {"Het vriest: -5 graden.", "het vriest : min vijf graden ."},
      {"Het daalt tot -12,5 graden.", "het daalt tot min twaalf komma vijf graden ."},
      {"Hij werd 1e in de race.", "hij werd eerste in de race ."},
      {"De 3de keer is scheepsrecht.", "de derde keer is scheepsrecht ."},
      {"Op de 8ste verdieping.", "op de achtste verdieping ."},
      {"Het 21ste congres.", "het eenentwintigste congres ."},
      {"De 100ste bezoeker, de 2e en de 12e.",
       "de honderdste bezoeker , de tweede en de twaalfde ."},
      {"Het is 2x zo duur.", "het is twee keer zo duur ."},
      {"Wat is 7 x 8?", "wat is zeven keer acht ?"},
      {"Voeg 3/4 kopje toe.", "voeg drie kwart kopje toe ."},
      {"Van 10-20 juni.", "van tien tot twintig juni ."},
      {"Bel 06-12345678.",
       "bel nul zes \xE9\xE9n twee drie vier vijf zes zeven acht ."},
      {"Een A4 vel.", "een a vier vel ."},
  });
}

// A plain four-digit number in these sentences is read as a year, so 1984 comes out in hundreds.
// Numeric dates give day, month name and year whichever order they are written in: 14-07-2024 and
// 2024-07-14 read the same. "Vanaf 5/6" is a day and month, whereas "3/4 kopje" in the table above
// is a fraction.
TEST(DutchText, YearsDatesAndTimes) {
  // Minutes follow "uur", so 14.30 is "veertien uur dertig", and zero minutes are dropped, so 9.00
  // is "negen uur". A written "uur" after the time is not said twice, and 14:30 gets the word
  // without having it. The dot of "jan." before a year does not end the sentence and the name
  // "Jan" stays a name, while the dot of "mrt." at the end of the line also counts as the full
  // stop.
  expectReadings({
      {"Het jaar 2024 was warm.", "het jaar tweeduizend vierentwintig was warm ."},
      {"In 1984 verscheen het boek.", "in negentienhonderdvierentachtig verscheen het boek ."},
      {"Sinds 1900 of 1905?", "sinds negentienhonderd of negentienhonderdvijf ?"},
      {"Het gebeurde in 2000.", "het gebeurde in tweeduizend ."},
      {"De slag van 1066.", "de slag van duizend zesenzestig ."},
      {"Op 14 juli 2024 is het feest.",
       "op veertien juli tweeduizend vierentwintig is het feest ."},
      {"Op 5 mei 1945 was Nederland vrij.",
       "op vijf mei negentienhonderdvijfenveertig was nederland vrij ."},
      {"Geboren op 1 januari 1990.", "geboren op \xE9\xE9n januari negentienhonderdnegentig ."},
      {"Datum: 14-07-2024.", "datum : veertien juli tweeduizend vierentwintig ."},
      {"Gemaakt op 2024-07-14.", "gemaakt op veertien juli tweeduizend vierentwintig ."},
      {"Tot 31/12/2023!", "tot eenendertig december tweeduizend drie\xEBntwintig !"},
      {"Vanaf 5/6 open.", "vanaf vijf juni open ."},
      {"Sinds 1 jan. 2024 werkt Jan hier.",
       "sinds \xE9\xE9n januari tweeduizend vierentwintig werkt jan hier ."},
      {"De winkel gaat om 9.00 uur open.", "de winkel gaat om negen uur open ."},
      {"De trein vertrekt om 14.30 uur.", "de trein vertrekt om veertien uur dertig ."},
      {"Om 14:30 begint het.", "om veertien uur dertig begint het ."},
      {"Het is 8.15 uur.", "het is acht uur vijftien ."},
      {"Vanavond om 20.00 uur.", "vanavond om twintig uur ."},
      {"Open 9.00-17.30 uur, 1 t/m 5 mrt.",
       "open negen uur tot zeventien uur dertig , \xE9\xE9n tot en met vijf maart ."},
      {"Ik kom om 3 uur.", "ik kom om drie uur ."},
  });
}

// The currency is said after the whole amount even when its sign comes first, and cents follow it:
// 12,50 is "twaalf euro vijftig". Zero parts are left out, so 0,99 is only cents and 1.250,00 only
// euros, and ",-" adds nothing. Before "miljoen" or "mld." the number is read as a plain decimal
// and the currency moves behind the large unit, as in "twee komma vijf miljoen euro".
TEST(DutchText, MoneyPercentagesAndMeasures) {
  // Some literals are split, as in "\xA4" "5,-" and "\xB0" "C", because a hex escape takes in
  // every hex digit after it and would swallow the 5 or the C. The number also picks the form of a
  // unit: 1 min is "minuut", 10 min is "minuten".
  expectReadings({
      {"Het kost \xA4 12,50.", "het kost twaalf euro vijftig ."},
      {"Slechts \xA4 5!", "slechts vijf euro !"},
      {"Prijs: \xA4" "5,-", "prijs : vijf euro"},
      {"Prijs: \xA4 5,-.", "prijs : vijf euro ."},
      {"Een kop koffie kost \xA4 2,75.", "een kop koffie kost twee euro vijfenzeventig ."},
      {"Dat is \xA4 0,99 per stuk.", "dat is negenennegentig cent per stuk ."},
      {"Het kost 12,50 euro.", "het kost twaalf euro vijftig ."},
      {"Het kost 12,50\xA4.", "het kost twaalf euro vijftig ."},
      {"Een bedrag van \xA4 1.250,00.", "een bedrag van duizend tweehonderdvijftig euro ."},
      {"De subsidie is \xA4 2,5 miljoen.", "de subsidie is twee komma vijf miljoen euro ."},
      {"Het kost $ 10.", "het kost tien dollar ."},
      {"Het kost $9.95 of EUR 12,50.", "het kost negen dollar vijfennegentig of twaalf euro vijftig ."},
      {"Een tekort van \xA4 3 mld. op de begroting.", "een tekort van drie miljard euro op de begroting ."},
      {"Hij won de 1ste prijs (\xA4 500).", "hij won de eerste prijs ( vijfhonderd euro ) ."},
      {"De btw is 21%.", "de bee tee wee is eenentwintig procent ."},
      {"Een stijging van 3,5 %.", "een stijging van drie komma vijf procent ."},
      {"Het is 20\xB0" "C buiten.", "het is twintig graden celsius buiten ."},
      {"Het is 20 \xB0" "C.", "het is twintig graden celsius ."},
      {"Loop 5 km per dag.", "loop vijf kilometer per dag ."},
      {"Wacht 1 min of 10 min.", "wacht \xE9\xE9n minuut of tien minuten ."},
  });
}

// The dot of an abbreviation belongs to it and gives no stop in mid-sentence. After "enz." a stop
// does follow at the end of the line or before a capital, as in "Appels enz. Daarna". Titles
// differ: "Dr. Bakker" and "dhr. De Vries" have a capital next and still get no stop.
TEST(DutchText, AbbreviationsSymbolsAndAcronyms) {
  expectReadings({
      {"Dat is bijv. een appel.", "dat is bijvoorbeeld een appel ."},
      {"Fruit, d.w.z. appels en peren.", "fruit , dat wil zeggen appels en peren ."},
      {"Er waren o.a. ministers.", "er waren onder andere ministers ."},
      {"Appels, peren enz.", "appels , peren enzovoort ."},
      {"Appels enz. Daarna peren.", "appels enzovoort . daarna peren ."},
      {"Mevr. Jansen en dhr. De Vries.", "mevrouw jansen en de heer de vries ."},
      {"Dr. Bakker komt morgen.", "doctor bakker komt morgen ."},
      {"Prof. dr. ir. Jansen", "professor doctor ingenieur jansen"},
      {"Zie nr. 5 op blz. 12.", "zie nummer vijf op bladzijde twaalf ."},
      {"Zie art. 5 lid 2.", "zie artikel vijf lid twee ."},
      {"Vragen m.b.t. de regels.", "vragen met betrekking tot de regels ."},
      {"Meer t.o.v. vorig jaar.", "meer ten opzichte van vorig jaar ."},
      {"Het duurt ca. 30 minuten.", "het duurt circa dertig minuten ."},
      {"Tel. 020-1234567",
       "telefoon nul twee nul \xE9\xE9n twee drie vier vijf zes zeven"},
      {"J. de Vries", "jee de vries"},
      {"N.B. lees dit", "en bee lees dit"},
      {"Jan & Piet", "jan en piet"},
      {"5 + 3 = 8", "vijf plus drie is gelijk aan acht"},
      {"Mail naar info@voorbeeld.nl.", "mail naar info apenstaartje voorbeeld punt en el ."},
      {"De KLM en de NOS.", "de ka el em en de nos ."},
      {"Hij zit op de HAVO, zij op het VWO.", "hij zit op de havo , zij op het vee wee o ."},
      {"Ze verkoopt cd's en dvd's.", "ze verkoopt cee dee's en dee vee dee's ."},
  });
}

// Apostrophes stay inside words, as in 's, 't and "zo'n", and a hyphen within a name becomes a
// blank. Roman numerals depend on the word before them: after a name III is "de derde", after
// "hoofdstuk" IV is the plain "vier". CD is spelled out even though both its letters are Roman
// digits.
TEST(DutchText, WordsApostrophesAndBoundaries) {
  // Marks are reduced to a few boundary tokens. Dots in a row, a double hyphen and a hyphen
  // between blanks become commas, square brackets become round ones, and quotation marks vanish.
  // "?!" keeps both marks, but ",,," gives a single comma. A word that starts with a backslash
  // passes through unchanged, capitals and digits included.
  expectReadings({
      {"'s Avonds rijden de auto's.", "'s avonds rijden de auto's ."},
      {"Zo'n dag, 't is mooi.", "zo'n dag , 't is mooi ."},
      {"Het IJsselmeer", "het ijsselmeer"},
      {"Caf\xE9 Belgi\xEB, idee\xEBn", "caf\xE9 belgi\xEB , idee\xEBn"},
      {"Noord-Holland", "noord holland"},
      {"Willem III en Karel V lazen hoofdstuk IV, niet de CD.",
       "willem de derde en karel de vijfde lazen hoofdstuk vier , niet de cee dee ."},
      {"\"Kom je morgen?\" vroeg ze.", "kom je morgen ? vroeg ze ."},
      {"Wacht... nee -- ja - nou (echt) [toch]!",
       "wacht , nee , ja , nou ( echt ) ( toch ) !"},
      {"Echt?! Ja.", "echt ? ! ja ."},
      {"\\A21 woord", "\\A21 woord"},
      {"", ""},
      {" ,,, ", ","},
  });
}

// Pieces end just after a boundary token and join into the whole.
TEST(DutchText, PiecesEndAfterBoundaries) {
  // About 6200 characters with commas and dots both inside numbers and abbreviations and at real
  // boundaries, so a cut at the wrong kind of dot would show.
  std::string line;
  for (int i = 0; i < 200; ++i) line += "Dat kost \xA4 12,50, d.w.z. veel. ";
  std::vector<std::string> pieces;
  // The lexicon check is left empty, the callback collects the pieces, and 64 is the size given
  // for them.
  dutch::readText(line, {}, [&](std::string_view piece) { pieces.emplace_back(piece); }, 64);
  ASSERT_GT(pieces.size(), 10u);
  std::string whole;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The last piece ends where the text ends, so it is not held to the rule.
    if (i + 1 < pieces.size()) {
      SCOPED_TRACE(pieces[i]);
      // The check of the byte before the last one needs at least two bytes.
      ASSERT_GE(pieces[i].size(), 2u);
      EXPECT_NE(std::string(",;:().!?").find(pieces[i].back()), std::string::npos);
      // The blank shows that the mark stands as a token of its own and is not, say, the dot inside
      // a word.
      EXPECT_EQ(pieces[i][pieces[i].size() - 2], ' ');
    }
    whole += pieces[i];
  }
  // The pieces are joined with nothing in between, so they must carry their own blanks and add up
  // to what the call without a callback returns.
  EXPECT_EQ(whole, dutch::readText(line));
}

// A digit run of any length is read in groups of three with pauses, so
// its words are handed on in bounded pieces; hostile bytes read as blanks.
TEST(DutchText, LongAndHostileInput) {
  std::string digits(100000, '7');
  size_t largest = 0, total = 0;
  // No size is given here, so the bound below holds for the reader's default.
  dutch::readText(digits, {}, [&](std::string_view piece) {
    largest = std::max(largest, piece.size());
    total += piece.size();
  });
  EXPECT_LT(largest, 4096u);
  // Each 7 is "zeven", five letters, so 100000 digits come to more than 500000 characters once
  // blanks are added.
  EXPECT_GT(total, digits.size() * 5);
  // Eighteen digits are too many for a number word, so they are said one by one. The reader sets a
  // comma after each group of three, which cardinalWords does not do in the sixteen-digit row
  // above.
  EXPECT_EQ(dutch::readText("123456789012345678"),
            "\xE9\xE9n twee drie , vier vijf zes , zeven acht negen , nul \xE9\xE9n twee , drie "
            "vier vijf , zes zeven acht");
  std::string hostile;
  // Starts at 1 because a zero byte ends the reading, which the last check covers separately.
  for (int c = 1; c < 256; ++c) hostile += static_cast<char>(c);
  // Doubled, so that byte 255 is followed by byte 1 as well.
  std::string read = dutch::readText(hostile + hostile);
  // Bytes that read as blanks must not pile up: there is never more than one blank in a row.
  EXPECT_EQ(read.find("  "), std::string::npos);
  // The length 8 is needed because the string would otherwise be built only up to the zero byte.
  // The reader itself stops there, so "twee" is not read.
  EXPECT_EQ(dutch::readText(std::string("een\0twee", 8)), "een");
}

TEST(DutchPhrasing, FunctionAndQuestionWords) {
  for (const char* word : {"de", "het", "een", "'t", "van", "op", "ik", "je", "zijn", "heeft",
                           "en", "maar", "dat", "z'n"}) {
    EXPECT_TRUE(dutch::isFunctionWord(word)) << word;
  }
  // "wie" is a question word below and yet no function word, and neither are "niet", "geen" and
  // "deze".
  for (const char* word : {"huis", "niet", "geen", "morgen", "deze", "wie", "kom"}) {
    EXPECT_FALSE(dutch::isFunctionWord(word)) << word;
  }
  // Besides the plain question words, compounds with "waar" such as "waarmee" and "waardoor" count
  // too.
  for (const char* word : {"wie", "wat", "waar", "wanneer", "waarom", "hoe", "welk", "welke",
                           "hoeveel", "waarmee", "waardoor"}) {
    EXPECT_TRUE(dutch::isQuestionWord(word)) << word;
  }
  EXPECT_FALSE(dutch::isQuestionWord("kom"));
}

// A question gets its mark only if no question word opens it. The row with "zeg" and "waarmee"
// shows that the opener of the last phrase counts even when the sentence began otherwise. Comma
// and colon give the continuation mark; a stop or no boundary gives 0, even when "wie" opens the
// phrase.
TEST(DutchPhrasing, TunesPausesAndOpeners) {
  const struct {
    Boundary end;
    const char* sentenceOpener;
    const char* phraseOpener;
    char mark;
  } kCases[] = {
      {Boundary::question, "kom", "kom", kQuestionMark},       // Kom je morgen?
      {Boundary::question, "je", "je", kQuestionMark},         // Je komt morgen?
      {Boundary::question, "waar", "waar", 0},                 // Waar woon je?
      {Boundary::question, "hoeveel", "hoeveel", 0},           // Hoeveel kost het?
      {Boundary::question, "zeg", "waarmee", 0},               // Zeg eens, waarmee betaal je?
      {Boundary::comma, "als", "als", kContinuationMark},      // Als het regent, ...
      {Boundary::colon, "let", "let", kContinuationMark},
      {Boundary::stop, "kom", "kom", 0},
      {Boundary::none, "wie", "wie", 0},
  };
  const PhrasingRules& rules = dutchPhrasing();
  for (const auto& c : kCases) {
    // The trace names only the phrase opener, and "kom" occurs in two rows, so a failure there has
    // to be told apart by the values printed.
    SCOPED_TRACE(c.phraseOpener);
    EXPECT_EQ(rules.tuneMark(c.end, c.sentenceOpener, c.phraseOpener), c.mark);
  }
  EXPECT_EQ(rules.pauseAfter(Boundary::none), 0);
  // Only the order of the pauses is fixed, not their lengths: comma, then colon, then stop, with a
  // question as long as a stop.
  EXPECT_LT(rules.pauseAfter(Boundary::comma), rules.pauseAfter(Boundary::colon));
  EXPECT_LT(rules.pauseAfter(Boundary::colon), rules.pauseAfter(Boundary::stop));
  EXPECT_EQ(rules.pauseAfter(Boundary::stop), rules.pauseAfter(Boundary::question));
  EXPECT_TRUE(rules.isFunctionWord("het"));
  // "en" is both a function word and a leading word; "wie" is neither.
  EXPECT_TRUE(rules.isLeadingWord("en"));
  EXPECT_FALSE(rules.isLeadingWord("wie"));
}

// Through speak_text: a voice with the Dutch option lines speaks a line as
// its words typed out, phrase for phrase; the UTF-8 euro sign and the
// ligature ĳ reach the reader through the input decoder.
TEST(DutchTextVoice, SpeaksTextAsItsWordsTypedOut) {
  const Reading kCases[] = {
      // The fixture's lexicon lacks "tweeduizend": it is said in its parts.
      {"Dat kost € 12,50, zei mevr. Jansen op 14-07-2024.",
       "dat kost twaalf euro vijftig , zei mevrouw jansen op veertien juli twee duizend "
       "vierentwintig ."},
      {"Kom je om 14.30 uur naar het ĳsje?", "kom je om veertien uur dertig naar het ijsje ?"},
  };
  ScratchDir dir;
  // The sounds and the lexicon are those of the American demo. That is enough, because the test
  // compares two utterances of the same voice with each other and not with Dutch sounds. The last
  // three lines switch on UTF-8 input, the Dutch reader and the Dutch phrasing.
  std::string voice = dir.write(
      "voice",
      "Dutch\ntests/fixtures/demo_american/phonemes\ntests/fixtures/demo_american/lexicon\n"
      "tests/fixtures/demo_american/letter2phone\nSPEAK_DUTCH\ninput utf-8\ntext dutch\n"
      "phrasing dutch\n");
  for (const Reading& c : kCases) {
    SCOPED_TRACE(c.line);
    // The program gets the raw line and then its words typed out, as two input lines. Both pass
    // through the Dutch reader, so the typed words have to read as themselves. SPEAK_DUTCH is set
    // to a command that swallows its input, so no synthesizer is needed.
    ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {voice}, {{"SPEAK_DUTCH", "cat > /dev/null"}},
                                 std::string(c.line) + "\n" + c.words + "\n");
    EXPECT_EQ(r.status, 0);
    // The heading with the typed words marks where the second utterance starts in the error
    // output; everything before it belongs to the first.
    size_t second = r.err.find("; Target " + std::string(c.words));
    ASSERT_NE(second, std::string::npos);
    std::string first = r.err.substr(0, second);
    // Both sides begin at the first line break, which leaves the two heading lines out of the
    // comparison.
    EXPECT_EQ(first.substr(first.find('\n')), r.err.substr(r.err.find('\n', second)));
    bool comma = std::string_view(c.words).find(" , ") != std::string_view::npos;
    // Compares two truth values, so the absence is checked as well: the first line has a comma and
    // needs a "_ 200" line, the second has none and must not show one.
    EXPECT_EQ(first.find("\n_ 200") != std::string::npos, comma);  // the pause at a comma
  }
}

}  // namespace
