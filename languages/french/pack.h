// The French pack: what a French voice's option lines can turn on. "input
// utf-8" decodes the line keeping the signs the reader says
// (languages/french/input.h); "text french" reads French text as words
// (languages/french/text.h) and links the words of a phrase with liaison
// (languages/french/liaison.h); "phrasing french" speaks phrases with
// French pauses, unaccented function words, continuation rises and rising
// yes/no questions (languages/french/phrasing.h).
#pragma once

#include "speak/pack.h"

const InputDecoder& frenchInput();
const TextReader& frenchTextReader();
const WordLinker& frenchLinker();
const PhrasingRules& frenchPhrasing();
