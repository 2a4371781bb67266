#include "languages/latin1_input.h"

#include <array>

#include "base/utf8.h"

namespace {

constexpr char kSeparator = ' ';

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
  switch (c) {
    case 0x0178:
      return '\xFF';  // Ÿ, whose lower case ÿ is in Latin-1
    case 0x2019:
      return '\'';  // right single quotation mark as apostrophe
    case 0x2013:
    case 0x2014:
    case 0x2212:
      return '-';  // en dash, em dash and minus sign
    case 0x20AC:
      return '\xA4';  // the euro sign, at its place in Latin-9
    case 0xA3:
    case 0xA7:
    case 0xB0:
    case 0xB1:
    case 0xB2:
    case 0xB3:
      return static_cast<char>(c);  // £ § ° ± ² ³, which text readers say
  }
  return kSeparator;
}

}  // namespace

std::string utf8ToLatin1Letters(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  forEachUtf8(
      line,
      [&](char32_t code) {
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (isCombiningMark(code)) {
          combine(out, code);
        } else if (code == 0x0152 || code == 0x0153) {
          out += "oe";  // the French ligature, which Latin-1 lacks, as it is spelled out
        } else if (code == 0x0132 || code == 0x0133) {
          out += "ij";  // the Dutch ligature, as the lexicon spells it
        } else {
          out += latin1Byte(code);
        }
      },
      [&] { out += kSeparator; });
  return out;
}

namespace {

class Latin1Input : public InputDecoder {
 public:
  std::string decode(std::string_view line) const override { return utf8ToLatin1Letters(line); }
};

}  // namespace

const InputDecoder& latin1Input() {
  static const Latin1Input decoder;
  return decoder;
}
