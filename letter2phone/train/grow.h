// Growing a letter-to-phone decision tree from aligned words, and writing it
// as a model file the voices load.
//
// Every letter of every aligned word is one sample: its features are those
// the converter will see (a window of letters and the labels fed back from
// the side already converted, see letter2phone/letter2phone.h) and its class
// is its aligned label. While training, the fed-back labels are the aligned
// ones.
//
// The tree is grown top down. Each switch tests the feature with the best
// gain ratio (or information gain), less a penalty for values seen only once,
// which predict that new words will often bring values never seen, and
// scaled down with the feature's distance from the letter being converted. Every
// value seen often enough gets a case of its own; samples of rarer values,
// and values never seen, fall to the switch's default label, the majority
// label of the samples of the rarest values.
// Growth stops at pure nodes, small nodes, and the depth limit of the model
// format. A subtree that does not remove more training errors than it costs
// (pruneCost errors per leaf) is pruned back to a leaf, and a case that would
// only repeat the default is left out.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "letter2phone/letter2phone.h"

struct AlignedWord {
  std::string word;
  std::vector<std::string> labels;  // one a letter: "_", "p" or "p+q"
};

struct TreeOptions {
  int left = 5;
  int right = 3;
  int feedback = 5;
  bool rightToLeft = true;  // convert from the last letter; feedback from the right
  bool gainRatio = true;    // choose by gain ratio, else by plain gain
  int minSplit = 2;         // a node with fewer samples is a leaf
  int minCase = 1;          // a value needs this many samples for a case of its own
  int defaultFrom = 10;     // values seen at most this often vote for the default
  double unseenPenalty = 0.5;  // gain lost per value seen once, in node entropies
  double distancePenalty = 0.3;  // score divided by 1 + this x the feature's distance
  double leftDistancePenalty = 0.15;  // the same for letters to the left
  double pruneCost = 0;     // training errors a leaf must save to be kept
};

struct TreeNode {
  int feature = -1;  // 0-based feature index; -1 for a leaf
  int label = 0;     // the leaf's label, or the switch's default
  std::vector<std::pair<int, std::unique_ptr<TreeNode>>> cases;  // value -> child
};

struct TrainedTree {
  std::vector<std::string> names;  // values and labels by id; id 0 is "-"
  std::unique_ptr<TreeNode> root;
  int samples = 0;
  int switches = 0;
  int leaves = 0;
  int trainingErrors = 0;
};

using Progress = std::function<void(const std::string&)>;

TrainedTree growTree(const std::vector<AlignedWord>& words, const TreeOptions& options,
                     const Progress& progress = {});

// Writes the model file: the `comments` as "##" lines, the suffix rules,
// the attribute line, then the tree, one case a line.
void writeModel(std::ostream& out, const TrainedTree& tree, const TreeOptions& options,
                const std::vector<std::string>& comments,
                const std::vector<SuffixRule>& rules = {});

// The attribute line for the options, such as "LLLLLTRRRRPPPP".
std::string attributeLine(const TreeOptions& options);
