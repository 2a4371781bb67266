// Words as read with their phones: what a phonemizer hands its callers.
//
// The text goes the speaking road up to the phones of each word: the voice's
// text reader in pieces, each piece cut at its phrase boundaries (the same
// splitter phrasing uses, so "3.14" keeps its dot), each phrase tokenized,
// its words looked up or converted and then linked (a word's phones may
// change with the word after it in the phrase). The boundary marks
// between two phrases are what the splitter leaves out between them.
#include <string>
#include <vector>

#include "speak/phrasing.h"
#include "speak/speak.h"

namespace {

// Hands the white-space separated marks of `gap` to `take` as boundaries.
void takeBoundaries(std::string_view gap, const WordSink& take) {
  PhoneList none;
  size_t i = 0;
  while (true) {
    while (i < gap.size() && (gap[i] == ' ' || gap[i] == '\t')) ++i;
    if (i == gap.size()) return;
    size_t start = i;
    while (i < gap.size() && gap[i] != ' ' && gap[i] != '\t') ++i;
    take(gap.substr(start, i - start), none, true);
  }
}

}  // namespace

void Speak::readWords(std::string_view text, bool boundaries, const WordSink& take) {
  std::string storage;
  WordList words;
  bool ended = false;  // the text ends at its first NUL byte
  readable(text, storage, [&](std::string_view piece) {
    if (ended) return;
    size_t nul = piece.find('\0');
    ended = nul != std::string_view::npos;
    piece = piece.substr(0, nul);
    const char* end = piece.data() + piece.size();
    std::vector<Phrase> phrases = splitPhrases(piece);
    for (size_t i = 0; i < phrases.size(); ++i) {
      words.clear();
      tokenize(words, phrases[i].text);
      wordsToPhones(words, [&take](std::string_view word, PhoneList& phones) {
        take(word, phones, false);
      });
      if (!boundaries) continue;
      const char* gapStart = phrases[i].text.data() + phrases[i].text.size();
      const char* gapEnd = i + 1 < phrases.size() ? phrases[i + 1].text.data() : end;
      takeBoundaries(std::string_view(gapStart, gapEnd - gapStart), take);
    }
  });
}
