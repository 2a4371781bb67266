// Character classes and number scanning for every reader, in the C locale
// whatever the process's locale is: the files are bytes, not text of the
// user's language. The programs never change the locale, so the C library's
// number conversions used here read '.' as the decimal point.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// White space: space, tab, line feed, vertical tab, form feed and carriage
// return, the C locale's isspace and what a stream skips.
inline constexpr std::array<bool, 256> kWhiteSpace = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) table[c] = true;
  return table;
}();

inline bool isWhiteSpace(char c) { return kWhiteSpace[static_cast<unsigned char>(c)]; }

// The first `byte` in [at, end), or `end`. Sixteen bytes (with SSE2) or
// eight are tested at once, which beats a call to memchr on the short spans
// of a word or a line.
inline const char* findByte(const char* at, const char* end, char byte) {
#ifdef __SSE2__
  const __m128i pattern16 = _mm_set1_epi8(byte);
  for (; end - at >= 16; at += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    if (int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern16))) {
      return at + std::countr_zero(static_cast<unsigned>(found));
    }
  }
#endif
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighs = 0x8080808080808080u;
  const uint64_t pattern = kOnes * static_cast<unsigned char>(byte);
  for (; end - at >= 8; at += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, at, 8);
    bytes ^= pattern;  // a zero byte where `byte` is
    // The lowest flagged byte is the first zero; a borrow can only flag
    // bytes above it.
    if (uint64_t zeros = (bytes - kOnes) & ~bytes & kHighs) {
      return at + std::countr_zero(zeros) / 8;
    }
  }
  while (at != end && *at != byte) ++at;
  return at;
}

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

// True when `word` is not empty and holds only the digits 0 to 9. Looks at
// the first byte before anything else, so most words cost one comparison.
inline bool isDigitWord(std::string_view word) {
  return !word.empty() && isAsciiDigit(word[0]) &&
         std::all_of(word.begin() + 1, word.end(), isAsciiDigit);
}
