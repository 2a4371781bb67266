// The word lists of the English text normalizer (languages/english/text.cpp).
//
// Everything the normalizer knows about particular words and symbols is in
// these tables; extending a table is enough to teach it a new abbreviation,
// unit, currency or symbol. Readings are written as the lexicon spells the
// words, in lower case, several words separated by single spaces.
#pragma once

#include <string_view>

namespace english_text {

// Symbols that have no ASCII byte of their own are carried through the
// normalizer as these control bytes (the line's own control bytes become
// spaces first, so they cannot be confused).
inline constexpr char kPound = '\x01';
inline constexpr char kEuro = '\x02';
inline constexpr char kYen = '\x03';
inline constexpr char kCent = '\x04';
inline constexpr char kDegree = '\x05';

// Characters outside ASCII with their ASCII meaning, sorted by code point.
// A character missing here separates words, as a space does; accented Latin
// letters are folded by kLatinLetters below.
struct CodePoint {
  char32_t code;
  std::string_view ascii;
};
inline constexpr CodePoint kCodePoints[] = {
    {0x00A0, " "},                  // no-break space
    {0x00A2, "\x04"},               // cent sign
    {0x00A3, "\x01"},               // pound sign
    {0x00A5, "\x03"},               // yen sign
    {0x00A7, " section "},          // section sign
    {0x00A9, " copyright "},        // copyright sign
    {0x00AB, "\""},                 // left angle quotation mark
    {0x00AD, ""},                   // soft hyphen
    {0x00B0, "\x05"},               // degree sign
    {0x00B1, " plus or minus "},    // plus-minus sign
    {0x00B2, " squared "},          // superscript two
    {0x00B3, " cubed "},            // superscript three
    {0x00BB, "\""},                 // right angle quotation mark
    {0x00BC, " 1/4 "},              // vulgar fraction one quarter
    {0x00BD, " 1/2 "},              // vulgar fraction one half
    {0x00BE, " 3/4 "},              // vulgar fraction three quarters
    {0x00D7, " times "},            // multiplication sign
    {0x00F7, " divided by "},       // division sign
    {0x200B, ""},                   // zero width space
    {0x2010, "-"},                  // hyphen
    {0x2011, "-"},                  // non-breaking hyphen
    {0x2012, "-"},                  // figure dash
    {0x2014, " -- "},               // em dash
    {0x2015, " -- "},               // horizontal bar
    {0x2018, "'"},                  // left single quotation mark
    {0x2019, "'"},                  // right single quotation mark, apostrophe
    {0x201A, "'"},                  // single low-9 quotation mark
    {0x201C, "\""},                 // left double quotation mark
    {0x201D, "\""},                 // right double quotation mark
    {0x201E, "\""},                 // double low-9 quotation mark
    {0x2026, "..."},                // horizontal ellipsis
    {0x2032, "'"},                  // prime
    {0x2033, "\""},                 // double prime
    {0x2039, "\""},                 // single left-pointing angle quotation mark
    {0x203A, "\""},                 // single right-pointing angle quotation mark
    {0x20AC, "\x02"},               // euro sign
    {0x2122, " trademark "},        // trade mark sign
    {0x2212, "-"},                  // minus sign
    {0x2248, " approximately "},            // almost equal to
    {0x2260, " not equal to "},             // not equal to
    {0x2264, " less than or equal to "},    // less-than or equal to
    {0x2265, " greater than or equal to "}, // greater-than or equal to
    {0xFEFF, ""},                   // zero width no-break space
};
// The en dash (U+2013) reads as a hyphen between digits (a range) and as a
// pause between words; the normalizer decides by its neighbours.
inline constexpr char32_t kEnDash = 0x2013;

// The ASCII letter of each accented Latin letter from U+00C0 to U+017F, one
// byte per code point; '?' marks the two signs in that range that are not
// letters (multiplication and division), which kCodePoints reads instead.
// Two-letter foldings (AE, ss, th, OE) are in kTwoLetterFolds, which is
// looked up first.
inline constexpr std::string_view kLatinLetters =
    "AAAAAAACEEEEIIIIDNOOOOO?OUUUUYTs"     // U+00C0 to U+00DF
    "aaaaaaaceeeeiiiidnooooo?ouuuuyty"     // U+00E0 to U+00FF
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGg"  // U+0100 to U+0123
    "HhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNn"  // U+0124 to U+014B
    "OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";  // U+014C to U+017F
static_assert(kLatinLetters.size() == 0x180 - 0xC0);
inline constexpr CodePoint kTwoLetterFolds[] = {
    {0x00C6, "AE"}, {0x00DE, "TH"}, {0x00DF, "ss"}, {0x00E6, "ae"},
    {0x00FE, "th"}, {0x0132, "IJ"}, {0x0133, "ij"}, {0x0152, "OE"}, {0x0153, "oe"},
};

// How an abbreviation is read, by what surrounds it.
enum class AbbreviationKind {
  plain,         // always `reading`; its period may also end the sentence
  inner,         // always `reading`; its period never ends a sentence
  title,         // `reading` before a name ("Dr. Brown"), `afterName` after one
                 // ("Elm Dr."); the title's period never ends a sentence
  beforeNumber,  // `reading` only when a number follows ("No. 5", "pp. 10")
  month,         // a month, capitalised; without its period only before a day
  day,           // a day of the week, capitalised, with its period
};
struct Abbreviation {
  std::string_view text;  // lower case, with its period when it has one
  std::string_view reading;
  AbbreviationKind kind;
  std::string_view afterName = {};  // for titles that read differently after a name
};
inline constexpr Abbreviation kAbbreviations[] = {
    // Titles and place words.
    {"dr.", "doctor", AbbreviationKind::title, "drive"},
    {"dr", "doctor", AbbreviationKind::title, "drive"},
    {"st.", "saint", AbbreviationKind::title, "street"},
    {"st", "saint", AbbreviationKind::title, "street"},
    {"mt.", "mount", AbbreviationKind::title, "mount"},
    {"ft.", "fort", AbbreviationKind::title, "fort"},
    {"mr.", "mister", AbbreviationKind::title},
    {"mr", "mister", AbbreviationKind::title},
    {"mrs.", "missus", AbbreviationKind::title},
    {"mrs", "missus", AbbreviationKind::title},
    {"ms.", "mizz", AbbreviationKind::title},
    {"prof.", "professor", AbbreviationKind::title},
    {"gen.", "general", AbbreviationKind::title},
    {"gov.", "governor", AbbreviationKind::title},
    {"sen.", "senator", AbbreviationKind::title},
    {"rep.", "representative", AbbreviationKind::title},
    {"pres.", "president", AbbreviationKind::title},
    {"capt.", "captain", AbbreviationKind::title},
    {"col.", "colonel", AbbreviationKind::title},
    {"lt.", "lieutenant", AbbreviationKind::title},
    {"sgt.", "sergeant", AbbreviationKind::title},
    {"rev.", "reverend", AbbreviationKind::title},
    {"fr.", "father", AbbreviationKind::title},
    {"hon.", "honorable", AbbreviationKind::title},
    // Words after a name or anywhere.
    {"jr.", "junior", AbbreviationKind::plain},
    {"sr.", "senior", AbbreviationKind::plain},
    {"inc.", "incorporated", AbbreviationKind::plain},
    {"co.", "company", AbbreviationKind::plain},
    {"corp.", "corporation", AbbreviationKind::plain},
    {"ltd.", "limited", AbbreviationKind::plain},
    {"bros.", "brothers", AbbreviationKind::plain},
    {"ave.", "avenue", AbbreviationKind::plain},
    {"blvd.", "boulevard", AbbreviationKind::plain},
    {"rd.", "road", AbbreviationKind::plain},
    {"ln.", "lane", AbbreviationKind::plain},
    {"dept.", "department", AbbreviationKind::plain},
    {"univ.", "university", AbbreviationKind::plain},
    {"etc.", "et cetera", AbbreviationKind::plain},
    {"vs.", "versus", AbbreviationKind::inner},
    {"vs", "versus", AbbreviationKind::inner},
    {"e.g.", "for example", AbbreviationKind::inner},
    {"i.e.", "that is", AbbreviationKind::inner},
    {"approx.", "approximately", AbbreviationKind::inner},
    {"est.", "established", AbbreviationKind::plain},
    {"misc.", "miscellaneous", AbbreviationKind::plain},
    {"ph.d.", "p h d", AbbreviationKind::plain},
    {"and/or", "and or", AbbreviationKind::plain},
    // Only in front of a number.
    {"no.", "number", AbbreviationKind::beforeNumber},
    {"nos.", "numbers", AbbreviationKind::beforeNumber},
    {"vol.", "volume", AbbreviationKind::beforeNumber},
    {"ch.", "chapter", AbbreviationKind::beforeNumber},
    {"fig.", "figure", AbbreviationKind::beforeNumber},
    {"p.", "page", AbbreviationKind::beforeNumber},
    {"pp.", "pages", AbbreviationKind::beforeNumber},
    {"art.", "article", AbbreviationKind::beforeNumber},
    {"sec.", "section", AbbreviationKind::beforeNumber},
    // Months and days.
    {"jan.", "january", AbbreviationKind::month},
    {"jan", "january", AbbreviationKind::month},
    {"feb.", "february", AbbreviationKind::month},
    {"feb", "february", AbbreviationKind::month},
    {"mar.", "march", AbbreviationKind::month},
    {"mar", "march", AbbreviationKind::month},
    {"apr.", "april", AbbreviationKind::month},
    {"apr", "april", AbbreviationKind::month},
    {"jun.", "june", AbbreviationKind::month},
    {"jun", "june", AbbreviationKind::month},
    {"jul.", "july", AbbreviationKind::month},
    {"jul", "july", AbbreviationKind::month},
    {"aug.", "august", AbbreviationKind::month},
    {"aug", "august", AbbreviationKind::month},
    {"sep.", "september", AbbreviationKind::month},
    {"sep", "september", AbbreviationKind::month},
    {"sept.", "september", AbbreviationKind::month},
    {"sept", "september", AbbreviationKind::month},
    {"oct.", "october", AbbreviationKind::month},
    {"oct", "october", AbbreviationKind::month},
    {"nov.", "november", AbbreviationKind::month},
    {"nov", "november", AbbreviationKind::month},
    {"dec.", "december", AbbreviationKind::month},
    {"dec", "december", AbbreviationKind::month},
    {"mon.", "monday", AbbreviationKind::day},
    {"tue.", "tuesday", AbbreviationKind::day},
    {"tues.", "tuesday", AbbreviationKind::day},
    {"wed.", "wednesday", AbbreviationKind::day},
    {"thu.", "thursday", AbbreviationKind::day},
    {"thur.", "thursday", AbbreviationKind::day},
    {"thurs.", "thursday", AbbreviationKind::day},
    {"fri.", "friday", AbbreviationKind::day},
    {"sat.", "saturday", AbbreviationKind::day},
    {"sun.", "sunday", AbbreviationKind::day},
};

// Month names as written in full (capitalised in text); index + 1 is the
// month's number.
inline constexpr std::string_view kMonths[] = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// Units read after a number, stuck to it ("5km") or as the next word
// ("5 km"); matched with their case. The singular is said after exactly 1.
struct Unit {
  std::string_view symbol;
  std::string_view singular;
  std::string_view plural;
};
inline constexpr Unit kUnits[] = {
    {"km/h", "kilometer per hour", "kilometers per hour"},
    {"km", "kilometer", "kilometers"},
    {"kph", "kilometer per hour", "kilometers per hour"},
    {"cm", "centimeter", "centimeters"},
    {"mm", "millimeter", "millimeters"},
    {"m", "meter", "meters"},
    {"mi", "mile", "miles"},
    {"mph", "mile per hour", "miles per hour"},
    {"ft", "foot", "feet"},
    {"ft.", "foot", "feet"},
    {"yd", "yard", "yards"},
    {"kg", "kilogram", "kilograms"},
    {"mg", "milligram", "milligrams"},
    {"g", "gram", "grams"},
    {"lb", "pound", "pounds"},
    {"lbs", "pounds", "pounds"},
    {"lb.", "pound", "pounds"},
    {"lbs.", "pounds", "pounds"},
    {"oz", "ounce", "ounces"},
    {"oz.", "ounce", "ounces"},
    {"ml", "milliliter", "milliliters"},
    {"mL", "milliliter", "milliliters"},
    {"l", "liter", "liters"},
    {"L", "liter", "liters"},
    {"gal", "gallon", "gallons"},
    {"sq ft", "square foot", "square feet"},
    {"h", "hour", "hours"},
    {"hr", "hour", "hours"},
    {"hrs", "hours", "hours"},
    {"min", "minute", "minutes"},
    {"mins", "minutes", "minutes"},
    {"sec", "second", "seconds"},
    {"ms", "millisecond", "milliseconds"},
    {"yr", "year", "years"},
    {"yrs", "years", "years"},
    {"Hz", "hertz", "hertz"},
    {"kHz", "kilohertz", "kilohertz"},
    {"MHz", "megahertz", "megahertz"},
    {"GHz", "gigahertz", "gigahertz"},
    {"KB", "kilobyte", "kilobytes"},
    {"kB", "kilobyte", "kilobytes"},
    {"MB", "megabyte", "megabytes"},
    {"GB", "gigabyte", "gigabytes"},
    {"TB", "terabyte", "terabytes"},
    {"V", "volt", "volts"},
    {"W", "watt", "watts"},
    {"kW", "kilowatt", "kilowatts"},
    {"kWh", "kilowatt hour", "kilowatt hours"},
    {"mAh", "milliamp hour", "milliamp hours"},
    {"\x04", "cent", "cents"},
    {"\x05" "C", "degree celsius", "degrees celsius"},
    {"\x05" "F", "degree fahrenheit", "degrees fahrenheit"},
    {"\x05", "degree", "degrees"},
};

// Money: a currency sign in front of an amount. Cents are read when the
// amount has exactly two decimals.
struct Currency {
  char sign;
  std::string_view singular;
  std::string_view plural;
  std::string_view centSingular;
  std::string_view centPlural;
};
inline constexpr Currency kCurrencies[] = {
    {'$', "dollar", "dollars", "cent", "cents"},
    {kPound, "pound", "pounds", "penny", "pence"},
    {kEuro, "euro", "euros", "cent", "cents"},
    {kYen, "yen", "yen", "sen", "sen"},
};

// Scales said after an amount: as a word ("$1.2 million") or a suffix
// stuck to it ("$5m", "$3bn"); suffixes are matched in any case.
struct Scale {
  std::string_view suffix;
  std::string_view word;
};
inline constexpr Scale kScales[] = {
    {"k", "thousand"}, {"m", "million"}, {"mn", "million"},
    {"b", "billion"},  {"bn", "billion"}, {"t", "trillion"},
};
inline constexpr std::string_view kScaleWords[] = {"thousand", "million", "billion", "trillion"};

// Clock suffixes, matched in lower case with the periods taken out.
inline constexpr std::string_view kClockSuffixes[][2] = {{"am", "ay m"}, {"pm", "p m"}};

// Symbols read as words where they stand on their own or between words.
struct SymbolReading {
  char symbol;
  std::string_view reading;
};
inline constexpr SymbolReading kSymbols[] = {
    {'&', "and"},      {'@', "at"},         {'%', "percent"},  {'+', "plus"},
    {'=', "equals"},   {'#', "number"},     {'/', "slash"},    {'<', "less than"},
    {'>', "greater than"}, {'~', "about"},  {'$', "dollars"},  {kPound, "pounds"},
    {kEuro, "euros"},  {kYen, "yen"},       {kCent, "cents"},  {kDegree, "degrees"},
};

// All-capital words that are spelled even though the lexicon has the
// common word they spell ("the US", "the UN", "an ID").
inline constexpr std::string_view kSpelledCapitals[] = {"US", "UN", "ID"};

// Names of the letters as the lexicon spells them; only "a" needs another
// spelling, since the lexicon reads the word "a" as the article.
inline constexpr std::string_view kLetterNames[26] = {
    "ay", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n",  "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

// Capitalised words inside a sentence that are names read unlike the common
// word they spell; at the start of a sentence the common word is kept.
struct Respelling {
  std::string_view word;     // as written, capitalised
  std::string_view reading;  // a spelling the lexicon reads that way
};
inline constexpr Respelling kCapitalisedHomographs[] = {
    {"Polish", "poelish"},  // of Poland, not to polish
    {"Nice", "niece"},      // the city
    {"Reading", "redding"}, // the town
    {"Lima", "leema"},      // the city
    {"Job", "jobe"},        // the book of the Bible
    {"Mobile", "mobeel"},   // the city
};

// Words after which a Roman numeral is a plain number ("Chapter IV",
// "World War II"); in lower case.
inline constexpr std::string_view kRomanNumberCues[] = {
    "chapter", "part", "volume", "vol", "book", "act", "scene", "war", "episode",
    "phase",   "stage", "level", "type", "class", "article", "section", "appendix",
    "bowl",    "title", "canto", "psalm", "annex", "schedule", "series", "version"};

// Web addresses: parts read in a particular way, and the top-level domains
// that mark a word with dots as an address.
inline constexpr std::string_view kWebWords[][2] = {
    {"www", "w w w"}, {"http", "h t t p"}, {"https", "h t t p s"}, {"ftp", "f t p"}};
inline constexpr std::string_view kTopLevelDomains[] = {
    "com", "org", "net", "edu", "gov", "io", "uk", "us", "de", "fr", "ca", "au",
    "info", "biz", "co", "ai", "app", "dev", "eu", "nl", "jp", "ru", "in", "ch"};
inline constexpr SymbolReading kWebSymbols[] = {
    {'.', "dot"},   {'/', "slash"},  {'-', "dash"},          {'_', "underscore"},
    {'@', "at"},    {':', "colon"},  {'?', "question mark"}, {'=', "equals"},
    {'&', "and"},   {'#', "hash"},   {'~', "tilde"},         {'+', "plus"},
};

}  // namespace english_text
