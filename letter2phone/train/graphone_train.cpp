// Counting, smoothing, pruning and writing a graphone model (see
// graphone_train.h).
#include "letter2phone/train/graphone_train.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

namespace {

constexpr uint32_t kNone = UINT32_MAX;

// The graphone sequences of all words back to back, each between two word
// boundaries (graphone 0).
struct Corpus {
  std::vector<int32_t> tokens;
  std::vector<uint32_t> wordStart;  // for each position, its word's first boundary
};

// All n-grams of one order, before pruning, sorted by parent and graphone.
struct Level {
  std::vector<uint32_t> parent;  // in the level below; 0 in level 1
  std::vector<int32_t> token;
  std::vector<uint32_t> count;         // occurrences
  std::vector<uint32_t> continuation;  // distinct graphones seen before it
  std::vector<uint32_t> suffix;        // in the level below; 0 in level 1
  std::vector<char> startsWord;        // begins with the word boundary
  std::vector<double> probability;     // interpolated
  std::vector<double> backoff;         // interpolation weight as a history
  std::vector<char> keep;
  size_t size() const { return token.size(); }
};

// Counts every n-gram of orders 1..order that ends at a graphone or at the
// closing boundary; each reaches back at most to its word's opening one.
std::vector<Level> countNGrams(const Corpus& corpus, int order, uint64_t vocabulary) {
  std::vector<Level> levels(order + 1);
  const size_t n = corpus.tokens.size();
  std::vector<uint32_t> below(n, kNone), here(n, kNone);
  std::vector<uint64_t> keys;
  for (int k = 1; k <= order; ++k) {
    Level& level = levels[k];
    auto keyAt = [&](size_t j) -> uint64_t {
      uint64_t parent = k == 1 ? 0 : below[j - 1];
      return parent * vocabulary + static_cast<uint64_t>(corpus.tokens[j]);
    };
    // The n-gram of this order ending at j, if the word holds it. Level 1
    // also places each opening boundary, as the history of the words' first
    // bigrams, at the unigram of the closing one.
    auto counted = [&](size_t j) {
      return j > corpus.wordStart[j] && j - corpus.wordStart[j] + 1 >= static_cast<size_t>(k);
    };
    keys.clear();
    for (size_t j = 0; j < n; ++j)
      if (counted(j)) keys.push_back(keyAt(j));
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i > 0 && keys[i] == keys[i - 1]) {
        ++level.count.back();
        continue;
      }
      level.parent.push_back(static_cast<uint32_t>(keys[i] / vocabulary));
      level.token.push_back(static_cast<int32_t>(keys[i] % vocabulary));
      level.count.push_back(1);
    }
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    level.suffix.assign(level.size(), 0);
    level.startsWord.assign(level.size(), 0);
    level.continuation.assign(level.size(), 0);
    for (size_t j = 0; j < n; ++j) {
      here[j] = kNone;
      bool opening = k == 1 && j == corpus.wordStart[j];
      if (!counted(j) && !opening) continue;
      uint64_t key = opening ? 0 : keyAt(j);
      auto found = std::lower_bound(keys.begin(), keys.end(), key);
      if (found == keys.end() || *found != key) continue;
      auto node = static_cast<uint32_t>(found - keys.begin());
      here[j] = node;
      if (k >= 2 && !opening) {
        level.suffix[node] = below[j];
        level.startsWord[node] = j + 1 - k == corpus.wordStart[j];
      }
    }
    if (k >= 2) {
      for (size_t x = 0; x < level.size(); ++x) ++levels[k - 1].continuation[level.suffix[x]];
    }
    std::swap(below, here);
  }
  return levels;
}

// Interpolated modified Kneser-Ney probabilities, order by order.
void smooth(std::vector<Level>& levels, double vocabulary) {
  const int order = static_cast<int>(levels.size()) - 1;
  for (int k = 1; k <= order; ++k) {
    Level& level = levels[k];
    // The count an n-gram is smoothed with.
    auto modified = [&](size_t x) -> double {
      if (k == order || level.startsWord[x]) return level.count[x];
      return level.continuation[x];
    };
    double countOf[5] = {0, 0, 0, 0, 0};
    for (size_t x = 0; x < level.size(); ++x) {
      double c = modified(x);
      if (c >= 1 && c <= 4) ++countOf[static_cast<int>(c)];
    }
    double y = countOf[1] / (countOf[1] + 2 * countOf[2]);
    double discount[4] = {0, 1 - 2 * y * countOf[2] / countOf[1], 2 - 3 * y * countOf[3] / countOf[2],
                          3 - 4 * y * countOf[4] / countOf[3]};
    const double fallback[4] = {0, 0.5, 1, 1.5};  // when too few counts say otherwise
    for (int i = 1; i <= 3; ++i)
      if (!std::isfinite(discount[i]) || discount[i] <= 0 || discount[i] >= i) discount[i] = fallback[i];
    auto discountOf = [&](double c) { return c <= 0 ? 0 : discount[std::min(3, static_cast<int>(c))]; };

    const size_t histories = k == 1 ? 1 : levels[k - 1].size();
    std::vector<double> total(histories, 0), discounted(histories, 0);
    for (size_t x = 0; x < level.size(); ++x) {
      total[level.parent[x]] += modified(x);
      discounted[level.parent[x]] += discountOf(modified(x));
    }
    std::vector<double>& weight = k == 1 ? level.backoff : levels[k - 1].backoff;
    if (k == 1) weight.assign(1, 0);  // the root's, used only here
    for (size_t h = 0; h < histories; ++h) weight[h] = total[h] > 0 ? discounted[h] / total[h] : 1;
    level.probability.assign(level.size(), 0);
    for (size_t x = 0; x < level.size(); ++x) {
      uint32_t h = level.parent[x];
      double lower = k == 1 ? 1 / vocabulary : levels[k - 1].probability[level.suffix[x]];
      level.probability[x] =
          std::max(modified(x) - discountOf(modified(x)), 0.0) / total[h] + weight[h] * lower;
    }
    if (k == 1) level.backoff.clear();
    level.backoff.assign(level.size(), 1);
  }
}

// How much the log10 likelihood of the training words falls when each
// n-gram of order k (2 and up) goes and its history backs off for it:
// the history's count times the relative entropy between its distribution
// with and without the n-gram. Without it, the n-gram's graphone gets the
// backoff estimate, and the history's backoff weight grows to take the
// freed mass, which also changes every graphone the history backs off for.
// Each n-gram is weighed against the full model.
std::vector<double> likelihoodLoss(const std::vector<Level>& levels, int k) {
  const Level& level = levels[k];
  const Level& lower = levels[k - 1];
  // For each history: how often something followed it, and the mass its
  // n-grams take here and one order down.
  std::vector<double> seen(lower.size(), 0), mass(lower.size(), 0), lowerMass(lower.size(), 0);
  for (size_t x = 0; x < level.size(); ++x) {
    uint32_t h = level.parent[x];
    seen[h] += level.count[x];
    mass[h] += level.probability[x];
    lowerMass[h] += lower.probability[level.suffix[x]];
  }
  std::vector<double> loss(level.size());
  for (size_t x = 0; x < level.size(); ++x) {
    uint32_t h = level.parent[x];
    const double p = level.probability[x], q = lower.probability[level.suffix[x]];
    const double left = std::max(1 - mass[h], 0.0), lowerLeft = std::max(1 - lowerMass[h], 0.0);
    const double weight = left / std::max(lowerLeft, 1e-300);
    const double pruned = (left + p) / (lowerLeft + q);
    double entropy = p * std::log10(p / (pruned * q));
    if (left > 0) entropy += left * std::log10(weight / pruned);
    loss[x] = seen[h] * entropy;
  }
  return loss;
}

// Marks the n-grams to keep, highest order first (see graphone_train.h).
void prune(std::vector<Level>& levels, const GraphoneOptions& options) {
  const int order = static_cast<int>(levels.size()) - 1;
  for (int k = 1; k <= order; ++k) levels[k].keep.assign(levels[k].size(), k == 1);
  for (int k = order; k >= 2; --k) {
    Level& level = levels[k];
    Level& lower = levels[k - 1];
    std::vector<double> loss;
    if (options.entropyPrune > 0) loss = likelihoodLoss(levels, k);
    for (size_t x = 0; x < level.size(); ++x) {
      bool drop = k >= 3 && level.count[x] < static_cast<uint32_t>(options.minCount);
      if (!drop && options.entropyPrune > 0) {
        drop = loss[x] < options.entropyPrune;
      } else if (!drop && options.prune > 0) {
        double estimate = lower.backoff[level.parent[x]] * lower.probability[level.suffix[x]];
        drop = level.count[x] * std::abs(std::log10(level.probability[x] / estimate)) < options.prune;
      }
      if (level.keep[x] || !drop) {
        level.keep[x] = 1;
        lower.keep[level.parent[x]] = 1;
        lower.keep[level.suffix[x]] = 1;
      }
    }
  }
}

double log10Clamped(double p) { return std::max(-99.0, std::log10(std::max(p, 1e-99))); }

}  // namespace

size_t TrainedGraphones::ngramCount() const {
  size_t count = 0;
  for (const Level& level : levels) count += level.token.size();
  return count;
}

TrainedGraphones trainGraphones(const std::vector<AlignedWord>& words, const GraphoneOptions& options) {
  TrainedGraphones model;
  model.order = options.order;
  std::map<std::pair<unsigned char, std::string>, int32_t> ids;
  for (const AlignedWord& word : words)
    for (size_t i = 0; i < word.word.size() && i < word.labels.size(); ++i)
      ids.emplace(std::make_pair(static_cast<unsigned char>(word.word[i]), word.labels[i]), 0);
  for (auto& [graphone, id] : ids) {
    model.graphones.push_back(graphone);
    id = static_cast<int32_t>(model.graphones.size());
  }
  Corpus corpus;
  for (const AlignedWord& word : words) {
    auto start = static_cast<uint32_t>(corpus.tokens.size());
    corpus.tokens.push_back(0);
    for (size_t i = 0; i < word.word.size() && i < word.labels.size(); ++i)
      corpus.tokens.push_back(ids[{static_cast<unsigned char>(word.word[i]), word.labels[i]}]);
    corpus.tokens.push_back(0);
    corpus.wordStart.resize(corpus.tokens.size(), start);
  }
  const uint64_t vocabulary = model.graphones.size() + 1;
  std::vector<Level> levels = countNGrams(corpus, options.order, vocabulary);
  smooth(levels, static_cast<double>(vocabulary));
  prune(levels, options);

  // The backoff form: each kept history's weight gives its distribution the
  // mass its kept n-grams leave, spread as the next order down spreads it.
  model.levels.resize(options.order + 1);
  std::vector<uint32_t> newIndex, previousIndex;
  for (int k = 1; k <= options.order; ++k) {
    const Level& level = levels[k];
    newIndex.assign(level.size(), kNone);
    std::vector<double> explicitMass(level.size(), 0), lowerMass(level.size(), 0);
    if (k < options.order) {
      const Level& above = levels[k + 1];
      for (size_t x = 0; x < above.size(); ++x) {
        if (!above.keep[x]) continue;
        explicitMass[above.parent[x]] += above.probability[x];
        lowerMass[above.parent[x]] += level.probability[above.suffix[x]];
      }
    }
    TrainedGraphones::Level& out = model.levels[k];
    for (size_t x = 0; x < level.size(); ++x) {
      if (!level.keep[x]) continue;
      newIndex[x] = static_cast<uint32_t>(out.token.size());
      out.parent.push_back(k == 1 ? 0 : previousIndex[level.parent[x]]);
      out.token.push_back(level.token[x]);
      out.logProb.push_back(log10Clamped(level.probability[x]));
      double weight = 1;
      if (explicitMass[x] > 0)
        weight = std::max(1 - explicitMass[x], 1e-10) / std::max(1 - lowerMass[x], 1e-10);
      out.backoff.push_back(std::clamp(std::log10(weight), -99.0, 99.0));
    }
    std::swap(previousIndex, newIndex);
  }
  return model;
}

namespace {

// A log10 value with four decimals, trailing zeros dropped.
void appendNumber(std::string& text, double value) {
  char buffer[32];
  int length = std::snprintf(buffer, sizeof buffer, "%.4f", value);
  while (length > 0 && buffer[length - 1] == '0') --length;
  if (length > 0 && buffer[length - 1] == '.') --length;
  std::string_view number(buffer, static_cast<size_t>(length));
  text += number == "-0" ? "0" : number;
}

}  // namespace

void writeGraphoneModel(std::ostream& out, const TrainedGraphones& model,
                        const std::vector<std::string>& comments,
                        const std::vector<SuffixRule>& rules) {
  std::string text;
  for (const std::string& comment : comments) text += "## " + comment + "\n";
  for (const SuffixRule& rule : rules) text += "suffix " + formatSuffixRule(rule) + "\n";
  text += "graphone " + std::to_string(model.order) + "\n";
  text += "graphones " + std::to_string(model.graphones.size()) + "\n";
  for (const auto& [letter, label] : model.graphones) text += std::string(1, static_cast<char>(letter)) + ' ' + label + '\n';
  if (!model.vowels.empty()) {
    text += "vowels";
    for (const std::string& vowel : model.vowels) text += ' ' + vowel;
    text += '\n';
  }
  text += "ngrams " + std::to_string(model.ngramCount()) + "\n";
  // The first child of every n-gram, level by level.
  std::vector<std::vector<uint32_t>> firstChild(model.order + 1);
  for (int k = 1; k < model.order; ++k) {
    const auto& above = model.levels[k + 1].parent;
    firstChild[k].assign(model.levels[k].token.size() + 1, 0);
    for (size_t x = 0, child = 0; x <= model.levels[k].token.size(); ++x) {
      while (child < above.size() && above[child] < x) ++child;
      firstChild[k][x] = static_cast<uint32_t>(child);
    }
  }
  auto write = [&](auto& self, int k, size_t x) -> void {
    const TrainedGraphones::Level& level = model.levels[k];
    text += std::to_string(k) + ' ' + std::to_string(level.token[x]) + ' ';
    appendNumber(text, level.logProb[x]);
    std::string weight;
    appendNumber(weight, level.backoff[x]);
    if (weight != "0") text += ' ' + weight;
    text += '\n';
    if (k < model.order)
      for (uint32_t child = firstChild[k][x]; child < firstChild[k][x + 1]; ++child) self(self, k + 1, child);
  };
  if (model.order >= 1)
    for (size_t x = 0; x < model.levels[1].token.size(); ++x) write(write, 1, x);
  out << text;
}
