#include "languages/french/numbers.h"

#include <array>

#include "base/scan.h"

namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "z\xE9ro", "un",      "deux",    "trois",    "quatre",   "cinq",     "six",
    "sept",    "huit",    "neuf",    "dix",      "onze",     "douze",    "treize",
    "quatorze", "quinze", "seize",   "dix sept", "dix huit", "dix neuf"};

// The tens from twenty; seventy and ninety are sixty and eighty plus ten to
// nineteen.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "vingt", "trente", "quarante", "cinquante", "soixante", "soixante",
    "quatre vingt", "quatre vingt"};

void append(std::string& out, std::string_view words) {
  if (words.empty()) return;
  if (!out.empty()) out += ' ';
  out += words;
}

// 1 to 99. `ends` says nothing but "millions" or "milliards" follows, so
// that eighty takes its plural s.
void appendBelowHundred(std::string& out, int n, bool ends) {
  if (n < 20) {
    append(out, kUnits[n]);
    return;
  }
  int ten = n / 10, unit = n % 10;
  if (ten == 7 || ten == 9) unit += 10;
  append(out, kTens[ten]);
  if (unit == 0) {
    if (ten == 8 && ends) out += 's';
    return;
  }
  if ((unit == 1 || unit == 11) && ten != 8 && ten != 9) append(out, "et");
  // 82 to 89 never sound vingt's t, which 22 to 29 do; the liaison linker
  // sees only the word after "vingt", so these are spelled "vingts", which
  // the lexicon reads alike and the linker leaves alone before a consonant.
  if (ten == 8 && unit >= 2) out += 's';
  append(out, kUnits[unit]);
}

// 1 to 999.
void appendBelowThousand(std::string& out, int n, bool ends) {
  int hundreds = n / 100, rest = n % 100;
  if (hundreds > 0) {
    if (hundreds > 1) append(out, kUnits[hundreds]);
    append(out, "cent");
    if (hundreds > 1 && rest == 0 && ends) out += 's';
  }
  if (rest > 0) appendBelowHundred(out, rest, ends);
}

// "un million", "deux millions".
void appendScale(std::string& out, int n, std::string_view scale) {
  appendBelowThousand(out, n, true);
  append(out, scale);
  if (n > 1) out += 's';
}

}  // namespace

std::string frenchCardinal(std::string_view digits, bool feminine) {
  size_t first = digits.find_first_not_of('0');
  if (digits.empty() || digits.size() > kMaxCardinalDigits ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return "";
  }
  if (first == std::string_view::npos) return std::string(kUnits[0]);
  long long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  int milliards = static_cast<int>(value / 1000000000);
  int millions = static_cast<int>(value / 1000000 % 1000);
  int thousands = static_cast<int>(value / 1000 % 1000);
  int units = static_cast<int>(value % 1000);
  std::string out;
  if (milliards > 0) appendScale(out, milliards, "milliard");
  if (millions > 0) appendScale(out, millions, "million");
  if (thousands > 1) appendBelowThousand(out, thousands, false);
  if (thousands > 0) append(out, "mille");
  if (units > 0) appendBelowThousand(out, units, true);
  if (feminine && out.ends_with(" un")) out += 'e';
  if (feminine && out == "un") out = "une";
  return out;
}

std::string frenchOrdinal(std::string_view digits, bool feminine, bool plural) {
  std::string out = frenchCardinal(digits);
  if (out.empty()) return out;
  if (out == "un") {
    out = feminine ? "premi\xE8re" : "premier";
  } else {
    size_t start = out.rfind(' ') + 1;  // 0 when there is one word
    std::string last = out.substr(start);
    out.erase(start);
    if (last == "cinq") {
      last = "cinqu";
    } else if (last == "neuf") {
      last = "neuv";
    } else if (last.ends_with('s') && (last == "cents" || last == "vingts" ||
                                       last == "millions" || last == "milliards")) {
      last.pop_back();
    } else if (last.ends_with('e')) {
      last.pop_back();
    }
    out += last + "i\xE8me";
  }
  if (plural) out += 's';
  return out;
}

std::string_view frenchDigitName(char digit) {
  return isAsciiDigit(digit) ? kUnits[digit - '0'] : std::string_view();
}
