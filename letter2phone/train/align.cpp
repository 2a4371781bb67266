// Expectation maximisation over letter-to-phone alignments (see align.h).
#include "letter2phone/train/align.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFloor = 1e-9;        // keeps every single emission possible
// Far below the floor, so that the best path avoids such a pair where it can: one costs as much as
// more than three emissions at 1e-9.
constexpr double kForbidden = 1e-30;   // a pair not allowed, still usable as a last resort

// The phone without its stress mark: "V1" and "V" align alike.
std::string basePhone(const std::string& token) {
  // The length test keeps a token that is just "1" from becoming an empty name.
  if (token.size() > 1 && token.back() == '1') return token.substr(0, token.size() - 1);
  return token;
}

}  // namespace

// Gives each new letter and phone the next free index. All training words must pass through here
// before the constructor sizes its tables by the number of letters and phones. Letters are single
// bytes.
Aligner::Encoded Aligner::encode(const DictionaryEntry& entry, bool grow) {
  Encoded word;
  for (unsigned char c : entry.word) {
    auto [it, added] = letterIndex_.try_emplace(c, static_cast<int>(letters_.size()));
    if (added) letters_.push_back(c);
    word.letters.push_back(it->second);
  }
  for (const std::string& token : entry.phones) {
    std::string base = basePhone(token);
    auto it = phoneIndex_.find(base);
    if (it == phoneIndex_.end() && grow) {
      it = phoneIndex_.emplace(base, static_cast<int>(phoneNames_.size())).first;
      phoneNames_.push_back(base);
    }
    word.phones.push_back(it->second);
  }
  return word;
}

// Looks up without adding: a letter or phone absent from training has no index into the tables, so
// the whole word is refused.
std::optional<Aligner::Encoded> Aligner::encodeKnown(const DictionaryEntry& entry) const {
  Encoded word;
  for (unsigned char c : entry.word) {
    auto it = letterIndex_.find(c);
    if (it == letterIndex_.end()) return std::nullopt;
    word.letters.push_back(it->second);
  }
  for (const std::string& token : entry.phones) {
    auto it = phoneIndex_.find(basePhone(token));
    if (it == phoneIndex_.end()) return std::nullopt;
    word.phones.push_back(it->second);
  }
  return word;
}

Aligner::Aligner(const std::vector<DictionaryEntry>& entries, AlignOptions options)
    : options_(options) {
  std::vector<Encoded> words;
  for (const DictionaryEntry& entry : entries) {
    // A letter emits at most two phones, so a word of 3 letters can carry up to 6; longer
    // pronunciations have no alignment.
    if (entry.word.empty() || entry.phones.size() > 2 * entry.word.size()) continue;
    words.push_back(encode(entry, true));
  }
  phoneCount_ = static_cast<int>(phoneNames_.size());
  // Emission 0 is nothing, 1 to phoneCount_ are single phones, and the numbers above are ordered
  // pairs. With 40 phones that makes 1 + 40 + 1600 = 1641.
  emissionCount_ = 1 + phoneCount_ + phoneCount_ * phoneCount_;
  // Uniform start: every letter may emit nothing or any phone or pair.
  probabilities_.assign(letters_.size(),
                        std::vector<double>(emissionCount_, 1.0 / emissionCount_));
  allowed_.assign(letters_.size(), std::vector<char>(emissionCount_, 0));

  // The first stage's last round leaves allowed the pairs that the words
  // which need pairs settled on.
  for (int round = 0; round < options_.iterations; ++round) expectationRound(words, true);
  // The second stage starts from the probabilities of the first and no longer changes allowed_.
  // Now every word may use the allowed pairs, and the others stay at kForbidden.
  for (int round = 0; round < options_.iterations; ++round) expectationRound(words, false);
}

double Aligner::probability(int letter, int emission, Pairs pairs) const {
  // The floor is applied on reading, so an emission whose stored probability fell to 0 can still
  // gain counts in a later round.
  double p = std::max(probabilities_[letter][emission], kFloor);
  if (emission <= phoneCount_ || pairs == Pairs::kAll) return p;
  // A true zero, not the floor, closes pairs completely, so such words add nothing to the pair
  // counts.
  if (pairs == Pairs::kNone) return 0;
  return allowed_[letter][emission] ? p : kForbidden;
}

// One forward-backward pass over every word, then new probabilities from the
// expected counts. In the first stage pairs are open only to words with more
// phones than letters; the counts they earn there decide which are allowed.
void Aligner::expectationRound(const std::vector<Encoded>& words, bool pairsOnlyWhenNeeded) {
  std::vector<std::vector<double>> counts(letters_.size(), std::vector<double>(emissionCount_, 0));
  std::vector<double> forward, backward;
  for (const Encoded& word : words) {
    const size_t n = word.letters.size(), m = word.phones.size();
    // Single phones cannot cover more phones than letters: 3 letters with 4 phones need a pair,
    // while 3 with 3 do not.
    Pairs pairs = !pairsOnlyWhenNeeded ? Pairs::kAllowed : (m > n ? Pairs::kAll : Pairs::kNone);
    // Cell (i, j) stands for the first i letters having emitted the first j phones, laid out in
    // rows of m + 1.
    auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
    auto single = [&](size_t j) { return 1 + word.phones[j]; };
    auto pair = [&](size_t j) { return pairIndex(word.phones[j], word.phones[j + 1]); };
    forward.assign((n + 1) * (m + 1), 0);
    backward.assign((n + 1) * (m + 1), 0);
    forward[0] = 1;
    for (size_t i = 0; i < n; ++i) {
      int letter = word.letters[i];
      for (size_t j = 0; j <= m; ++j) {
        double f = forward[at(i, j)];
        if (f == 0) continue;
        forward[at(i + 1, j)] += f * probability(letter, 0, pairs);
        if (j + 1 <= m) forward[at(i + 1, j + 1)] += f * probability(letter, single(j), pairs);
        if (j + 2 <= m) forward[at(i + 1, j + 2)] += f * probability(letter, pair(j), pairs);
      }
    }
    // The summed probability of all alignments of the word. It divides the counts below, so a word
    // whose sum underflowed to 0 or is not finite is left out of this round.
    double total = forward[at(n, m)];
    if (!(total > 0) || !std::isfinite(total)) continue;
    backward[at(n, m)] = 1;
    // The decrement sits in the test because the index is unsigned and could never fall below 0.
    for (size_t i = n; i-- > 0;) {
      int letter = word.letters[i];
      for (size_t j = 0; j <= m; ++j) {
        double b = backward[at(i + 1, j)] * probability(letter, 0, pairs);
        if (j + 1 <= m) b += backward[at(i + 1, j + 1)] * probability(letter, single(j), pairs);
        if (j + 2 <= m) b += backward[at(i + 1, j + 2)] * probability(letter, pair(j), pairs);
        backward[at(i, j)] = b;
      }
    }
    for (size_t i = 0; i < n; ++i) {
      int letter = word.letters[i];
      for (size_t j = 0; j <= m; ++j) {
        // Forward times emission times backward, divided by the total, is the share of the
        // alignments that use this step. For one letter of a word these shares add up to 1, up to
        // rounding.
        double f = forward[at(i, j)] / total;
        if (f == 0) continue;
        counts[letter][0] += f * probability(letter, 0, pairs) * backward[at(i + 1, j)];
        if (j + 1 <= m)
          counts[letter][single(j)] +=
              f * probability(letter, single(j), pairs) * backward[at(i + 1, j + 1)];
        if (j + 2 <= m)
          counts[letter][pair(j)] +=
              f * probability(letter, pair(j), pairs) * backward[at(i + 1, j + 2)];
      }
    }
  }
  for (size_t letter = 0; letter < letters_.size(); ++letter) {
    double sum = 0;
    for (double c : counts[letter]) sum += c;
    for (int e = 0; e < emissionCount_; ++e) {
      // Counts of 3 and 1 become 0.75 and 0.25. A letter without counts gets a row of zeros, which
      // probability() raises to the floor.
      probabilities_[letter][e] = sum > 0 ? counts[letter][e] / sum : 0;
      // Rewritten in each round of the first stage, so the last of them decides.
      if (pairsOnlyWhenNeeded && e > phoneCount_)
        allowed_[letter][e] = counts[letter][e] >= options_.minPairCount;
    }
  }
}

// The most likely alignment as one emission a letter. Ties go to the path
// on which the earlier letter emitted: a letter's "nothing" is preferred over
// taking the phone away from the letter before it.
std::vector<int> Aligner::viterbi(const Encoded& word) const {
  const size_t n = word.letters.size(), m = word.phones.size();
  auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
  // Sums of logarithms keep long words from underflowing; -INFINITY marks a cell not reached yet.
  std::vector<double> score((n + 1) * (m + 1), -INFINITY);
  std::vector<int> step((n + 1) * (m + 1), -1);  // phones emitted by the letter before
  score[0] = 0;
  for (size_t i = 0; i < n; ++i) {
    int letter = word.letters[i];
    for (size_t j = 0; j <= m; ++j) {
      // The second bound keeps j - taken from wrapping below 0.
      for (int taken = 0; taken <= 2 && taken <= static_cast<int>(j); ++taken) {
        double from = score[at(i, j - taken)];
        if (from == -INFINITY) continue;
        int emission = taken == 0   ? 0
                       : taken == 1 ? 1 + word.phones[j - 1]
                                    : pairIndex(word.phones[j - 2], word.phones[j - 1]);
        double s = from + std::log(probability(letter, emission, Pairs::kAllowed));
        double& best = score[at(i + 1, j)];
        // The first test is needed because the margin computed from -INFINITY is not a number and
        // would refuse every candidate. Smaller counts are tried first and a later one must win by
        // more than rounding error, so on a tie this letter takes fewer phones and the earlier
        // ones keep them.
        if (best == -INFINITY || s > best + 1e-9 * std::abs(best) + 1e-12) {
          best = s;
          step[at(i + 1, j)] = taken;
        }
      }
    }
  }
  if (score[at(n, m)] == -INFINITY) return {};
  std::vector<int> taken(n);
  // Walks back from the last cell, giving up the phones of each letter in turn.
  for (size_t i = n, j = m; i > 0; --i) {
    taken[i - 1] = step[at(i, j)];
    j -= taken[i - 1];
  }
  return taken;
}

// The labels are built from the entry's own tokens, so stress marks ignored in the alignment come
// back. Counts 1, 0, 2 over the phones a b c give "a", "_", "b+c".
std::optional<std::vector<std::string>> Aligner::align(const DictionaryEntry& entry) const {
  if (entry.word.empty() || entry.phones.size() > 2 * entry.word.size()) return std::nullopt;
  std::optional<Encoded> word = encodeKnown(entry);
  if (!word) return std::nullopt;
  std::vector<int> taken = viterbi(*word);
  if (taken.empty()) return std::nullopt;
  std::vector<std::string> labels;
  size_t j = 0;
  for (int count : taken) {
    if (count == 0) labels.push_back("_");
    if (count == 1) labels.push_back(entry.phones[j]);
    if (count == 2) labels.push_back(entry.phones[j] + "+" + entry.phones[j + 1]);
    j += count;
  }
  return labels;
}

std::vector<std::string> Aligner::allowedPairs() const {
  std::vector<std::string> pairs;
  for (size_t letter = 0; letter < letters_.size(); ++letter) {
    for (int first = 0; first < phoneCount_; ++first) {
      for (int second = 0; second < phoneCount_; ++second) {
        if (!allowed_[letter][pairIndex(first, second)]) continue;
        pairs.push_back(std::string(1, static_cast<char>(letters_[letter])) + " " +
                        phoneNames_[first] + "+" + phoneNames_[second]);
      }
    }
  }
  // Indices follow the order of first appearance in the dictionary; sorting makes the list
  // independent of it.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}
