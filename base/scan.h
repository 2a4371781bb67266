// Character classes and number scanning for every reader, in the C locale
// whatever the process's locale is: the files are bytes, not text of the
// user's language. The programs never change the locale, so the C library's
// number conversions used here read '.' as the decimal point.
#pragma once

#include <array>
#include <cstdlib>
#include <optional>

// White space: space, tab, line feed, vertical tab, form feed and carriage
// return, the C locale's isspace and what a stream skips.
inline constexpr std::array<bool, 256> kWhiteSpace = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) table[c] = true;
  return table;
}();

inline bool isWhiteSpace(char c) { return kWhiteSpace[static_cast<unsigned char>(c)]; }

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The largest count a program's option takes.
inline constexpr long kMaxCount = 1000000;

// The integer that is all of `text` (white space and a sign may lead, as
// strtol allows), when it lies in [low, high].
inline std::optional<long> wholeInteger(const char* text, long low, long high) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

// The decimal number that is all of `text`, when it lies in [low, high).
inline std::optional<double> wholeDecimal(const char* text, double low, double high) {
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (*text == '\0' || *end != '\0' || !(value >= low && value < high)) return std::nullopt;
  return value;
}
