#include "languages/dutch/numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dutch {
namespace {

// "één" in Latin-1: the number one said on its own, with its full vowel.
constexpr std::string_view kOne = "\xE9\xE9n";

constexpr std::array<std::string_view, 20> kUnits = {
    "nul",     "een",      "twee",     "drie",      "vier",      "vijf",     "zes",
    "zeven",   "acht",     "negen",    "tien",      "elf",       "twaalf",   "dertien",
    "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"};

constexpr std::array<std::string_view, 10> kTens = {
    "", "tien", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig",
    "negentig"};

// The ordinals of one to nineteen; every other ordinal adds "ste".
constexpr std::array<std::string_view, 20> kUnitOrdinals = {
    "nulde",      "eerste",      "tweede",     "derde",       "vierde",
    "vijfde",     "zesde",       "zevende",    "achtste",     "negende",
    "tiende",     "elfde",       "twaalfde",   "dertiende",   "veertiende",
    "vijftiende", "zestiende",   "zeventiende", "achttiende", "negentiende"};

// The words for a thousand to the power 2 to 4, said apart from their count.
constexpr std::array<std::string_view, 3> kLargeScales = {"miljoen", "miljard", "biljoen"};

// A reading as written (`text`) and the parts it is written of; a part's
// text is where it stands in its whole's text. A word of its own has no
// parts.
struct Compound {
  std::string text;
  std::vector<Compound> parts;
};

Compound word(std::string_view text) { return {std::string(text), {}}; }

Compound joined(Compound first, Compound second) {
  std::string text = first.text + second.text;
  return {std::move(text), {std::move(first), std::move(second)}};
}

// 1 to 99: "drie", "vijfentachtig", "tweeëntwintig" (a unit ending in e
// takes the diaeresis).
Compound below100(int n) {
  if (n < 20) return word(kUnits[n]);
  std::string text(kTens[n / 10]);
  if (n % 10 == 0) return word(text);
  std::string_view unit = kUnits[n % 10];
  return word(std::string(unit) + (unit.back() == 'e' ? "\xEBn" : "en") + text);
}

// 1 to 99 hundreds joined to the rest below a hundred: "honderd",
// "tweehonderd", "negentienhonderdvierentachtig".
Compound byHundreds(int hundreds, int rest) {
  Compound head = hundreds == 0   ? Compound{}
                  : hundreds == 1 ? word("honderd")
                                  : joined(below100(hundreds), word("honderd"));
  if (rest == 0) return head;
  return hundreds == 0 ? below100(rest) : joined(std::move(head), below100(rest));
}

Compound below1000(int n) { return byHundreds(n / 100, n % 100); }

// 1 to 999,999: the thousands as one word, then the rest as another.
void belowMillion(int n, std::vector<Compound>& out) {
  int thousands = n / 1000;
  if (thousands == 1) out.push_back(word("duizend"));
  if (thousands > 1) out.push_back(joined(below1000(thousands), word("duizend")));
  if (n % 1000 != 0) out.push_back(below1000(n % 1000));
}

void cardinal(uint64_t n, std::vector<Compound>& out) {
  if (n == 0) {
    out.push_back(word("nul"));
    return;
  }
  if (n == 1) {
    out.push_back(word(kOne));
    return;
  }
  // Fifteen digits at most: a count of biljoenen is below a thousand.
  uint64_t scale = 1'000'000'000'000;
  for (size_t i = kLargeScales.size(); i-- > 0; scale /= 1000) {
    int count = static_cast<int>(n / scale % 1000);
    if (count == 0) continue;
    if (count == 1) {
      out.push_back(word(kOne));
    } else {
      belowMillion(count, out);
    }
    out.push_back(word(kLargeScales[i]));
    n -= static_cast<uint64_t>(count) * scale;
  }
  if (n > 0) belowMillion(static_cast<int>(n), out);
}

bool plainNumber(std::string_view digits) {
  return !digits.empty() && digits.size() <= kMaxCardinalDigits &&
         (digits[0] != '0' || digits.size() == 1) &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

uint64_t valueOf(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<uint64_t>(c - '0');
  return value;
}

// The parts of `digits` as compounds; digit by digit when it is no plain
// number.
std::vector<Compound> readingOf(std::string_view digits, bool byYear) {
  std::vector<Compound> out;
  if (!plainNumber(digits)) {
    for (char c : digits) {
      if (c >= '0' && c <= '9') out.push_back(word(digitWord(c)));
    }
    return out;
  }
  uint64_t n = valueOf(digits);
  if (byYear && n >= 1100 && n <= 1999) {
    out.push_back(byHundreds(static_cast<int>(n / 100), static_cast<int>(n % 100)));
  } else {
    cardinal(n, out);
  }
  return out;
}

// Says `compound` whole when the lexicon knows it, else part by part.
void say(const Compound& compound, const KnownWord& known, std::vector<std::string>& out) {
  if (compound.parts.empty() || !known || known(compound.text)) {
    out.push_back(compound.text);
    return;
  }
  for (const Compound& part : compound.parts) say(part, known, out);
}

std::vector<std::string> said(const std::vector<Compound>& reading, const KnownWord& known) {
  std::vector<std::string> out;
  for (const Compound& compound : reading) say(compound, known, out);
  return out;
}

// Makes the last word of `compound` ordinal, and the texts that end with it.
void makeOrdinal(Compound& compound) {
  if (!compound.parts.empty()) {
    makeOrdinal(compound.parts.back());
    compound.text = compound.parts.front().text + compound.parts.back().text;
    return;
  }
  std::string& text = compound.text;
  if (text == kOne) {
    text = kUnitOrdinals[1];
    return;
  }
  auto unit = std::find(kUnits.begin(), kUnits.end(), text);
  text = unit != kUnits.end() ? std::string(kUnitOrdinals[unit - kUnits.begin()]) : text + "ste";
}

}  // namespace

std::string_view digitWord(char digit) {
  return digit == '1' ? kOne : kUnits[static_cast<size_t>(digit - '0') % 10];
}

std::vector<std::string> cardinalWords(std::string_view digits, const KnownWord& known) {
  return said(readingOf(digits, false), known);
}

std::vector<std::string> yearWords(std::string_view digits, const KnownWord& known) {
  return said(readingOf(digits, true), known);
}

std::vector<std::string> ordinalWords(std::string_view digits, const KnownWord& known) {
  std::vector<Compound> reading = readingOf(digits, false);
  if (!reading.empty()) makeOrdinal(reading.back());
  return said(reading, known);
}

}  // namespace dutch
