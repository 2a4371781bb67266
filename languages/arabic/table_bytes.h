// The Arabic pack's fixed words, written in UTF-8 in its tables so that they
// can be read, in the voice's bytes (the 8-bit Arabic code page).
#pragma once

#include <string>
#include <string_view>

// The bytes of `utf8`: the Arabic letters and signs U+0621 to U+0652 become
// 0xC1 to 0xF2, the dagger alif U+0670 becomes 0xF3, ASCII stays, and
// anything else is dropped. Meant for the pack's own literals only.
inline std::string arabicTableBytes(std::string_view utf8) {
  std::string bytes;
  for (size_t i = 0; i < utf8.size(); ++i) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += utf8[i];
    } else if ((lead == 0xD8 || lead == 0xD9) && i + 1 < utf8.size()) {
      unsigned codePoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
      if (codePoint >= 0x621 && codePoint <= 0x652) bytes += static_cast<char>(codePoint - 0x560);
      if (codePoint == 0x670) bytes += '\xF3';
    }
  }
  return bytes;
}
