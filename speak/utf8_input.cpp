#include "speak/utf8_input.h"

#include <array>

namespace {

constexpr char kSeparator = ' ';

// One decoded character: its code point and its length in bytes; length 0
// when the bytes at that place are not valid UTF-8.
struct Decoded {
  char32_t codePoint = 0;
  size_t length = 0;
};

// Decodes the character at the start of `text` (not empty) strictly:
// overlong forms, surrogates, code points past U+10FFFF, stray continuation
// bytes and cut sequences are all invalid.
Decoded decode(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  size_t length;
  char32_t codePoint;
  char32_t smallest;
  if (lead < 0x80) return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    codePoint = codePoint << 6 | (byte(i) & 0x3F);
  }
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return {};
  return {codePoint, length};
}

// Combining accents and the Latin-1 letters they make with a base letter:
// `letters[i]` with the accent is `accented[i]` (lower case).
struct Accent {
  char32_t mark;
  std::string_view letters;
  std::string_view accented;
};
constexpr std::array<Accent, 7> kAccents = {{
    {0x0300, "aeiou", "\xE0\xE8\xEC\xF2\xF9"},         // grave
    {0x0301, "aeiouy", "\xE1\xE9\xED\xF3\xFA\xFD"},    // acute
    {0x0302, "aeiou", "\xE2\xEA\xEE\xF4\xFB"},         // circumflex
    {0x0303, "ano", "\xE3\xF1\xF5"},                   // tilde
    {0x0308, "aeiouy", "\xE4\xEB\xEF\xF6\xFC\xFF"},    // diaeresis
    {0x030A, "a", "\xE5"},                             // ring above
    {0x0327, "c", "\xE7"},                             // cedilla
}};

bool isCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

// Joins the combining `mark` to the letter that ends `out`, if Latin-1 has
// the result; otherwise the mark is dropped.
void combine(std::string& out, char32_t mark) {
  if (out.empty()) return;
  char base = out.back();
  if (base >= 'A' && base <= 'Z') base = static_cast<char>(base - 'A' + 'a');
  for (const Accent& accent : kAccents) {
    if (accent.mark != mark) continue;
    size_t at = accent.letters.find(base);
    if (at != std::string_view::npos) out.back() = accent.accented[at];
    return;
  }
}

// The byte of one character that is not ASCII and not a combining mark.
char latin1Byte(char32_t c) {
  bool upperLetter = c >= 0xC0 && c <= 0xDE && c != 0xD7;  // not ×
  bool lowerLetter = c >= 0xDF && c <= 0xFF && c != 0xF7;  // not ÷
  if (upperLetter) return static_cast<char>(c + 0x20);
  if (lowerLetter) return static_cast<char>(c);
  if (c == 0x0178) return '\xFF';  // Ÿ, whose lower case ÿ is in Latin-1
  if (c == 0x2019) return '\'';    // right single quotation mark as apostrophe
  return kSeparator;
}

}  // namespace

std::string utf8ToLatin1Letters(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  while (!line.empty()) {
    Decoded d = decode(line);
    if (d.length == 0) {
      out += kSeparator;
      line.remove_prefix(1);
      continue;
    }
    line.remove_prefix(d.length);
    if (d.codePoint < 0x80) {
      out += static_cast<char>(d.codePoint);
    } else if (isCombiningMark(d.codePoint)) {
      combine(out, d.codePoint);
    } else {
      out += latin1Byte(d.codePoint);
    }
  }
  return out;
}
