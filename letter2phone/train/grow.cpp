// Top-down growth of a multi-way decision tree (see grow.h).
#include "letter2phone/train/grow.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <unordered_map>

#include "tree/decision.h"

namespace {

constexpr double kEpsilon = 1e-9;

// Samples in one flat table: featureCount ids a sample, then its label id.
struct Samples {
  int featureCount = 0;
  std::vector<int> features;
  std::vector<int> labels;
  std::vector<std::string> names;
  std::unordered_map<std::string, int> ids;

  int id(const std::string& name) {
    auto [it, added] = ids.try_emplace(name, static_cast<int>(names.size()));
    if (added) names.push_back(name);
    return it->second;
  }
};

// The features and label of every letter of every word.
Samples buildSamples(const std::vector<AlignedWord>& words, const TreeOptions& options) {
  Samples samples;
  samples.featureCount = options.left + 1 + options.right + options.feedback;
  const int boundary = samples.id("-");
  for (const AlignedWord& word : words) {
    const int n = static_cast<int>(word.word.size());
    std::vector<int> letters(n), labels(n);
    for (int i = 0; i < n; ++i) {
      letters[i] = samples.id(std::string(1, word.word[i]));
      labels[i] = samples.id(word.labels[i]);
    }
    auto letterAt = [&](int i) { return i < 0 || i >= n ? boundary : letters[i]; };
    for (int i = 0; i < n; ++i) {
      for (int k = options.left; k >= 1; --k) samples.features.push_back(letterAt(i - k));
      samples.features.push_back(letters[i]);
      for (int k = 1; k <= options.right; ++k) samples.features.push_back(letterAt(i + k));
      // The labels already converted, nearest first, skipping empty ones.
      int step = options.rightToLeft ? 1 : -1, fed = 0;
      for (int j = i + step; j >= 0 && j < n && fed < options.feedback; j += step) {
        if (word.labels[j] == "_") continue;
        samples.features.push_back(labels[j]);
        ++fed;
      }
      for (; fed < options.feedback; ++fed) samples.features.push_back(boundary);
      samples.labels.push_back(labels[i]);
    }
  }
  return samples;
}

struct Grown {
  std::unique_ptr<TreeNode> node;
  int errors = 0;
  int leaves = 0;
};

class Grower {
 public:
  Grower(const Samples& samples, const TreeOptions& options, const Progress& progress)
      : samples_(samples), options_(options), progress_(progress) {
    const size_t count = samples.labels.size();
    const size_t values = samples.names.size();
    order_.resize(count);
    for (size_t i = 0; i < count; ++i) order_[i] = static_cast<int>(i);
    scratch_.resize(count);
    cells_.assign(values * values, 0);
    valueCounts_.assign(values, 0);
    labelCounts_.assign(values, 0);
    xlogx_.resize(count + 1);
    for (size_t i = 0; i <= count; ++i) xlogx_[i] = i == 0 ? 0 : i * std::log(double(i));
  }

  struct Group { int value, start, size; };
  Grown grow(int begin, int end, int depth);
  int switches = 0;

 private:
  int feature(int sample, int f) const { return samples_.features[size_t(sample) * samples_.featureCount + f]; }
  std::pair<int, int> majority(int begin, int end);
  int bestFeature(int begin, int end);
  int distance(int f) const;
  int defaultLabel(const std::vector<Group>& groups, int fallback);

  const Samples& samples_;
  const TreeOptions& options_;
  const Progress& progress_;
  std::vector<int> order_, scratch_;
  std::vector<int> cells_, valueCounts_, labelCounts_;
  std::vector<int> touched_, touchedValues_;
  std::vector<double> xlogx_;
};

// The most frequent label of the samples order_[begin, end) and its count;
// ties go to the smaller id, so growth is deterministic.
std::pair<int, int> Grower::majority(int begin, int end) {
  touched_.clear();
  for (int i = begin; i < end; ++i) {
    int label = samples_.labels[order_[i]];
    if (labelCounts_[label]++ == 0) touched_.push_back(label);
  }
  std::pair<int, int> best{0, -1};
  for (int label : touched_) {
    int c = labelCounts_[label];
    if (c > best.second || (c == best.second && label < best.first)) best = {label, c};
    labelCounts_[label] = 0;
  }
  return best;
}

// How far feature f looks from the letter being converted: letters by their
// distance from it, fed-back labels by their age (1 for the latest).
int Grower::distance(int f) const {
  const int left = options_.left, right = options_.right;
  if (f < left) return left - f;
  if (f <= left + right) return f - left;
  return f - left - right;
}

// The feature to split on, or -1 when no feature tells the labels apart:
// the best gain ratio among the features with a positive gain, each divided
// by 1 + a penalty x its distance (leftDistancePenalty for letters to the
// left, distancePenalty for the rest), so that near context is asked before
// far context: far letters tell words apart more than they tell
// sounds apart, and a new word's far letters are the likeliest to fall to a
// switch's default. Gains are in
// units of n nats, from the counts of (value, label) pairs. A value seen
// only once at this node is a hint that the value of a new word will often
// not be among the cases at all and fall to the default, so each such value
// costs unseenPenalty times the node's entropy per sample.
int Grower::bestFeature(int begin, int end) {
  const int n = end - begin;
  const size_t width = samples_.names.size();
  double labelTerm = 0;
  touched_.clear();
  for (int i = begin; i < end; ++i) {
    int label = samples_.labels[order_[i]];
    if (labelCounts_[label]++ == 0) touched_.push_back(label);
  }
  for (int label : touched_) labelTerm += xlogx_[labelCounts_[label]], labelCounts_[label] = 0;
  const double entropy = xlogx_[n] - labelTerm;

  int best = -1;
  double bestScore = 0;
  for (int f = 0; f < samples_.featureCount; ++f) {
    touched_.clear();
    touchedValues_.clear();
    for (int i = begin; i < end; ++i) {
      int sample = order_[i], value = feature(sample, f);
      size_t cell = value * width + samples_.labels[sample];
      if (cells_[cell]++ == 0) touched_.push_back(static_cast<int>(cell));
      if (valueCounts_[value]++ == 0) touchedValues_.push_back(value);
    }
    double cellTerm = 0, valueTerm = 0;
    int singletons = 0;
    for (int cell : touched_) cellTerm += xlogx_[cells_[cell]], cells_[cell] = 0;
    for (int value : touchedValues_) {
      singletons += valueCounts_[value] == 1;
      valueTerm += xlogx_[valueCounts_[value]], valueCounts_[value] = 0;
    }
    double gain = entropy - (valueTerm - cellTerm);
    if (gain <= kEpsilon * n) continue;
    gain -= options_.unseenPenalty * singletons * entropy / n;
    double score = gain;
    if (options_.gainRatio) score /= std::max(xlogx_[n] - valueTerm, kEpsilon);
    double penalty = f < options_.left ? options_.leftDistancePenalty : options_.distancePenalty;
    score /= 1 + penalty * distance(f);
    if (best < 0 || score > bestScore) best = f, bestScore = score;
  }
  return best;
}

Grown Grower::grow(int begin, int end, int depth) {
  const int n = end - begin;
  auto [majorityLabel, majorityCount] = majority(begin, end);
  auto leaf = [&, label = majorityLabel, errors = n - majorityCount] {
    Grown grown{std::make_unique<TreeNode>(), errors, 1};
    grown.node->label = label;
    return grown;
  };
  if (majorityCount == n || n < options_.minSplit || depth >= kMaxTreeDepth) return leaf();
  int f = bestFeature(begin, end);
  if (f < 0) return leaf();

  // Partition by the feature's value, the most frequent values first, since
  // the converter scans cases in order.
  touchedValues_.clear();
  for (int i = begin; i < end; ++i) {
    int value = feature(order_[i], f);
    if (valueCounts_[value]++ == 0) touchedValues_.push_back(value);
  }
  std::vector<Group> groups;
  for (int value : touchedValues_) groups.push_back({value, 0, valueCounts_[value]});
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return a.size != b.size ? a.size > b.size : a.value < b.value;
  });
  int start = begin;
  for (Group& group : groups) {
    group.start = start;
    valueCounts_[group.value] = start;  // next free slot of the value
    start += group.size;
  }
  for (int i = begin; i < end; ++i) scratch_[valueCounts_[feature(order_[i], f)]++] = order_[i];
  std::copy(scratch_.begin() + begin, scratch_.begin() + end, order_.begin() + begin);
  for (const Group& group : groups) valueCounts_[group.value] = 0;

  // Values never seen fall to the default label: the majority label of the
  // rarest values' samples, which behave most like unseen ones, or of all
  // samples when defaultFrom is 0.
  auto node = std::make_unique<TreeNode>();
  node->feature = f;
  node->label = defaultLabel(groups, majorityLabel);
  Grown grown{nullptr, 0, 0};
  for (const Group& group : groups) {
    if (group.size < options_.minCase) {
      // Too rare for a case: the default answers for these samples.
      for (int i = group.start; i < group.start + group.size; ++i)
        grown.errors += samples_.labels[order_[i]] != node->label;
      continue;
    }
    Grown child = grow(group.start, group.start + group.size, depth + 1);
    grown.errors += child.errors;
    grown.leaves += child.leaves;
    bool repeatsDefault = child.node->feature < 0 && child.node->label == node->label;
    if (!repeatsDefault) node->cases.emplace_back(group.value, std::move(child.node));
  }
  if (node->cases.empty() ||
      grown.errors + options_.pruneCost * grown.leaves >= n - majorityCount)
    return leaf();
  grown.node = std::move(node);
  if (++switches % 10000 == 0 && progress_) progress_(std::to_string(switches) + " switches");
  return grown;
}

// The majority label of the samples whose value was seen at most
// defaultFrom times or gets no case, or `fallback` when there are none.
int Grower::defaultLabel(const std::vector<Group>& groups, int fallback) {
  touched_.clear();
  for (const Group& group : groups) {
    if (group.size > options_.defaultFrom && group.size >= options_.minCase) continue;
    for (int i = group.start; i < group.start + group.size; ++i) {
      int label = samples_.labels[order_[i]];
      if (labelCounts_[label]++ == 0) touched_.push_back(label);
    }
  }
  int best = fallback, bestCount = 0;
  for (int label : touched_) {
    int c = labelCounts_[label];
    if (c > bestCount || (c == bestCount && label < best)) bestCount = c, best = label;
    labelCounts_[label] = 0;
  }
  return best;
}

int countSwitches(const TreeNode& node) {
  int count = node.feature >= 0;
  for (const auto& [value, child] : node.cases) count += countSwitches(*child);
  return count;
}

// A switch and its leaf cases on one line; a nested switch starts a line of
// its own. Indenting by depth would double the size of a large model.
void writeNode(std::ostream& out, const TreeNode& node, const TrainedTree& tree) {
  out << "[ " << node.feature + 1 << ' ' << tree.names[node.label];
  for (const auto& [value, child] : node.cases) {
    out << ' ' << tree.names[value];
    if (child->feature < 0) {
      out << ' ' << tree.names[child->label];
    } else {
      out << '\n';
      writeNode(out, *child, tree);
    }
  }
  out << " ]";
}

}  // namespace

TrainedTree growTree(const std::vector<AlignedWord>& words, const TreeOptions& options,
                     const Progress& progress) {
  Samples samples = buildSamples(words, options);
  Grower grower(samples, options, progress);
  TrainedTree tree;
  tree.samples = static_cast<int>(samples.labels.size());
  Grown grown = grower.grow(0, tree.samples, 1);
  tree.root = std::move(grown.node);
  tree.leaves = grown.leaves;
  tree.trainingErrors = grown.errors;
  tree.switches = countSwitches(*tree.root);
  tree.names = std::move(samples.names);
  return tree;
}

std::string attributeLine(const TreeOptions& options) {
  return std::string(options.left, 'L') + "T" + std::string(options.right, 'R') +
         std::string(options.feedback, options.rightToLeft ? 'P' : 'Q');
}

void writeModel(std::ostream& out, const TrainedTree& tree, const TreeOptions& options,
                const std::vector<std::string>& comments, const std::vector<SuffixRule>& rules) {
  for (const std::string& comment : comments) out << "## " << comment << '\n';
  for (const SuffixRule& rule : rules) out << "suffix " << formatSuffixRule(rule) << '\n';
  out << attributeLine(options) << '\n';
  if (tree.root->feature < 0) {
    // A model file's tree is always a switch: test the letter, no cases.
    out << "[ " << options.left + 1 << ' ' << tree.names[tree.root->label] << " ]\n";
    return;
  }
  writeNode(out, *tree.root, tree);
  out << '\n';
}
