// Decoding UTF-8 one character at a time: the one decoder every reader of
// typed text uses.
#pragma once

#include <cstddef>
#include <string_view>

// One decoded character: its code point and its length in bytes. Length 0
// when the bytes at that place are not valid UTF-8.
struct Utf8Char {
  char32_t code = 0;
  size_t length = 0;
};

// Decodes the character at the start of `text` (not empty) strictly:
// overlong forms, surrogates, code points past U+10FFFF, stray continuation
// bytes and cut sequences are all invalid.
Utf8Char decodeUtf8(std::string_view text);

// Decodes `text` from start to end: calls `character(code)` for each valid
// character and `invalid()` for each byte that starts none, going on after it.
template <class Character, class Invalid>
void forEachUtf8(std::string_view text, Character character, Invalid invalid) {
  while (!text.empty()) {
    Utf8Char d = decodeUtf8(text);
    if (d.length == 0) {
      invalid();
      text.remove_prefix(1);
      continue;
    }
    text.remove_prefix(d.length);
    character(d.code);
  }
}
