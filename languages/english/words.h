// English word classes that phrasing reads: which words carry no accent and
// which words open a question.
//
// The tables are in lower case, as the base tokenizer gives words, with the
// apostrophe of contractions kept inside the word.
#pragma once

#include <string_view>

// Articles, prepositions, pronouns, auxiliaries and conjunctions: words a
// phrase speaks without an accent even where the lexicon stresses them.
bool isFunctionWord(std::string_view word);

// A verb that opens a yes/no question by inversion ("is", "can", "didn't").
bool isAuxiliary(std::string_view word);

// A word that opens a wh-question ("what", "how", "whither").
bool isQuestionWord(std::string_view word);

// A conjunction that may stand in front of a question's opening word ("and
// is it", "but why").
bool isLeadingConjunction(std::string_view word);
