// The Arabic voice's lexicon from a table of words typed without vowels and
// their vowelled spelling.
#pragma once

#include <iosfwd>
#include <string>

class Letter2Phone;

struct ArabicLexiconCounts {
  long written = 0;   // entries written, initial forms included
  long skipped = 0;   // rows that are not "WORD<TAB>VOWELLED", or a word with a space
  long repeated = 0;  // words met before: the first reading counts
};

// Reads rows "unvowelled<TAB>vowelled" (UTF-8; '#' lines and empty lines
// are skipped) from `table` and writes lexicon entries to `lexicon`: the
// unvowelled word in the voice's bytes, one space, the phones `rules` give
// its vowelled spelling, as the word is read inside a phrase. Where the
// reading differs at a phrase's edge, the word has more entries, under the
// keys the text reader looks up there (languages/arabic/text.h): its pausal
// key with the pausal reading, and for a word that starts with a hamzat
// al-wasl its phrase-initial spelling with the hamza spoken (and that
// spelling's pausal key).
ArabicLexiconCounts writeArabicLexicon(std::istream& table, Letter2Phone& rules,
                                       std::ostream& lexicon);
