// The word lists of the Dutch text reader (languages/dutch/text.cpp).
//
// Everything the reader knows about particular words and signs is in these
// tables; a new abbreviation, unit or symbol is one more row. Readings are
// spelled as the lexicon spells words: lower case, Latin-1, several words
// separated by single spaces.
#pragma once

#include <string_view>

namespace dutch::text_tables {

// Signs kept apart from blanks in a Latin-1 line. The euro sign has no
// Latin-1 byte; the input decoder gives it 0xA4, its byte in Latin-9.
inline constexpr char kEuro = '\xA4';
inline constexpr char kPound = '\xA3';
inline constexpr char kSection = '\xA7';
inline constexpr char kDegree = '\xB0';
inline constexpr char kPlusMinus = '\xB1';
inline constexpr char kSquared = '\xB2';
inline constexpr char kCubed = '\xB3';
inline constexpr char kTimes = '\xD7';
inline constexpr char kDivided = '\xF7';

// Abbreviations written with a final period, in lower case without it.
// A `title` stands before a name or a number and never ends a sentence;
// any other abbreviation ends one as well when the line ends after it or a
// capital follows. One that is `afterDay` is an abbreviation only after a
// day of the month ("1 jan.", but "Jan. de Vries" is a name).
struct Abbreviation {
  std::string_view text;
  std::string_view reading;
  bool title = false;
  bool afterDay = false;
};
inline constexpr Abbreviation kAbbreviations[] = {
    {"a.s", "aanstaande"},
    {"a.u.b", "alstublieft"},
    {"apr", "april"},
    {"art", "artikel", true},
    {"aug", "augustus"},
    {"bijv", "bijvoorbeeld"},
    {"blz", "bladzijde", true},
    {"bv", "bijvoorbeeld"},
    {"ca", "circa", true},
    {"d.m.v", "door middel van"},
    {"d.w.z", "dat wil zeggen"},
    {"dec", "december"},
    {"dhr", "de heer", true},
    {"dr", "doctor", true},
    {"drs", "doctorandus", true},
    {"e.a", "en andere"},
    {"e.d", "en dergelijke"},
    {"e.v", "en volgende"},
    {"enz", "enzovoort"},
    {"etc", "etcetera"},
    {"evt", "eventueel"},
    {"excl", "exclusief"},
    {"feb", "februari"},
    {"fig", "figuur", true},
    {"hfst", "hoofdstuk", true},
    {"i.p.v", "in plaats van"},
    {"i.v.m", "in verband met"},
    {"incl", "inclusief"},
    {"ing", "ingenieur", true},
    {"ir", "ingenieur", true},
    {"jan", "januari", false, true},
    {"jl", "jongstleden"},
    {"jul", "juli"},
    {"jun", "juni"},
    {"jr", "junior"},
    {"m.a.w", "met andere woorden"},
    {"m.b.t", "met betrekking tot"},
    {"max", "maximaal"},
    {"mevr", "mevrouw", true},
    {"min", "minimaal"},
    {"mr", "meester", true},
    {"mrt", "maart"},
    {"mw", "mevrouw", true},
    {"n.a.v", "naar aanleiding van"},
    {"nl", "namelijk"},
    {"nov", "november"},
    {"nr", "nummer", true},
    {"o.a", "onder andere"},
    {"o.b.v", "op basis van"},
    {"ong", "ongeveer", true},
    {"okt", "oktober"},
    {"p", "pagina", true},
    {"pag", "pagina", true},
    {"prof", "professor", true},
    {"resp", "respectievelijk"},
    {"sep", "september"},
    {"sept", "september"},
    {"sr", "senior"},
    {"st", "sint", true},
    {"t.a.v", "ter attentie van"},
    {"t.o.v", "ten opzichte van"},
    {"tel", "telefoon", true},
    {"vgl", "vergelijk"},
    {"vs", "versus"},
    {"z.s.m", "zo snel mogelijk"},
    {"zgn", "zogenaamd"},
};

// Units said after a number, exactly as written; `one` after the number
// one where it differs ("1 minuut", "5 minuten").
struct Unit {
  std::string_view symbol;
  std::string_view reading;
  std::string_view one = {};
};
inline constexpr Unit kUnits[] = {
    {"%", "procent"},
    {"\xB0", "graden"},
    {"\xB0""C", "graden celsius"},
    {"\xB0""F", "graden fahrenheit"},
    {"cl", "centiliter"},
    {"cm", "centimeter"},
    {"cm\xB2", "vierkante centimeter"},
    {"dl", "deciliter"},
    {"g", "gram"},
    {"GB", "gigabyte"},
    {"gr", "gram"},
    {"GHz", "gigahertz"},
    {"h", "uur"},
    {"ha", "hectare"},
    {"Hz", "hertz"},
    {"kB", "kilobyte"},
    {"KB", "kilobyte"},
    {"kg", "kilo"},
    {"kHz", "kilohertz"},
    {"km", "kilometer"},
    {"km/h", "kilometer per uur"},
    {"km/u", "kilometer per uur"},
    {"km\xB2", "vierkante kilometer"},
    {"kW", "kilowatt"},
    {"kWh", "kilowattuur"},
    {"l", "liter"},
    {"m", "meter"},
    {"m2", "vierkante meter"},
    {"m3", "kubieke meter"},
    {"m\xB2", "vierkante meter"},
    {"m\xB3", "kubieke meter"},
    {"MB", "megabyte"},
    {"mg", "milligram"},
    {"MHz", "megahertz"},
    {"min", "minuten", "minuut"},
    {"ml", "milliliter"},
    {"mm", "millimeter"},
    {"ms", "milliseconden", "milliseconde"},
    {"sec", "seconden", "seconde"},
    {"TB", "terabyte"},
    {"u", "uur"},
    {"V", "volt"},
    {"W", "watt"},
};

// Currencies: the sign written before (or after) the amount, its code
// (written before the amount as a word of its own), the word that names it
// and the word for its hundredth part.
struct Currency {
  char sign;
  std::string_view code;
  std::string_view name;
  std::string_view cent;
};
inline constexpr Currency kCurrencies[] = {
    {kEuro, "EUR", "euro", "cent"},
    {'$', "USD", "dollar", "cent"},
    {kPound, "GBP", "pond", "penny"},
};

// Signs said as words where they stand alone or between words and numbers.
struct Symbol {
  char sign;
  std::string_view reading;
};
inline constexpr Symbol kSymbols[] = {
    {'&', "en"},
    {'+', "plus"},
    {'=', "is gelijk aan"},
    {'@', "apenstaartje"},
    {'%', "procent"},
    {'#', "hekje"},
    {'<', "kleiner dan"},
    {'>', "groter dan"},
    {'~', "ongeveer"},
    {kEuro, "euro"},
    {'$', "dollar"},
    {kPound, "pond"},
    {kSection, "paragraaf"},
    {kDegree, "graden"},
    {kPlusMinus, "plus min"},
    {kTimes, "keer"},
    {kDivided, "gedeeld door"},
};

// The names of the letters a to z, as words the lexicon reads.
inline constexpr std::string_view kLetterNames[] = {
    "a",  "bee", "cee", "dee", "ee",  "ef", "gee", "ha",  "i",  "jee", "ka",  "el", "em",
    "en", "o",   "pee", "ku",  "er",  "es", "tee", "u",   "vee", "wee", "iks", "ij", "zet",
};

// All-capital words spelled even where the lexicon has a word of the same
// letters.
inline constexpr std::string_view kSpelledCapitals[] = {
    "aow", "cda", "eu", "ggd", "ov", "uwv", "vwo",
};

// Words after which a Roman numeral is a number ("hoofdstuk IV" is
// "hoofdstuk vier"); after a name it is "de" and an ordinal ("Willem III"
// is "willem de derde").
inline constexpr std::string_view kRomanNumberCues[] = {
    "artikel", "bijlage", "boek", "deel", "fase", "groep", "hoofdstuk", "klasse", "niveau",
    "paragraaf",
};

inline constexpr std::string_view kMonths[] = {
    "januari", "februari", "maart",     "april",   "mei",      "juni",
    "juli",    "augustus", "september", "oktober", "november", "december",
};

// Words after an amount that give its scale ("2,5 miljoen euro", "€ 3
// mld."), as written (with any period taken off) and as said.
struct Scale {
  std::string_view written;
  std::string_view word;
};
inline constexpr Scale kScales[] = {
    {"miljoen", "miljoen"}, {"miljard", "miljard"}, {"biljoen", "biljoen"},
    {"mln", "miljoen"},     {"mld", "miljard"},
};

// Written forms read whole wherever they stand, in lower case.
struct Respelling {
  std::string_view written;
  std::string_view reading;
};
inline constexpr Respelling kRespellings[] = {
    {"t/m", "tot en met"},
    {"m/v", "man vrouw"},
    {"m/v/x", "man vrouw iks"},
};

}  // namespace dutch::text_tables
