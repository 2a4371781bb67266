// What a language pack gives the road a line takes.
//
// A line is spoken in five steps, the same for every voice: its input is
// decoded (`InputDecoder`), its text is read as a person reads it
// (`TextReader`), it is split into phrases (`PhrasingRules`), each word
// becomes phones (lexicon, number words, letter-to-phone, then a
// `WordLinker` across words) and the language model's passes give the
// phones their durations and pitch. A pack is a folder under languages/
// that implements some of these parts; the option lines of a voice
// description choose them (voice/options.h), and a part left out is a step
// skipped, so a five-line voice reads text exactly as it always did.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "segments/phone.h"

// Turns a line as typed (UTF-8) into the bytes the voice's lexicon and
// model spell words with.
class InputDecoder {
 public:
  virtual ~InputDecoder() = default;
  virtual std::string decode(std::string_view line) const = 0;
};

// Says whether the voice's lexicon has a word.
using KnownWord = std::function<bool(std::string_view word)>;
// Takes the text a reader makes, a piece at a time.
using TextPiece = std::function<void(std::string_view piece)>;

// Reads a line as a person reads it: numbers, dates, money, abbreviations
// and symbols become words. The output is words separated by single spaces,
// with the phrase boundaries left as tokens with spaces around them:
// `,` `;` `:` `(` `)` inside a sentence and `.` `!` `?` at its end. It is
// handed on in one piece or more, as the line is read, so that a long line
// is never held whole: every piece but the last ends just after a boundary
// token, which a space follows in the whole text. The line ends at a NUL.
class TextReader {
 public:
  virtual ~TextReader() = default;
  virtual void read(std::string_view line, const KnownWord& known,
                    const TextPiece& take) const = 0;
};

// The words that read a digit word as a number, spelled as the lexicon
// spells them; empty when the reader has no reading for it.
using NumberWords = std::vector<std::string_view> (*)(std::string_view digits);

// What follows a phrase, weakest first; of several boundaries in a row the
// strongest counts.
enum class Boundary {
  none,      // the end of the text, without punctuation
  comma,     // , ( ) a dash, an ellipsis
  colon,     // ; :
  stop,      // . !
  question,  // ?
};

// How a language speaks a line as phrases.
class PhrasingRules {
 public:
  virtual ~PhrasingRules() = default;
  // The silence in ms, before the caller's duration factor, that follows a
  // phrase ending at `end`.
  virtual double pauseAfter(Boundary end) const = 0;
  // A word that a phrase speaks without an accent.
  virtual bool isFunctionWord(std::string_view word) const = 0;
  // A word that may stand before the word that opens a sentence or phrase
  // ("and" in "and is it"): skipped when looking for the opening word.
  virtual bool isLeadingWord(std::string_view) const { return false; }
  // The tune mark that ends a phrase (see languages/intonation.h: ','
  // continuation, '?' rising question), or 0 for the statement's fall, by
  // what follows the phrase and the words that open its sentence and itself.
  virtual char tuneMark(Boundary end, std::string_view sentenceOpener,
                        std::string_view phraseOpener) const = 0;
};

// Changes a word's phones knowing the word after it in the same phrase
// (empty at the phrase's end), as French liaison does.
class WordLinker {
 public:
  virtual ~WordLinker() = default;
  virtual void link(std::string_view word, std::string_view next, PhoneList& phones) const = 0;
};
