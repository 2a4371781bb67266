// The French text reader: a line as typed to the words a person says.
//
// `readFrenchText` reads a line whose letters are Latin-1 bytes (what the
// "input utf-8" decoder makes of UTF-8; ASCII lines need no decoding) and
// hands on lower-case words separated by single spaces: numbers counted the
// French way, decimal commas, ordinals, times, money, percentages,
// temperatures, abbreviations, symbols, acronyms and Roman numerals become
// the words that read them. Elided words are split from the word they lean
// on ("l'ami" is "l' ami", "jusqu'à" is "jusqu' à"), as the lexicon holds
// them with their apostrophe, while words that keep their apostrophe inside
// (aujourd'hui, presqu'île, prud'homme, and any the lexicon knows whole)
// stay whole. Hyphens between words become spaces ("vont-ils" is "vont
// ils"), and the euphonic t of "a-t-il" is the elided "t'". Quotes, angle
// quotes and other punctuation that is not a pause disappear.
//
// Phrase boundaries survive as standalone tokens surrounded by spaces: `,`
// `;` `:` `(` `)` inside a sentence (a dash standing alone, "--" and an
// ellipsis become `,`) and `.` `!` `?` at the end of a sentence. The text is
// handed on in pieces, as the English reader's is: every piece but the last
// ends with a boundary token, which a space follows in the whole text.
//
// The signs it says come as the French input decoder gives them
// (languages/french/input.h): £ § ° ² ³ × as their Latin-1 bytes, the euro
// sign as 0xA4 (its Latin-9 byte); "EUR" after a number is euros too. The
// ligature œ is read as the letters "oe", whether the decoder gives those
// two letters or the byte 0xBD (œ in Latin-9, 0xBC for Œ).
#pragma once

#include <string>
#include <string_view>

#include "speak/pack.h"

// Hands the words a person says for `line` (up to its first NUL byte) to
// `take`, in pieces cut just after a boundary token once at least
// `pieceBytes` bytes wait. `known` decides whether an all-capital word is
// read as a word or spelled, and whether a word with an apostrophe is kept
// whole; without it only the built-in lists count.
void readFrenchText(std::string_view line, const KnownWord& known,
                    const TextPiece& take, size_t pieceBytes = 2048);

// The same words as one string.
std::string readFrenchText(std::string_view line, const KnownWord& known = {});
