#include "speak/phrasing.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "base/scan.h"
#include "speak/speak.h"

namespace {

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

// The first word of `words` after any leading words of `rules`; empty if
// none.
std::string_view openingWord(const WordList& words, const PhrasingRules& rules) {
  for (const auto& [word, tag] : words) {
    if (!rules.isLeadingWord(word)) return word;
  }
  return {};
}

// Appends the phones of `words` and takes the accents off function words.
// A phrase of function words alone keeps the last of their accents, so that
// no phrase is left without one ("are you?").
void phrasePhones(Speak& voice, const PhrasingRules& rules, PhoneList& phrase,
                  const WordList& words) {
  Phone* lastFunctionAccent = nullptr;  // its accent is given back if need be
  bool contentAccent = false;
  voice.wordsToPhones(words, [&](std::string_view word, PhoneList& phones) {
    bool function = rules.isFunctionWord(word);
    for (Phone& phone : phones) {
      if (phone.marks.find('1') == std::string::npos) continue;
      if (!function) {
        contentAccent = true;
        continue;
      }
      // Before the segment rules a phone's only marks are its accents.
      std::erase(phone.marks, '1');
      lastFunctionAccent = &phone;
    }
    phrase.splice(phrase.end(), phones);
  });
  if (!contentAccent && lastFunctionAccent != nullptr) lastFunctionAccent->marks += '1';
}

// A phrase that punctuation does not end within kBreathWords words (digits
// read out one by one, a page typed without punctuation) is spoken as breath
// groups, each ending as at a comma, so that no phrase is held longer than
// that. Read English phrases are far shorter: the longest of the novel in
// bench/text has 31 words, and a reader breathes every 10 to 20 words. A
// group is cut before its last function word from word kShortestBreath on
// ("... | and the ..."), else after kBreathWords words, never between a word
// tag and its word.
constexpr size_t kBreathWords = 40;
constexpr size_t kShortestBreath = 20;

// The length of the first breath group of `text`; 0 when `text` holds no
// more than kBreathWords words (blank-separated tokens).
size_t breathCut(std::string_view text, const PhrasingRules& rules) {
  size_t cut = 0;
  size_t words = 0;
  size_t tagStart = 0;  // where the word's tag starts, when it has one
  bool afterTag = false;
  std::string lowered;
  for (size_t i = 0; i < text.size();) {
    if (isWhiteSpace(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && !isWhiteSpace(text[i])) ++i;
    if (words == kBreathWords) {  // a word too many
      if (cut != 0) return cut;
      return afterTag && tagStart != 0 ? tagStart : start;
    }
    std::string_view word = text.substr(start, i - start);
    if (words >= kShortestBreath && !afterTag) {
      lowered.assign(word);
      for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      if (rules.isFunctionWord(lowered)) cut = start;
    }
    afterTag = word[0] == '\\';
    if (afterTag) tagStart = start;
    ++words;
  }
  return 0;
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

PhraseSpeaker::PhraseSpeaker(Speak& voice, const PhrasingRules& rules, double basePitch, double pitchRange,
                             double durationFactor, const PhoneSink& sink)
    : voice_(voice),
      rules_(rules),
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
  size_t rest = splitClosedPhrases(text, [this](const Phrase& phrase) { addBreathGroups(phrase); });
  // The text after the last boundary keeps only what may be its last breath
  // group: the words after it may still come.
  std::string_view open = text.substr(rest);
  while (size_t cut = breathCut(open, rules_)) {
    addPhrase({open.substr(0, cut), Boundary::comma});
    open.remove_prefix(cut);
  }
  rest_ = std::string(open);
}

void PhraseSpeaker::finish() {
  addBreathGroups({rest_, Boundary::none});
  rest_.clear();
  if (pending_) speakPending();
  pending_.reset();
}

// A boundary after a phrase without phones (no words, or only words that
// convert to nothing, such as a lone quote) strengthens the boundary before
// it: "raining?) Next" ends the question with '?'. So a phrase is spoken
// once the next one with phones is found, or the text ends.
void PhraseSpeaker::addBreathGroups(Phrase phrase) {
  while (size_t cut = breathCut(phrase.text, rules_)) {
    addPhrase({phrase.text.substr(0, cut), Boundary::comma});
    phrase.text.remove_prefix(cut);
  }
  addPhrase(phrase);
}

void PhraseSpeaker::addPhrase(const Phrase& piece) {
  words_.clear();
  voice_.tokenize(words_, piece.text);
  PhoneList phones;
  phrasePhones(voice_, rules_, phones, words_);
  if (phones.empty()) {
    if (pending_) pending_->end = std::max(pending_->end, piece.end);
    return;
  }
  if (pending_) speakPending();
  pending_ = Pending{std::move(phones), piece.end, std::string(openingWord(words_, rules_))};
}

void PhraseSpeaker::speakPending() {
  Pending& phrase = *pending_;
  PhoneList part;
  if (previousEnd_) part.push_back(silence(rules_.pauseAfter(*previousEnd_) * durationFactor_));
  previousEnd_ = phrase.end;
  if (sentenceStarts_) sentenceOpener_ = phrase.opener;
  sentenceStarts_ = phrase.end >= Boundary::stop;

  // The model's two passes, as for an utterance; the tune mark goes on a
  // last phone that ends the phrase's fall ('>').
  PhoneList& segments = phrase.phones;
  double factor = voice_.segmentRules(segments) * durationFactor_;
  char mark = rules_.tuneMark(phrase.end, sentenceOpener_, phrase.opener);
  if (mark != 0 && segments.back().marks.find('>') != std::string::npos) {
    segments.back().marks += mark;
  }
  voice_.prosody(segments, basePitch_, pitchRange_, factor);
  part.splice(part.end(), segments);
  sink_(part);
}

void speakPhrases(Speak& voice, const PhrasingRules& rules, std::string_view text, double basePitch, double pitchRange,
                  double durationFactor, const PhoneSink& sink) {
  PhraseSpeaker speaker(voice, rules, basePitch, pitchRange, durationFactor, sink);
  speaker.add(text);
  speaker.finish();
}
