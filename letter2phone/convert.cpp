// The two converters. Both classify every letter with the tree, feeding back
// the non-empty labels predicted so far; they differ in the order of the
// letters and so in which side the feedback comes from. Letters, the
// boundary "-" and the empty class "_" are interned once, so a letter costs
// no string comparison and no allocation besides the phones it yields.
#include <vector>

#include "letter2phone/letter2phone.h"

namespace {

const Symbol& boundary() {
  static const Symbol symbol = intern("-");
  return symbol;
}

const Symbol& emptyClass() {
  static const Symbol symbol = intern("_");
  return symbol;
}

// The symbol of every one-byte string, indexed by the byte.
const std::vector<Symbol>& letterSymbols() {
  static const std::vector<Symbol> symbols = [] {
    std::vector<Symbol> table;
    table.reserve(256);
    for (int byte = 0; byte < 256; ++byte) {
      char letter = static_cast<char>(byte);
      table.push_back(intern(std::string_view(&letter, 1)));
    }
    return table;
  }();
  return symbols;
}

// Inserts the phones a label names, in order, before `at`. A label "k+s"
// names k then s; empty names, from a stray "+", yield nothing.
void insertLabelPhones(PhoneList& list, PhoneList::iterator at, std::string_view label) {
  while (true) {
    size_t plus = label.find('+');
    std::string_view name = label.substr(0, plus);
    if (!name.empty()) list.emplace(at, name);
    if (plus == std::string_view::npos) return;
    label.remove_prefix(plus + 1);
  }
}

// Feedback history of a word: `count` boundary symbols, room for one label a
// letter after them.
std::vector<Symbol> startHistory(int count, std::string_view word) {
  std::vector<Symbol> history(count, boundary());
  history.reserve(count + word.size());
  return history;
}

}  // namespace

PhoneList labelPhones(std::string_view label) {
  PhoneList phones;
  if (label != emptyClass().text()) insertLabelPhones(phones, phones.end(), label);
  return phones;
}

void Letter2Phone::setExtraFeatures(const std::string_view* extra) {
  for (int k = 0; k < extraCount; ++k) features[k] = intern(extra[k]);
}

const Symbol& Letter2Phone::classify(std::string_view word, size_t position,
                                     const std::vector<Symbol>& history) {
  const std::vector<Symbol>& letters = letterSymbols();
  auto slot = features.begin() + extraCount;
  const auto length = static_cast<std::ptrdiff_t>(word.size());
  for (int offset = -leftCount; offset <= rightCount; ++offset) {
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(position) + offset;
    *slot++ = at >= 0 && at < length ? letters[static_cast<unsigned char>(word[at])] : boundary();
  }
  for (int k = 1; k <= feedbackCount; ++k) *slot++ = history[history.size() - k];
  return tree->evaluate(features);
}

void Letter2PhoneLR::convertLetters(PhoneList& phones, std::string_view word,
                                    const std::string_view* extra) {
  setExtraFeatures(extra);
  std::vector<Symbol> history = startHistory(feedbackCount, word);
  for (size_t i = 0; i < word.size(); ++i) {
    const Symbol& label = classify(word, i, history);
    if (label == emptyClass()) continue;
    history.push_back(label);
    insertLabelPhones(phones, phones.end(), label.text());
  }
}

// Each letter's phones go in front of those of the letters after it, in a
// list of the word's own; the caller's list gets them once the word is done.
void Letter2PhoneRL::convertLetters(PhoneList& phones, std::string_view word,
                                    const std::string_view* extra) {
  setExtraFeatures(extra);
  std::vector<Symbol> history = startHistory(feedbackCount, word);
  PhoneList wordPhones;
  for (size_t i = word.size(); i-- > 0;) {
    const Symbol& label = classify(word, i, history);
    if (label == emptyClass()) continue;
    history.push_back(label);
    insertLabelPhones(wordPhones, wordPhones.begin(), label.text());
  }
  phones.splice(phones.end(), wordPhones);
}
