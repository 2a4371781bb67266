// The word lists of the French text reader (french_text.cpp).
//
// What the reader knows about particular words and signs is here; adding a
// row teaches it a new abbreviation, unit, cue or symbol. Readings are
// written as the lexicon spells the words, in lower-case Latin-1, several
// words separated by single spaces.
#pragma once

#include <string_view>

namespace french_text {

// Latin-1 bytes of the signs the reader says. 0xA4 is the currency sign of
// Latin-1 and the euro sign of Latin-9; 0xBC and 0xBD are Œ and œ in
// Latin-9.
inline constexpr char kPound = '\xA3';
inline constexpr char kEuro = '\xA4';
inline constexpr char kSection = '\xA7';
inline constexpr char kDegree = '\xB0';
inline constexpr char kSquared = '\xB2';
inline constexpr char kCubed = '\xB3';
inline constexpr char kTimes = '\xD7';
inline constexpr char kUpperOe = '\xBC';
inline constexpr char kLowerOe = '\xBD';
inline constexpr char kOpeningQuote = '\xAB';
inline constexpr char kClosingQuote = '\xBB';

enum class AbbreviationKind {
  title,         // before a capitalised word ("Mme Curie"); its period never ends a sentence
  plain,         // anywhere; a period after it may end the sentence too
  beforeNumber,  // only before a number ("p. 12")
};

// An abbreviation as written, without its period. `needsPeriod` rows count
// only with one; `nextCore` rows only before that chunk ("av. J.-C.").
struct Abbreviation {
  std::string_view text;
  std::string_view reading;
  AbbreviationKind kind;
  bool needsPeriod = false;
  std::string_view nextCore = {};
};

// Rows are tried in order, so a row with `nextCore` comes before the same
// abbreviation without.
inline constexpr Abbreviation kAbbreviations[] = {
    {"M", "monsieur", AbbreviationKind::title, true},
    {"MM", "messieurs", AbbreviationKind::title, true},
    {"Mme", "madame", AbbreviationKind::title},
    {"Mmes", "mesdames", AbbreviationKind::title},
    {"Mlle", "mademoiselle", AbbreviationKind::title},
    {"Mlles", "mesdemoiselles", AbbreviationKind::title},
    {"Dr", "docteur", AbbreviationKind::title},
    {"Pr", "professeur", AbbreviationKind::title},
    {"Me", "ma\xEEtre", AbbreviationKind::title},
    {"Mgr", "monseigneur", AbbreviationKind::title},
    {"St", "saint", AbbreviationKind::title},
    {"Ste", "sainte", AbbreviationKind::title},
    {"av", "avant", AbbreviationKind::plain, true, "J.-C"},
    {"apr", "apr\xE8s", AbbreviationKind::plain, true, "J.-C"},
    {"p", "par", AbbreviationKind::plain, true, "ex"},
    {"p", "page", AbbreviationKind::beforeNumber, true},
    {"pp", "pages", AbbreviationKind::beforeNumber, true},
    {"av", "avenue", AbbreviationKind::title, true},
    {"bd", "boulevard", AbbreviationKind::title},
    {"J.-C", "j\xE9sus christ", AbbreviationKind::plain},
    {"etc", "et c\xE9t\xE9ra", AbbreviationKind::plain},
    {"cf", "confer", AbbreviationKind::plain},
    {"ex", "exemple", AbbreviationKind::plain, true},
    {"p.ex", "par exemple", AbbreviationKind::plain},
    {"c.-\xE0-d", "c' est \xE0 dire", AbbreviationKind::plain},
    {"c-\xE0-d", "c' est \xE0 dire", AbbreviationKind::plain},
    {"env", "environ", AbbreviationKind::plain, true},
    {"t\xE9l", "t\xE9l\xE9phone", AbbreviationKind::plain, true},
    {"vol", "volume", AbbreviationKind::plain, true},
    {"chap", "chapitre", AbbreviationKind::plain, true},
    {"fig", "figure", AbbreviationKind::plain, true},
    {"hab", "habitants", AbbreviationKind::plain, true},
    {"Cie", "compagnie", AbbreviationKind::plain},
    {"qqn", "quelqu'un", AbbreviationKind::plain},
    {"qqch", "quelque chose", AbbreviationKind::plain},
    {"svp", "s' il vous pla\xEEt", AbbreviationKind::plain},
    {"SVP", "s' il vous pla\xEEt", AbbreviationKind::plain},
};

// A unit or currency written after a number. `feminine` makes one "une".
struct Unit {
  std::string_view symbol;
  std::string_view singular;
  std::string_view plural;
  bool feminine = false;
  bool money = false;  // two decimals are its cents: "3,50 €" is "trois euros cinquante"
};

inline constexpr Unit kUnits[] = {
    {"km", "kilom\xE8tre", "kilom\xE8tres"},
    {"km/h", "kilom\xE8tre heure", "kilom\xE8tres heure"},
    {"m", "m\xE8tre", "m\xE8tres"},
    {"cm", "centim\xE8tre", "centim\xE8tres"},
    {"mm", "millim\xE8tre", "millim\xE8tres"},
    {"m\xB2", "m\xE8tre carr\xE9", "m\xE8tres carr\xE9s"},
    {"km\xB2", "kilom\xE8tre carr\xE9", "kilom\xE8tres carr\xE9s"},
    {"m\xB3", "m\xE8tre cube", "m\xE8tres cubes"},
    {"kg", "kilogramme", "kilogrammes"},
    {"g", "gramme", "grammes"},
    {"mg", "milligramme", "milligrammes"},
    {"t", "tonne", "tonnes", true},
    {"l", "litre", "litres"},
    {"L", "litre", "litres"},
    {"cl", "centilitre", "centilitres"},
    {"ml", "millilitre", "millilitres"},
    {"ha", "hectare", "hectares"},
    {"h", "heure", "heures", true},
    {"min", "minute", "minutes", true},
    {"s", "seconde", "secondes", true},
    {"ms", "milliseconde", "millisecondes", true},
    {"Ko", "kilooctet", "kilooctets"},
    {"Mo", "m\xE9gaoctet", "m\xE9gaoctets"},
    {"Go", "gigaoctet", "gigaoctets"},
    {"To", "t\xE9raoctet", "t\xE9raoctets"},
    {"W", "watt", "watts"},
    {"kW", "kilowatt", "kilowatts"},
    {"V", "volt", "volts"},
    {"Hz", "hertz", "hertz"},
    {"kHz", "kilohertz", "kilohertz"},
    {"MHz", "m\xE9gahertz", "m\xE9gahertz"},
    {"GHz", "gigahertz", "gigahertz"},
    {"\xB0" "C", "degr\xE9 celsius", "degr\xE9s celsius"},
    {"\xB0" "F", "degr\xE9 fahrenheit", "degr\xE9s fahrenheit"},
    {"\xB0", "degr\xE9", "degr\xE9s"},
    {"%", "pour cent", "pour cent"},
    {"\xA4", "euro", "euros", false, true},
    {"EUR", "euro", "euros", false, true},
    {"$", "dollar", "dollars", false, true},
    {"USD", "dollar", "dollars", false, true},
    {"\xA3", "livre", "livres", true, true},
};

// Nouns after which a number ending in one says "une" ("21 pages").
inline constexpr std::string_view kFeminineNouns[] = {
    "ann\xE9" "e", "ann\xE9" "es", "chose", "choses", "classe", "classes", "femme", "femmes",
    "fille", "filles", "fois", "heure", "heures", "journ\xE9" "e", "ligne", "lignes", "maison",
    "maisons", "minute", "minutes", "nuit", "nuits", "page", "pages", "partie", "parties",
    "personne", "personnes", "place", "places", "question", "questions", "seconde", "secondes",
    "semaine", "semaines", "ville", "villes", "voiture", "voitures", "\xE9tape", "\xE9tapes",
    "\xE9" "dition", "\xE9" "ditions",
};

// Words after which a Roman numeral is a number ("chapitre IV" is
// "chapitre quatre"), in lower case.
inline constexpr std::string_view kRomanCues[] = {
    "acte",    "annexe", "article", "chapitre", "livre",   "le\xE7on", "partie",
    "phase",   "saison", "section", "sc\xE8ne", "titre",   "tome",     "volume",
    "\xE9pisode",
};

// Signs said as words wherever they stand.
struct SymbolReading {
  char symbol;
  std::string_view reading;
};
inline constexpr SymbolReading kSymbols[] = {
    {'&', "et"},         {'@', "arobase"},          {'+', "plus"},
    {'=', "\xE9gale"},   {'%', "pour cent"},        {kTimes, "fois"},
    {'#', "di\xE8se"},   {kSection, "paragraphe"},  {kDegree, "degr\xE9s"},
    {kEuro, "euros"},    {'$', "dollars"},          {kPound, "livres"},
    {'<', "inf\xE9rieur \xE0"}, {'>', "sup\xE9rieur \xE0"},
};

// The names of the letters a to z, as the lexicon reads them.
inline constexpr std::string_view kLetterNames[26] = {
    "a",    "b\xE9", "c\xE9", "d\xE9",  "eu",   "effe", "g\xE9", "hache", "i",
    "ji",   "ka",    "elle",  "emme",   "enne", "o",    "p\xE9", "ku",    "erre",
    "esse", "t\xE9", "u",     "v\xE9",  "double v\xE9", "ixe",   "i grec", "z\xE8" "de",
};

// All-capital words spelled even when the lexicon has the lower-case word
// ("USA" is no form of "user").
inline constexpr std::string_view kSpelledCapitals[] = {"CE", "UE", "USA", "TV", "PC"};

// Words that keep their apostrophe inside, whatever the lexicon says.
inline constexpr std::string_view kWholeWithApostrophe[] = {
    "aujourd'hui", "presqu'\xEEle", "presqu'\xEEles", "prud'homme", "prud'hommes",
    "quelqu'un",   "quelqu'une",    "entr'acte",      "entr'actes",
};

// The words that elide: the part before the apostrophe, which is split off
// with it ("l'ami" is "l' ami").
inline constexpr std::string_view kElidedWords[] = {
    "c", "d", "j", "l", "m", "n", "s", "t", "qu", "jusqu", "lorsqu", "puisqu", "quoiqu",
};

}  // namespace french_text
