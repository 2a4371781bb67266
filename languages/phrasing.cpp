#include "languages/phrasing.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "base/scan.h"
#include "languages/english_words.h"
#include "languages/intonation.h"
#include "speak/speak.h"

namespace {

// Silence after a phrase, in ms, by its boundary. Between the two peers'
// read English: Festival pauses 220 ms at every phrase break and about
// 450 ms between sentences; eSpeak NG about 110 ms at a parenthesis, 160 ms
// at a comma, 230 ms at a semicolon or colon and 300 ms after a sentence.
struct PauseRow {
  Boundary end;
  double ms;
};
constexpr PauseRow kPauses[] = {
    {Boundary::none, 0},  // ends the text: the utterance's own silence follows
    {Boundary::comma, 200},
    {Boundary::colon, 250},
    {Boundary::stop, 400},
    {Boundary::question, 400},
};

// The punctuation that ends a phrase when white space follows it.
bool isStopMark(char c) { return std::string_view(",;:.!?").find(c) != std::string_view::npos; }

// May stand between a stop mark and the white space after it: closing
// quotes and brackets, further stop marks.
bool continuesStopRun(char c) {
  return isStopMark(c) || c == '"' || c == '\'' || c == ')' || c == ']';
}

// The boundary of a run of stop marks (with quotes and brackets), such as
// ',"' or '?)' or '...': its strongest mark. Two dots or more without '!'
// or '?' are an ellipsis, a pause within the sentence.
Boundary stopRunBoundary(std::string_view run) {
  bool ellipsis = std::count(run.begin(), run.end(), '.') >= 2 &&
                  run.find_first_of("!?") == std::string_view::npos;
  Boundary end = ellipsis ? Boundary::comma : Boundary::none;
  for (char c : run) {
    if (c == ',' || c == ')') end = std::max(end, Boundary::comma);
    if (c == ';' || c == ':') end = std::max(end, Boundary::colon);
    if ((c == '.' && !ellipsis) || c == '!') end = std::max(end, Boundary::stop);
    if (c == '?') end = std::max(end, Boundary::question);
  }
  return end;
}

// The bytes a boundary can start with; every other byte is skipped at once.
constexpr std::array<bool, 256> kBoundaryStarts = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view("(),;:.!?-\xE2")) table[c] = true;
  return table;
}();

// The length of the boundary that starts at `text[i]`, setting `end`; 0
// when none starts there.
size_t boundaryAt(std::string_view text, size_t i, Boundary& end) {
  end = Boundary::comma;
  char c = text[i];
  if (!kBoundaryStarts[static_cast<unsigned char>(c)]) return 0;
  if (c == '(' || c == ')') return 1;
  std::string_view rest = text.substr(i);
  if (rest.starts_with("\xE2\x80\x93") || rest.starts_with("\xE2\x80\x94")) return 3;  // en, em dash
  if (c == '-') {
    size_t j = text.find_first_not_of('-', i);
    if (j == std::string_view::npos) j = text.size();
    if (j - i >= 2) return j - i;
    bool spaced = (i == 0 || isWhiteSpace(text[i - 1])) && (j == text.size() || isWhiteSpace(text[j]));
    return spaced ? 1 : 0;
  }
  if (!isStopMark(c)) return 0;
  size_t j = i;
  while (j < text.size() && continuesStopRun(text[j])) ++j;
  if (j < text.size() && !isWhiteSpace(text[j])) return 0;  // "3.14", "a.m.", "45,000"
  end = stopRunBoundary(text.substr(i, j - i));
  return j - i;
}

// Hands the phrases of `text` that a boundary ends to `take`, in order, and
// returns where the text after the last boundary starts.
template <typename Take>
size_t splitClosedPhrases(std::string_view text, Take take) {
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    Boundary end;
    size_t length = boundaryAt(text, i, end);
    if (length == 0) {
      ++i;
      continue;
    }
    take(Phrase{text.substr(start, i - start), end});
    i += length;
    start = i;
  }
  return start;
}

// The first word of `words` after any leading conjunctions; empty if none.
std::string_view openingWord(const WordList& words) {
  for (const auto& [word, tag] : words) {
    if (!isLeadingConjunction(word)) return word;
  }
  return {};
}

// The tune mark that ends a phrase, or 0 for the statement's fall. A
// phrase inside its sentence rises to continue it. A question falls when a
// question word opens the sentence or the phrase ("tell me, what is it?")
// and rises otherwise: after an auxiliary ("is it raining?") and as a
// question in the word order of a statement ("it is raining?").
char tuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener) {
  switch (end) {
    case Boundary::comma:
    case Boundary::colon:
      return kContinuationMark;
    case Boundary::question:
      if (isAuxiliary(sentenceOpener)) return kQuestionMark;
      if (isQuestionWord(sentenceOpener) || isQuestionWord(phraseOpener)) return 0;
      return kQuestionMark;
    case Boundary::none:
    case Boundary::stop:
      return 0;
  }
  return 0;
}

// Appends the phones of `words` and takes the accents off function words.
// A phrase of function words alone keeps the last of their accents, so that
// no phrase is left without one ("are you?").
void phrasePhones(Speak& voice, PhoneList& phrase, const WordList& words) {
  Phone* lastFunctionAccent = nullptr;  // its accent is given back if need be
  bool contentAccent = false;
  for (const auto& [word, tag] : words) {
    auto last = phrase.empty() ? phrase.end() : std::prev(phrase.end());
    voice.wordToPhones(phrase, word, tag);
    bool function = isFunctionWord(word);
    for (auto it = last == phrase.end() ? phrase.begin() : std::next(last); it != phrase.end(); ++it) {
      if (it->marks.find('1') == std::string::npos) continue;
      if (!function) {
        contentAccent = true;
        continue;
      }
      // Before the segment rules a phone's only marks are its accents.
      std::erase(it->marks, '1');
      lastFunctionAccent = &*it;
    }
  }
  if (!contentAccent && lastFunctionAccent != nullptr) lastFunctionAccent->marks += '1';
}

Phone silence(double ms) {
  Phone pause;
  pause.name = "_";
  pause.duration = ms;
  return pause;
}

}  // namespace

std::vector<Phrase> splitPhrases(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<Phrase> phrases;
  size_t rest = splitClosedPhrases(text, [&phrases](const Phrase& phrase) { phrases.push_back(phrase); });
  phrases.push_back({text.substr(rest), Boundary::none});
  return phrases;
}

double pauseAfter(Boundary end) {
  for (const PauseRow& row : kPauses) {
    if (row.end == end) return row.ms;
  }
  return 0;
}

PhraseSpeaker::PhraseSpeaker(Speak& voice, double basePitch, double pitchRange,
                             double durationFactor, const PhoneSink& sink)
    : voice_(voice),
      basePitch_(basePitch),
      pitchRange_(pitchRange),
      durationFactor_(durationFactor),
      sink_(sink) {}

void PhraseSpeaker::add(std::string_view piece) {
  if (ended_) return;
  size_t nul = piece.find('\0');
  ended_ = nul != std::string_view::npos;
  piece = piece.substr(0, nul);
  std::string_view text = piece;
  if (!rest_.empty()) text = rest_ += piece;
  size_t rest = splitClosedPhrases(text, [this](const Phrase& phrase) { addPhrase(phrase); });
  rest_ = std::string(text.substr(rest));
}

void PhraseSpeaker::finish() {
  addPhrase({rest_, Boundary::none});
  rest_.clear();
  if (pending_) speakPending();
  pending_.reset();
}

// A boundary after a phrase without phones (no words, or only words that
// convert to nothing, such as a lone quote) strengthens the boundary before
// it: "raining?) Next" ends the question with '?'. So a phrase is spoken
// once the next one with phones is found, or the text ends.
void PhraseSpeaker::addPhrase(const Phrase& piece) {
  words_.clear();
  voice_.tokenize(words_, piece.text);
  PhoneList phones;
  phrasePhones(voice_, phones, words_);
  if (phones.empty()) {
    if (pending_) pending_->end = std::max(pending_->end, piece.end);
    return;
  }
  if (pending_) speakPending();
  pending_ = Pending{std::move(phones), piece.end, std::string(openingWord(words_))};
}

void PhraseSpeaker::speakPending() {
  Pending& phrase = *pending_;
  PhoneList part;
  if (previousEnd_) part.push_back(silence(pauseAfter(*previousEnd_) * durationFactor_));
  previousEnd_ = phrase.end;
  if (sentenceStarts_) sentenceOpener_ = phrase.opener;
  sentenceStarts_ = phrase.end >= Boundary::stop;

  // The model's two passes, as for an utterance; the tune mark goes on a
  // last phone that ends the phrase's fall ('>').
  PhoneList& segments = phrase.phones;
  double factor = voice_.segmentRules(segments) * durationFactor_;
  char mark = tuneMark(phrase.end, sentenceOpener_, phrase.opener);
  if (mark != 0 && segments.back().marks.find('>') != std::string::npos) {
    segments.back().marks += mark;
  }
  voice_.prosody(segments, basePitch_, pitchRange_, factor);
  part.splice(part.end(), segments);
  sink_(part);
}

void speakPhrases(Speak& voice, std::string_view text, double basePitch, double pitchRange,
                  double durationFactor, const PhoneSink& sink) {
  PhraseSpeaker speaker(voice, basePitch, pitchRange, durationFactor, sink);
  speaker.add(text);
  speaker.finish();
}
