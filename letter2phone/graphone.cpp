// Reading a graphone model and converting words with it (see graphone.h).
#include "letter2phone/graphone.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <istream>
#include <new>
#include <set>

#include "base/fatal.h"
#include "base/packed_key.h"
#include "base/scan.h"
#include "base/stream_bytes.h"

namespace {

constexpr int kMaxOrder = 20;
constexpr uint32_t kUnreached = UINT32_MAX;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Walks the lines of the file's text, counting them for messages.
class Lines {
 public:
  // The text is the rest of the model's file, mapped or read whole.
  Lines(StreamBytes bytes, long lineNumber)
      : bytes_(std::move(bytes)), text_(bytes_.text()), line_(lineNumber) {}
  bool next(std::string_view& line) {
    if (!peek(at_, line)) return false;
    ++line_;
    return true;
  }
  // The line at `at`, which then moves past it: to look ahead.
  bool peek(size_t& at, std::string_view& line) const {
    if (at >= text_.size()) return false;
    size_t end = text_.find('\n', at);
    if (end == std::string::npos) end = text_.size();
    line = text_.substr(at, end - at);
    at = end + 1;
    return true;
  }
  size_t position() const { return at_; }
  long number() const { return line_; }

 private:
  StreamBytes bytes_;
  std::string_view text_;
  size_t at_ = 0;
  long line_;
};

// Fields of one line, separated by blanks.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}
  bool next(std::string_view& field) {
    while (at_ < line_.size() && isBlank(line_[at_])) ++at_;
    if (at_ >= line_.size()) return false;
    size_t start = at_;
    while (at_ < line_.size() && !isBlank(line_[at_])) ++at_;
    field = line_.substr(start, at_ - start);
    return true;
  }
  bool done() {
    while (at_ < line_.size() && isBlank(line_[at_])) ++at_;
    return at_ >= line_.size();
  }
  template <typename Number>
  bool number(Number& value) {
    std::string_view field;
    if (!next(field)) return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
  }

 private:
  std::string_view line_;
  size_t at_ = 0;
};

// "WORD COUNT" with COUNT from 0 to `most`.
size_t countLine(Lines& lines, const char* word, size_t most) {
  std::string_view line;
  if (!lines.next(line)) modelLineError(lines.number(), "the file ends before the \"%s\" line", word);
  Fields fields(line);
  std::string_view name;
  long count = -1;
  if (!fields.next(name) || name != word || !fields.number(count) || !fields.done() || count < 0 ||
      static_cast<unsigned long>(count) > most)
    modelLineError(lines.number(), "expected \"%s COUNT\" with COUNT from 0 to %zu, found \"%.*s\"", word,
               most, static_cast<int>(std::min<size_t>(line.size(), 60)), line.data());
  return static_cast<size_t>(count);
}

// The phones of a label, "_" being none.
std::vector<std::string_view> labelParts(std::string_view label) {
  std::vector<std::string_view> parts;
  if (label == "_") return parts;
  while (true) {
    size_t plus = label.find('+');
    parts.push_back(label.substr(0, plus));
    if (plus == std::string_view::npos) return parts;
    label.remove_prefix(plus + 1);
  }
}

std::string_view baseName(std::string_view phone) {
  return phone.size() > 1 && phone.back() == '1' ? phone.substr(0, phone.size() - 1) : phone;
}

void readGraphones(Lines& lines, GraphoneModel& model) {
  size_t count = countLine(lines, "graphones", 1000000);
  model.letter.assign(1, 0);
  model.labelBegin.assign(2, 0);  // the boundary's empty label
  std::vector<std::string> labelTexts(1);
  std::set<std::string_view> stressable;
  for (size_t g = 1; g <= count; ++g) {
    std::string_view line, letter, label;
    if (!lines.next(line))
      modelLineError(lines.number(), "the file ends after %zu of the %zu graphones", g - 1, count);
    Fields fields(line);
    if (!fields.next(letter) || letter.size() != 1 || !fields.next(label) || !fields.done())
      modelLineError(lines.number(), "a graphone is one letter, a blank and a label");
    std::vector<std::string_view> parts = labelParts(label);
    for (std::string_view part : parts) {
      if (part.empty() || part == "1")
        modelLineError(lines.number(), "the label %.*s names an empty phone",
                   static_cast<int>(label.size()), label.data());
      if (part.back() == '1') stressable.insert(baseName(part));
    }
    auto byte = static_cast<unsigned char>(letter[0]);
    if (g > 1 && (byte < model.letter.back() ||
                  (byte == model.letter.back() && label <= labelTexts.back())))
      modelLineError(lines.number(), "graphones must be sorted by letter and label, without repeats");
    model.letter.push_back(byte);
    labelTexts.emplace_back(label);
  }
  // An optional line "vowels NAME..." names vowels that no label stresses.
  size_t at = lines.position();
  std::string_view line, word;
  if (lines.peek(at, line) && Fields(line).next(word) && word == "vowels") {
    lines.next(line);
    Fields names(line);
    names.next(word);
    while (names.next(word)) stressable.insert(word);
  }
  model.stresses.assign(count + 1, 0);
  model.firstVowel.assign(count + 1, 0);
  for (size_t g = 1; g <= count; ++g) {
    std::vector<std::string_view> parts = labelParts(labelTexts[g]);
    for (size_t k = 0; k < parts.size(); ++k) {
      if (parts[k].back() == '1') ++model.stresses[g];
      if (stressable.count(baseName(parts[k])) && !model.firstVowel[g])
        model.firstVowel[g] = static_cast<uint8_t>(k + 1);
    }
    if (labelTexts[g] != "_") model.labels += labelTexts[g];
    model.labelBegin.push_back(static_cast<uint32_t>(model.labels.size()));
  }
  model.letterBegin.assign(257, 0);
  for (size_t g = 1; g <= count; ++g) ++model.letterBegin[model.letter[g] + 1];
  model.letterBegin[0] = 1;
  for (int b = 0; b < 256; ++b) model.letterBegin[b + 1] += model.letterBegin[b];
}

// Number parsing for the n-gram lines, which are most of a model file: plain
// digits, and decimals without exponent as the trainer writes them.

bool parseCount(const char*& p, const char* end, uint32_t& value) {
  const char* start = p;
  uint64_t v = 0;
  while (p < end && isAsciiDigit(*p) && v <= UINT32_MAX) v = v * 10 + static_cast<uint64_t>(*p++ - '0');
  value = static_cast<uint32_t>(v);
  return p != start && v <= UINT32_MAX;
}

bool parseDecimal(const char*& p, const char* end, float& value) {
  static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  uint64_t mantissa = 0;
  int digits = 0, decimals = 0;
  for (; p < end && isAsciiDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
  if (p < end && *p == '.')
    for (++p; p < end && isAsciiDigit(*p); ++p, ++digits, ++decimals)
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
  if (digits == 0 || digits > 17) return false;
  double v = static_cast<double>(mantissa) / kScale[decimals];
  value = static_cast<float>(negative ? -v : v);
  return true;
}

// After a number: at least one blank before the next field, or the end.
bool fieldEnds(const char*& p, const char* end) {
  if (p < end && !isBlank(*p)) return false;
  while (p < end && isBlank(*p)) ++p;
  return true;
}

// The depth of an n-gram line, 0 if it has none.
uint32_t depthOf(std::string_view line) {
  const char* p = line.data();
  const char* end = p + line.size();
  while (p < end && isBlank(*p)) ++p;
  uint32_t depth = 0;
  return parseCount(p, end, depth) ? depth : 0;
}

// Reads the n-grams straight into their places: a first pass over the lines
// counts the n-grams of each order, which fixes where each order starts.
void readNGrams(Lines& lines, GraphoneModel& model) {
  const size_t count = countLine(lines, "ngrams", UINT32_MAX / 2);
  const uint32_t order = static_cast<uint32_t>(model.order);
  std::vector<uint32_t> offset(order + 2, 0);
  {
    size_t at = lines.position();
    std::string_view line;
    for (size_t n = 0; n < count && lines.peek(at, line); ++n) {
      uint32_t depth = depthOf(line);
      if (depth >= 1 && depth <= order) ++offset[depth + 1];
    }
  }
  offset[1] = 1;
  for (uint32_t d = 1; d <= order; ++d) offset[d + 1] += offset[d];
  const size_t nodes = offset[order + 1];
  model.token.assign(nodes, -1);
  model.logProb.assign(nodes, 0);
  model.backoff.assign(nodes, 0);
  model.childBegin.assign(nodes + 1, 0);  // first child counts, then sums
  std::vector<uint32_t> lineOf(nodes, 0);
  std::vector<uint32_t> next(offset.begin(), offset.end() - 1);  // next place of each order
  std::vector<uint32_t> lastParent(order + 1, UINT32_MAX);
  uint32_t depth = 0;  // of the latest n-gram
  for (size_t n = 0; n < count; ++n) {
    std::string_view text;
    if (!lines.next(text))
      modelLineError(lines.number(), "the file ends after %zu of the %zu n-grams", n, count);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && isBlank(*p)) ++p;
    uint32_t d = 0, token = 0;
    float logProb = 0, backoff = 0;
    if (!parseCount(p, end, d) || !fieldEnds(p, end) || !parseCount(p, end, token) ||
        !fieldEnds(p, end))
      modelLineError(lines.number(), "an n-gram line is a depth, a graphone number and a log10 probability");
    if (!parseDecimal(p, end, logProb) || !fieldEnds(p, end) || !(logProb <= 0 && logProb >= -99))
      modelLineError(lines.number(), "bad probability: a log10 probability is a decimal from -99 to 0");
    if (p < end && (!parseDecimal(p, end, backoff) || !fieldEnds(p, end) || !(backoff >= -99 && backoff <= 99)))
      modelLineError(lines.number(), "bad probability: a log10 backoff weight is a decimal from -99 to 99");
    if (p < end) modelLineError(lines.number(), "an n-gram line ends after its backoff weight");
    if (d < 1 || d > order || d > depth + 1)
      modelLineError(lines.number(), "n-gram depth %u after depth %u in a model of order %u", d, depth, order);
    if (token > model.graphoneCount())
      modelLineError(lines.number(), "graphone %u is not 0 to %zu", token, model.graphoneCount());
    const uint32_t parent = d == 1 ? 0 : next[d - 1] - 1;
    const uint32_t at = next[d]++;
    if (at >= offset[d + 1]) modelLineError(lines.number(), "the n-grams are miscounted");  // cannot happen
    if (lastParent[d] == parent && model.token[at - 1] >= static_cast<int32_t>(token))
      modelLineError(lines.number(), "the n-grams after one history must come in increasing graphone order");
    lastParent[d] = parent;
    model.token[at] = static_cast<int32_t>(token);
    model.logProb[at] = logProb;
    model.backoff[at] = backoff;
    lineOf[at] = static_cast<uint32_t>(lines.number());
    ++model.childBegin[parent + 1];
    depth = d;
  }
  // Children are contiguous and come in the order of their parents, so each
  // node's first child follows the previous node's last.
  model.childBegin[0] = 1;
  for (size_t k = 0; k < nodes; ++k) model.childBegin[k + 1] += model.childBegin[k];
  // Each n-gram's suffix is its parent's suffix followed by its graphone;
  // the children of one parent share the parent's suffix and come in
  // increasing order, so each search starts where the previous one ended.
  model.suffix.assign(nodes, 0);
  for (uint32_t parent = offset[1]; parent < nodes; ++parent) {
    const int32_t* found = model.token.data() + model.childBegin[model.suffix[parent]];
    const int32_t* last = model.token.data() + model.childBegin[model.suffix[parent] + 1];
    for (uint32_t child = model.childBegin[parent]; child < model.childBegin[parent + 1]; ++child) {
      found = std::lower_bound(found, last, model.token[child]);
      if (found == last || *found != model.token[child])
        modelLineError(lineOf[child], "the n-gram's shorter suffix is not in the model");
      model.suffix[child] = static_cast<uint32_t>(found - model.token.data());
    }
  }
  model.firstTopNode = offset[order];
}

}  // namespace

bool isGraphoneKindLine(std::string_view line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return false;
  line.remove_prefix(start);
  return line.substr(0, 8) == "graphone" && (line.size() == 8 || isBlank(line[8]));
}

GraphoneModel readGraphoneModel(std::istream& in, std::string_view kindLine, long lineNumber) {
  GraphoneModel model;
  Fields kind(kindLine);
  std::string_view word;
  if (!kind.next(word) || !kind.number(model.order) || !kind.done() || model.order < 1 ||
      model.order > kMaxOrder)
    modelLineError(lineNumber, "expected \"graphone ORDER\" with ORDER from 1 to %d", kMaxOrder);
  Lines lines(readRest(in), lineNumber);
  readGraphones(lines, model);
  readNGrams(lines, model);
  std::string_view line;
  while (lines.next(line)) {
    Fields rest(line);
    if (!rest.done()) modelLineError(lines.number(), "text after the last n-gram");
  }
  return model;
}

// ---------------------------------------------------------------------------
// Decoding

namespace {

// How far a hypothesis is along the rule of one primary stress.
enum StressState : uint8_t {
  kNoVowel,       // no vowel yet: a word may end so
  kUnstressed,    // vowels, none stressed: may not end so
  kStressed,      // exactly one primary stress
  kOverstressed,  // more than one: kept only as a last resort
};

// A broken stress rule costs this much (log10): any hypothesis that keeps
// the rule wins over one that breaks it.
constexpr double kRulePenalty = 1000;
// Candidates this much (log10) below the best one of a letter are dropped.
constexpr double kScoreMargin = 5;

constexpr uint8_t nextStress(uint8_t state, int stresses, bool vowel) {
  if (stresses > 0)
    return stresses > 1 || state == kStressed || state == kOverstressed ? kOverstressed : kStressed;
  if (state == kNoVowel && vowel) return kUnstressed;
  return state;
}

// What a graphone does to the stress state depends only on its class: no
// vowel, a vowel without stress, one primary stress, or more.
constexpr int kStressClasses = 4;
constexpr int kStressStates = 4;

constexpr uint8_t stressClassOf(int stresses, bool vowel) {
  return static_cast<uint8_t>(stresses > 1 ? 3 : stresses == 1 ? 2 : vowel ? 1 : 0);
}

struct StressTable {
  uint8_t next[kStressStates][kStressClasses];
  constexpr StressTable() : next() {
    constexpr int kStressesOfClass[kStressClasses] = {0, 0, 1, 2};
    for (int state = 0; state < kStressStates; ++state)
      for (int c = 0; c < kStressClasses; ++c)
        next[state][c] = nextStress(static_cast<uint8_t>(state), kStressesOfClass[c], c == 1);
  }
};
constexpr StressTable kStressTable;

constexpr unsigned kBoundaryLetter = 256;  // steps() key of the word boundary
// The step cache is kept small enough to stay in a core's own cache: on the
// novel a table eight times larger kept more steps but was slower, and
// threads decoding side by side each have one.
constexpr size_t kStepSlots = size_t{1} << 12;
constexpr size_t kStepPool = size_t{1} << 15;
constexpr size_t kRememberedPieces = size_t{1} << 14;

}  // namespace

GraphoneArrays arraysOf(const GraphoneModel& model) {
  return {model.order,      model.letter,   model.labelBegin, model.labels,
          model.stresses,   model.firstVowel, model.letterBegin, model.token,
          model.logProb,    model.backoff,  model.suffix,     model.childBegin,
          model.firstTopNode};
}

namespace {

bool nonDecreasing(std::span<const uint32_t> values) {
  return std::is_sorted(values.begin(), values.end());
}

// Where a decoder finds arrays that do not hold together. Only a mapped
// image can get here: the model reader builds its arrays sound.
[[noreturn]] void damagedModel() {
  fatal(kExitFailure, "Damaged voice image: compile the voice again with speak_compile\n");
}

bool logProbInRange(float p) { return p <= 0 && p >= -99; }
bool backoffInRange(float b) { return b >= -99 && b <= 99; }

}  // namespace

bool GraphoneArrays::sound() const {
  if (order < 1 || order > kMaxOrder || letter.empty()) return false;
  const size_t graphones = graphoneCount();
  if (labelBegin.size() != graphones + 2 || stresses.size() != graphones + 1 ||
      firstVowel.size() != graphones + 1 || letterBegin.size() != 257)
    return false;
  if (labelBegin[0] != 0 || !nonDecreasing(labelBegin) || labelBegin.back() != labels.size())
    return false;
  // Letters' graphones are 1..G: the boundary is never one of them.
  if (letterBegin[0] < 1 || !nonDecreasing(letterBegin) || letterBegin.back() > graphones + 1)
    return false;
  const size_t nodes = nodeCount();
  if (nodes == 0 || nodes >= UINT32_MAX || logProb.size() != nodes || backoff.size() != nodes ||
      suffix.size() != nodes || childBegin.size() != nodes + 1 || firstTopNode > nodes)
    return false;
  // The root's children, where every word starts, lie within the nodes and
  // are not the root itself.
  return childBegin[0] >= 1 && childBegin[0] <= childBegin[1] && childBegin[1] <= nodes;
}

Letter2PhoneGraphone::Letter2PhoneGraphone(GraphoneModel model)
    : Letter2PhoneGraphone(std::move(model), nullptr, nullptr, nullptr) {}

std::unique_ptr<Letter2PhoneGraphone> Letter2PhoneGraphone::view(
    const GraphoneArrays& arrays, std::shared_ptr<const void> storage,
    std::shared_ptr<GraphoneMemo> memo) {
  if (!arrays.sound()) return nullptr;
  return std::unique_ptr<Letter2PhoneGraphone>(
      new Letter2PhoneGraphone(GraphoneModel(), std::move(storage), &arrays, std::move(memo)));
}

// The views are taken of `owned_` once it is in place (a short label text
// lives inside the string itself and would not survive a move).
Letter2PhoneGraphone::Letter2PhoneGraphone(GraphoneModel owned,
                                           std::shared_ptr<const void> storage,
                                           const GraphoneArrays* arrays,
                                           std::shared_ptr<GraphoneMemo> memo)
    : owned_(std::move(owned)),
      storage_(std::move(storage)),
      model_(arrays ? *arrays : arraysOf(owned_)),
      memo_(memo ? std::move(memo) : std::make_shared<GraphoneMemo>()) {
  const int32_t* first = model_.token.data() + model_.childBegin[0];
  const int32_t* last = model_.token.data() + model_.childBegin[1];
  const int32_t* boundary = std::lower_bound(first, last, 0);
  if (boundary != last && *boundary == 0)
    startNode_ = static_cast<uint32_t>(boundary - model_.token.data());
  stressClass_.resize(model_.graphoneCount() + 1);
  for (size_t g = 0; g < stressClass_.size(); ++g)
    stressClass_[g] = stressClassOf(model_.stresses[g], model_.firstVowel[g] != 0);
}

// The decoder's scratch is made with the first word it converts: most runs
// find every word in the lexicon, and these megabytes would cost a start
// its page faults for nothing.
void Letter2PhoneGraphone::prepareScratch() {
  size_t widest = 1;
  for (int b = 0; b < 256; ++b)
    widest = std::max<size_t>(widest, model_.letterBegin[b + 1] - model_.letterBegin[b]);
  stepScore_.resize(widest);
  stepNode_.resize(widest);
  size_t most = kBeamWidth * widest;
  size_t slots = 64;
  while (slots < 2 * most) slots *= 2;
  slotStamp_.assign(slots, 0);
  slotCandidate_.assign(slots, 0);
  beam_.reserve(kBeamWidth);
  candidates_.reserve(most);
  stepSlotMemory_.reset(static_cast<StepSlot*>(std::calloc(kStepSlots, sizeof(StepSlot))));
  if (!stepSlotMemory_) throw std::bad_alloc();
  stepSlots_ = {stepSlotMemory_.get(), kStepSlots};
  const size_t pool = std::max(kStepPool, 2 * widest);
  stepPoolMemory_.reset(new Step[pool]);
  stepPool_ = {stepPoolMemory_.get(), pool};
}

void Letter2PhoneGraphone::scoreNext(uint32_t history, uint32_t first, uint32_t last) {
  const size_t width = last - first;
  std::fill(stepNode_.begin(), stepNode_.begin() + width, kUnreached);
  size_t remaining = width;
  double backedOff = 0;
  const GraphoneArrays& m = model_;
  const size_t nodes = m.nodeCount();
  // A mapped model is checked here, on the nodes a word reaches, rather
  // than all of it at every start: children within the nodes and in
  // increasing order, suffixes before their n-grams (so that backing off
  // ends at the root), logarithms where the reader allows them.
  for (uint32_t node = history;;) {
    const uint32_t from = m.childBegin[node], to = m.childBegin[node + 1];
    if (from > to || to > nodes) damagedModel();
    const int32_t* begin = m.token.data() + from;
    const int32_t* end = m.token.data() + to;
    for (const int32_t* child = std::lower_bound(begin, end, static_cast<int32_t>(first));
         child != end && *child < static_cast<int32_t>(last); ++child) {
      if (*child < static_cast<int32_t>(first) || (child != begin && child[-1] >= *child))
        damagedModel();
      size_t k = static_cast<size_t>(*child) - first;
      if (stepNode_[k] != kUnreached) continue;
      auto at = static_cast<uint32_t>(child - m.token.data());
      if (!logProbInRange(m.logProb[at]) || m.suffix[at] >= at) damagedModel();
      stepScore_[k] = backedOff + m.logProb[at];
      stepNode_[k] = at < m.firstTopNode ? at : m.suffix[at];
      if (--remaining == 0) return;
    }
    if (node == 0) return;
    if (!backoffInRange(m.backoff[node]) || m.suffix[node] >= node) damagedModel();
    backedOff += m.backoff[node];
    node = m.suffix[node];
  }
}

const Letter2PhoneGraphone::StepSlot& Letter2PhoneGraphone::steps(uint32_t history,
                                                                   unsigned letter) {
  const uint64_t key = (uint64_t{history} << 9 | letter) + 1;
  const size_t mask = stepSlots_.size() - 1;
  auto home = [&] { return static_cast<size_t>((key * kHashMultiplier) >> 40) & mask; };
  size_t slot = home();
  for (; stepSlots_[slot].key != 0; slot = (slot + 1) & mask)
    if (stepSlots_[slot].key == key) return stepSlots_[slot];
  const uint32_t first = letter == kBoundaryLetter ? 0 : model_.letterBegin[letter];
  const uint32_t last = letter == kBoundaryLetter ? 1 : model_.letterBegin[letter + 1];
  // A full table starts afresh: every entry can be scored again alike.
  if (2 * (stepSlotsUsed_ + 1) > stepSlots_.size() || stepPoolUsed_ + (last - first) > stepPool_.size()) {
    std::fill(stepSlots_.begin(), stepSlots_.end(), StepSlot{0, 0, 0, 0});
    stepSlotsUsed_ = stepPoolUsed_ = 0;
    slot = home();
  }
  scoreNext(history, first, last);
  StepSlot& filled = stepSlots_[slot];
  filled = {key, static_cast<uint32_t>(stepPoolUsed_), 0, -HUGE_VAL};
  for (uint32_t g = first; g < last; ++g) {
    const size_t k = g - first;
    if (stepNode_[k] == kUnreached) continue;
    stepPool_[stepPoolUsed_++] = {stepScore_[k], stepNode_[k], static_cast<int32_t>(g)};
    filled.best = std::max(filled.best, stepScore_[k]);
  }
  filled.end = static_cast<uint32_t>(stepPoolUsed_);
  ++stepSlotsUsed_;
  return filled;
}

namespace {

template <typename Hypothesis>
bool better(const Hypothesis& a, const Hypothesis& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.node != b.node) return a.node < b.node;
  if (a.stress != b.stress) return a.stress < b.stress;
  if (a.trace != b.trace) return a.trace < b.trace;
  return a.graphone < b.graphone;
}

}  // namespace

// Keeps the better of two candidates with the same history and stress
// state: whatever follows scores them alike.
void Letter2PhoneGraphone::addCandidate(const Hypothesis& candidate) {
  const size_t mask = slotStamp_.size() - 1;
  uint64_t key = uint64_t{candidate.node} * 4 + candidate.stress;
  size_t slot = static_cast<size_t>((key * kHashMultiplier) >> 32) & mask;
  for (; slotStamp_[slot] == stamp_; slot = (slot + 1) & mask) {
    Hypothesis& held = candidates_[slotCandidate_[slot]];
    if (held.node != candidate.node || held.stress != candidate.stress) continue;
    if (better(candidate, held)) held = candidate;
    return;
  }
  slotStamp_[slot] = stamp_;
  slotCandidate_[slot] = static_cast<uint32_t>(candidates_.size());
  candidates_.push_back(candidate);
}

void Letter2PhoneGraphone::decodePiece(std::string_view piece) {
  if (stepSlots_.empty()) prepareScratch();
  const GraphoneArrays& m = model_;
  traces_.clear();
  beam_.assign(1, {0, startNode_, kNoVowel, -1, 0});
  for (unsigned char letter : piece) {
    const uint32_t first = m.letterBegin[letter], last = m.letterBegin[letter + 1];
    if (first == last) continue;
    if (++stamp_ == 0) {
      std::fill(slotStamp_.begin(), slotStamp_.end(), 0);
      stamp_ = 1;
    }
    candidates_.clear();
    // The beam is kept in `better` order (see below): the best candidate is
    // found early and those far below it are not even considered.
    double floor = -HUGE_VAL;
    for (const Hypothesis& from : beam_) {
      if (from.score < floor) break;
      const StepSlot& next = steps(from.node, letter);
      // Candidates below the floor change nothing, not even the floor.
      if (from.score + next.best < floor) continue;
      const uint8_t* nextState = kStressTable.next[from.stress];
      for (const Step* step = stepPool_.data() + next.begin, *end = stepPool_.data() + next.end;
           step != end; ++step) {
        uint8_t stress = nextState[stressClass_[step->graphone]];
        double score = from.score + step->score;
        if (stress == kOverstressed && from.stress != kOverstressed) score -= kRulePenalty;
        if (score < floor) continue;
        floor = std::max(floor, score - kScoreMargin);
        addCandidate({score, step->node, stress, from.trace, step->graphone});
      }
    }
    if (candidates_.empty()) continue;  // no graphone of the letter follows any history
    if (candidates_.size() > kBeamWidth) {
      std::nth_element(candidates_.begin(), candidates_.begin() + kBeamWidth, candidates_.end(),
                       better<Hypothesis>);
      candidates_.resize(kBeamWidth);
    }
    // Traces are numbered in `better` order, so that hypotheses of equal
    // score are told apart by their history, stress, parent and graphone
    // alone, never by the order the search happened to meet them in.
    std::sort(candidates_.begin(), candidates_.end(), better<Hypothesis>);
    for (Hypothesis& kept : candidates_) {
      traces_.push_back({kept.graphone, kept.trace});
      kept.trace = static_cast<int32_t>(traces_.size() - 1);
    }
    beam_.swap(candidates_);
  }
  // The word boundary ends the word; a vowel without stress breaks the rule.
  // Of equal final scores, `better` picks as it keeps candidates.
  size_t best = 0;
  Hypothesis bestEnded{};
  for (size_t i = 0; i < beam_.size(); ++i) {
    const StepSlot& end = steps(beam_[i].node, kBoundaryLetter);
    Hypothesis ended = beam_[i];
    ended.score += end.begin == end.end ? 0 : stepPool_[end.begin].score;
    if (ended.stress == kUnstressed) ended.score -= kRulePenalty;
    if (i == 0 || better(ended, bestEnded)) {
      best = i;
      bestEnded = ended;
    }
  }
  pieceStress_ = beam_[best].stress;
  piece_.clear();
  for (int32_t t = beam_[best].trace; t >= 0; t = traces_[t].previous)
    piece_.push_back(traces_[t].graphone);
  std::reverse(piece_.begin(), piece_.end());
}

const std::vector<int>& Letter2PhoneGraphone::decode(std::string_view word) {
  result_.clear();
  for (size_t at = 0; at < word.size(); at += kMaxPiece) {
    decodePiece(word.substr(at, kMaxPiece));
    result_.insert(result_.end(), piece_.begin(), piece_.end());
  }
  return result_;
}

bool GraphoneMemo::find(const std::string& piece, Piece& found) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto held = pieces_.find(piece);
  if (held == pieces_.end()) return false;
  found.graphones.assign(held->second.graphones.begin(), held->second.graphones.end());
  found.stress = held->second.stress;
  return true;
}

void GraphoneMemo::remember(std::string piece, const Piece& decoded) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pieces_.size() >= kRememberedPieces) pieces_.clear();
  pieces_.emplace(std::move(piece), decoded);
}

// A piece two threads meet at once is decoded by both, alike; the memo is
// locked only to look up and to add, never while decoding.
const GraphoneMemo::Piece& Letter2PhoneGraphone::decodedPiece(std::string_view piece) {
  std::string key(piece);
  if (memo_->find(key, decoded_)) return decoded_;
  decodePiece(piece);
  decoded_.graphones = piece_;
  decoded_.stress = pieceStress_;
  memo_->remember(std::move(key), decoded_);
  return decoded_;
}

// The phones of each piece's graphones. Should the search have found no
// pronunciation that keeps the stress rule, the first vowel gets the stress
// that is missing, or keeps the only one.
void Letter2PhoneGraphone::convertLetters(PhoneList& phones, std::string_view word,
                                          const std::string_view*) {
  for (size_t at = 0; at < word.size(); at += kMaxPiece) {
    const GraphoneMemo::Piece& decoded = decodedPiece(word.substr(at, kMaxPiece));
    const uint8_t pieceStress = decoded.stress;
    bool stressGiven = false;
    for (int g : decoded.graphones) {
      std::string_view label = model_.label(static_cast<size_t>(g));
      for (int part = 1; !label.empty(); ++part) {
        size_t plus = label.find('+');
        Phone& phone = phones.emplace_back(label.substr(0, plus));
        label.remove_prefix(plus == std::string_view::npos ? label.size() : plus + 1);
        bool stressed = !phone.marks.empty();
        if (pieceStress == kUnstressed && !stressGiven && model_.firstVowel[g] == part) {
          phone.marks.push_back('1');
          stressGiven = true;
        } else if (pieceStress == kOverstressed && stressed) {
          if (stressGiven) phone.marks.clear();
          stressGiven = true;
        }
      }
    }
  }
}
