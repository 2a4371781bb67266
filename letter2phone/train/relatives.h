// Inflected relatives of a word, to tell the truly new words of a test set
// from those whose plural, possessive, past or -ing form (or base form) the
// training words hold, which a model has all but seen.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

// True when `words` holds `word` with an inflection added (s, es, 's, ',
// ed, d, ing, er, est, ly; a final e dropped or y turned into i before it,
// or a final consonant doubled) or taken away (the stem, the stem with e,
// with y for i, or with a doubled consonant undoubled).
bool hasInflectedRelative(std::string_view word, const std::unordered_set<std::string>& words);
