// The French text reader.
//
// The line is cut at white space into chunks, each an optional lead of
// punctuation, a core and a trail of punctuation: `(«Bonjour,` is lead
// `(«`, core `Bonjour`, trail `,`. The chunks are read in order; a core is
// read from left to right as runs of digits (a number with what is written
// right after it: a decimal comma, an ordinal ending, "h", a unit, a
// currency), runs of letters (a word, an elided word, an abbreviation, an
// acronym, a Roman numeral) and signs. Where the reading depends on the
// chunks around it, the reader looks one chunk back and a few ahead ("M.
// Dupont", "Louis XIV", "1 000 000", "3,50 €", "14 h 30") and may read the
// chunks ahead with the number, moving on past them. Leads and trails
// become the boundary tokens.
//
// Every step moves forward, so the cost is linear in the length of the
// line; the chunks are cut as the reader reaches them, and the words are
// handed on in pieces, so a long line costs a few chunks and a piece of
// text. A run of digits too long to be one number is read digit by digit
// in groups of four with a pause between groups, so that even a line of a
// hundred thousand digits is handed on piece by piece.
#include "languages/french/text.h"

#include <algorithm>
#include <array>

#include "base/scan.h"
#include "languages/french/numbers.h"
#include "languages/french/text_tables.h"
#include "languages/text_reading.h"

namespace {

using namespace french_text;
using text_reading::digitRunEnd;
using text_reading::romanValue;

bool isUpper(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7) || c == kUpperOe;
}
bool isLower(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 0xDF && u != 0xF7) || c == kLowerOe;
}
bool isLetter(char c) { return isUpper(c) || isLower(c); }
bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isAlnum(char c) { return isLetter(c) || isAsciiDigit(c); }

char lower(char c) {
  if (c == kUpperOe) return kLowerOe;
  return isUpper(c) ? static_cast<char>(c + 0x20) : c;
}

// `word` in lower case, with œ written "oe" as the lexicon spells it.
std::string lowered(std::string_view word) {
  std::string result;
  result.reserve(word.size());
  for (char c : word) {
    if (lower(c) == kLowerOe) {
      result += "oe";
    } else {
      result += lower(c);
    }
  }
  return result;
}

// The value of a digit string of at most six digits, or -1.
long valueOf(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return -1;
  long value = 0;
  for (char c : digits) {
    if (!isAsciiDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

template <typename Table>
bool contains(const Table& table, std::string_view word) {
  return std::find(std::begin(table), std::end(table), word) != std::end(table);
}

// An ordinal ending after digits or a Roman numeral ("er", "e", "ème",
// "nde"...), in lower case.
struct OrdinalEnding {
  bool ordinal = false;
  bool first = false;   // "er", "re": only after one
  bool second = false;  // "nd", "nde": "second"
  bool feminine = false;
  bool plural = false;
};

OrdinalEnding ordinalEnding(std::string_view ending) {
  std::string text = lowered(ending);
  OrdinalEnding result;
  result.plural = text.size() > 1 && text.back() == 's';
  if (result.plural) text.pop_back();
  if (text == "er" || text == "re" || text == "\xE8re") {
    result.first = result.ordinal = true;
    result.feminine = text != "er";
  } else if (text == "nd" || text == "nde") {
    result.second = result.ordinal = true;
    result.feminine = text == "nde";
  } else {
    result.ordinal = text == "e" || text == "\xE8" || text == "\xE8me" || text == "i\xE8me" ||
                     text == "eme" || text == "ieme";
  }
  return result;
}

std::string ordinalWords(std::string_view digits, const OrdinalEnding& ending) {
  if (ending.second) return ending.feminine ? (ending.plural ? "secondes" : "seconde")
                                            : (ending.plural ? "seconds" : "second");
  return frenchOrdinal(digits, ending.feminine, ending.plural);
}

constexpr std::string_view kMonths[] = {
    "janvier", "f\xE9vrier", "mars",      "avril",   "mai",      "juin",
    "juillet", "ao\xFBt",    "septembre", "octobre", "novembre", "d\xE9" "cembre"};

// ---------------------------------------------------------------------------
// Chunks.

struct Chunk {
  std::string_view lead;   // punctuation in front of the core
  std::string_view core;   // the part read as words
  std::string_view trail;  // punctuation after the core
};

// Bytes that separate chunks: white space, control bytes, the no-break
// space and the signs above 0x7F the reader does not read.
constexpr std::array<bool, 256> kChunkSeparators = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c <= 0x20; ++c) table[c] = true;
  for (int c = 0x7F; c <= 0xBF; ++c) table[c] = true;
  for (char c : {kPound, kEuro, kSection, kDegree, kSquared, kCubed, kUpperOe, kLowerOe,
                 kOpeningQuote, kClosingQuote}) {
    table[static_cast<unsigned char>(c)] = false;
  }
  return table;
}();
bool isChunkSeparator(char c) { return kChunkSeparators[static_cast<unsigned char>(c)]; }

constexpr std::array<bool, 256> kEdgePunctuation = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view(".,;:!?()[]{}\"'-*_`^|/~")) {
    table[static_cast<unsigned char>(c)] = true;
  }
  table[static_cast<unsigned char>(kOpeningQuote)] = true;
  table[static_cast<unsigned char>(kClosingQuote)] = true;
  return table;
}();
bool isEdgePunctuation(char c) { return kEdgePunctuation[static_cast<unsigned char>(c)]; }

Chunk chunkOf(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && isEdgePunctuation(text[start])) ++start;
  if (start == text.size()) return {text, {}, {}};
  // A sign right in front of a digit belongs to the number: "-5", "+3".
  if (start > 0 && isAsciiDigit(text[start]) &&
      (text[start - 1] == '-' || text[start - 1] == '+') &&
      !(start > 1 && text[start - 2] == '-')) {
    --start;
  }
  size_t end = text.size();
  while (isEdgePunctuation(text[end - 1])) --end;
  return {text.substr(0, start), text.substr(start, end - start), text.substr(end)};
}

// The chunks of a text, cut as the reader comes to them. The reader looks
// one chunk back and up to three ahead, so the last few cut are all that is
// kept.
using ChunkWindow = text_reading::ChunkWindow<Chunk, 8, chunkOf, isChunkSeparator>;

// ---------------------------------------------------------------------------
// The reader.

// A number read from a core: its integer digits (thousands separators taken
// out, at most kMaxCardinalDigits) and its decimals.
struct Number {
  std::string integer;
  std::string_view decimals;
  std::string_view decimalWord;  // "virgule" or "point"
  bool zero() const { return integer.find_first_not_of('0') == std::string::npos; }
  // French puts a noun in the plural from two on: "1,5 kilomètre".
  bool plural() const {
    size_t first = integer.find_first_not_of('0');
    return first != std::string::npos && (first + 1 < integer.size() || integer.back() >= '2');
  }
};

class Reader {
 public:
  Reader(std::string_view text, const KnownWord& known, const TextPiece& take,
         size_t pieceBytes)
      : chunks_(text), known_(known), out_(take, pieceBytes) {}

  void read() {
    for (k_ = 0; chunks_.at(k_) != nullptr; ++k_) {
      out_.handOn();
      Chunk chunk = *chunks_.at(k_);
      periodTaken_ = false;
      if (chunk.lead.starts_with('\\') || (chunk.lead.empty() && chunk.core.starts_with('\\'))) {
        tag_ = std::string(chunk.lead.empty() ? chunk.core.substr(1) : chunk.core);
        continue;
      }
      size_t said = wordsSaid_;
      punctuation(chunk.lead, chunk.core.empty() && chunk.trail.empty());
      readCore(chunk.core);
      std::string_view trail = chunks_.at(k_)->trail;  // the last chunk read with this one
      if (periodTaken_ && trail.starts_with('.')) {
        trail.remove_prefix(1);
        if (periodMayEnd_ && trail.empty() && (!next() || capitalised(next()))) pause('.');
      }
      punctuation(trail, false);
      if (wordsSaid_ != said) tag_.clear();
    }
    out_.finish();
  }

 private:
  // --- Output.

  // Says one or more words separated by single spaces, each with the tag.
  void say(std::string_view words) {
    if (words.empty()) return;
    for (size_t start = 0; start < words.size();) {
      size_t end = std::min(words.find(' ', start), words.size());
      if (!tag_.empty()) out_.text().append("\\").append(tag_).append(" ");
      out_.text().append(words.substr(start, end - start)).append(" ");
      start = end + 1;
    }
    ++wordsSaid_;
  }

  // A boundary token; a repeated one is written once.
  void pause(char c) {
    if (out_.written() == 0 && c != '(') return;  // nothing to pause after
    out_.pause(c);
  }

  // The boundaries in a lead or a trail.
  void punctuation(std::string_view marks, bool alone) {
    text_reading::readBoundaries(marks, alone, [this](char c) { pause(c); });
  }

  // --- Context.

  const Chunk* next(size_t ahead = 1) const { return chunks_.at(k_ + ahead); }
  const Chunk* previous() const { return k_ > 0 ? chunks_.at(k_ - 1) : nullptr; }
  static bool capitalised(const Chunk* chunk) {
    return chunk && !chunk->core.empty() && isUpper(chunk->core[0]);
  }
  // The core of chunk k + `ahead` when nothing but white space lies between
  // it and the current core; empty otherwise.
  std::string_view joinedCore(size_t ahead) const {
    for (size_t n = 0; n < ahead; ++n) {
      const Chunk* here = chunks_.at(k_ + n);
      const Chunk* after = chunks_.at(k_ + n + 1);
      if (!here || !after || !here->trail.empty() || !after->lead.empty()) return {};
    }
    return chunks_.at(k_ + ahead)->core;
  }
  // Moves on to a chunk ahead, whose core has been read with this one, and
  // returns the end of its core.
  size_t moveOn(size_t ahead) {
    k_ += ahead;
    core_ = chunks_.at(k_)->core;
    return core_.size();
  }

  // --- Cores.

  void readCore(std::string_view core) {
    if (core.empty()) return;
    // An elided word written before a space: "jusqu' à".
    if (chunks_.at(k_)->trail.starts_with('\'') && contains(kElidedWords, lowered(core))) {
      say(lowered(core) + "'");
      return;
    }
    bool plain = std::all_of(core.begin(), core.end(), [](char c) { return isLower(c); });
    if (plain && (core.size() > 5 || !isAbbreviation(core))) {
      say(lowered(core));
      return;
    }
    if (readAbbreviation(core) || readDottedLetters(core)) return;
    core_ = core;
    for (size_t i = 0; i < core_.size();) i = readAt(i);
  }

  // Reads what starts at `core_[i]` and returns where the reading ends; a
  // number may move on to a later chunk and change `core_`.
  size_t readAt(size_t i) {
    char c = core_[i];
    bool digitNext = i + 1 < core_.size() && isAsciiDigit(core_[i + 1]);
    if (isAsciiDigit(c)) return readNumberAt(i);
    if ((c == '-' || c == '+') && digitNext && (i == 0 || !isAlnum(core_[i - 1]))) {
      say(c == '-' ? "moins" : "plus");
      return i + 1;
    }
    if ((c == kEuro || c == '$' || c == kPound) && digitNext) {
      std::string_view sign = core_.substr(i, 1);
      size_t end = readNumberAt(i + 1, sign);
      return end;
    }
    if (isLetter(c)) return readLettersAt(i);
    if (c == ',' || c == ';' || c == ':' || c == '!' || c == '?') {
      pause(c);
    } else if (c == '.' && i + 1 < core_.size() && isLetter(core_[i + 1])) {
      pause('.');
    } else if (c == '-' && i + 1 < core_.size() && core_[i + 1] == '-') {
      pause(',');
    } else {
      for (const SymbolReading& symbol : kSymbols) {
        if (symbol.symbol == c) say(symbol.reading);
      }
    }
    return i + 1;
  }

  static bool isAbbreviation(std::string_view core) {
    return std::any_of(std::begin(kAbbreviations), std::end(kAbbreviations),
                       [&](const Abbreviation& entry) { return entry.text == core; });
  }

  // An abbreviation as the whole core: "M.", "Mme", "etc.", "av. J.-C.".
  bool readAbbreviation(std::string_view core) {
    bool period = chunks_.at(k_)->trail.starts_with('.');
    std::string_view nextCore = joinedCore(1);
    if (next() && chunks_.at(k_)->trail == ".") nextCore = next()->core;
    for (const Abbreviation& entry : kAbbreviations) {
      bool same = core == entry.text ||
                  (entry.kind == AbbreviationKind::plain && lowered(core) == entry.text);
      if (!same || (entry.needsPeriod && !period)) continue;
      if (!entry.nextCore.empty() && nextCore != entry.nextCore) continue;
      bool beforeName = next() && capitalised(next()) && !next()->core.empty();
      bool beforeNumber = next() && !next()->core.empty() && isAsciiDigit(next()->core[0]);
      if (entry.kind == AbbreviationKind::title && !beforeName) continue;
      if (entry.kind == AbbreviationKind::beforeNumber && !beforeNumber) continue;
      say(entry.reading);
      periodTaken_ = period;
      periodMayEnd_ = entry.kind == AbbreviationKind::plain && entry.nextCore.empty();
      return true;
    }
    return false;
  }

  // Letters joined by dots ("S.N.C.F", "U.S.A") are spelled.
  bool readDottedLetters(std::string_view core) {
    if (core.size() < 3) return false;
    for (size_t i = 0; i < core.size(); ++i) {
      bool letterPlace = i % 2 == 0;
      if (letterPlace ? !isLetter(core[i]) : core[i] != '.') return false;
    }
    if (core.size() % 2 == 0) return false;
    for (size_t i = 0; i < core.size(); i += 2) spellLetter(core[i]);
    periodTaken_ = true;
    periodMayEnd_ = true;
    return true;
  }

  void spellLetter(char c) {
    char l = lower(c);
    if (l >= 'a' && l <= 'z') {
      say(kLetterNames[l - 'a']);
    } else {
      say(lowered(std::string_view(&c, 1)));  // an accented letter is its own name
    }
  }

  // A run of letters with the apostrophes inside it.
  size_t readLettersAt(size_t i) {
    size_t end = i;
    while (end < core_.size() &&
           (isLetter(core_[end]) ||
            (core_[end] == '\'' && end + 1 < core_.size() && isLetter(core_[end + 1])))) {
      ++end;
    }
    std::string_view word = core_.substr(i, end - i);
    if ((word == "n" || word == "N") && end < core_.size() && core_[end] == kDegree) {
      say("num\xE9ro");
      return end + 1;
    }
    readWord(word);
    // The euphonic t of "a-t-il", "va-t-on".
    if (core_.substr(end, 3) == "-t-" && end + 3 < core_.size() && isLetter(core_[end + 3])) {
      say("t'");
      return end + 3;
    }
    return end;
  }

  // A word of letters and apostrophes.
  void readWord(std::string_view word) {
    while (word.find('\'') != std::string_view::npos) {
      std::string whole = lowered(word);
      if (contains(kWholeWithApostrophe, whole) || (known_ && known_(whole))) {
        say(whole);
        return;
      }
      size_t apostrophe = word.find('\'');
      std::string elided = lowered(word.substr(0, apostrophe));
      if (!contains(kElidedWords, elided)) break;
      say(elided + "'");
      word.remove_prefix(apostrophe + 1);
    }
    // Apostrophes left are no elision ("O'Neill"): the parts are words.
    for (size_t start = 0; start <= word.size();) {
      size_t end = std::min(word.find('\'', start), word.size());
      if (end > start) readPlainWord(word.substr(start, end - start));
      start = end + 1;
    }
  }

  // A word of letters alone.
  void readPlainWord(std::string_view word) {
    if (readRomanOrdinal(word) || readRomanNumeral(word)) return;
    bool capitals = std::all_of(word.begin(), word.end(), isAsciiUpper);
    if (word.size() == 1) {
      char l = lower(word[0]);
      bool isWord = l == 'a' || l == 'y' || static_cast<unsigned char>(l) >= 0xE0;
      if (isWord) {
        say(lowered(word));
      } else {
        spellLetter(word[0]);
      }
      return;
    }
    if (!capitals) {
      say(lowered(word));
      return;
    }
    std::string text = lowered(word);
    bool spelled = contains(kSpelledCapitals, word);
    if (!spelled && ((known_ && known_(text)) || (word.size() >= 4 && pronounceable(text)))) {
      say(text);
      return;
    }
    for (char c : word) spellLetter(c);
  }

  // An acronym that reads as a word ("OTAN", "UNESCO"): a vowel, no more
  // than two consonants in a row, and a vowel or one consonant at the end.
  static bool pronounceable(std::string_view word) {
    auto vowel = [](char c) {
      return std::string_view("aeiouy").find(c) != std::string_view::npos;
    };
    size_t run = 0;
    bool vowels = false;
    for (char c : word) {
      run = vowel(c) ? 0 : run + 1;
      vowels = vowels || vowel(c);
      if (run > 2) return false;
    }
    return vowels && run <= 1;
  }

  // "XIXe", "Ier", "IIIes": a Roman numeral with an ordinal ending. Of one
  // letter only I, V and X count, so "Le", "Ce" and "De" stay words.
  bool readRomanOrdinal(std::string_view word) {
    size_t split = word.find_first_not_of("IVXLC");
    if (split == 0 || split == std::string_view::npos) return false;
    std::string_view numeral = word.substr(0, split);
    if (numeral.size() == 1 && numeral.find_first_of("IVX") == std::string_view::npos) return false;
    int value = romanValue(numeral);
    OrdinalEnding ending = ordinalEnding(word.substr(split));
    if (value == 0 || !ending.ordinal || ending.second || (ending.first && value != 1)) {
      return false;
    }
    say(ordinalWords(std::to_string(value), ending));
    return true;
  }

  // A Roman numeral after a ruler's name ("Louis XIV", "Jean-Paul II"; I is
  // "premier") or after a word that numbers things ("chapitre IV"), or one
  // of I, V and X alone of two letters or more ("le XV de France").
  bool readRomanNumeral(std::string_view word) {
    int value = romanValue(word);
    if (value == 0 || word.size() != core_.size()) return false;
    bool small = word.find_first_not_of("IVX") == std::string_view::npos;
    bool counting = word.find_first_not_of("IVXLC") == std::string_view::npos;
    const Chunk* before = previous();
    bool joined = before && before->trail.empty() && chunks_.at(k_)->lead.empty();
    std::string cue = joined ? lowered(before->core) : std::string();
    bool name = joined && capitalised(before) && (word.size() > 1 || small) && counting &&
                std::all_of(before->core.begin(), before->core.end(),
                            [](char c) { return isLetter(c) || c == '-'; });
    if (joined && contains(kRomanCues, cue)) {
      say(frenchCardinal(std::to_string(value)));
    } else if (name && value == 1) {
      say("premier");
    } else if (name || (small && word.size() > 1)) {
      say(frenchCardinal(std::to_string(value)));
    } else {
      return false;
    }
    return true;
  }

  // --- Numbers.

  // Reads the number at `core_[i]` with what is written right after it,
  // `sign` being a currency sign written before it; returns where the
  // reading ends in `core_`, which may be a later chunk's core.
  size_t readNumberAt(size_t i, std::string_view sign = {}) {
    size_t end = digitRunEnd(core_, i);
    if (end - i > kMaxCardinalDigits) {
      sayDigits(core_.substr(i, end - i));
      return end;
    }
    Number number;
    number.integer = core_.substr(i, end - i);
    end = readGroups(number, i, end);
    if (end + 1 < core_.size() && (core_[end] == ',' || core_[end] == '.') &&
        isAsciiDigit(core_[end + 1])) {
      size_t decimalsEnd = digitRunEnd(core_, end + 1);
      number.decimals = core_.substr(end + 1, decimalsEnd - end - 1);
      number.decimalWord = core_[end] == ',' ? "virgule" : "point";
      end = decimalsEnd;
    }
    std::string_view rest = core_.substr(end);
    if (!sign.empty()) return readAmount(number, *unitAt(sign), end);
    if (number.decimals.empty()) {
      if (size_t after = readAfterWhole(number, end); after != end) return after;
    }
    if (const Unit* unit = unitAt(rest)) {
      return readAmount(number, *unit, end + unit->symbol.size());
    }
    if (end == core_.size()) {
      std::string_view after = joinedCore(1);
      if (const Unit* unit = unitAt(after); unit && unit->symbol.size() == after.size()) {
        if (unit->symbol == "h" && number.decimals.empty()) return readTimeAfter(number);
        return readAmount(number, *unit, moveOn(1));
      }
    }
    sayNumber(number, isFeminineNoun(end));
    if (rest.size() >= 2 && rest[0] == '-' && isAsciiDigit(rest[1])) {
      say("\xE0");  // "1914-1918"
      return end + 1;
    }
    return end;
  }

  // Thousands groups after the first digits: "1.000.000" in the core, or
  // "1 000 000" across chunks (moving on to the last group's chunk).
  size_t readGroups(Number& number, size_t i, size_t end) {
    if (end - i > 3 || core_[i] == '0') return end;
    auto group = [](std::string_view text, size_t at) {
      return digitRunEnd(text, at) == at + 3;
    };
    while (end + 4 <= core_.size() && core_[end] == '.' && group(core_, end + 1) &&
           number.integer.size() + 3 <= kMaxCardinalDigits) {
      number.integer += core_.substr(end + 1, 3);
      end += 4;
    }
    while (end == core_.size() && number.integer.size() + 3 <= kMaxCardinalDigits) {
      std::string_view after = joinedCore(1);
      if (after.size() < 3 || !group(after, 0)) break;
      moveOn(1);
      number.integer += after.substr(0, 3);
      end = 3;
    }
    return end;
  }

  // Readings that only a whole number has: an ordinal ending, a time, a
  // date or a fraction with slashes, an ISO date; `end` when none applies.
  size_t readAfterWhole(const Number& number, size_t end) {
    size_t lettersEnd = end;
    while (lettersEnd < core_.size() && isLetter(core_[lettersEnd])) ++lettersEnd;
    std::string_view letters = core_.substr(end, lettersEnd - end);
    OrdinalEnding ending = ordinalEnding(letters);
    bool one = number.integer.find_first_not_of('0') == number.integer.size() - 1 &&
               number.integer.back() == '1';
    if (!letters.empty() && ending.ordinal && (!ending.first || one) &&
        (!ending.second || number.integer == "2")) {
      say(ordinalWords(number.integer, ending));
      return lettersEnd;
    }
    long value = valueOf(number.integer);
    std::string_view rest = core_.substr(end);
    if ((rest.starts_with('h') || rest.starts_with('H') || rest.starts_with(':')) &&
        value >= 0 && value <= 24 && number.integer.size() <= 2) {
      size_t minutesEnd = digitRunEnd(core_, end + 1);
      bool minutes = minutesEnd == end + 3 && valueOf(core_.substr(end + 1, 2)) < 60;
      bool hourOnly = rest[0] != ':' && (rest.size() == 1 || !isLetter(rest[1]));
      if (minutes || hourOnly) {
        sayTime(number.integer, minutes ? core_.substr(end + 1, 2) : std::string_view());
        return minutes ? minutesEnd : end + 1;
      }
    }
    if (rest.starts_with('/')) return readSlashed(number, end);
    if (rest.starts_with('-') && number.integer.size() == 4) return readIsoDate(number, end);
    return end;
  }

  // "14 h 30", "8 h": the number, then "h" and perhaps the minutes as
  // chunks of their own.
  size_t readTimeAfter(const Number& hours) {
    std::string_view minutes = joinedCore(2);
    bool withMinutes = minutes.size() == 2 && valueOf(minutes) >= 0 && valueOf(minutes) < 60;
    if (valueOf(hours.integer) > 24) withMinutes = false;
    sayTime(hours.integer, withMinutes ? minutes : std::string_view());
    return moveOn(withMinutes ? 2 : 1);
  }

  void sayTime(std::string_view hours, std::string_view minutes) {
    say(frenchCardinal(hours, true));
    say(valueOf(hours) >= 2 ? "heures" : "heure");
    if (!minutes.empty() && minutes != "00") say(frenchCardinal(minutes, true));
  }

  // "14/07/1789" and "14/07" are dates, "3/4" a fraction; `end` when the
  // slash is neither.
  size_t readSlashed(const Number& first, size_t end) {
    size_t secondEnd = digitRunEnd(core_, end + 1);
    long a = valueOf(first.integer);
    long b = valueOf(core_.substr(end + 1, secondEnd - end - 1));
    if (b < 0) return end;
    bool date = a >= 1 && a <= 31 && b >= 1 && b <= 12 && secondEnd - end - 1 == 2;
    bool year = secondEnd + 1 < core_.size() && core_[secondEnd] == '/' &&
                isAsciiDigit(core_[secondEnd + 1]);
    if (year) {
      size_t yearEnd = digitRunEnd(core_, secondEnd + 1);
      size_t yearDigits = yearEnd - secondEnd - 1;
      if (!date || (yearDigits != 2 && yearDigits != 4)) return end;
      sayDate(a, b, core_.substr(secondEnd + 1, yearDigits));
      return yearEnd;
    }
    if (date) {
      sayDate(a, b, {});
      return secondEnd;
    }
    if (a < 1 || b < 2 || b > 99) return end;
    static constexpr struct {
      long top, bottom;
      std::string_view reading;
    } kFractions[] = {{1, 2, "un demi"}, {1, 3, "un tiers"}, {2, 3, "deux tiers"},
                      {1, 4, "un quart"}, {3, 4, "trois quarts"}};
    for (const auto& fraction : kFractions) {
      if (fraction.top == a && fraction.bottom == b) {
        say(fraction.reading);
        return secondEnd;
      }
    }
    say(frenchCardinal(first.integer));
    say("sur");
    say(frenchCardinal(core_.substr(end + 1, secondEnd - end - 1)));
    return secondEnd;
  }

  // "1789-07-14".
  size_t readIsoDate(const Number& year, size_t end) {
    std::string_view rest = core_.substr(end);
    if (rest.size() < 6 || rest[3] != '-' || digitRunEnd(rest, 1) != 3 || digitRunEnd(rest, 4) != 6)
      return end;
    long month = valueOf(rest.substr(1, 2)), day = valueOf(rest.substr(4, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return end;
    sayDate(day, month, year.integer);
    return end + 6;
  }

  void sayDate(long day, long month, std::string_view year) {
    say(day == 1 ? "premier" : frenchCardinal(std::to_string(day)));
    say(kMonths[month - 1]);
    if (!year.empty()) say(frenchCardinal(year));
  }

  static const Unit* unitAt(std::string_view text) {
    const Unit* best = nullptr;
    for (const Unit& unit : kUnits) {
      if (!text.starts_with(unit.symbol)) continue;
      bool ends = text.size() == unit.symbol.size() || !isLetter(text[unit.symbol.size()]);
      if (ends && (!best || unit.symbol.size() > best->symbol.size())) best = &unit;
    }
    return best;
  }

  // A number with its unit or currency; returns `end`.
  size_t readAmount(const Number& number, const Unit& unit, size_t end) {
    std::string_view name = number.plural() ? unit.plural : unit.singular;
    bool cents = unit.money && number.decimalWord == "virgule" && number.decimals.size() <= 2;
    cents = cents || (unit.money && number.decimals.size() == 2);
    if (!cents) {
      sayNumber(number, unit.feminine);
      // "deux millions d'euros": a round number of millions counts its unit.
      bool millions = number.decimals.empty() && number.integer.size() > 6 &&
                      number.integer.ends_with("000000");
      if (millions) {
        say(std::string_view("aeiou").find(name[0]) != std::string_view::npos ? "d'" : "de");
      }
      say(name);
      return end;
    }
    std::string hundredths(number.decimals);
    if (hundredths.size() == 1) hundredths += '0';
    bool noCents = hundredths == "00";
    if (!number.zero() || noCents) {
      say(frenchCardinal(number.integer, unit.feminine));
      say(name);
    }
    if (!noCents) {
      say(frenchCardinal(hundredths));
      if (number.zero()) say(unit.symbol == "$" || unit.symbol == "USD" ? "cents" : "centimes");
    }
    return end;
  }

  // Whether the noun after a number that ends at `end` is feminine.
  bool isFeminineNoun(size_t end) const {
    if (end != core_.size()) return false;
    return contains(kFeminineNouns, lowered(joinedCore(1)));
  }

  void sayNumber(const Number& number, bool feminine) {
    std::string_view integer = number.integer;
    while (integer.size() > 1 && integer[0] == '0') {  // "007", "06 12"
      say(frenchDigitName('0'));
      integer.remove_prefix(1);
    }
    say(frenchCardinal(integer, feminine && number.decimals.empty()));
    if (number.decimals.empty()) return;
    say(number.decimalWord);
    std::string_view decimals = number.decimals;
    if (decimals.size() > 3) {
      sayDigits(decimals);
      return;
    }
    while (decimals.size() > 1 && decimals[0] == '0') {
      say(frenchDigitName('0'));
      decimals.remove_prefix(1);
    }
    say(frenchCardinal(decimals, feminine));
  }

  // Digit by digit; a run too long for a number pauses after each group of
  // four, so that it is handed on as it is read.
  void sayDigits(std::string_view digits) {
    bool grouped = digits.size() > kMaxCardinalDigits;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (grouped && i > 0 && i % 4 == 0) {
        pause(',');
        out_.handOn();
      }
      say(frenchDigitName(digits[i]));
    }
  }

  ChunkWindow chunks_;
  const KnownWord& known_;
  size_t k_ = 0;               // the chunk being read
  std::string_view core_;      // the core being read
  bool periodTaken_ = false;   // the current chunk's period is an abbreviation's
  bool periodMayEnd_ = false;  // and may end the sentence too
  std::string tag_;            // the word tag for the words of the next chunk
  size_t wordsSaid_ = 0;      // how many times words were said
  text_reading::PieceWriter out_;
};

}  // namespace

void readFrenchText(std::string_view line, const KnownWord& known,
                    const TextPiece& take, size_t pieceBytes) {
  line = line.substr(0, line.find('\0'));
  Reader(line, known, take, pieceBytes).read();
}

std::string readFrenchText(std::string_view line, const KnownWord& known) {
  std::string text;
  readFrenchText(line, known, [&text](std::string_view piece) { text += piece; });
  return text;
}
