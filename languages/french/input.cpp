#include "languages/french/input.h"

#include <iterator>

#include "base/scan.h"
#include "base/utf8.h"
#include "languages/french/pack.h"
#include "languages/latin1_input.h"

namespace {

// Signs outside ASCII that keep a byte. They cross the Latin-1 decoder as
// the control bytes 1 to 9 (a line's own control bytes become spaces
// first), then take their byte.
struct KeptSign {
  char32_t code;
  char byte;
};
constexpr KeptSign kKeptSigns[] = {
    {0x00A3, '\xA3'}, {0x00A7, '\xA7'}, {0x00AB, '\xAB'}, {0x00B0, '\xB0'}, {0x00B2, '\xB2'},
    {0x00B3, '\xB3'}, {0x00BB, '\xBB'}, {0x00D7, '\xD7'}, {0x20AC, '\xA4'},
};
static_assert(std::size(kKeptSigns) <= 9);

// Characters that take an ASCII form.
struct AsciiForm {
  char32_t code;
  std::string_view ascii;
};
constexpr AsciiForm kAsciiForms[] = {
    {0x2010, "-"},     {0x2011, "-"},   {0x2012, "-"},   {0x2014, " -- "}, {0x2015, " -- "},
    {0x2018, "'"},     {0x201C, "\""},  {0x201D, "\""},  {0x201E, "\""},   {0x2026, "..."},
    {0x2039, "\""},    {0x203A, "\""},  {0x2212, "-"},
};
constexpr char32_t kEnDash = 0x2013;

const KeptSign* keptSign(char32_t code) {
  for (const KeptSign& sign : kKeptSigns) {
    if (sign.code == code) return &sign;
  }
  return nullptr;
}

std::string_view asciiForm(char32_t code) {
  for (const AsciiForm& form : kAsciiForms) {
    if (form.code == code) return form.ascii;
  }
  return {};
}

// The line with the kept signs as control bytes and typographic
// punctuation in ASCII; everything else as it came.
std::string markSigns(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    unsigned char byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x80) {
      out += byte < 0x20 && byte != 0 ? ' ' : line[i];
      ++i;
      continue;
    }
    Utf8Char c = decodeUtf8(line.substr(i));
    size_t length = c.length == 0 ? 1 : c.length;
    std::string_view rest = line.substr(i + length);
    if (c.code == kEnDash) {
      bool betweenDigits = !out.empty() && isAsciiDigit(out.back()) && !rest.empty() &&
                           isAsciiDigit(rest[0]);
      out += betweenDigits ? "-" : " - ";
    } else if (const KeptSign* sign = keptSign(c.code); sign && c.length > 0) {
      out += static_cast<char>(1 + (sign - kKeptSigns));
    } else if (std::string_view ascii = asciiForm(c.code); !ascii.empty() && c.length > 0) {
      out += ascii;
    } else {
      out += line.substr(i, length);
    }
    i += length;
  }
  return out;
}

class FrenchInput : public InputDecoder {
 public:
  std::string decode(std::string_view line) const override { return frenchInputText(line); }
};

}  // namespace

std::string frenchInputText(std::string_view line) {
  std::string text = utf8ToLatin1Letters(markSigns(line));
  for (char& c : text) {
    if (c >= 1 && c <= static_cast<char>(std::size(kKeptSigns))) c = kKeptSigns[c - 1].byte;
  }
  return text;
}

const InputDecoder& frenchInput() {
  static const FrenchInput decoder;
  return decoder;
}
