// The Dutch text reader.
//
// The line is cut at blanks into chunks, each an optional lead of
// punctuation, a core and a trail of punctuation: `("Hallo,` is lead `("`,
// core `Hallo`, trail `,`. The chunks are read in order; a core is read by
// what it looks like (an abbreviation, a word, or a run of numbers, letters
// and signs), with a look at the next chunk where the reading depends on it
// ("€ 5", "12,50 euro", "14.30 uur", "5 km"). A chunk whose core was read
// with the one before it is skipped; its trail still counts. Leads and
// trails become the boundary tokens.
//
// The chunks are cut as the reader reaches them, the words are handed on in
// pieces, and a digit run longer than a cardinal is read in groups of three
// with a pause between them, so a long line costs a few chunks and a piece
// of text, never a copy of the line.
#include "languages/dutch/text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "languages/dutch/numbers.h"
#include "languages/dutch/text_tables.h"
#include "languages/text_reading.h"

namespace dutch {
namespace {

using namespace text_tables;
using text_reading::digitRunEnd;
using text_reading::isPauseMark;
using text_reading::romanValue;

constexpr unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Latin-1 letters: A to Z, a to z, and 0xC0 to 0xFF but for × and ÷.
bool isUpper(char c) {
  unsigned char b = byteOf(c);
  return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
}
bool isLower(char c) {
  unsigned char b = byteOf(c);
  return (b >= 'a' && b <= 'z') || (b >= 0xDF && b != 0xF7);
}
bool isLetter(char c) { return isUpper(c) || isLower(c); }
bool isAlnum(char c) { return isLetter(c) || isDigit(c); }
char lower(char c) { return isUpper(c) ? static_cast<char>(byteOf(c) + 0x20) : c; }

std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lower(c);
  return result;
}

// Bytes that separate chunks: controls, space, DEL and the Latin-1 signs
// the reader does not say.
constexpr std::array<bool, 256> kBlank = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c <= 0x20; ++c) table[c] = true;
  table[0x7F] = true;
  for (int c = 0x80; c <= 0xBF; ++c) table[c] = true;
  for (char kept : {kPound, kEuro, kSection, kDegree, kPlusMinus, kSquared, kCubed})
    table[byteOf(kept)] = false;
  return table;
}();
bool isBlank(char c) { return kBlank[byteOf(c)]; }

// A vowel letter in a lower-case word, accented ones included.
bool hasVowel(std::string_view word) {
  return word.find_first_of("aeiouy\xE0\xE1\xE2\xE4\xE8\xE9\xEA\xEB\xEE\xEF\xF3\xF4\xF6\xFA\xFB\xFC") !=
         std::string_view::npos;
}

// Punctuation taken off the ends of a chunk.
bool isEdgePunctuation(char c) {
  return std::string_view(".,;:!?()[]{}\"'-*_`^|/").find(c) != std::string_view::npos;
}

const Currency* currencyOf(char sign) {
  for (const Currency& currency : kCurrencies) {
    if (currency.sign == sign) return &currency;
  }
  return nullptr;
}

std::string_view symbolReading(char sign) {
  for (const Symbol& symbol : kSymbols) {
    if (symbol.sign == sign) return symbol.reading;
  }
  return {};
}

struct Chunk {
  std::string_view lead;   // punctuation in front of the core
  std::string_view core;   // what is read as words
  std::string_view trail;  // punctuation after the core
  std::string_view tag;    // "\tag" chunks: the tag's text, the rest in `core`
};

// The Dutch words shortened with an apostrophe in front: 's, 't, 'n, 'k,
// 'm, 'r.
bool isClitic(std::string_view text) {
  return text.size() == 1 && std::string_view("stnkmrSTNKMR").find(text[0]) != std::string_view::npos;
}

Chunk chunkOf(std::string_view text) {
  Chunk chunk;
  if (text[0] == '\\') {
    size_t end = 1;
    while (end < text.size() && isAlnum(text[end])) ++end;
    chunk.tag = text.substr(1, end - 1);
    text.remove_prefix(end);
    if (text.empty()) return chunk;
  }
  size_t start = 0;
  while (start < text.size() && isEdgePunctuation(text[start])) ++start;
  if (start == text.size()) {
    chunk.lead = text;
    return chunk;
  }
  size_t end = text.size();
  while (isEdgePunctuation(text[end - 1])) --end;
  if (start > 0) {
    char before = text[start - 1];
    bool clitic = before == '\'' && end > start && isClitic(text.substr(start, end - start));
    // A sign right in front of a number or an amount belongs to it: "-5".
    bool sign = before == '-' && (isDigit(text[start]) || currencyOf(text[start])) &&
                !(start > 1 && text[start - 2] == '-');
    if (clitic || sign) --start;
  }
  chunk.lead = text.substr(0, start);
  chunk.core = text.substr(start, end - start);
  chunk.trail = text.substr(end);
  return chunk;
}

// The chunks of a text, cut as the reader comes to them. The reader looks
// two chunks ahead at most ("€ 2 miljoen"), so the last four cut are all
// that is kept.
using ChunkWindow = text_reading::ChunkWindow<Chunk, 4, chunkOf, isBlank>;

using Number = text_reading::WrittenNumber;

// Reads the number of at most kMaxCardinalDigits digits at `i`, with dots
// between thousands and a decimal comma.
Number readNumber(std::string_view text, size_t i) {
  return text_reading::readWrittenNumber(text, i, '.', ',', kMaxCardinalDigits);
}

long smallValue(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return -1;
  long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The unit written at the start of `text` up to its end or a byte that is
// no letter or digit; the longest one.
const Unit* unitAt(std::string_view text) {
  const Unit* best = nullptr;
  for (const Unit& unit : kUnits) {
    if (!text.starts_with(unit.symbol)) continue;
    size_t end = unit.symbol.size();
    if (end < text.size() && isAlnum(text[end])) continue;
    if (!best || end > best->symbol.size()) best = &unit;
  }
  return best;
}

const Abbreviation* abbreviationOf(std::string_view key) {
  for (const Abbreviation& abbreviation : kAbbreviations) {
    if (abbreviation.text == key) return &abbreviation;
  }
  return nullptr;
}

class Reader {
 public:
  Reader(std::string_view text, const KnownWord& known, const TextPiece& take, size_t pieceBytes)
      : chunks_(text), known_(known), out_(take, pieceBytes) {}

  void read() {
    for (k_ = 0; chunks_.at(k_) != nullptr; ++k_) {
      out_.handOn();
      Chunk& chunk = *chunks_.at(k_);
      if (!chunk.tag.empty()) out_.text().append("\\").append(chunk.tag).append(" ");
      punctuation(chunk.lead, chunk.core.empty() && chunk.trail.empty());
      if ((readThrough_ == kNone || k_ > readThrough_) && !chunk.core.empty()) readCore(chunk.core);
      punctuation(chunks_.at(k_)->trail, false);
    }
    out_.finish();
  }

 private:
  // --- Output.

  void say(std::string_view words) {
    out_.text().append(words).push_back(' ');
  }
  void say(const std::vector<std::string>& words) {
    for (const std::string& word : words) say(word);
  }

  // A boundary token; one repeated right after itself is written once.
  void pause(char c) {
    if (out_.pause(c)) out_.handOn();
  }

  // The boundaries in a lead or a trail.
  void punctuation(std::string_view marks, bool alone) {
    text_reading::readBoundaries(marks, alone, [this](char c) { pause(c); });
  }

  // --- Context.

  Chunk& current() { return *chunks_.at(k_); }
  Chunk* next() { return chunks_.at(k_ + 1); }
  // The next chunk's core, when nothing but blanks stands between the two.
  std::string_view joinedNext() {
    Chunk* after = next();
    if (!after || !current().trail.empty() || !after->lead.empty() || !after->tag.empty() ||
        (readThrough_ != kNone && k_ + 1 <= readThrough_))
      return {};
    return after->core;
  }
  // A day of the month (one or two digits) right before the current chunk.
  bool afterDay() {
    Chunk* before = k_ > 0 ? chunks_.at(k_ - 1) : nullptr;
    return before && before->trail.empty() && current().lead.empty() &&
           before->core.size() <= 2 && !before->core.empty() &&
           std::all_of(before->core.begin(), before->core.end(), isDigit);
  }

  // Reads the next chunk's core here, so the loop skips it.
  void takeNext() { readThrough_ = k_ + 1; }

  // --- Cores.

  void readCore(std::string_view core) {
    if (readCurrencyBeforeAmount(core) || readAbbreviation(core)) return;
    if (core.size() <= 5) {
      std::string key = lowered(core);
      for (const Respelling& respelling : kRespellings) {
        if (respelling.written != key) continue;
        say(respelling.reading);
        return;
      }
    }
    bool word = std::all_of(core.begin(), core.end(),
                            [](char c) { return isLetter(c) || c == '\'' || c == '-'; });
    if (word) {
      readWord(core);
    } else {
      readMixed(core, 0);
    }
  }

  // An abbreviation of the table, or an initial ("J. de Vries"), written
  // with its period: the period is said as the end of a sentence only where
  // the abbreviation may end one and the line ends or a capital follows.
  bool readAbbreviation(std::string_view core) {
    Chunk& chunk = current();
    bool capitals = std::all_of(core.begin(), core.end(), isUpper);
    if (!chunk.trail.starts_with('.') || core.size() > 8 || !isLetter(core[0]) ||
        (core.size() > 1 && capitals))
      return false;
    const Abbreviation* found = capitals ? nullptr : abbreviationOf(lowered(core));
    if (found && found->afterDay && !afterDay()) found = nullptr;
    if (found) {
      say(found->reading);
    } else if (capitals) {
      spell(core, false);
    } else {
      return false;
    }
    chunk.trail.remove_prefix(1);
    Chunk* after = next();
    bool capitalFollows = after && !after->core.empty() && isUpper(after->core[0]);
    bool mayEnd = found ? !found->title && capitalFollows : false;
    if (chunk.trail.empty() && (!after || mayEnd)) pause('.');
    return true;
  }

  // A Roman numeral after a word that numbers things is a number, after a
  // name of one capital and small letters "de" and an ordinal. After a
  // name only numerals of I, V and X count, so "CD" and "MIX" stay words.
  bool readRomanNumeral(std::string_view word) {
    Chunk* before = k_ > 0 ? chunks_.at(k_ - 1) : nullptr;
    int value = romanValue(word);
    if (value == 0 || !before || !before->trail.empty() || !current().lead.empty() ||
        before->core.empty())
      return false;
    std::string cue = lowered(before->core);
    if (std::find(std::begin(kRomanNumberCues), std::end(kRomanNumberCues), cue) !=
        std::end(kRomanNumberCues)) {
      say(cardinalWords(std::to_string(value), known_));
      return true;
    }
    std::string_view name = before->core;
    bool afterName = isUpper(name[0]) && name.size() > 1 &&
                     std::all_of(name.begin() + 1, name.end(), isLower);
    if (!afterName || word.find_first_not_of("IVX") != std::string_view::npos) return false;
    say("de");
    say(ordinalWords(std::to_string(value), known_));
    return true;
  }

  // "x" between two numbers ("7 x 8") is "keer".
  bool readTimesSign(std::string_view word) {
    Chunk* before = k_ > 0 ? chunks_.at(k_ - 1) : nullptr;
    std::string_view after = joinedNext();
    bool numbers = before && before->trail.empty() && !before->core.empty() &&
                   isDigit(before->core.back()) && !after.empty() && isDigit(after[0]);
    if (word != "x" || !numbers) return false;
    say("keer");
    return true;
  }

  // Letters with apostrophes and hyphens; a hyphen parts words.
  void readWord(std::string_view word) {
    if (readRomanNumeral(word) || readTimesSign(word)) return;
    for (size_t start = 0; start < word.size();) {
      size_t end = std::min(word.find('-', start), word.size());
      if (end > start) readLetters(word.substr(start, end - start));
      start = end + 1;
    }
  }

  // Words of two to five letters without a vowel ("KLM", "btw", "cd's")
  // are spelled, and so are other all-capital words (with an optional
  // plural "'s") that the lexicon lacks or that kSpelledCapitals holds; any
  // other word is read in lower case.
  void readLetters(std::string_view word) {
    std::string_view stem = word;
    bool plural = stem.size() > 3 && stem.ends_with("'s");
    if (plural) stem.remove_suffix(2);
    bool letters = stem.size() >= 2 && std::all_of(stem.begin(), stem.end(), isLetter);
    bool capitals = letters && std::all_of(stem.begin(), stem.end(), isUpper);
    std::string key = lowered(stem);
    std::string text = lowered(word);
    if (letters && stem.size() <= 5 && !hasVowel(key)) {
      spell(stem, plural);
    } else if (!capitals) {
      say(text);
    } else if (std::find(std::begin(kSpelledCapitals), std::end(kSpelledCapitals), key) ==
                   std::end(kSpelledCapitals) &&
               known_ && known_(text)) {
      say(text);
    } else {
      spell(stem, plural);
    }
  }

  // Says letters by their names; `plural` adds "'s" to the last one.
  void spell(std::string_view letters, bool plural) {
    for (size_t i = 0; i < letters.size(); ++i) {
      char c = lower(letters[i]);
      std::string name = c >= 'a' && c <= 'z' ? std::string(kLetterNames[c - 'a']) : std::string(1, c);
      if (plural && i + 1 == letters.size()) name += "'s";
      say(name);
    }
  }

  // A core of numbers, letters and signs, read from `i` to its end.
  void readMixed(std::string_view core, size_t i) {
    while (i < core.size()) {
      char c = core[i];
      bool digitAhead = i + 1 < core.size() && isDigit(core[i + 1]);
      if (isDigit(c)) {
        i = readNumberAt(core, i);
      } else if (c == '-' && digitAhead && (i == 0 || !isAlnum(core[i - 1]))) {
        say("min");
        ++i;
      } else if (c == '-' && digitAhead && isDigit(core[i - 1])) {
        say("tot");  // "14.30-16.00 uur"
        ++i;
      } else if (currencyOf(c) && digitAhead) {
        i = readMoneyAt(core, i + 1, *currencyOf(c));
      } else if (isLetter(c)) {
        i = readLettersAt(core, i);
      } else if (c == '.' && i > 0 && isAlnum(core[i - 1]) && i + 1 < core.size() &&
                 isAlnum(core[i + 1])) {
        say("punt");  // "www.nos.nl"
        ++i;
      } else if (isPauseMark(c) && c != '.') {
        pause(c);
        ++i;
      } else {
        if (!symbolReading(c).empty()) say(symbolReading(c));
        ++i;
      }
    }
  }

  // Letters inside a mixed core: single letters joined by dots ("N.B",
  // "U.S.A") and runs without a vowel ("www", "mp") are spelled, a single
  // letter is said by its name, other runs are read as words.
  size_t readLettersAt(std::string_view core, size_t i) {
    size_t end = i;
    while (end < core.size() && (isLetter(core[end]) || core[end] == '\'')) ++end;
    auto dottedLetterAt = [&](size_t dot) {
      return dot + 1 < core.size() && core[dot] == '.' && isLetter(core[dot + 1]) &&
             (dot + 2 == core.size() || !isLetter(core[dot + 2]));
    };
    if (end == i + 1 && dottedLetterAt(end)) {
      std::string letters(1, core[i]);
      for (; dottedLetterAt(end); end += 2) letters += core[end + 1];
      spell(letters, false);
      if (end == core.size() && current().trail.starts_with('.')) current().trail.remove_prefix(1);
      return end;
    }
    std::string_view run = core.substr(i, end - i);
    if (run.size() == 1) {
      spell(run, false);
    } else {
      readLetters(run);
    }
    return end;
  }

  // --- Numbers.

  // Digits read one by one; a run too long for a cardinal is said in
  // groups of three, with a pause after each group.
  void sayDigits(std::string_view digits) {
    bool grouped = digits.size() > kMaxCardinalDigits;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (grouped && i > 0 && i % 3 == 0) pause(',');
      say(digitWord(digits[i]));
    }
  }

  // A whole number: 1100 to 1999 by hundreds unless written with a dot.
  void sayInteger(const Number& number) {
    if (number.integer.size() > kMaxCardinalDigits ||
        (number.integer.size() > 1 && number.integer[0] == '0')) {
      sayDigits(number.integer);
    } else {
      say(number.grouped ? cardinalWords(number.integer, known_) : yearWords(number.integer, known_));
    }
  }

  // "3,5" is "drie komma vijf", "3,14" "drie komma veertien", "0,05" and
  // longer decimals digit by digit.
  void sayNumber(const Number& number) {
    sayInteger(number);
    if (!number.decimalMark) return;
    say("komma");
    std::string_view decimals = number.decimals;
    if (decimals.size() <= 2 && decimals[0] != '0') {
      say(cardinalWords(decimals, known_));
    } else {
      sayDigits(decimals);
    }
  }

  // Reads the number at `i` with what is written right after it, in its
  // core and in the next chunk; returns where the reading ends in `core`.
  size_t readNumberAt(std::string_view core, size_t i) {
    size_t runEnd = digitRunEnd(core, i);
    if (runEnd - i > kMaxCardinalDigits) {
      sayDigits(core.substr(i, runEnd - i));
      return runEnd;
    }
    Number number = readNumber(core, i);
    size_t j = number.end;
    std::string_view rest = core.substr(j);
    bool whole = !number.grouped && !number.decimalMark;
    if (whole && (rest.starts_with('.') || rest.starts_with(':'))) {
      if (size_t end = readTime(number, core, j); end != j) return end;
    }
    if (whole && (rest.starts_with('-') || rest.starts_with('/'))) {
      if (size_t end = readDateOrRange(number, core, j); end != j) return end;
    }
    if (!number.decimalMark) {
      for (std::string_view suffix : {"ste", "de", "e"}) {
        if (rest.starts_with(suffix) && (rest.size() == suffix.size() || !isLetter(rest[suffix.size()]))) {
          say(ordinalWords(number.integer, known_));
          return j + suffix.size();
        }
      }
    }
    if (!rest.empty() && currencyOf(rest[0])) {  // "12,50€"
      sayMoney(number, *currencyOf(rest[0]));
      return j + 1;
    }
    if (const Unit* unit = unitAt(rest)) {
      sayNumber(number);
      say(number.integer == "1" && !number.decimalMark && !unit->one.empty() ? unit->one : unit->reading);
      return j + unit->symbol.size();
    }
    if (rest.starts_with('x') && (rest.size() == 1 || isDigit(rest[1]))) {
      sayNumber(number);
      say("keer");
      return j + 1;
    }
    if (rest.starts_with(",-")) {  // "5,-": a whole amount
      sayNumber(number);
      return j + rest.find_first_not_of(",-");
    }
    if (j == core.size() && readAfterNumber(number)) return j;
    sayNumber(number);
    return j;
  }

  // What the next chunk adds to a number that ends its core: a currency
  // ("12,50 euro"), a unit ("5 km"), a scale and a currency ("2,5 miljoen
  // euro").
  bool readAfterNumber(const Number& number) {
    std::string_view word = joinedNext();
    if (word.empty()) return false;
    std::string name = lowered(word);
    for (const Currency& currency : kCurrencies) {
      if (name == currency.name || (word.size() == 1 && word[0] == currency.sign)) {
        sayMoney(number, currency);
        takeNext();
        return true;
      }
    }
    const Unit* unit = unitAt(word);
    bool unitAlone = unit && unit->symbol.size() == word.size() &&
                     (word.size() > 1 || std::string_view("mgl%\xB0").find(word[0]) != std::string_view::npos);
    if (unitAlone) {
      sayNumber(number);
      say(number.integer == "1" && !number.decimalMark && !unit->one.empty() ? unit->one : unit->reading);
      takeNext();
      return true;
    }
    return false;
  }

  // "14.30" and "14:30" are "veertien uur dertig", "9.00 uur" "negen uur";
  // a "uur" after the time is its own. Returns `j` when it is no time.
  size_t readTime(const Number& hours, std::string_view core, size_t j) {
    size_t end = digitRunEnd(core, j + 1);
    long hour = smallValue(hours.integer);
    long minute = end - j - 1 == 2 ? smallValue(core.substr(j + 1, 2)) : -1;
    if (hours.integer.size() > 2 || hour > 24 || minute < 0 || minute > 59) return j;
    say(cardinalWords(std::to_string(hour), known_));
    say("uur");
    if (minute > 0) say(cardinalWords(std::to_string(minute), known_));
    if (end == core.size() && lowered(joinedNext()) == "uur") takeNext();
    return end;
  }

  // "14-7-2024", "14/07/2024" and "2024-07-14" are dates, "1/2" a fraction,
  // "10-20" a range, "06-12345678" a telephone number; `j` when none.
  size_t readDateOrRange(const Number& first, std::string_view core, size_t j) {
    std::vector<std::string_view> groups = {first.integer};
    char separator = core[j];
    size_t end = j;
    while (groups.size() < 4 && end + 1 < core.size() && core[end] == separator && isDigit(core[end + 1])) {
      size_t groupEnd = digitRunEnd(core, end + 1);
      groups.push_back(core.substr(end + 1, groupEnd - end - 1));
      end = groupEnd;
    }
    if (groups.size() == 1) return j;
    if (groups.size() == 3 && groups[0].size() == 4) std::swap(groups[0], groups[2]);
    if (groups.size() == 2 && separator == '/' && sayFraction(groups[0], groups[1])) return end;
    if (groups.size() <= 3 && sayDate(groups, separator == '/')) return end;
    bool leadingZero = std::any_of(groups.begin(), groups.end(),
                                   [](std::string_view g) { return g.size() > 1 && g[0] == '0'; });
    if (leadingZero || groups.size() > 2) {
      for (std::string_view group : groups) sayDigits(group);
      return end;
    }
    if (separator != '-' || groups[1].size() > kMaxCardinalDigits) return j;
    sayNumber(first);
    say("tot");
    return j + 1;  // the second number is read on its own
  }

  // Day, month and year (or day and month written with a slash).
  bool sayDate(const std::vector<std::string_view>& groups, bool slash) {
    long day = smallValue(groups[0]);
    long month = smallValue(groups[1]);
    bool year = groups.size() == 3 && (groups[2].size() == 2 || groups[2].size() == 4);
    if (day < 1 || day > 31 || month < 1 || month > 12 || groups[0].size() > 2 ||
        groups[1].size() > 2 || (!year && !(slash && groups.size() == 2)))
      return false;
    say(cardinalWords(std::to_string(day), known_));
    say(kMonths[month - 1]);
    if (year) say(yearWords(groups[2], known_));
    return true;
  }

  // "1/2" een half, "3/4" drie kwart, "2/3" twee derde. Other pairs are
  // dates ("5/6" is the fifth of June).
  bool sayFraction(std::string_view top, std::string_view bottom) {
    long a = smallValue(top), b = smallValue(bottom);
    if (a < 1 || a >= b || b > 4 || top[0] == '0' || bottom[0] == '0') return false;
    if (a == 1) {
      say("een");
    } else {
      say(cardinalWords(top, known_));
    }
    if (b == 2) {
      say("half");
    } else if (b == 4) {
      say("kwart");
    } else {
      say(ordinalWords(bottom, known_));
    }
    return true;
  }

  // An amount after a currency sign at `i` of `core`, or in the next chunk
  // ("€ 12,50"); returns where the reading ends.
  size_t readMoneyAt(std::string_view core, size_t i, const Currency& currency) {
    Number amount = readNumber(core, i);
    size_t end = amount.end;
    // Cents after a point, as in "$ 9.95".
    if (!amount.decimalMark && end + 2 < core.size() && core[end] == '.' &&
        digitRunEnd(core, end + 1) == end + 3) {
      amount.decimals = core.substr(end + 1, 2);
      amount.decimalMark = true;
      end += 3;
    }
    if (end < core.size() && core.substr(end).starts_with(",-")) {
      end = core.find_first_not_of(",-", end);
      if (end == std::string_view::npos) end = core.size();
    } else if (end == core.size() && current().trail.starts_with(",-")) {
      std::string_view& trail = current().trail;
      trail.remove_prefix(std::min(trail.find_first_not_of(",-"), trail.size()));
    }
    if (const Scale* scale = end == core.size() ? scaleAfter() : nullptr) {
      sayNumber(amount);
      say(scale->word);
      say(currency.name);
      takeNext();
      return end;
    }
    sayMoney(amount, currency);
    return end;
  }

  // "12,50" twaalf euro vijftig, "0,99" negenennegentig cent, "5" vijf euro.
  void sayMoney(const Number& amount, const Currency& currency) {
    std::string cents(amount.decimals);
    if (cents.size() == 1) cents += '0';
    if (cents.size() > 2) {
      sayNumber(amount);
      say(currency.name);
      return;
    }
    bool noWholes = amount.integer.find_first_not_of('0') == std::string::npos;
    if (!cents.empty() && cents[0] == '0') cents.erase(0, 1);
    if (cents == "0") cents.clear();
    if (noWholes && !cents.empty()) {
      say(cardinalWords(cents, known_));
      say(currency.cent);
      return;
    }
    sayInteger(amount);
    say(currency.name);
    if (!cents.empty()) say(cardinalWords(cents, known_));
  }

  // The scale word that makes up the next chunk ("miljoen", "mld."), whose
  // period is then the abbreviation's.
  const Scale* scaleAfter() {
    std::string_view word = joinedNext();
    for (const Scale& scale : kScales) {
      if (scale.written != word) continue;
      // "mld." ends a sentence only where the line ends.
      Chunk& after = *next();
      if (word.size() == 3 && after.trail.starts_with('.') && chunks_.at(k_ + 2)) {
        after.trail.remove_prefix(1);
      }
      return &scale;
    }
    return nullptr;
  }

  // A currency sign or code standing alone before an amount ("€ 12,50",
  // "EUR 12,50").
  bool readCurrencyBeforeAmount(std::string_view core) {
    const Currency* currency = core.size() == 1 ? currencyOf(core[0]) : nullptr;
    for (const Currency& candidate : kCurrencies) {
      if (core == candidate.code) currency = &candidate;
    }
    std::string_view amount = currency ? joinedNext() : std::string_view();
    if (amount.empty() || !isDigit(amount[0])) return false;
    takeNext();
    ++k_;  // the amount is read as the next chunk's core, its trail after it
    size_t end = readMoneyAt(amount, 0, *currency);
    readMixed(amount, end);
    --k_;
    return true;
  }

  static constexpr size_t kNone = static_cast<size_t>(-1);

  ChunkWindow chunks_;
  const KnownWord& known_;
  size_t k_ = 0;             // the chunk being read
  size_t readThrough_ = kNone;  // the last chunk whose core was read with one before
  text_reading::PieceWriter out_;
};

}  // namespace

void readText(std::string_view line, const KnownWord& known, const TextPiece& take,
              size_t pieceBytes) {
  Reader(line.substr(0, line.find('\0')), known, take, pieceBytes).read();
}

std::string readText(std::string_view line, const KnownWord& known) {
  std::string text;
  readText(line, known, [&text](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace dutch
