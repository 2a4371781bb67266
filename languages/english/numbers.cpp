// English number words from digit strings.
//
// A cardinal is read in groups of three digits from the highest down, each
// group as "N hundred" and a number below a hundred, followed by its group
// name; groups of zeros are left out and "and" is never said. The largest
// group name is "trillion", so fifteen digits is the longest cardinal.
#include "languages/english/numbers.h"

#include <cstdint>

namespace {

using Words = std::vector<std::string_view>;

constexpr std::string_view kBelowTwenty[] = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; 0 and 1 are read from kBelowTwenty.
constexpr std::string_view kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
// Indexed by the power of a thousand a group stands for.
constexpr std::string_view kGroups[] = {"", "thousand", "million", "billion", "trillion"};
constexpr size_t kMaxCardinalDigits = 3 * std::size(kGroups);

// Appends the words of 1 to 99.
void appendBelowHundred(Words& words, unsigned n) {
  if (n < 20) {
    words.push_back(kBelowTwenty[n]);
    return;
  }
  words.push_back(kTens[n / 10]);
  if (n % 10 != 0) words.push_back(kBelowTwenty[n % 10]);
}

// Appends the words of 1 to 999.
void appendBelowThousand(Words& words, unsigned n) {
  if (n >= 100) {
    words.push_back(kBelowTwenty[n / 100]);
    words.push_back("hundred");
  }
  if (n % 100 != 0) appendBelowHundred(words, n % 100);
}

void appendCardinal(Words& words, uint64_t n) {
  if (n == 0) {
    words.push_back(kBelowTwenty[0]);
    return;
  }
  uint64_t scale = 1;
  for (size_t group = 1; group < std::size(kGroups); ++group) scale *= 1000;
  for (size_t group = std::size(kGroups); group-- > 0; scale /= 1000) {
    unsigned part = static_cast<unsigned>(n / scale % 1000);
    if (part == 0) continue;
    appendBelowThousand(words, part);
    if (group > 0) words.push_back(kGroups[group]);
  }
}

// Appends a year of 1100 to 2099 read in two halves: "nineteen hundred",
// "nineteen oh five", "twenty twenty six".
void appendYear(Words& words, unsigned year) {
  appendBelowHundred(words, year / 100);
  unsigned rest = year % 100;
  if (rest == 0) {
    words.push_back("hundred");
  } else if (rest < 10) {
    words.push_back("oh");
    words.push_back(kBelowTwenty[rest]);
  } else {
    appendBelowHundred(words, rest);
  }
}

bool isYear(uint64_t n) { return n >= 1100 && n <= 2099 && !(n >= 2000 && n <= 2009); }

}  // namespace

std::vector<std::string_view> digitsToWords(std::string_view digits) {
  Words words;
  if (!isDigitWord(digits)) return words;
  bool leadingZero = digits.size() > 1 && digits[0] == '0';
  if (leadingZero || digits.size() > kMaxCardinalDigits) {
    for (char c : digits) words.push_back(kBelowTwenty[c - '0']);
    return words;
  }
  uint64_t n = 0;
  for (char c : digits) n = n * 10 + static_cast<unsigned>(c - '0');
  if (isYear(n)) {
    appendYear(words, static_cast<unsigned>(n));
  } else {
    appendCardinal(words, n);
  }
  return words;
}

std::vector<std::string_view> cardinalToWords(std::string_view digits) {
  bool leadingZero = digits.size() > 1 && digits[0] == '0';
  if (!isDigitWord(digits) || leadingZero || digits.size() > kMaxCardinalDigits) {
    return digitsToWords(digits);  // nothing, or digit by digit
  }
  uint64_t n = 0;
  for (char c : digits) n = n * 10 + static_cast<unsigned>(c - '0');
  Words words;
  appendCardinal(words, n);
  return words;
}

std::string_view ordinalOf(std::string_view numberWord) {
  // Every number word the reader writes, with its ordinal.
  static constexpr std::string_view kOrdinals[][2] = {
      {"zero", "zeroth"},         {"one", "first"},           {"two", "second"},
      {"three", "third"},         {"four", "fourth"},         {"five", "fifth"},
      {"six", "sixth"},           {"seven", "seventh"},       {"eight", "eighth"},
      {"nine", "ninth"},          {"ten", "tenth"},           {"eleven", "eleventh"},
      {"twelve", "twelfth"},      {"thirteen", "thirteenth"}, {"fourteen", "fourteenth"},
      {"fifteen", "fifteenth"},   {"sixteen", "sixteenth"},   {"seventeen", "seventeenth"},
      {"eighteen", "eighteenth"}, {"nineteen", "nineteenth"}, {"twenty", "twentieth"},
      {"thirty", "thirtieth"},    {"forty", "fortieth"},      {"fifty", "fiftieth"},
      {"sixty", "sixtieth"},      {"seventy", "seventieth"},  {"eighty", "eightieth"},
      {"ninety", "ninetieth"},    {"hundred", "hundredth"},   {"thousand", "thousandth"},
      {"million", "millionth"},   {"billion", "billionth"},   {"trillion", "trillionth"}};
  for (const auto& [cardinal, ordinal] : kOrdinals) {
    if (cardinal == numberWord) return ordinal;
  }
  return numberWord;
}

std::vector<std::string_view> ordinalToWords(std::string_view digits) {
  Words words = cardinalToWords(digits);
  if (!words.empty()) words.back() = ordinalOf(words.back());
  return words;
}
