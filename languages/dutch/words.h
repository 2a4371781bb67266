// Dutch word classes that phrasing reads: which words carry no accent and
// which words open a question.
//
// The tables are in lower case, as the base tokenizer gives words, with the
// apostrophe of the short forms kept ("'t", "z'n").
#pragma once

#include <string_view>

namespace dutch {

// Articles, prepositions, pronouns, possessives, auxiliaries and
// conjunctions: words a phrase speaks without an accent.
bool isFunctionWord(std::string_view word);

// A word that opens a question asking for something other than yes or no
// ("wie", "waarom", "hoeveel", "waarmee").
bool isQuestionWord(std::string_view word);

// A conjunction that may stand in front of a question's opening word ("en
// waarom", "maar kom je").
bool isLeadingConjunction(std::string_view word);

}  // namespace dutch
