// Word and phone accuracy of a model (see evaluate.h).
#include "letter2phone/train/evaluate.h"

#include <algorithm>
#include <numeric>
#include <ostream>

namespace {

// A phone as compared: its name, with "1" when it carries the stress mark and
// stress counts.
std::string spelled(const Phone& phone, bool withStress) {
  bool stressed = phone.marks.find('1') != std::string::npos;
  return withStress && stressed ? phone.name + "1" : phone.name;
}

std::vector<std::string> spelled(const PhoneList& phones, bool withStress) {
  std::vector<std::string> names;
  for (const Phone& phone : phones) names.push_back(spelled(phone, withStress));
  return names;
}

// The separator is chosen while the text is still empty, so no blank leads, and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

}  // namespace

// Keeps one row of the Levenshtein table: after round i, row[j] is the distance from the first i
// names of a to the first j of b. For "b e l" against "b l" the rows are 0 1 2, 1 0 1, 2 1 1 and 3
// 2 1, so the result is 1.
size_t editDistance(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saved before the overwrite, because the next column needs the previous round's value as
      // its diagonal.
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

Scores evaluateModel(Letter2Phone& model, const std::vector<DictionaryEntry>& entries,
                     std::ostream* errors) {
  Scores scores;
  // Holds at least one element even when extraCount is 0, so data() points at a real, empty view.
  std::vector<std::string_view> extra(std::max(model.extraCount, 1), std::string_view());
  for (const DictionaryEntry& entry : entries) {
    PhoneList reference, converted;
    for (const std::string& token : entry.phones) reference.emplace_back(token);
    model.convert(converted, entry.word, extra.data());
    for (bool withStress : {true, false}) {
      size_t wrong = editDistance(spelled(reference, withStress), spelled(converted, withStress));
      (withStress ? scores.phoneErrors : scores.phoneErrorsIgnoringStress) += wrong;
      if (wrong == 0) ++(withStress ? scores.wordsRight : scores.wordsRightIgnoringStress);
    }
    // Stress counts here, so a word wrong only in its stress is listed too.
    if (errors && editDistance(spelled(reference, true), spelled(converted, true)) > 0) {
      *errors << entry.word << '\t' << joined(spelled(reference, true)) << '\t'
              << joined(spelled(converted, true));
      *errors << '\n';
    }
    ++scores.words;
    // Only reference phones are counted, so extra converted phones can push the errors above this
    // total and the accuracy below zero: 1 phone with 2 insertions gives -1.
    scores.phones += reference.size();
  }
  return scores;
}
