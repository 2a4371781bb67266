// The English text normalizer: a line as typed to the words a person says.
//
// `normalizeEnglishText` reads a raw line (any case, punctuation, UTF-8 or
// stray bytes) and returns lower-case ASCII words separated by single spaces:
// numbers, money, dates, times, measures, abbreviations, acronyms, symbols,
// web addresses and Roman numerals become the words that read them, accented
// letters lose their accents, and quotes, brackets around words and other
// punctuation that is not a pause disappear. Word tags `\tag word` stay in
// front of their word; a tag in front of something read as several words is
// repeated in front of each of them.
//
// Phrase boundaries survive as standalone tokens surrounded by spaces: `,`
// `;` `:` `(` `)` inside a sentence (dashes used as punctuation, "--" and an
// ellipsis become `,`) and `.` `!` `?` at the end of a sentence, the line's
// last one included. No other punctuation is left in the output, so the base
// tokenizer, which treats these tokens as separators, speaks it as plain
// words, and a phrase splitter can split it at the tokens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "speak/pack.h"

// The normalizer asks `KnownWord` (speak/pack.h) about all-capital words
// only, in lower case: the lexicon's are read as words ("NASA"), the others
// are spelled letter by letter ("HTML").

// The words a person would say for `line`; the text ends at a NUL byte.
// Without `known`, every all-capital word of two or more letters is spelled.
std::string normalizeEnglishText(std::string_view line, const KnownWord& known = {});

// The same text handed to `take` in pieces, in order, as the line is read,
// so that a long line's words are never held whole. A piece is cut once at
// least `pieceBytes` bytes are waiting, just after a boundary token: every
// piece but the last ends with one, which a space follows in the whole text
// (the next piece starts with it).
void normalizeEnglishText(std::string_view line, const KnownWord& known,
                          const TextPiece& take, size_t pieceBytes = 2048);
