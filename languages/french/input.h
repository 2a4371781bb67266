// The input decoder of a French voice's "input utf-8" line.
//
// It is the Latin-1 decoder of languages/latin1_input.h (letters to their
// lower-case Latin-1 byte, œ to "oe", the typographic apostrophe to the
// ASCII one, no-break spaces to spaces), except that the signs the French
// text reader says keep a byte of their own instead of becoming spaces: £ §
// « ° ² ³ » × as their Latin-1 bytes and the euro sign as 0xA4, its byte in
// Latin-9. Typographic punctuation takes its ASCII form: the minus sign is
// '-', an en dash between digits '-' ("1914–1918") and elsewhere " - ", an
// em dash " -- ", the ellipsis "...", curly quotes straight ones.
#pragma once

#include <string>
#include <string_view>

// `line` as the French text reader takes it; never longer than the line
// but by the few bytes a dash or an ellipsis spells out.
std::string frenchInputText(std::string_view line);
