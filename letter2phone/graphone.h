// Letter-to-phone conversion with a joint-sequence (graphone) model.
//
// A graphone is one letter paired with the phones it gives: none ("_"), one,
// or two joined by "+" ("x k+s"), exactly the labels of the aligned
// dictionary the trees learn from. The model is a backoff n-gram model over
// graphones: the probability of the next graphone given the last n-1 of the
// word, backing off to shorter histories. A word's pronunciation is the
// most likely graphone sequence whose letters spell it, found by a beam
// search over the letters; the search counts primary stresses, so that a word
// with a vowel gets exactly one.
//
// The model file, after its "##" comment lines:
//
//   graphone ORDER                  the kind and the n-gram order, 1 to 20
//   graphones G                     then G lines, "letter label", numbered
//   a _                             1 to G, sorted by letter byte and then
//   a {1                            label; number 0 is the word boundary
//   ...
//   vowels @ A ...                  optional: phones that are vowels besides
//                                   those some label stresses
//   ngrams M                        then M lines, one n-gram each, in the
//   1 0 -1.2 -0.31                  depth-first order of a trie: depth (its
//   2 5 -0.7                        order), last graphone, log10 probability,
//   ...                             log10 backoff weight (0 when left out)
//
// A line of depth d extends the n-gram of the latest line of depth d-1; the
// children of an n-gram come in increasing graphone order. Every n-gram's
// shorter suffix must be in the model too, as the trainer writes it. The
// word boundary starts every word's history and ends it as its last event.
//
// In memory the model is a handful of flat arrays of numbers, a node per
// n-gram in breadth-first order with the children of each node contiguous;
// the converter works on views of them (`GraphoneArrays`), which a compiled
// voice image maps from its file.
//
// The word tag plays no part: a graphone model converts a word alike
// whatever its tag.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "letter2phone/letter2phone.h"

struct GraphoneModel {
  int order = 0;
  // Graphones, indexed 1..G; index 0 is the word boundary.
  std::vector<unsigned char> letter;   // [G + 1]
  std::vector<uint32_t> labelBegin;    // [G + 2], into labels
  std::string labels;                  // labels back to back, "_" as ""
  std::vector<uint8_t> stresses;       // primary stresses of each label
  std::vector<uint8_t> firstVowel;     // 1 + index of the label's first vowel
                                       // (a phone some label stresses or the
                                       // "vowels" line names), or 0
  std::vector<uint32_t> letterBegin;   // [257]: graphones of byte b are
                                       // letterBegin[b] .. letterBegin[b+1]-1
  // N-gram nodes; node 0 is the empty history (the root), then the n-grams
  // of order 1, 2, ..., each order sorted by parent and then graphone.
  std::vector<int32_t> token;          // last graphone of the n-gram
  std::vector<float> logProb;          // log10 P(token | parent's n-gram)
  std::vector<float> backoff;          // log10 backoff weight as a history
  std::vector<uint32_t> suffix;        // the n-gram without its first graphone
  std::vector<uint32_t> childBegin;    // [nodes + 1]
  uint32_t firstTopNode = 0;           // first node of the highest order

  size_t graphoneCount() const { return letter.size() - 1; }
  size_t nodeCount() const { return token.size(); }
  std::string_view label(size_t graphone) const {
    return std::string_view(labels).substr(labelBegin[graphone],
                                           labelBegin[graphone + 1] - labelBegin[graphone]);
  }
};

// Read-only views of a model's arrays, laid out as in `GraphoneModel`:
// what the converter decodes with, whether the arrays are its own or
// mapped from a compiled voice image.
struct GraphoneArrays {
  int order = 0;
  std::span<const unsigned char> letter;
  std::span<const uint32_t> labelBegin;
  std::string_view labels;
  std::span<const uint8_t> stresses;
  std::span<const uint8_t> firstVowel;
  std::span<const uint32_t> letterBegin;
  std::span<const int32_t> token;
  std::span<const float> logProb;
  std::span<const float> backoff;
  std::span<const uint32_t> suffix;
  std::span<const uint32_t> childBegin;
  uint32_t firstTopNode = 0;

  size_t graphoneCount() const { return letter.size() - 1; }
  size_t nodeCount() const { return token.size(); }
  std::string_view label(size_t graphone) const {
    return labels.substr(labelBegin[graphone], labelBegin[graphone + 1] - labelBegin[graphone]);
  }
  // True when the arrays' sizes agree and the tables of graphones, labels
  // and letters are in order: what a start checks of a mapped model, in
  // time that does not grow with the n-grams. The n-gram nodes are checked
  // as decoding reaches them; a damaged one stops the program with a
  // message. Arrays that the reader built always pass both.
  bool sound() const;
};

// The views of `model`'s own arrays.
GraphoneArrays arraysOf(const GraphoneModel& model);

// True for the line that names a graphone model: "graphone" as its first word.
bool isGraphoneKindLine(std::string_view line);

// Reads the rest of a graphone model file; `kindLine` is its "graphone N"
// line, which was line `lineNumber` of the file. Errors are fatal (code -1)
// and name the file line.
GraphoneModel readGraphoneModel(std::istream& in, std::string_view kindLine, long lineNumber);

// The pronunciations of word pieces decoded so far with one model: names and
// rare words come back again and again in a text. Converters over the same
// model may share one, from as many threads as they run on (a loaded voice's
// copies side by side); it holds a bounded number and starts afresh when
// full.
class GraphoneMemo {
 public:
  struct Piece {
    std::vector<int> graphones;
    uint8_t stress = 0;
  };
  // Copies the remembered pronunciation of `piece` into `found`; false
  // when there is none.
  bool find(const std::string& piece, Piece& found) const;
  void remember(std::string piece, const Piece& decoded);

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Piece> pieces_;
};

class Letter2PhoneGraphone : public Letter2Phone {
 public:
  static constexpr int kBeamWidth = 30;
  // Words longer than this are converted in pieces of this many letters.
  static constexpr size_t kMaxPiece = 256;

  explicit Letter2PhoneGraphone(GraphoneModel model);
  // A converter over arrays kept alive by `storage` (a mapped file), which
  // remembers its words in `memo` (shared with other converters over the
  // same arrays) or in one of its own; null when the arrays are not sound.
  static std::unique_ptr<Letter2PhoneGraphone> view(const GraphoneArrays& arrays,
                                                    std::shared_ptr<const void> storage,
                                                    std::shared_ptr<GraphoneMemo> memo = nullptr);

  void convertLetters(PhoneList& phones, std::string_view word,
                      const std::string_view* extra) override;

  // The graphones of the word's most likely pronunciation, in letter order;
  // letters the model has no graphone for are left out.
  const std::vector<int>& decode(std::string_view word);

  const GraphoneArrays& model() const { return model_; }

 private:
  struct Hypothesis {
    double score;
    uint32_t node;     // history: the longest n-gram of it the model holds
    uint8_t stress;    // see StressState in graphone.cpp
    int32_t trace;     // into traces_, -1 at the start; a candidate's
                       // predecessor until it is kept
    int32_t graphone;  // a candidate's latest graphone
  };
  struct Trace {
    int32_t graphone;
    int32_t previous;
  };

  // One graphone that can follow a history: its log10 probability there
  // (backoff weights included) and the history it leads to.
  struct Step {
    double score;
    uint32_t node;
    int32_t graphone;
  };
  // The steps of one letter's graphones (or of the word boundary) after one
  // history, as stepPool_[begin, end) in graphone order; `best` is the
  // highest of their scores.
  struct StepSlot {
    uint64_t key;  // 0 for a free slot
    uint32_t begin, end;
    double best;
  };

  void prepareScratch();
  void decodePiece(std::string_view piece);
  // The pronunciation of `piece`, from the memo or else decoded and
  // remembered.
  const GraphoneMemo::Piece& decodedPiece(std::string_view piece);
  // Scores every graphone in [first, last) after `history`, into
  // stepScore_ / stepNode_ (index graphone - first); unreachable ones get
  // stepNode_ = UINT32_MAX.
  void scoreNext(uint32_t history, uint32_t first, uint32_t last);
  // The steps of the graphones of `letter` (256: the word boundary) after
  // `history`, from the cache or else scored and cached.
  const StepSlot& steps(uint32_t history, unsigned letter);
  void addCandidate(const Hypothesis& candidate);

  // Over `arrays`, or over `owned`'s arrays when `arrays` is null.
  Letter2PhoneGraphone(GraphoneModel owned, std::shared_ptr<const void> storage,
                       const GraphoneArrays* arrays, std::shared_ptr<GraphoneMemo> memo);

  GraphoneModel owned_;                   // the arrays, when read from a file
  std::shared_ptr<const void> storage_;   // or where they are mapped
  GraphoneArrays model_;
  uint32_t startNode_ = 0;
  // Scratch reused from word to word, so converting allocates nothing once
  // the buffers have grown to the longest word seen.
  std::vector<Hypothesis> beam_, candidates_;
  std::vector<Trace> traces_;
  std::vector<double> stepScore_;
  std::vector<uint32_t> stepNode_;
  std::vector<uint32_t> slotStamp_, slotCandidate_;
  // The steps of the (history, letter) pairs met so far, kept from word to
  // word: words share most of their histories. An open-addressing table
  // of fixed size, emptied whenever it or the pool fills up.
  // Both are left to the kernel to zero (the slots) or not at all (the
  // pool), so that their pages are touched only as they fill.
  struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
  };
  std::unique_ptr<StepSlot[], FreeMemory> stepSlotMemory_;
  std::unique_ptr<Step[]> stepPoolMemory_;
  std::span<StepSlot> stepSlots_;
  std::span<Step> stepPool_;
  size_t stepSlotsUsed_ = 0, stepPoolUsed_ = 0;
  std::vector<uint8_t> stressClass_;  // of each graphone, see graphone.cpp
  uint32_t stamp_ = 0;
  std::vector<int> result_, piece_;
  std::shared_ptr<GraphoneMemo> memo_;
  GraphoneMemo::Piece decoded_;  // the latest piece's, as decodedPiece gives it
  uint8_t pieceStress_ = 0;  // stress state of the latest piece's pronunciation
};
