// The Arabic pack: what an Arabic voice's option lines can turn on
// ("input utf-8", "text arabic"; "phrasing arabic" is in phrasing.h).
#pragma once

#include "speak/pack.h"

// Arabic script in UTF-8 to the voice's bytes (languages/arabic/script.h).
const InputDecoder& arabicInput();
// Arabic text read as words, with numbers and the phrase edges' spellings
// (languages/arabic/text.h).
const TextReader& arabicTextReader();
