// The English pack: what an American English voice's option lines can turn
// on ("text english", "numbers english", "phrasing english").
#pragma once

#include "speak/pack.h"

// Everyday English text read as words (languages/english/text.h).
const TextReader& englishTextReader();
// Digit words read as English number words (languages/english/numbers.h).
std::vector<std::string_view> englishNumberWords(std::string_view digits);
// English phrases: pauses, unaccented function words, continuation rises
// and rising yes/no questions.
const PhrasingRules& englishPhrasing();
