// A decision tree as two flat arrays: the form the converters evaluate.
//
// The switches of a tree sit in one array in the order their "[" appears in
// the text (parents before children), each naming its feature, its default
// label and a run of cases in a second array. A case holds a value and what
// it leads to: a label, or a nested switch further down the array. Values
// and labels are small indices into the tree's own list of symbols. So a
// tree is a few allocations instead of one per node, it can be written to a
// file and used in place from a read-only mapping, and since a child always
// comes after its parent, evaluation ends on any arrays that pass the check
// in `view`.
//
// `readFlatTree` reads the same text as `readDecisionTree`, with the same
// messages for the same faults; evaluating, sizing and writing as C give
// what the node classes give for that text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

#include "tree/decision.h"

class FlatTree : public Decision {
 public:
  struct Switch {
    int32_t feature;        // 1-based index into the feature vector
    uint32_t defaultLabel;  // symbol index
    uint32_t firstCase;     // index of the first case in the case array
    uint32_t caseCount;
  };
  struct Case {
    uint32_t value;  // symbol index
    uint32_t next;   // a switch index, or kLeaf | a label's symbol index
  };
  static constexpr uint32_t kLeaf = 0x80000000u;

  // A tree over arrays it owns.
  FlatTree(std::vector<Switch> switches, std::vector<Case> cases, std::vector<Symbol> symbols);
  // A tree over arrays kept alive by `storage` (a mapped file), or null
  // when they do not form a tree testing features 1..featureCount only: an
  // index or a feature out of range, or a child that does not come after
  // its parent.
  static std::unique_ptr<FlatTree> view(std::span<const Switch> switches,
                                        std::span<const Case> cases,
                                        std::vector<Symbol> symbols,
                                        std::shared_ptr<const void> storage, int featureCount);

  const Symbol& evaluate(const FeatureVector& features) const override;
  int size() const override;
  void printC(std::ostream& out, int depth) const override;

  std::span<const Switch> switches() const { return switches_; }
  std::span<const Case> cases() const { return cases_; }
  const std::vector<Symbol>& symbols() const { return symbols_; }
  // The first switch, in text order, whose feature is outside 1..count;
  // null when there is none.
  const Switch* firstFeatureOutside(int count) const;

 private:
  FlatTree() = default;

  std::vector<Switch> ownedSwitches_;
  std::vector<Case> ownedCases_;
  std::shared_ptr<const void> storage_;
  std::span<const Switch> switches_;
  std::span<const Case> cases_;
  std::vector<Symbol> symbols_;
  int checkedFeatureCount_ = 0;  // features known to be in 1..this; 0: unknown
};

static_assert(sizeof(FlatTree::Switch) == 16 && sizeof(FlatTree::Case) == 8,
              "flat tree records are written to files as they are");

// Reads one tree from the rest of `in`, as readDecisionTree does (the root
// is a switch); errors are fatal (code -1) with its messages. The whole rest
// of the stream is consumed.
std::unique_ptr<FlatTree> readFlatTree(std::istream& in);
