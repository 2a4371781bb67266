// Reading a decoded Arabic line (see text.h). The line is cut into tokens
// (words, numbers, boundary marks) and each phrase's tokens are gathered
// until its boundary, when its first and last words get their edge
// spellings and the phrase is handed on.
#include "languages/arabic/text.h"

#include <optional>
#include <utility>

#include "languages/arabic/script.h"

namespace arabic {
namespace {

bool isBoundary(char c) {
  return c == ',' || c == ';' || c == ':' || c == '(' || c == ')' || c == '.' || c == '!' ||
         c == '?';
}
bool endsPhrase(char c) { return isBoundary(c) && c != '(' && c != ')'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordByte(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0xC0 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || c == '~';
}
bool isAlifOrMaqsura(char c) { return c == kAlif || c == kAlifMaqsura; }

// Prefixes written joined to the next word, and how they are read.
constexpr std::pair<char, std::string_view> kPrefixes[] = {
    {kWaw, "\xE8\xEE"},    // wa-
    {'\xE1', "\xE1\xEE"},  // fa-
    {'\xC8', "\xC8\xF0"},  // bi-
    {kLam, "\xE4\xF0"},    // li-
    {'\xE3', "\xE3\xEE"},  // ka-
};

// Gathers a phrase's tokens and hands each finished phrase to `take`.
class PhraseGatherer {
 public:
  PhraseGatherer(const KnownWord& known, const TextPiece& take) : known_(known), take_(take) {}

  // A word typed without vowels that the lexicon does not know, but knows
  // after a prefix wa-, fa-, bi-, li-, ka- (one or two), is read as the
  // vowelled prefix and the known word: wa-l-kitaab, li-l-bayt.
  void word(std::string_view word) {
    if (!known(word) && isUnvowelled(word)) {
      for (int more = 1; more >= 0; --more) {
        std::optional<Split> split = splitPrefix(word, more);
        if (!split) break;
        tokens_.push_back({std::string(split->prefix), true});
        if (!split->restored.empty()) {
          tokens_.push_back({std::move(split->restored), true});
          return;
        }
        word = split->rest;
        if (known(word)) break;
      }
    }
    tokens_.push_back({std::string(word), true});
  }
  void mark(char c) { tokens_.push_back({std::string(1, c), false}); }

  // Ends the phrase with the boundary token `boundary`, or with none (0) at
  // the line's end.
  void end(char boundary) {
    spellEdges();
    std::string piece;
    for (const Token& token : tokens_) {
      if (!started_) {
        started_ = true;
      } else {
        piece += ' ';
      }
      piece += token.text;
    }
    tokens_.clear();
    if (boundary) {
      piece += started_ ? " " : "";
      piece += boundary;
      started_ = true;
    }
    if (!piece.empty()) take_(piece);
  }

 private:
  struct Token {
    std::string text;
    bool isWord;
  };

  bool known(std::string_view word) const { return known_ && known_(word); }

  static bool isUnvowelled(std::string_view word) {
    for (char c : word) {
      if (isArabicSign(c)) return false;
    }
    return true;
  }

  struct Split {
    std::string_view prefix;  // vowelled
    std::string_view rest;
    std::string restored;     // li- before the article: the rest with its alif back
  };

  // `word` as a prefix and a word the lexicon knows, after at most `more`
  // further prefixes.
  std::optional<Split> splitPrefix(std::string_view word, int more) const {
    if (word.size() < 3) return std::nullopt;
    for (const auto& [letter, prefix] : kPrefixes) {
      if (word[0] != letter) continue;
      std::string_view rest = word.substr(1);
      if (letter == kLam && rest[0] == kLam) {
        std::string article = kAlif + std::string(rest);
        if (known(article)) return Split{prefix, rest, std::move(article)};
      }
      if (known(rest) || (more > 0 && splitPrefix(rest, more - 1))) return Split{prefix, rest, {}};
      return std::nullopt;
    }
    return std::nullopt;
  }

  void spellEdges() {
    Token* first = nullptr;
    Token* last = nullptr;
    for (Token& token : tokens_) {
      if (!token.isWord) continue;
      if (!first) first = &token;
      last = &token;
    }
    if (!first) return;
    if (!known(last->text)) {
      last->text = pausalSpelling(last->text);
    } else if (std::string key = pausalKey(last->text); known(key)) {
      last->text = std::move(key);
    }
    std::string initial = initialSpelling(first->text);
    if (!known(first->text) || known(initial)) first->text = std::move(initial);
  }

  const KnownWord& known_;
  const TextPiece& take_;
  std::vector<Token> tokens_;
  bool started_ = false;  // something has been handed on
};

// The number at the start of `text` (which starts with a digit): its
// words go to `phrase`; returns the bytes read.
size_t readNumber(std::string_view text, const NumberReading& numbers, PhraseGatherer& phrase) {
  auto digitsAt = [&](size_t at) {
    size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - at;
  };
  std::string whole(text.substr(0, digitsAt(0)));
  size_t at = whole.size();
  // Thousands separators: a comma before exactly three digits.
  while (at + 4 <= text.size() && text[at] == ',' && digitsAt(at + 1) == 3) {
    whole += text.substr(at + 1, 3);
    at += 4;
  }
  std::vector<std::string> words;
  if (at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
    size_t count = digitsAt(at + 1);
    if (numbers.decimal) words = numbers.decimal(whole, text.substr(at + 1, count));
    at += 1 + count;
  } else if (numbers.cardinal) {
    words = numbers.cardinal(whole);
  }
  for (const std::string& word : words) phrase.word(word);
  if (at < text.size() && text[at] == '%') {
    if (!numbers.percent.empty()) phrase.word(numbers.percent);
    ++at;
  }
  return at;
}

}  // namespace

std::string pausalSpelling(std::string_view word) {
  std::string spelling(word);
  size_t letterEnd = spelling.size();
  while (letterEnd > 0 && isArabicSign(spelling[letterEnd - 1])) --letterEnd;
  if (letterEnd == 0) return spelling;
  // Tanwin fath before a final alif (or alif maqsura): a fatha, read with
  // the alif as aa.
  if (letterEnd == spelling.size() && letterEnd >= 2 && isAlifOrMaqsura(spelling.back()) &&
      spelling[letterEnd - 2] == kFathatan) {
    spelling[letterEnd - 2] = kFatha;
    return spelling;
  }
  bool fathatanOnAlif = isAlifOrMaqsura(spelling[letterEnd - 1]) &&
                        spelling.find(kFathatan, letterEnd) != std::string::npos;
  // The final letter's vowels and tanwin go; shadda, sukun, dagger alif stay.
  std::string kept;
  for (size_t i = letterEnd; i < spelling.size(); ++i) {
    if (!isArabicVowelSign(spelling[i])) kept += spelling[i];
  }
  spelling.resize(letterEnd);
  spelling += kept;
  if (fathatanOnAlif && letterEnd >= 2 && spelling[letterEnd - 2] != kFatha) {
    spelling.insert(letterEnd - 1, 1, kFatha);
  }
  return spelling;
}

std::string pausalKey(std::string_view word) { return std::string(word) + kSukun; }

std::string initialSpelling(std::string_view word) {
  if (word.size() < 2 || word[0] != kAlif || !isArabicLetter(word[1])) return std::string(word);
  std::string spelling;
  if (word[1] == kLam) {
    spelling = {kAlifHamzaAbove, kFatha};
  } else {
    spelling = {kAlifHamzaBelow, kKasra};
  }
  spelling += word.substr(1);
  return spelling;
}

void readArabicText(std::string_view line, const KnownWord& known, const NumberReading& numbers,
                    const TextPiece& take) {
  PhraseGatherer phrase(known, take);
  size_t at = 0;
  while (at < line.size() && line[at] != '\0') {
    char c = line[at];
    bool minus = c == '-' && at + 1 < line.size() && isDigit(line[at + 1]) &&
                 (at == 0 || !(isDigit(line[at - 1]) || isWordByte(line[at - 1])));
    if (minus && !numbers.minus.empty()) phrase.word(numbers.minus);
    if (isDigit(c)) {
      at += readNumber(line.substr(at), numbers, phrase);
    } else if (isWordByte(c)) {
      size_t end = at;
      while (end < line.size() && isWordByte(line[end])) ++end;
      phrase.word(line.substr(at, end - at));
      at = end;
    } else {
      if (endsPhrase(c)) {
        phrase.end(c);
      } else if (isBoundary(c)) {
        phrase.mark(c);
      }
      ++at;
    }
  }
  phrase.end(0);
}

std::string readArabicText(std::string_view line, const KnownWord& known,
                           const NumberReading& numbers) {
  std::string text;
  readArabicText(line, known, numbers, [&](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace arabic
