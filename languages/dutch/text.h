// The Dutch text reader: a line as typed to the words a person says.
//
// The line comes in Latin-1, as the input decoder leaves it (é, ë and ï as
// single bytes, the euro sign as 0xA4, the typographic apostrophe as ').
// The reader gives lower-case words separated by single spaces: numbers
// (with the dot between thousands and the decimal comma), ordinals ("3de"),
// years, dates, times ("14.30 uur"), money ("€ 12,50"), percentages,
// measures, abbreviations ("d.w.z."), symbols and acronyms become the words
// that read them; the apostrophe stays inside and in front of the words
// that have one ("auto's", "zo'n", "'s avonds"); quotes and other
// punctuation that is no pause disappear. A word tag `\tag` stays in front
// of the words read after it.
//
// Phrase boundaries survive as tokens between spaces: `,` `;` `:` `(` `)`
// inside a sentence (a dash between words and an ellipsis are `,`) and `.`
// `!` `?` at the end of a sentence.
#pragma once

#include <string>
#include <string_view>

#include "speak/pack.h"

namespace dutch {

// Hands the words of `line` (up to its first NUL byte) to `take` in pieces,
// in order, as the line is read. A piece is cut once at least `pieceBytes`
// are waiting, just after a boundary token, so every piece but the last
// ends with one and the next starts with the space after it. `known` says
// which all-capital words are read as words ("HAVO") rather than spelled
// ("KLM") and which long number words are said whole; without it every
// all-capital word is spelled and number words are said whole.
void readText(std::string_view line, const KnownWord& known, const TextPiece& take,
              size_t pieceBytes = 2048);

// The same text in one string.
std::string readText(std::string_view line, const KnownWord& known = {});

}  // namespace dutch
