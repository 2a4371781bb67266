// UTF-8 Arabic script to the voice's bytes and back. The letters U+0621 to
// U+063A and U+0641 to U+0652 keep their order in the code page, so each
// block is one offset; the few other characters are in a short table.
#include "languages/arabic/script.h"

#include <array>
#include <utility>

#include "base/utf8.h"

namespace arabic {
namespace {

constexpr char kSeparator = ' ';
constexpr char kDropped = '\0';  // in the table: the character leaves nothing

// Characters outside the two letter blocks and the digit sets.
constexpr std::array<std::pair<char32_t, char>, 16> kOthers = {{
    {0x060C, ','},          // Arabic comma
    {0x061B, ';'},          // Arabic semicolon
    {0x061F, '?'},          // Arabic question mark
    {0x0640, kDropped},     // tatweel
    {0x066A, '%'},          // Arabic percent sign
    {0x066B, '.'},          // Arabic decimal separator
    {0x066C, ','},          // Arabic thousands separator
    {0x0670, kDaggerAlif},  // superscript alif
    {0x0671, kAlif},        // alif wasla
    {0x06A9, '\xE3'},       // keheh: kaf
    {0x06CC, kYa},          // Farsi yeh
    {0x06D4, '.'},          // Arabic full stop
    {0x200C, kDropped},     // zero width non-joiner
    {0x200D, kDropped},     // zero width joiner
    {0x200E, kDropped},     // left-to-right mark
    {0x200F, kDropped},     // right-to-left mark
}};

// The byte of a character that is not ASCII: a letter, a sign, a digit, a
// punctuation mark, kDropped or a separator.
char byteOf(char32_t c) {
  if (c >= 0x0621 && c <= 0x063A) return static_cast<char>(c - 0x0621 + 0xC1);
  if (c >= 0x0641 && c <= 0x0652) return static_cast<char>(c - 0x0641 + 0xE1);
  if (c >= 0x0660 && c <= 0x0669) return static_cast<char>('0' + (c - 0x0660));
  if (c >= 0x06F0 && c <= 0x06F9) return static_cast<char>('0' + (c - 0x06F0));
  for (const auto& [codePoint, byte] : kOthers) {
    if (codePoint == c) return byte;
  }
  return kSeparator;
}

// Appends `byte` to `out`, putting a shadda before the vowel sign that a
// letter at the end of `out` carries.
void append(std::string& out, char byte) {
  size_t size = out.size();
  if (byte == kShadda && size >= 2 && isArabicVowelSign(out[size - 1]) &&
      isArabicLetter(out[size - 2])) {
    out.insert(out.size() - 1, 1, kShadda);
    return;
  }
  out += byte;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8ToArabicBytes(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  forEachUtf8(
      line,
      [&](char32_t code) {
        char byte = code < 0x80 ? static_cast<char>(code) : byteOf(code);
        if (byte != kDropped || code == 0) append(out, byte);
      },
      [&] { out += kSeparator; });
  return out;
}

std::string arabicBytesToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else if (b >= 0xC1 && b <= 0xDA) {
      appendUtf8(out, 0x0621 + (b - 0xC1));
    } else if (b >= 0xE1 && b <= 0xF2) {
      appendUtf8(out, 0x0641 + (b - 0xE1));
    } else if (c == kDaggerAlif) {
      appendUtf8(out, 0x0670);
    } else {
      appendUtf8(out, 0xFFFD);
    }
  }
  return out;
}

}  // namespace arabic
