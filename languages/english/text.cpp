// The English text normalizer.
//
// A line goes through three steps. First it becomes ASCII: UTF-8 is decoded
// (a byte that starts no valid sequence counts as a Latin-1 character),
// accented letters are folded, typographic punctuation takes its ASCII
// form, currency and degree signs become the control bytes of
// english_text_tables.h, and every other character, control bytes and tabs
// included, becomes a space. Then the text is cut at spaces into chunks,
// each an optional lead of punctuation, a core and a trail of punctuation:
// `("Hello,` is lead `("`, core `Hello`, trail `,`. Last, the chunks are
// read in order; a chunk's core is read by what it looks like (an
// abbreviation, a web address, a word, or a run of numbers, letters and
// symbols), with a look at the chunks on either side where the reading
// depends on them ("Dr. Brown" and "Elm Dr.", "5 km", "$1.2 million",
// "January 5", "Henry VIII"). A chunk whose core was read together with the
// one before it is skipped. Leads and trails become the boundary tokens.
//
// Every step moves forward through the text, so the cost is linear in the
// length of the line whatever it holds. The chunks are cut as the reader
// reaches them, and the words read are handed on in pieces, so a long line
// costs the few chunks around the reader and a piece of text, not a copy of
// the line in either form.
#include "languages/english/text.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "base/scan.h"
#include "base/utf8.h"
#include "languages/english/everyday.h"
#include "languages/english/everyday_tables.h"
#include "languages/english/numbers.h"
#include "languages/english/text_tables.h"
#include "languages/text_reading.h"

namespace {

using namespace english_text;
using text_reading::digitRunEnd;
using text_reading::isPauseMark;
using text_reading::romanValue;

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isLetter(char c) { return isUpper(c) || isLower(c); }
bool isAlnum(char c) { return isLetter(c) || isAsciiDigit(c); }
char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lower(c);
  return result;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
bool startsWith(std::string_view text, char c) { return !text.empty() && text[0] == c; }

// True when `text` in lower case is `lowerCase`.
bool equalsLowered(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (lower(text[i]) != lowerCase[i]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Step one: the line as ASCII.

// Appends the ASCII meaning of one decoded character.
void appendCodePoint(std::string& out, char32_t code, std::string_view rest) {
  if (code == kEnDash) {
    bool betweenDigits = !out.empty() && isAsciiDigit(out.back()) && !rest.empty() && isAsciiDigit(rest[0]);
    out += betweenDigits ? "-" : " -- ";
    return;
  }
  for (const CodePoint& fold : kTwoLetterFolds) {
    if (fold.code == code) {
      out += fold.ascii;
      return;
    }
  }
  if (code >= 0xC0 && code < 0x180 && kLatinLetters[code - 0xC0] != '?') {
    out += kLatinLetters[code - 0xC0];
    return;
  }
  const CodePoint* found =
      std::lower_bound(std::begin(kCodePoints), std::end(kCodePoints), code,
                       [](const CodePoint& entry, char32_t wanted) { return entry.code < wanted; });
  out += found != std::end(kCodePoints) && found->code == code ? found->ascii : " ";
}

std::string toAscii(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    auto printable = [](char c) { return c >= 0x20 && c < 0x7F; };
    if (printable(line[i])) {  // copy a run of printable ASCII at once
      size_t end = i + 1;
      while (end < line.size() && printable(line[end])) ++end;
      out.append(line, i, end - i);
      i = end;
      continue;
    }
    unsigned char byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x80) {
      out += ' ';
      ++i;
      continue;
    }
    Utf8Char decoded = decodeUtf8(line.substr(i));
    char32_t code = decoded.length == 0 ? byte : decoded.code;  // a stray byte reads as Latin-1
    i += decoded.length == 0 ? 1 : decoded.length;
    if (code < 0xA0) {
      out += ' ';
    } else {
      appendCodePoint(out, code, line.substr(i));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Step two: chunks.

struct Chunk {
  std::string_view lead;        // punctuation in front of the core
  std::string_view core;        // the part that is read as words
  std::string_view trail;       // punctuation after the core
  bool startsSentence = false;  // set as the chunk is read
};

// Punctuation that is taken off the ends of a chunk, by byte.
constexpr std::array<bool, 256> kEdgePunctuation = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view(".,;:!?()[]{}\"'-*_`^|\\"))
    table[static_cast<unsigned char>(c)] = true;
  return table;
}();
bool isEdgePunctuation(char c) { return kEdgePunctuation[static_cast<unsigned char>(c)]; }

Chunk chunkOf(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && isEdgePunctuation(text[start])) ++start;
  if (start == text.size()) return {text, {}, {}};
  // A sign, a decimal point or an apostrophe right in front of a digit or a
  // currency sign belongs to the number: "-5", ".5", "'90s", "-$5".
  bool numberAhead = isAsciiDigit(text[start]) || text[start] == '$' || text[start] < 0x20;
  if (start > 0 && numberAhead &&
      std::string_view("-.'").find(text[start - 1]) != std::string_view::npos &&
      !(start > 1 && text[start - 2] == text[start - 1])) {
    --start;
  }
  size_t end = text.size();
  while (isEdgePunctuation(text[end - 1])) --end;
  return {text.substr(0, start), text.substr(start, end - start), text.substr(end)};
}

// The chunks of a text, cut as the reader comes to them. The reader looks
// two chunks back and two ahead, so the last few cut are all that is kept.
bool isSpace(char c) { return c == ' '; }
using ChunkWindow = text_reading::ChunkWindow<Chunk, 6, chunkOf, isSpace>;

// ---------------------------------------------------------------------------
// Small readings that need no context.

using Number = text_reading::WrittenNumber;

// Reads the number at `i` (digits, or a decimal point and digits), with
// commas between thousands.
Number readNumber(std::string_view text, size_t i) {
  return text_reading::readWrittenNumber(text, i, ',', '.');
}

// The value of a short digit string, or -1 when it is longer than six digits.
long valueOf(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return -1;
  long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

const Unit* unitAt(std::string_view text) {
  if (text.empty() || !(isLetter(text[0]) || text[0] == kDegree || text[0] == kCent))
    return nullptr;
  const Unit* best = nullptr;
  auto search = [&](const auto& units) {
    for (const Unit& unit : units) {
      if (!startsWith(text, unit.symbol)) continue;
      bool ends = text.size() == unit.symbol.size() || !isLetter(text[unit.symbol.size()]);
      if (ends && (!best || unit.symbol.size() > best->symbol.size())) best = &unit;
    }
  };
  search(kUnits);
  search(english_everyday::kMoreUnits);
  return best;
}

const Currency* currencyOf(char sign) {
  for (const Currency& currency : kCurrencies) {
    if (currency.sign == sign) return &currency;
  }
  return nullptr;
}

std::string_view symbolReading(char c) {
  for (const SymbolReading& symbol : kSymbols) {
    if (symbol.symbol == c) return symbol.reading;
  }
  return {};
}

// "am" or "pm" written as "AM", "p.m", "p.m." and so on; the reading or
// nothing.
std::string_view clockSuffix(std::string_view text) {
  std::string letters;
  for (char c : text) {
    if (c != '.') letters += lower(c);
    if (letters.size() > 2) return {};
  }
  for (const auto& [suffix, reading] : kClockSuffixes) {
    if (letters == suffix) return reading;
  }
  return {};
}

bool isMonthName(std::string_view word) {
  return std::any_of(std::begin(kMonths), std::end(kMonths),
                     [&](std::string_view month) { return equalsLowered(word, month); });
}

// The day of a date written "5", "5th", "21st" (1 to 31), or 0.
long dayOf(std::string_view text) {
  size_t end = digitRunEnd(text, 0);
  std::string suffix = lowered(text.substr(end));
  if (!suffix.empty() && suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") {
    return 0;
  }
  long day = end <= 2 ? valueOf(text.substr(0, end)) : -1;
  return day >= 1 && day <= 31 ? day : 0;
}

// ---------------------------------------------------------------------------
// Step three: reading the chunks.

class Reader {
 public:
  Reader(std::string_view text, const KnownWord& known, const TextPiece& take,
         size_t pieceBytes)
      : chunks_(text), known_(known), out_(take, pieceBytes) {}

  void read() {
    for (k_ = 0; chunks_.at(k_) != nullptr; ++k_) {
      out_.handOn();
      Chunk& chunk = *chunks_.at(k_);
      chunk.startsSentence = sentenceStart_;
      if (k_ == skipChunk_) continue;
      if (startsWith(chunk.lead, '\\') || (chunk.lead.empty() && startsWith(chunk.core, '\\'))) {
        readTag(chunk);
        continue;
      }
      size_t said = words_;
      if (readAreaCode(chunk) || readSignBetweenNumbers(chunk)) continue;
      punctuation(chunk.lead, chunk.core.empty() && chunk.trail.empty());
      if (k_ != skipCore_) readCore(chunk.core);
      std::string_view trail = chunk.trail;
      if (k_ == periodTaken_ && startsWith(trail, '.')) {
        trail.remove_prefix(1);
        if (periodMayEnd_ && trail.empty() && periodEndsSentence()) pause('.');
      }
      punctuation(trail, false);
      if (words_ != said) tag_.clear();
    }
    out_.finish();
  }

 private:
  // --- Output.

  // Says one or more words (separated by single spaces), each with the tag.
  void say(std::string_view words) {
    if (tag_.empty()) {
      out_.text().append(words);
      out_.text().push_back(' ');
    } else {
      for (size_t start = 0; start < words.size();) {
        size_t end = std::min(words.find(' ', start), words.size());
        out_.text().append("\\")
            .append(tag_)
            .append(" ")
            .append(words.substr(start, end - start))
            .append(" ");
        start = end + 1;
      }
    }
    ++words_;
    sentenceStart_ = false;
  }
  void sayLowered(std::string_view word) { say(lowered(word)); }
  void say(const std::vector<std::string_view>& words) {
    for (std::string_view word : words) say(word);
  }

  // A boundary token; a repeated one is written once.
  void pause(char c) {
    if (out_.pause(c) && (c == '.' || c == '!' || c == '?')) sentenceStart_ = true;
  }

  // The boundaries in a lead or a trail. A lone hyphen is a pause only as a
  // chunk of its own (" - "); quotes and other marks say nothing.
  void punctuation(std::string_view marks, bool alone) {
    text_reading::readBoundaries(marks, alone, [this](char c) { pause(c); });
  }

  // "(555) 123-4567": the area code is part of the number, read digit by
  // digit without the pause its brackets would make.
  bool readAreaCode(const Chunk& chunk) {
    auto digits = [](std::string_view text) {
      return std::all_of(text.begin(), text.end(), isAsciiDigit);
    };
    std::string_view local = next() ? next()->core : std::string_view();
    bool phone = local.size() == 8 && local[3] == '-' && digits(local.substr(0, 3)) &&
                 digits(local.substr(4));
    if (chunk.lead != "(" || chunk.trail != ")" || chunk.core.size() != 3 || !digits(chunk.core) ||
        !phone) {
      return false;
    }
    sayDialledDigits(chunk.core);
    return true;  // the tag, if any, goes on to the rest of the number
  }

  void readTag(const Chunk& chunk) {
    std::string_view text(chunk.lead.data(),
                          chunk.lead.size() + chunk.core.size() + chunk.trail.size());
    text.remove_prefix(1);
    size_t end = 0;
    while (end < text.size() && (isAlnum(text[end]) || text[end] == '\'' || text[end] == '\\'))
      ++end;
    tag_ = text.substr(0, end);
    if (end < text.size()) {  // "\N,word": the rest is read as a chunk of its own
      size_t said = words_;
      Chunk rest = chunkOf(text.substr(end));
      punctuation(rest.lead, false);
      readCore(rest.core);
      punctuation(rest.trail, false);
      if (words_ != said) tag_.clear();
    }
  }

  // --- Context.

  const Chunk& current() const { return *chunks_.at(k_); }
  const Chunk* next() const { return chunks_.at(k_ + 1); }
  const Chunk* previous() const { return k_ > 0 ? chunks_.at(k_ - 1) : nullptr; }
  static bool capitalised(const Chunk* chunk) {
    return chunk && !chunk->core.empty() && isUpper(chunk->core[0]);
  }
  bool nextIsCapitalised() const { return capitalised(next()); }
  bool nextStartsWithDigit() const {
    return next() && !next()->core.empty() && isAsciiDigit(next()->core[0]);
  }
  // True when the current core is followed directly by the next chunk's.
  bool joinedToNext() const {
    return next() && current().trail.empty() && next()->lead.empty() && k_ != skipCore_;
  }
  // A capitalised word before this chunk, with nothing between them.
  bool afterCapitalisedWord() const {
    const Chunk* before = previous();
    return capitalised(before) && before->trail.empty() &&
           std::all_of(before->core.begin(), before->core.end(), isLetter);
  }
  // The period of an abbreviation ends the sentence too at the end of the
  // line or before a capitalised word.
  bool periodEndsSentence() const { return !next() || nextIsCapitalised(); }

  // Reads the next chunk's core here, so the loop skips it.
  void takeNext() { skipCore_ = k_ + 1; }
  // The period after chunk `k` belongs to an abbreviation; it is said as
  // the end of a sentence only when `mayEnd` and the context agree.
  void takePeriod(size_t k, bool mayEnd) {
    periodTaken_ = k;
    periodMayEnd_ = mayEnd;
  }

  // --- Cores.

  void readCore(std::string_view core) {
    if (core.empty()) return;
    // The common case first: an ordinary lower-case word that cannot be an
    // abbreviation.
    size_t plain = 0;
    while (plain < core.size() && (isLower(core[plain]) || core[plain] == '\'')) ++plain;
    if (plain == core.size() && isLower(core[0]) &&
        (core.size() > 6 || !startsWith(current().trail, '.'))) {
      say(core);
      return;
    }
    if (readAbbreviation(core) || readWebAddress(core) || readEveryday(core)) return;
    bool letters = true, capitals = false;
    for (char c : core) {
      letters = letters && (isLetter(c) || c == '\'');
      capitals = capitals || isUpper(c);
    }
    if (letters && !capitals && isLower(core[0])) {
      say(core);  // a short word before a period that is no abbreviation
    } else if (letters) {
      readWord(core);
    } else if (!readDialled(core)) {
      readMixed(core);
    }
  }

  bool readAbbreviation(std::string_view core) {
    bool period = startsWith(current().trail, '.');
    // Only short words are abbreviations; of the lower-case words without a
    // period only "vs" is one.
    bool lowerWord = isLower(core[0]) && std::all_of(core.begin(), core.end(), isLetter);
    if (core.size() > 6 || (!period && lowerWord && core != "vs")) return false;
    char key[8];
    for (size_t i = 0; i < core.size(); ++i) key[i] = lower(core[i]);
    key[core.size()] = '.';
    for (bool withPeriod : {true, false}) {
      if (withPeriod && !period) continue;
      const Abbreviation* found = abbreviation({key, core.size() + (withPeriod ? 1 : 0)});
      if (!found) continue;
      if (!appliesHere(*found, core, withPeriod)) return false;
      std::string_view reading = found->reading;
      bool endsSentence =
          found->kind != AbbreviationKind::title && found->kind != AbbreviationKind::inner;
      if (found->kind == AbbreviationKind::title && !beforeName() && !found->afterName.empty()) {
        reading = found->afterName;  // "Elm Dr.", "Main St."
        endsSentence = true;
      }
      if (withPeriod) takePeriod(k_, endsSentence);
      say(reading);
      if (found->kind == AbbreviationKind::month) readDayAfterMonth();
      return true;
    }
    return false;
  }

  static const Abbreviation* abbreviation(std::string_view text) {
    static const std::unordered_map<std::string_view, const Abbreviation*> kIndex = [] {
      std::unordered_map<std::string_view, const Abbreviation*> index;
      for (const Abbreviation& entry : kAbbreviations) index.emplace(entry.text, &entry);
      return index;
    }();
    auto found = kIndex.find(text);
    return found == kIndex.end() ? nullptr : found->second;
  }

  // Whether an abbreviation found in the table is one here.
  bool appliesHere(const Abbreviation& abbreviation, std::string_view core, bool withPeriod) const {
    bool capital = isUpper(core[0]);
    switch (abbreviation.kind) {
      case AbbreviationKind::plain:
      case AbbreviationKind::inner:
        return true;
      case AbbreviationKind::title:
        return withPeriod || (capital && (nextIsCapitalised() || afterCapitalisedWord()));
      case AbbreviationKind::beforeNumber:
        return nextStartsWithDigit();
      case AbbreviationKind::month:
        return capital && (withPeriod || (joinedToNext() && dayOf(next()->core) > 0));
      case AbbreviationKind::day:
        return capital && withPeriod;
    }
    return false;
  }

  // A title stands before a name when a capitalised word follows and the
  // word before it is not part of a name ("Dr. Brown", but "Elm Dr.").
  bool beforeName() const {
    if (!nextIsCapitalised()) return false;
    return !afterCapitalisedWord() || previous()->startsSentence;
  }

  // After a month: a day ("January 5", "Jan. 5th") is read as an ordinal.
  void readDayAfterMonth() {
    const Chunk& chunk = current();
    bool periodOnly = chunk.trail.empty() || (chunk.trail == "." && periodTaken_ == k_);
    if (!periodOnly || !next() || !next()->lead.empty()) return;
    long day = dayOf(next()->core);
    if (day == 0) return;
    say(ordinalToWords(std::to_string(day)));
    takeNext();
  }

  // A word of letters and apostrophes with a capital letter.
  void readWord(std::string_view word) {
    if (readRomanNumeral(word)) return;
    if (word.size() == 1) {
      bool article = word[0] == 'a' || (word[0] == 'A' && sentenceStart_ && !letterNamed());
      say(article ? "a" : kLetterNames[lower(word[0]) - 'a']);
      return;
    }
    if (readForeignName(word)) return;
    if (!sentenceStart_) {
      for (const Respelling& homograph : kCapitalisedHomographs) {
        if (homograph.word == word) {
          say(homograph.reading);
          return;
        }
      }
    }
    if (isMonthName(word)) {
      sayLowered(word);
      readDayAfterMonth();
      return;
    }
    readCapitalWord(word);
  }

  // An all-capital word (with an optional plural "s") the lexicon lacks is
  // spelled; any other word is read.
  void readCapitalWord(std::string_view word) {
    std::string_view stem = word;
    if (stem.size() > 2 && stem.back() == 's')
      stem.remove_suffix(stem.size() > 3 && stem[stem.size() - 2] == '\'' ? 2 : 1);
    bool capitals = stem.size() >= 2 && std::all_of(stem.begin(), stem.end(), isUpper);
    std::string text = lowered(word);
    bool spelled = std::find(std::begin(kSpelledCapitals), std::end(kSpelledCapitals), stem) !=
                   std::end(kSpelledCapitals);
    if (!capitals || (!spelled && known_ && known_(text))) {
      say(text);
      return;
    }
    spell(stem, stem.size() < word.size());
  }

  // Spells letters by their names; `plural` adds "'s" to the last one.
  void spell(std::string_view letters, bool plural) {
    for (size_t i = 0; i < letters.size(); ++i) {
      std::string name(kLetterNames[lower(letters[i]) - 'a']);
      if (plural && i + 1 == letters.size()) name += "'s";
      say(name);
    }
  }

  // A Roman numeral after a word that numbers things ("Chapter IV", "World
  // War II") reads as a number, after a name ("Henry VIII") as "the" and an
  // ordinal. Numerals of one letter count only if they are I, V or X ("Type
  // C" is a letter), and after a name only numerals of I, V and X of two or
  // more letters count, so "I", "DC" and "MIX" stay words.
  bool readRomanNumeral(std::string_view word) {
    int value = romanValue(word);
    const Chunk* before = previous();
    bool small = word.find_first_not_of("IVX") == std::string_view::npos;
    if (value == 0 || (word.size() == 1 && !small) || !before ||
        !(before->trail.empty() || before->trail == "."))
      return false;
    std::string cue = lowered(before->core);
    bool counted = std::find(std::begin(kRomanNumberCues), std::end(kRomanNumberCues), cue) !=
                   std::end(kRomanNumberCues);
    if (counted) {
      say(cardinalToWords(std::to_string(value)));
      return true;
    }
    bool regnal = word.size() >= 2 && small && afterCapitalisedWord();
    if (!regnal) return false;
    say("the");
    say(ordinalToWords(std::to_string(value)));
    return true;
  }

  // Web addresses and e-mail addresses, read part by part: "www.x.org" is
  // "w w w dot x dot org", "a@b.com" is "a at b dot com". The scheme
  // ("https://") is left out, as people do.
  bool readWebAddress(std::string_view core) {
    if (!isWebAddress(core)) return false;
    std::string text = lowered(core);
    std::string_view rest = text;
    for (std::string_view scheme : {"http://", "https://", "ftp://"}) {
      if (startsWith(rest, scheme)) rest.remove_prefix(scheme.size());
    }
    for (size_t i = 0; i < rest.size();) {
      size_t end = i;
      if (isLetter(rest[i])) {
        while (end < rest.size() && isLetter(rest[end])) ++end;
        readWebWord(rest.substr(i, end - i));
      } else if (isAsciiDigit(rest[i])) {
        end = digitRunEnd(rest, i);
        say(cardinalToWords(rest.substr(i, end - i)));
      } else {
        for (const SymbolReading& symbol : kWebSymbols) {
          if (symbol.symbol == rest[i]) say(symbol.reading);
        }
        end = i + 1;
      }
      i = end;
    }
    return true;
  }

  static bool isWebAddress(std::string_view core) {
    if (std::none_of(core.begin(), core.end(), [](char c) { return c == '.' || c == '@'; })) {
      return false;
    }
    std::string text = lowered(core.substr(0, 8));
    for (std::string_view start : {"http://", "https://", "ftp://", "www."}) {
      if (startsWith(text, start) && core.size() > start.size()) return true;
    }
    size_t at = core.find('@');
    if (at != std::string_view::npos) {
      size_t dot = core.find('.', at);
      return at > 0 && isAlnum(core[at - 1]) && at + 1 < core.size() && isAlnum(core[at + 1]) &&
             dot != std::string_view::npos && dot + 1 < core.size() && isLetter(core[dot + 1]);
    }
    // A host name: words joined by dots, the last a top-level domain
    // written in lower case, and some part longer than one letter.
    size_t hostEnd = std::min(core.find('/'), core.size());
    std::string_view host = core.substr(0, hostEnd);
    size_t lastDot = host.rfind('.');
    if (lastDot == std::string_view::npos || lastDot == 0) return false;
    std::string_view domain = host.substr(lastDot + 1);
    bool known = std::find(std::begin(kTopLevelDomains), std::end(kTopLevelDomains), domain) !=
                 std::end(kTopLevelDomains);
    bool hostChars = std::all_of(host.begin(), host.end(),
                                 [](char c) { return isAlnum(c) || c == '.' || c == '-'; });
    return known && hostChars && host.find("..") == std::string_view::npos &&
           host.find_first_of(".") > 1;
  }

  // A part of an address: a known part, a word, or a single letter or
  // letters without a vowel spelled ("bbc").
  void readWebWord(std::string_view word) {
    for (const auto& [part, reading] : kWebWords) {
      if (part == word) {
        say(reading);
        return;
      }
    }
    if (word.size() > 1 && known_ && known_(word)) {
      say(word);
    } else if (word.size() == 1 || !english_everyday::isPronounceable(word)) {
      spell(word, false);
    } else {
      say(word);
    }
  }

  // A core that mixes numbers, letters and symbols, read from left to right.
  void readMixed(std::string_view core) {
    for (size_t i = 0; i < core.size();) {
      char c = core[i];
      bool numberFollows = i + 1 < core.size() && isAsciiDigit(core[i + 1]);
      if (isAsciiDigit(c) || (c == '.' && numberFollows && (i == 0 || !isAsciiDigit(core[i - 1])))) {
        i = readNumberAt(core, i);
      } else if (currencyOf(c) && i + 1 < core.size() &&
                 (isAsciiDigit(core[i + 1]) ||
                  (core[i + 1] == '.' && i + 2 < core.size() && isAsciiDigit(core[i + 2])))) {
        i = readMoney(core, i);
      } else if (isLetter(c)) {
        i = readLettersAt(core, i);
      } else if (c == '-') {
        bool currencyAhead = i + 1 < core.size() && currencyOf(core[i + 1]);
        size_t run = i;
        while (run < core.size() && core[run] == '-') ++run;
        if (run - i > 1) {
          pause(',');
        } else if (i > 0 && isAsciiDigit(core[i - 1]) && (numberFollows || currencyAhead)) {
          say("to");  // "1,000-2,000", "$10-$20"
        } else if ((numberFollows || currencyAhead) && (i == 0 || !isAlnum(core[i - 1]))) {
          say("minus");
        }
        i = run;
      } else {
        i = readSymbolAt(core, i);
      }
    }
  }

  size_t readSymbolAt(std::string_view core, size_t i) {
    char c = core[i];
    bool betweenDigits =
        i > 0 && isAsciiDigit(core[i - 1]) && i + 1 < core.size() && isAsciiDigit(core[i + 1]);
    if (c == '#' && i + 1 < core.size() && !isAsciiDigit(core[i + 1])) {
      say("hashtag");  // "#travel"
    } else if (c == '#' && i + 1 == core.size() && i > 0 && isUpper(core[i - 1])) {
      say("sharp");  // "C#", "F#"
    } else if (c == '#' && core.size() == 1) {
      say("pound");  // "press #": the key
    } else if (c == '*' && betweenDigits) {
      say("times");
    } else if (isPauseMark(c) && c != '.') {
      pause(c);
    } else if (c == '.' && i + 1 < core.size() && isLetter(core[i + 1])) {
      pause('.');
    } else if (!symbolReading(c).empty()) {
      say(symbolReading(c));
    }
    return i + 1;
  }

  // Letters inside a mixed core: letters with dots ("U.S.A", "a.m") are
  // spelled, other runs are read as words.
  size_t readLettersAt(std::string_view core, size_t i) {
    size_t end = i;
    while (end < core.size() &&
           (isLetter(core[end]) ||
            (core[end] == '\'' && end + 1 < core.size() && isLetter(core[end + 1]))))
      ++end;
    // A single letter, a dot and another single letter.
    auto dottedLetterAt = [&](size_t dot) {
      return dot + 1 < core.size() && core[dot] == '.' && isLetter(core[dot + 1]) &&
             (dot + 2 == core.size() || !isLetter(core[dot + 2]));
    };
    if (end == i + 1 && dottedLetterAt(end)) {
      std::string letters(1, core[i]);
      for (; dottedLetterAt(end); end += 2) letters += core[end + 1];
      if (end < core.size() && core[end] == '.') ++end;
      spell(letters, false);
      // "the U.S. Army": the period ends the sentence only at the line's end.
      if (end == core.size()) takePeriod(k_, !next());
      return end;
    }
    if (end == i + 1 && isUpper(core[i])) {
      spell(core.substr(i, 1), false);  // "A-list", "T-shirt", "Shift+A", "A4"
    } else {
      readCapitalWord(core.substr(i, end - i));
    }
    return end;
  }

  // --- Everyday forms, read by the rules of everyday.h.

  // "Mon-Fri", "x/y", "AT&T", "Mon -- Fri" (an en dash), and a day
  // abbreviation beside another day ("Mon, Wed and Fri") or before a time
  // ("Sat 9am").
  bool readEveryday(std::string_view core) {
    std::string words;
    if (core.find_first_of("-/&") != std::string_view::npos) {
      words = english_everyday::nameRange(core);
      if (words.empty()) words = english_everyday::slashedWords(core);
      if (words.empty()) words = english_everyday::lettersAndLetters(core);
    }
    if (words.empty()) words = rangeAcrossDash(core);
    if (words.empty() && core.size() <= 5 && !english_everyday::fullName(core, false).empty() &&
        (beside(-1) || beside(1) || (joinedToNext() && nextStartsWithDigit()))) {
      words = english_everyday::fullName(core, false);
    }
    if (words.empty()) return false;
    say(words);
    return true;
  }

  // Whether the chunk `step` away (one further past "&", "and", "or", "to",
  // "through" or a dash) is a day, so that a day abbreviation here is one.
  bool beside(int step) const {
    auto at = [&](int n) -> const Chunk* {
      return n < 0 && k_ < static_cast<size_t>(-n) ? nullptr : chunks_.at(k_ + n);
    };
    const Chunk* chunk = at(step);
    if (chunk &&
        (chunk->core == "&" || chunk->core == "and" || chunk->core == "or" || chunk->core == "to" ||
         chunk->core == "thru" || chunk->core == "through" || chunk->lead == "-"))
      chunk = at(2 * step);
    return chunk && !english_everyday::fullName(chunk->core, false).empty();
  }

  // "Mon" before a chunk "--" (an en dash) or "-" and "Fri": the range,
  // read here.
  std::string rangeAcrossDash(std::string_view core) {
    const Chunk* dash = next();
    if (!dash || dash->lead.empty() || dash->lead[0] != '-') return {};
    const Chunk* end = chunks_.at(k_ + 2);
    if (!end || !current().trail.empty() || (dash->lead != "--" && dash->lead != "-") ||
        !dash->core.empty() || !end->lead.empty())
      return {};
    std::string words = english_everyday::nameRange(core, end->core);
    if (!words.empty()) {
      skipChunk_ = k_ + 1;
      skipCore_ = k_ + 2;
    }
    return words;
  }

  // A sign standing alone between numbers: "6 * 7" is "six times seven",
  // "3 x 4" "three by four" ("times" before "="), "10 / 2 = 5" "ten
  // divided by two", "9 -- 5" and "8am -- 6pm" (en dashes) are ranges. A
  // star after a word is the key ("press * to repeat").
  bool readSignBetweenNumbers(const Chunk& chunk) {
    const Chunk* before = previous();
    std::string_view sign = chunk.core.empty() ? chunk.lead : chunk.core;
    if ((sign != "*" && sign != "--" && sign != "x" && sign != "/") || !chunk.trail.empty() ||
        (sign == "*" || sign == "--") == chunk.lead.empty() || !before || before->core.empty() ||
        !before->trail.empty() || !next() || next()->core.empty())
      return false;
    if (sign == "*" && isLetter(before->core.back())) {
      say("star");
      return true;
    }
    if (!(isAsciiDigit(next()->core[0]) || currencyOf(next()->core[0]))) return false;
    std::string_view number = before->core;
    if (sign == "--" && number.size() > 2 &&
        !clockSuffix(number.substr(number.size() - 2)).empty())
      number.remove_suffix(2);
    if (!isAsciiDigit(number.back())) return false;
    const Chunk* afterNext = chunks_.at(k_ + 2);
    bool equation = afterNext && afterNext->core == "=";
    if (sign == "/" && !equation) return false;
    say(sign == "--" ? "to" : sign == "/" ? "divided by" : sign == "*" || equation ? "times" : "by");
    return true;
  }

  // Units of two chunks after a number: "12 sq ft", and the inches after
  // feet ("5 ft 10 in").
  bool readUnitWords(const Number& number) {
    const Chunk* second = chunks_.at(k_ + 2);
    if (next()->core == "sq" && next()->trail.empty() && second && second->lead.empty()) {
      const Unit* unit = unitAt(second->core);
      if (!unit || unit->symbol.size() != second->core.size()) return false;
      say("square");
      say(number.isOne() ? unit->singular : unit->plural);
      skipChunk_ = k_ + 1;
      skipCore_ = k_ + 2;
      return true;
    }
    const Chunk* before = previous();
    bool afterFeet = before && before->trail.empty() &&
                     (before->core == "ft" || before->core == "feet" || before->core == "foot");
    if (next()->core != "in" || !afterFeet) return false;
    say(number.isOne() ? "inch" : "inches");
    takeNext();
    return true;
  }

  // A capital A at the start of a sentence names the letter when a verb, a
  // conjunction or a sign follows it ("A is the first letter", "A and B"),
  // or a comma and another letter ("A, B and C").
  bool letterNamed() const {
    static constexpr std::string_view kAfterLetter[] = {
        "is", "was", "and", "or", "equals", "plus", "minus", "times", "+", "=", "&", "<", ">"};
    if (!next()) return false;
    std::string_view word = next()->core;
    if (current().trail == ",") return word.size() == 1 && isUpper(word[0]);  // "A, B and C"
    return joinedToNext() && std::find(std::begin(kAfterLetter), std::end(kAfterLetter), word) !=
                                 std::end(kAfterLetter);
  }

  // A name from another language, possibly with "'s".
  bool readForeignName(std::string_view word) {
    bool possessive = word.size() > 2 && word.substr(word.size() - 2) == "'s";
    std::string_view reading =
        english_everyday::foreignName(possessive ? word.substr(0, word.size() - 2) : word);
    if (reading.empty()) return false;
    say(possessive ? std::string(reading) + "'s" : std::string(reading));
    return true;
  }

  // Whether the amount read in this chunk, with chunk `after` next, is
  // said before a noun ("a $5 note", "a 10 km race").
  bool describesNoun(size_t after) const {
    const Chunk* before = previous();
    const Chunk* noun = chunks_.at(after);
    if (!noun || !noun->lead.empty() || !chunks_.at(after - 1)->trail.empty()) return false;
    bool joined = before && before->trail.empty() && current().lead.empty();
    return english_everyday::describesNoun(joined ? before->core : std::string_view(), noun->core);
  }

  // Telephone numbers read digit by digit: a number that is
  // dialled ("call 911"), one with a leading plus ("+44 20 7946 0958") or a
  // leading zero and more groups ("020 7946 0958"), and the groups of
  // digits that follow such a number.
  bool readDialled(std::string_view core) {
    bool dotted = core.size() == 12 && core[3] == '.' && core[7] == '.';  // "555.123.4567"
    if (dotted && std::count_if(core.begin(), core.end(), isAsciiDigit) == 10) {
      sayDialledDigits(core.substr(0, 3));
      sayDialledDigits(core.substr(4, 3));
      sayDialledDigits(core.substr(8));
      return true;
    }
    bool plus = core.size() > 1 && core[0] == '+';
    std::string_view digits = core.substr(plus);
    if (digits.empty() || digits.size() > 15 ||
        !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
      return false;
    const Chunk* before = previous();
    bool groupFollows = joinedToNext() && next()->core.size() <= 4 &&
                        std::all_of(next()->core.begin(), next()->core.end(), isAsciiDigit);
    bool dialled = (k_ == dialChunk_ && digits.size() <= 4) ||
                   (plus && (groupFollows || digits.size() >= 7)) ||
                   (digits.size() >= 3 && digits.size() <= 5 && digits[0] == '0' && groupFollows) ||
                   english_everyday::isDialled(
                       digits, before && before->trail.empty() ? before->core : std::string_view(),
                       joinedToNext() ? next()->core : std::string_view());
    if (!dialled) return false;
    if (plus) say("plus");
    sayDialledDigits(digits);
    if (groupFollows) dialChunk_ = k_ + 1;
    return true;
  }

  // --- Numbers.

  // Digits of a telephone number, one by one.
  void sayDialledDigits(std::string_view digits) {
    for (char digit : digits) say(cardinalToWords(std::string_view(&digit, 1)));
  }

  // Says a whole number as it is usually read: years as years, numbers
  // written with thousands separators as cardinals.
  void sayInteger(const Number& number) {
    say(number.grouped ? cardinalToWords(number.integer) : digitsToWords(number.integer));
  }

  // Says a number with its decimals ("three point one four").
  void sayNumber(const Number& number) {
    if (number.integer.empty()) {
      // ".5"
    } else if (number.decimalMark) {
      say(cardinalToWords(number.integer));
    } else {
      sayInteger(number);
    }
    if (!number.decimalMark) return;
    say("point");
    for (char digit : number.decimals) say(cardinalToWords(std::string_view(&digit, 1)));
  }

  // Reads the number at `i` with what is written right after it; returns
  // where the reading ends.
  size_t readNumberAt(std::string_view core, size_t i) {
    Number number = readNumber(core, i);
    size_t j = number.end;
    std::string_view rest = core.substr(j);
    auto letterAt = [&](size_t n) { return n < rest.size() && isLetter(rest[n]); };
    std::string suffix = lowered(rest.substr(0, 2));
    bool whole = !number.decimalMark && !number.integer.empty();
    bool ordinal = suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th";
    if (whole && ordinal && !letterAt(2)) {
      say(ordinalToWords(number.integer));
      return j + 2;
    }
    size_t plural = startsWith(suffix, 's') ? 1 : suffix == "'s" ? 2 : 0;
    if (whole && plural > 0 && !letterAt(plural)) {
      sayPlural(number);
      return j + plural;
    }
    if (!rest.empty() && rest[0] == ':' && !number.decimalMark) {
      if (size_t end = readTime(number, core, j); end != j) return end;
    }
    if (rest.size() >= 2 && rest[0] == ':' && rest[1] != '0' && isAsciiDigit(rest[1]) &&
        !number.decimalMark) {
      sayNumber(number);  // "16:9", "3:2": a ratio
      say("to");
      return j + 1;
    }
    if (!rest.empty() && rest[0] == '/' && !number.decimalMark && number.integer.size() <= 4) {
      if (size_t end = readSlashed(number, core, j); end != j) return end;
    }
    if (!rest.empty() && rest[0] == '-' && !number.decimalMark) {
      if (size_t end = readDashed(number, core, j); end != j) return end;
      if (const Unit* unit = unitAt(rest.substr(1)); unit && whole) {
        sayNumber(number);  // "a 10-km hike": a unit joined by a hyphen describes a noun
        say(unit->singular);
        return j + 1 + unit->symbol.size();
      }
    }
    if (whole && j == core.size() && readDayBeforeMonth(number)) return j;
    sayNumber(number);
    size_t suffixEnd = 0;
    while (suffixEnd < rest.size() && (isLetter(rest[suffixEnd]) || rest[suffixEnd] == '.'))
      ++suffixEnd;
    std::string_view clock = clockSuffix(rest.substr(0, suffixEnd));
    if (!clock.empty() && !number.decimalMark) {
      say(clock);  // "3pm", "3 p.m" (a trailing period is the suffix's)
      if (suffixEnd == rest.size()) {
        if (rest.size() > 2) takePeriod(k_, true);  // "p.m" and its period
        return core.size();
      }
      bool range = rest[suffixEnd] == '-' && suffixEnd + 1 < rest.size() &&
                   isAsciiDigit(rest[suffixEnd + 1]);
      if (range) say("to");  // "10am-6pm"
      return j + suffixEnd + range;
    }
    if (const Unit* unit = unitAt(rest)) {
      say(number.isOne() || describesNoun(k_ + 1) ? unit->singular : unit->plural);
      return j + unit->symbol.size();
    }
    if (!rest.empty() && rest[0] == '%') {
      say("percent");
      return j + 1;
    }
    if (rest.size() >= 2 && (rest[0] == 'x' || rest[0] == 'X') && isAsciiDigit(rest[1])) {
      say("by");
      return j + 1;
    }
    afterNumber(number, j == core.size());
    return j;
  }

  // "1990s", "'90s", "2s": the number's last word in the plural.
  void sayPlural(const Number& number) {
    std::vector<std::string_view> words =
        number.grouped ? cardinalToWords(number.integer) : digitsToWords(number.integer);
    if (words.empty()) return;
    std::string last(words.back());
    words.pop_back();
    say(words);
    if (last.back() == 'y') {
      last.back() = 'i';
      last += "es";
    } else {
      last += last.back() == 'x' ? "es" : "s";
    }
    say(last);
  }

  // Words in the next chunk that belong to a number that ends this chunk:
  // a unit ("5 km"), a clock suffix ("3 pm"), a fraction ("2 1/2").
  void afterNumber(const Number& number, bool endsCore) {
    if (!endsCore || !joinedToNext()) return;
    std::string_view word = next()->core;
    if (const Unit* unit = unitAt(word); unit && unit->symbol.size() == word.size()) {
      say(number.isOne() || describesNoun(k_ + 2) ? unit->singular : unit->plural);
      takeNext();
    } else if (!readUnitWords(number) && !readClockAfter() && readFractionAfter(number, word)) {
      takeNext();
    }
  }

  // "am" or "pm" as the next chunk ("7:05 a.m.").
  bool readClockAfter() {
    if (!joinedToNext()) return false;
    std::string_view clock = clockSuffix(next()->core);
    if (clock.empty()) return false;
    say(clock);
    takeNext();
    if (next()->core.size() > 2) takePeriod(k_ + 1, true);
    return true;
  }

  // "5 January" is "the fifth of january".
  bool readDayBeforeMonth(const Number& number) {
    if (!joinedToNext() || !capitalised(next()) || !isMonthName(next()->core)) return false;
    if (dayOf(number.integer) == 0) return false;
    say("the");
    say(ordinalToWords(number.integer));
    say("of");
    return true;
  }

  bool readFractionAfter(const Number& whole, std::string_view word) {
    if (whole.decimalMark || whole.integer.empty()) return false;
    size_t slash = digitRunEnd(word, 0);
    if (slash == 0 || slash >= word.size() || word[slash] != '/' ||
        digitRunEnd(word, slash + 1) != word.size())
      return false;
    long top = valueOf(word.substr(0, slash));
    long bottom = valueOf(word.substr(slash + 1));
    if (!isFraction(top, bottom)) return false;
    say("and");
    sayFraction(top, bottom, true);
    return true;
  }

  static bool isFraction(long top, long bottom) {
    static constexpr long kDenominators[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 32, 64, 100};
    return top > 0 && top < bottom &&
           std::find(std::begin(kDenominators), std::end(kDenominators), bottom) !=
               std::end(kDenominators);
  }

  // "one half", "three quarters", "two thirds"; after a whole number a
  // single part is "a half".
  void sayFraction(long top, long bottom, bool afterWhole) {
    if (top == 1 && afterWhole) {
      say("a");
    } else {
      say(cardinalToWords(std::to_string(top)));
    }
    std::string part = bottom == 2   ? "half"
                       : bottom == 4 ? "quarter"
                                     : std::string(ordinalToWords(std::to_string(bottom)).back());
    if (top > 1) part = part == "half" ? "halves" : part + "s";
    say(part);
  }

  // "3:30" is "three thirty", "3:05" "three oh five", "3:00" "three
  // o'clock" (or "three" before am or pm); returns `j` when it is no time.
  size_t readTime(const Number& hours, std::string_view core, size_t j) {
    size_t end = digitRunEnd(core, j + 1);
    long hour = valueOf(hours.integer);
    long minute = end - j - 1 == 2 ? valueOf(core.substr(j + 1, 2)) : -1;
    if (hour < 0 || hour > 24 || minute < 0 || minute > 59) return j;
    say(cardinalToWords(std::to_string(hour)));
    std::string_view clock = clockSuffix(core.substr(end));
    bool suffixNext = end == core.size() && joinedToNext() && !clockSuffix(next()->core).empty();
    if (minute == 0) {
      if (clock.empty() && !suffixNext) say(hour > 12 ? "hundred" : "o'clock");
    } else if (minute < 10) {
      say("oh");
      say(cardinalToWords(std::to_string(minute)));
    } else {
      say(cardinalToWords(std::to_string(minute)));
    }
    if (!clock.empty()) {
      say(clock);
      if (core.size() - end > 2) takePeriod(k_, true);
      return core.size();
    }
    if (end == core.size()) readClockAfter();
    return end;
  }

  // "1/2", "5/1/2024", "12/25": a fraction or a date; `j` when neither.
  size_t readSlashed(const Number& first, std::string_view core, size_t j) {
    size_t secondEnd = digitRunEnd(core, j + 1);
    if (secondEnd == j + 1 || secondEnd - j - 1 > 4) return j;
    long a = valueOf(first.integer);
    long b = valueOf(core.substr(j + 1, secondEnd - j - 1));
    size_t yearEnd = secondEnd;
    if (secondEnd + 1 < core.size() && core[secondEnd] == '/' && isAsciiDigit(core[secondEnd + 1])) {
      yearEnd = digitRunEnd(core, secondEnd + 1);
      if (yearEnd - secondEnd - 1 != 2 && yearEnd - secondEnd - 1 != 4) return j;
      if (a > 12 && b <= 12) std::swap(a, b);  // day first
      if (a < 1 || a > 12 || b < 1 || b > 31) return j;
      sayDate(a, b, core.substr(secondEnd + 1, yearEnd - secondEnd - 1));
      return yearEnd;
    }
    if (isFraction(a, b)) {
      sayFraction(a, b, false);
      return secondEnd;
    }
    if (a >= 1 && a <= 12 && b >= 1 && b <= 31 && first.integer.size() <= 2) {
      sayDate(a, b, {});
      return secondEnd;
    }
    return j;
  }

  void sayDate(long month, long day, std::string_view year) {
    say(kMonths[month - 1]);
    say(ordinalToWords(std::to_string(day)));
    if (year.size() == 2 && year[0] == '0') {
      say("oh");
      say(cardinalToWords(year.substr(1)));
    } else if (!year.empty()) {
      say(digitsToWords(year));
    }
  }

  // "555-1234" and "1-800-555-1234" are read digit by digit, "2024-01-05" is
  // a date; `j` when it is neither (a range such as "10-20").
  size_t readDashed(const Number& first, std::string_view core, size_t j) {
    std::vector<std::string_view> groups = {first.integer};
    size_t end = j;
    while (end + 1 < core.size() && core[end] == '-' && isAsciiDigit(core[end + 1])) {
      size_t groupEnd = digitRunEnd(core, end + 1);
      groups.push_back(core.substr(end + 1, groupEnd - end - 1));
      end = groupEnd;
    }
    if (groups.size() == 1 || first.grouped) return j;
    if (groups.size() == 3 && groups[0].size() == 4 && groups[1].size() == 2 &&
        groups[2].size() == 2) {
      long month = valueOf(groups[1]);
      long day = valueOf(groups[2]);
      if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        sayDate(month, day, groups[0]);
        return end;
      }
    }
    bool phone = groups.size() >= 3 || (groups[0].size() == 3 && groups[1].size() == 4);
    if (phone) {
      for (std::string_view group : groups) {
        bool hundreds = group.size() == 3 && group[0] != '0' && group.substr(1) == "00";
        if (hundreds) {
          say(cardinalToWords(group));  // "1-800-...": "one eight hundred"
        } else {
          sayDialledDigits(group);
        }
      }
      return end;
    }
    return j;  // a range: the dash reads "to" between the numbers
  }

  // "$5", "$5.99", "£3.50", "$1.2 million", "$5m", "€20".
  size_t readMoney(std::string_view core, size_t i) {
    const Currency& currency = *currencyOf(core[i]);
    Number amount = readNumber(core, i + 1);
    size_t end = amount.end;
    std::string_view scale;
    size_t suffixEnd = end;
    while (suffixEnd < core.size() && isLetter(core[suffixEnd])) ++suffixEnd;
    std::string suffix = lowered(core.substr(end, suffixEnd - end));
    for (const Scale& s : kScales) {
      if (!suffix.empty() && s.suffix == suffix) scale = s.word;
    }
    size_t after = k_ + 1;  // the chunk after the amount
    if (!scale.empty()) {
      end = suffixEnd;
    } else if (end == core.size() && joinedToNext()) {
      std::string word = lowered(next()->core);
      for (std::string_view s : kScaleWords) {
        if (s == word) scale = s;
      }
      if (!scale.empty()) takeNext();
      after += !scale.empty();
    }
    bool noun = end == core.size() && describesNoun(after);
    if (!scale.empty()) {
      sayNumber(amount);
      say(scale);
      say(noun ? currency.singular : currency.plural);
    } else if (amount.decimalMark && amount.decimals.size() == 2) {
      std::string_view cents =
          amount.decimals[0] == '0' ? amount.decimals.substr(1) : amount.decimals;
      bool wholes = amount.integer.find_first_not_of('0') != std::string::npos;
      if (wholes) {
        say(cardinalToWords(amount.integer));
        say(amount.integer == "1" ? currency.singular : currency.plural);
      }
      if (cents != "0") {
        if (wholes) say("and");
        say(cardinalToWords(cents));
        say(cents == "1" ? currency.centSingular : currency.centPlural);
      } else if (!wholes) {
        say("zero");
        say(currency.plural);
      }
    } else {
      if (amount.decimalMark) {
        sayNumber(amount);
      } else {
        say(cardinalToWords(amount.integer));
      }
      say(amount.isOne() || noun ? currency.singular : currency.plural);
    }
    return end;
  }

  static constexpr size_t kNone = static_cast<size_t>(-1);

  ChunkWindow chunks_;
  const KnownWord& known_;
  size_t k_ = 0;                // the chunk being read
  size_t skipCore_ = kNone;     // a chunk whose core was read with the one before
  size_t skipChunk_ = kNone;    // a chunk read whole with the one before
  size_t dialChunk_ = kNone;    // a chunk that goes on a telephone number
  size_t periodTaken_ = kNone;  // a chunk whose trailing period is an abbreviation's
  bool periodMayEnd_ = false;   // and whether it may end the sentence too
  bool sentenceStart_ = true;
  std::string tag_;   // the word tag for the words of the current chunk
  size_t words_ = 0;  // how many times words were said
  text_reading::PieceWriter out_;
};

}  // namespace

void normalizeEnglishText(std::string_view line, const KnownWord& known,
                          const TextPiece& take, size_t pieceBytes) {
  line = line.substr(0, line.find('\0'));
  // Most lines are printable ASCII already and are read as they are.
  bool printable =
      std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  std::string ascii = printable ? std::string() : toAscii(line);
  Reader(printable ? line : ascii, known, take, pieceBytes).read();
}

std::string normalizeEnglishText(std::string_view line, const KnownWord& known) {
  std::string text;
  normalizeEnglishText(line, known, [&text](std::string_view piece) { text += piece; });
  return text;
}
