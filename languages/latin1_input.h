// UTF-8 text for voices whose lexicon and model spell words in Latin-1
// (Spanish, French, Dutch).
//
// The tokenizer works on single bytes and lower-cases only A to Z, so such a
// voice with the option line "input utf-8" has each line rewritten first:
// every character becomes one byte. Latin-1 letters become their lower-case
// Latin-1 byte (É and é both 0xE9, Ñ and ñ 0xF1); ASCII stays as it is, for
// the tokenizer to fold and for word tags to keep their case. The signs a
// text reader says keep a byte of their own, at which the tokenizer
// separates words as at a space: £ § ° ± ² ³ their Latin-1 byte, the euro
// sign 0xA4 (its byte in Latin-9), the en and em dash and the minus sign a
// hyphen. Every other character (the inverted marks ¡ ¿, the angle quotes,
// other symbols, anything outside Latin-1) and every byte that is not
// valid UTF-8 becomes a space, which separates words. A combining accent
// after a letter is joined to it where Latin-1 has the accented letter (e +
// U+0301 is é) and dropped otherwise, the typographic apostrophe U+2019 is
// the ASCII one, and the ligatures œ (Œ) and ĳ (Ĳ), which Latin-1 lacks,
// are the two letters "oe" and "ij".
#pragma once

#include <string>
#include <string_view>

#include "speak/pack.h"

// `line` with every character turned into one byte as above; never longer.
std::string utf8ToLatin1Letters(std::string_view line);

// The same as the input decoder of the option line "input utf-8".
const InputDecoder& latin1Input();
